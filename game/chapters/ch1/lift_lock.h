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

    int m_TouchMaxCount = 4;
    std::string m_FailChatId, m_FailTipsId;  ///< the tip shows when the dialogue does not start
    bool m_FailedChatIsSave = false;
    OperationItem* m_UseBrushItem = nullptr;

private:
    void SpringBack();

    int m_TouchCount = 0;
};

}  // namespace Hollowmere
