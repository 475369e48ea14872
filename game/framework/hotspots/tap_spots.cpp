/*
 * Answers taps on two kinds of spot, both of which look up what is done at each tap instead of
 * tracking progress themselves. `ComponentChat` speaks until its key or hotspot is done, while
 * `OperationDo` walks its steps in order and fires its event only when none is left to do.
 */
#include "game/framework/hotspots/tap_spots.h"

#include "engine/scene/type.h"
#include "engine/ui/graphic.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"

namespace Hollowmere {

REGISTER_COMPONENT(ComponentChat);
REGISTER_COMPONENT(OperationDo);

void ComponentChat::Describe(Type<ComponentChat>& type) {
    type.Field<&ComponentChat::m_NextTopTipId>()
        .Field<&ComponentChat::m_FirstChatId>()
        .Field<&ComponentChat::m_IsSave>()
        .Field<&ComponentChat::m_lastOperationName>()
        .Field<&ComponentChat::m_LastOperation>()
        .Field<&ComponentChat::m_SoundName>()
        .Field<&ComponentChat::m_OpenType>();
}

void ComponentChat::OnPointerClick(const PointerEvent&) {
    if (!CheckOrientation(m_OpenType)) return;
    if ((!m_lastOperationName.empty() && DataMgr::IsDo(m_lastOperationName)) ||
        (m_LastOperation && m_LastOperation->IsDone()))
        return;
    // The dialogue is started inside this expression, so `m_IsSave` must stay last: tested first,
    // it would keep an unsaved dialogue from starting.
    const bool hasSaidAll =
        !m_FirstChatId.empty() && !Stage::Current().StartChatReporting(m_FirstChatId, {}, m_IsSave) && m_IsSave;
    ShowTopIfAny(m_NextTopTipId);
    // A spot with a top text still has something to show, so it goes on taking taps.
    if (hasSaidAll && m_NextTopTipId.empty()) Get<Graphic>()->SetTakesTouches(false);
    Stage::Current().PlayEffectNoSuccession(m_SoundName);
}

void OperationDoItem::Describe(Type<OperationDoItem>& type) {
    type.Field<&OperationDoItem::m_OperationName>()
        .Field<&OperationDoItem::m_Tip>()
        .Field<&OperationDoItem::m_IsChat>();
}

void OperationDo::Describe(Type<OperationDo>& type) {
    type.Field<&OperationDo::m_Items>().Field<&OperationDo::OnClickCall>();
}

void OperationDo::OnPointerClick(const PointerEvent&) {
    for (const OperationDoItem& step : m_Items) {
        // A step without a name is passed over, and an empty list fires the event at once.
        if (step.m_OperationName.empty() || DataMgr::IsDo(step.m_OperationName)) continue;
        return step.m_IsChat ? void(Stage::Current().StartChatReporting(step.m_Tip)) : ShowTopIfAny(step.m_Tip);
    }
    OnClickCall.Invoke();
}

}  // namespace Hollowmere
