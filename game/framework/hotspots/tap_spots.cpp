#include "game/framework/hotspots/tap_spots.h"

#include "engine/scene/type.h"
#include "engine/ui/graphic.h"
#include "game/flow/sound_manager.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/windows/chat/window_chat.h"

namespace Hollowmere {

REGISTER_COMPONENT(ComponentChat);
REGISTER_COMPONENT(OperationDo);

void ComponentChat::Describe(Type<ComponentChat>& type) {
    type.Field("m_NextTopTipId", &ComponentChat::m_NextTopTipId)
        .Field("m_FirstChatId", &ComponentChat::m_FirstChatId)
        .Field("m_IsSave", &ComponentChat::m_IsSave)
        .Field("m_lastOperationName", &ComponentChat::m_lastOperationName)
        .Field("m_LastOperation", &ComponentChat::m_LastOperation)
        .Field("m_SoundName", &ComponentChat::m_SoundName)
        .Field("m_OpenType", &ComponentChat::m_OpenType);
}

void ComponentChat::OnPointerClick(const PointerEvent&) {
    if (!CheckOrientation(m_OpenType)) return;
    if ((!m_lastOperationName.empty() && DataMgr::IsDo(m_lastOperationName)) ||
        (m_LastOperation && m_LastOperation->IsDone()))
        return;
    const bool hasSaidAll = !m_FirstChatId.empty() && !Window_Chat::StartChat(m_FirstChatId, {}, m_IsSave) && m_IsSave;
    ShowTopIfAny(m_NextTopTipId);
    if (hasSaidAll && m_NextTopTipId.empty()) Get<Graphic>()->SetTakesTouches(false);
    SoundManager::Instance().PlayEffectNoSuccession(m_SoundName);
}

void OperationDoItem::Describe(Type<OperationDoItem>& type) {
    type.Field("m_OperationName", &OperationDoItem::m_OperationName)
        .Field("m_Tip", &OperationDoItem::m_Tip)
        .Field("m_IsChat", &OperationDoItem::m_IsChat);
}

void OperationDo::Describe(Type<OperationDo>& type) {
    type.Field("m_Items", &OperationDo::m_Items).Field("OnClickCall", &OperationDo::OnClickCall);
}

void OperationDo::OnPointerClick(const PointerEvent&) {
    for (const OperationDoItem& step : m_Items) {
        if (step.m_OperationName.empty() || DataMgr::IsDo(step.m_OperationName)) continue;
        return step.m_IsChat ? void(Window_Chat::StartChat(step.m_Tip)) : ShowTopIfAny(step.m_Tip);
    }
    OnClickCall.Invoke();
}

}  // namespace Hollowmere
