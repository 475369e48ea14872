#pragma once

#include <vector>

#include "game/framework/locks/wheel_locks.h"

namespace Hollowmere {

/// The church's west door: dials to be turned as the heads over the door are turned. The heads' turns are drawn at
/// every chapter set-up, an order of the positions 0 to n - 1 over the n dials; a head turns by one dial step for
/// each position, from the angle the scene gives it.
class C7CDoorRotateLock : public LockRotateBase {
public:
    static void Describe(Type<C7CDoorRotateLock>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    using LockRotateBase::Init;
    void Init(const Strings& itemName) override;
    /// Solved, the dials take no more turns.
    void Btn_TriggerClick(int dial) override;

    std::vector<Node*> m_ShowTipTans;

private:
    std::vector<float> m_TipAngles;
};

}  // namespace Hollowmere
