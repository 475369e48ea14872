/*
 * Puts a gate before the base lock's click. Until the brush hotspot is done, a tap first tries the
 * selected item on it and is then counted against m_Allowance; a tap past the maximum resets the
 * pictures and is refused. Other taps, and all taps after the hotspot is done, go on to
 * LockSpriteBase.
 */
#include "game/chapters/ch1/lift_lock.h"

#include "engine/scene/type.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"

namespace Hollowmere {

REGISTER_COMPONENT(M1CCElevatorPassWrodLock);
REGISTER_BOARD(M1CCElevatorPassWrodLock);

namespace {

/// The scene gives the allowance's fields under names of the lift's own.
template <auto field>
void ReadAllowance(M1CCElevatorPassWrodLock& lift, const SceneValue& value) {
    Read(value, lift.m_Allowance.*field);
}

}  // namespace

void M1CCElevatorPassWrodLock::Describe(Type<M1CCElevatorPassWrodLock>& type) {
    using Lift = M1CCElevatorPassWrodLock;
    using Limit = TouchNumberRestriction;
    type.Extends<LockSpriteBase>()
        .Field("m_TouchMaxCount", &ReadAllowance<&Limit::m_MaxTouchCount>)
        .Field("m_FailChatId", &ReadAllowance<&Limit::m_TouchFailChatId>)
        .Field("m_FailTipsId", &ReadAllowance<&Limit::m_TouchFailTipsId>)
        .Field("m_FailedChatIsSave", &ReadAllowance<&Limit::m_TouchFailedChatIsSave>)
        .Field<&Lift::m_UseBrushItem>();
}

void M1CCElevatorPassWrodLock::Check(DataCheck& check) const {
    LockSpriteBase::Check(check);
    check.Require(m_UseBrushItem != nullptr, "m_UseBrushItem names no hotspot");
}

void M1CCElevatorPassWrodLock::Btn_TriggerClick(int index) {
    if (!m_UseBrushItem->IsDone()) {
        // Tried before the count, so a tap that the item answers uses up none of the allowance and
        // turns no wheel.
        if (UseSelectedItem({&m_UseBrushItem, 1})) return;
        if (m_Allowance.CountPastMaximum()) return SpringBack();
    }
    LockSpriteBase::Btn_TriggerClick(index);
}

void M1CCElevatorPassWrodLock::SpringBack() {
    InitSprite();
    Refuse(m_Allowance);
}

}  // namespace Hollowmere
