/*
 * Shows the credits, either rolling or as a still page, and leads back to the start. OpenTyep
 * picks the mode, and closing hands over to the dossier, which then counts up the last mission's
 * score. The extra button's link depends on the channel the game runs on.
 */
#include "game/windows/ending/window_end.h"

#include "core/sdk/channel.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/window_consciousness.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/home/window_start.h"
#include "game/windows/outside_links.h"

namespace Hollowmere {
namespace {

using V_SDK::ChannelID;

constexpr float kPageHeight = 640;
constexpr float kRollDelay = 3;
constexpr float kRollSeconds = 10;
constexpr char kTapSound[] = "TouchButton";

}  // namespace

REGISTER_COMPONENT(Window_End);

void Window_End::Describe(Type<Window_End>& type) {
    using Credits = Window_End;
    type.Extends<WindowBase>()
        .Field<&Credits::m_Obj1>()
        .Field<&Credits::m_Obj2>()
        .Field<&Credits::m_Content>()
        .Field<&Credits::m_CloseBtn>()
        .Field<&Credits::m_moreGame>()
        .Operation("Btn_Close", &Credits::Btn_Close)
        .Operation("Btn_Taptap", &Credits::Btn_Taptap)
        .Operation("Btn_Weibo", &Credits::Btn_Weibo)
        .Operation("Btn_MoreGame", &Credits::Btn_MoreGame);
}

void Window_End::OnEnable() {
    const ChannelID channel = V_SDK::Tools::GetChannelID();
    // The button is only ever switched on here; on other channels it keeps the state it already
    // has.
    if (channel == ChannelID::TapTap || channel == ChannelID::IOS_CN || channel == ChannelID::GooglePlay)
        m_moreGame->SetActive(true);
}

void Window_End::OpenTyep(int type) {
    const float page = type == 0 ? 0 : type == 1 ? 1 : 2;
    // An earlier roll would go on moving the content and bring up the close button by itself. Type
    // 0 starts at 0 and rolls to 640, with closing held back for 13 seconds, delay included. Type
    // 1 rests at 640 and any other at 1280, closable at once.
    m_Roll.Kill();
    m_Content->SetAnchoredPosition({0, page * kPageHeight});
    m_Obj1->SetActive(true);
    m_Obj2->SetActive(true);
    m_CloseBtn->SetActive(type != 0);
    if (type != 0) return;
    m_Roll = Tweens::MoveY(m_Content, kPageHeight, kRollSeconds)
                 .SetDelay(kRollDelay)
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { m_CloseBtn->SetActive(true); });
}

void Window_End::Btn_Close() {
    UIRoot::Instance().ShowBlack(1, [] {
        CloseWindow();
        GameManager::Instance().BackToStart();
        Window_Consciousness::CloseWindow();
        // Looked up after BackToStart; without a start window the score isn't shown, but the black
        // screen is still lifted.
        if (Window_Start* home = Window_Start::FindWindow())
            home->m_Window_Dossier->ShowConsciousness(GameDataManager::LastMission());
        UIRoot::Instance().HideBlack(0);
    });
}

void Window_End::Btn_Taptap() {
    PlayEffect(kTapSound);
    OutsideLinks::Open("makerOnTapTap");
}

void Window_End::Btn_Weibo() {
    PlayEffect(kTapSound);
    OutsideLinks::Open("social");
}

void Window_End::Btn_MoreGame() {
    PlayEffect(kTapSound);
    switch (V_SDK::Tools::GetChannelID()) {
        case ChannelID::IOS_CN: return OutsideLinks::Open("makerOnAppStore");
        case ChannelID::GooglePlay: return OutsideLinks::Open("makerOnGooglePlay");
        // Also serves the TapTap channel, which has no case of its own.
        default: return OutsideLinks::Open("makerOnTapTap");
    }
}

}  // namespace Hollowmere
