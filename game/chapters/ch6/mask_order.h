#pragma once

#include "game/framework/locks/swap_lock.h"

namespace Hollowmere {

/// The living room's masks: shuffled over their hooks at every set-up, never in order. Two taps swap two hooks' masks;
/// the first tap greys its hook. Every mask on its own hook opens it.
class M6LRMaskLock : public OrderSwapLock {
public:
    static void Describe(Type<M6LRMaskLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;

private:
    void RrandomKey();
};

}  // namespace Hollowmere
