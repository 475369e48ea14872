#pragma once

#include "game/framework/locks/swap_lock.h"

namespace Hollowmere {

/// The fair's mask stall: the masks hang in their first order, and the price cards over the places show a target
/// order drawn at every chapter set-up, solved or not, never the first one. Two taps swap two places; the first tap
/// greys its place. The cards have a second copy on the fair's panel, and so may the masks (`m_MainMaskImage`).
class M7GFBoxLock : public OrderSwapLock {
public:
    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
};

}  // namespace Hollowmere
