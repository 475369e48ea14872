#include "game/chapters/ch1/lift_lock.h"

#include "engine/scene/type.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"

namespace Hollowmere {

REGISTER_COMPONENT(M1CCElevatorPassWrodLock);
REGISTER_BOARD(M1CCElevatorPassWrodLock);

void M1CCElevatorPassWrodLock::Describe(Type<M1CCElevatorPassWrodLock>& type) {
    using Lift = M1CCElevatorPassWrodLock;
    type.Extends<LockSpriteBase>()
        .Field<&Lift::m_TouchMaxCount>()
        .Field<&Lift::m_FailChatId>()
        .Field<&Lift::m_FailTipsId>()
        .Field<&Lift::m_FailedChatIsSave>()
        .Field<&Lift::m_UseBrushItem>();
}

void M1CCElevatorPassWrodLock::Check(DataCheck& check) const {
    LockSpriteBase::Check(check);
    check.Require(m_UseBrushItem != nullptr, "m_UseBrushItem names no hotspot");
}

void M1CCElevatorPassWrodLock::Btn_TriggerClick(int index) {
    if (!m_UseBrushItem->IsDone()) {
        if (UseSelectedItem({&m_UseBrushItem, 1})) return;
        if (++m_TouchCount > m_TouchMaxCount) return SpringBack();
    }
    LockSpriteBase::Btn_TriggerClick(index);
}

void M1CCElevatorPassWrodLock::SpringBack() {
    InitSprite();
    m_TouchCount = 0;
    if (m_FailChatId.empty() || !StartChat(m_FailChatId, {}, m_FailedChatIsSave)) ShowTopIfAny(m_FailTipsId);
}

}  // namespace Hollowmere
