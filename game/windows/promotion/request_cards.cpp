/*
 * Ends two promotional windows: closing one also shuts the chat window and sends the game back to
 * the start, while closing the other asks for the advertising id and then saves a mark under its
 * own name. In both, the base class closes the window first.
 */
#include "game/windows/promotion/request_cards.h"

#include "core/sdk/device_tools.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_root.h"

namespace Hollowmere {

REGISTER_COMPONENT(Window_Aprise);
REGISTER_COMPONENT(Window_Follow);

void Window_Aprise::Describe(Type<Window_Aprise>& type) {
    using Card = Window_Aprise;
    type.Extends<WindowBase>()
        .Field<&Card::m_ContentText>()
        .Field<&Card::m_ApriseText>()
        .Field<&Card::m_CancelText>()
        .Field<&Card::m_MaskTrans>()
        .Operation("Btn_Aprise", &Card::Btn_Aprise);
}

void Window_Aprise::Init(WindowName name) {
    WindowBase::Init(name);
    // Sized here from the UI root, so the mask covers the whole screen whatever its size.
    m_MaskTrans->SetSize(UIRoot::Instance().m_FullScreenSize);
}

void Window_Aprise::Close() {
    WindowBase::Close();
    WindowManager::Instance().CloseIfOpen(WindowName::Window_Chat);
    GameManager::Instance().BackToStart();
}

void Window_Follow::Close() {
    WindowBase::Close();
    V_SDK::Tools::GetIdfa();
    DataMgr::SaveDoSetting("Window_FollowGetIdfa");
}

}  // namespace Hollowmere
