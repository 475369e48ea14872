#pragma once

#include "game/framework/locks/swap_lock.h"

namespace Hollowmere {

/// The cassette rack by the deck: the tapes stand in their first order, and the index card's drawings give a target
/// order drawn at every chapter set-up, never the first one. Two taps swap two tapes; the first tap greys its place.
class M8ICassetteLock : public OrderSwapLock {
public:
    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
};

}  // namespace Hollowmere
