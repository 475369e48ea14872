#pragma once

#include "game/framework/locks/wheel_locks.h"

namespace Hollowmere {

class OperationItem;

/// The lift's picture wheels. Until the rust is brushed off they spring back after a few taps.
class M1CCElevatorPassWrodLock : public LockSpriteBase {
public:
    static void Describe(Type<M1CCElevatorPassWrodLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;

    /// Taps allowed before the wheels spring back, and what is said then. The scene names its fields `m_TouchMaxCount`,
    /// `m_FailChatId`, `m_FailTipsId` and `m_FailedChatIsSave`.
    TouchNumberRestriction m_Allowance{.m_MaxTouchCount = 4, .m_TouchFailChatId = ""};
    OperationItem* m_UseBrushItem = nullptr;

private:
    void SpringBack();
};

}  // namespace Hollowmere
