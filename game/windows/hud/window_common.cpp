/*
 * Keeps the chapter's buttons in step with the open puzzle and turns taps into callbacks or
 * windows. A puzzle lends its skip and reset actions through the Show methods, and hiding either
 * button drops its action. The hint wiggle runs on one deadline and one flag: OnUpdate starts it
 * when the deadline has passed, and its end calls PlayTipsAnimation, which sets the next deadline.
 * SecondsUntilDue has to match the test in OnUpdate, since it tells when that test is next worth
 * making.
 */
#include "game/windows/hud/window_common.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_walk.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/mission_base.h"
#include "game/windows/extension.h"
#include "game/windows/hud/small_windows.h"
#include "game/windows/hud/window_cw.h"
#include "game/windows/settings/window_setting.h"

namespace Hollowmere {
namespace {

// In seconds of game time, as the deadline is compared with Time::Now().
constexpr double kWiggleInterval = 60;
constexpr float kHintRestScale = 0.85f;
/// The wiggle goes on by itself, over a still room as often as not: three pictures a swing of a tenth of a second keep
/// its swing (within a degree of its full 20) and its swell.
constexpr float kWiggleDrawRate = 30;
// Chapter names lie in a row in the text table: a mission with the value 3 takes text 153.
constexpr int kFirstChapterNameId = 150;
constexpr char kTapSound[] = "TouchButton";

}  // namespace

REGISTER_COMPONENT(Window_Common);

void Window_Common::Describe(Type<Window_Common>& type) {
    using Hud = Window_Common;
    type.Extends<WindowBase>()
        .Field<&Hud::m_SkipImage>()
        .Field<&Hud::m_SkipNumText>()
        .Field<&Hud::m_ResetImage>()
        .Field<&Hud::m_GamePlayImage>()
        .Field<&Hud::m_GoldText>()
        .Field<&Hud::m_MissionNameText>()
        .Field<&Hud::m_SkipText>()
        .Field<&Hud::m_ResetText>()
        .Field<&Hud::m_GamePlayText>()
        .Field<&Hud::m_TipText>()
        .Field<&Hud::m_FreeText>()
        .Field<&Hud::m_ClickEffectTrans>()
        .Field<&Hud::m_magnifierImage>()
        .Field<&Hud::m_Item>()
        .Field<&Hud::m_Map>()
        .Operation("Btn_Skip", &Hud::Btn_Skip)
        .Operation("Btn_Reset", &Hud::Btn_Reset)
        .Operation("OnClickGamesArePlayed", &Hud::OnClickGamesArePlayed)
        .Operation("Btn_Help", &Hud::Btn_Help)
        .Operation("Btn_Lucky", &Hud::Btn_Lucky)
        .Operation("Btn_BackToStart", &Hud::Btn_BackToStart)
        .Operation("Btn_PanelClose", &Hud::Btn_PanelClose)
        .Operation("Btn_PopClose", &Hud::Btn_PopClose)
        .Operation("Btn_PlayPrompt", &Hud::Btn_PlayPrompt)
        .Operation("Btn_Item", &Hud::Btn_Item)
        .Operation("Btn_Map", &Hud::Btn_Map)
        .Operation("Btn_Delete", &Hud::Btn_Delete);
}

Window_Common* Window_Common::OpenWindow() {
    // With the UI hidden no window is made, so callers have to test for null.
    return GameDataManager::IsHideUI() ? nullptr : Window::OpenWindow();
}

void Window_Common::RestartHintTimer() {
    if (Window_Common* hud = FindWindow()) hud->PlayTipsAnimation();
}

void Window_Common::Init(WindowName name) {
    WindowBase::Init(name);
    // The tap effect stays invisible until ShowClickEffect raises its alpha for the first press.
    m_ClickEffectTrans->SetAlpha(0);
    RefreshLanguageText();
}

void Window_Common::Open() {
    WindowBase::Open();
    RefreshTotalGold();
    // The item and map buttons are switched on here in this mode alone.
    if (!GameDataManager::IsDubug()) return;
    m_Item->SetActive(true);
    m_Map->SetActive(true);
}

/// Presses are the input's to wake for; the wiggle waits for its time.
double Window_Common::SecondsUntilDue() const {
    // The deadline is in game time while the answer is in real seconds, hence the conversion.
    // While the flag is set there is no deadline to wait for, whether the hint is wiggling or
    // suspended.
    return m_isShowTipAnimation ? Time::kNeverDue : Time::RealSecondsFor(m_tipsAttackTimer - Time::Now(), Clock::Game);
}

void Window_Common::OnUpdate() {
    // ShowTipAnimation sets the flag through StopTipsAnimation, so the wiggle is not started
    // afresh on each update after the deadline.
    if (!m_isShowTipAnimation && Time::Now() > m_tipsAttackTimer) ShowTipAnimation();
    if (Input::WasPressed()) ShowClickEffect();
}

void Window_Common::ShowClickEffect() {
    const std::vector<Node*> hits = Raycast(Input::PointerPosition());
    // The front-most hit decides: a press on a button or inside a window gets no effect, and a
    // press on empty space does. The empty test must come first, as front() needs an element.
    if (!hits.empty() && (hits.front()->GetInParents<Button>() || hits.front()->GetInParents<WindowBase>())) return;
    Node* effect = m_ClickEffectTrans->GetNode();
    // A quick second press may find the last effect still running. Its tweens are stopped and the
    // pose is reset, because the effect ends at scale 0 and would otherwise stay invisible; the
    // size alone is carried over.
    Tweens::Kill(effect);
    effect->SetPose({.size = effect->Size()});
    effect->SetCanvasPosition(Input::PointerCanvasPosition());
    m_ClickEffectTrans->SetAlpha(1);
    // The turn takes the full 0.5 s, while shrinking and fading start at 0.1 s and end with it.
    Sequence::Create(effect)
        .Insert(0, Tweens::RotateFull(effect, -360, 0.5f).SetEase(Ease::Linear))
        .Insert(0.1f, Tweens::Scale(effect, 0.f, 0.4f))
        .Insert(0.1f, Tweens::Fade(m_ClickEffectTrans, 0, 0.4f));
}

void Window_Common::ShowTipAnimation() {
    StopTipsAnimation();
    const Sequence wiggle = Sequence::Create(m_magnifierImage);
    // One pass takes 0.3 + 5 x 0.1 + 0.2 + 0.5 = 1.5 s, so the three last 4.5 s.
    for (int pass = 0; pass < 3; ++pass) {
        wiggle.Append(Tweens::Scale(m_magnifierImage, 1.1f, 0.3f));
        // The turns add up to zero, so each pass ends upright.
        for (const float degrees : {20.f, -20.f, 20.f, -20.f, 0.f})
            wiggle.Append(Tweens::RotateBy(m_magnifierImage, degrees, 0.1f));
        wiggle.Append(Tweens::Scale(m_magnifierImage, kHintRestScale, 0.2f)).AppendInterval(0.5f);
    }
    // The minute is counted from the end of the wiggle, so with nothing else happening one starts
    // about every 64.5 s.
    wiggle.SetDrawRate(kWiggleDrawRate).OnComplete([this] { PlayTipsAnimation(); });
}

// Leaves the hint suspended and not merely still: with the flag set, OnUpdate starts nothing until
// PlayTipsAnimation clears it. The tweens are stopped first, or they would overwrite the rest
// pose.
void Window_Common::StopTipsAnimation() {
    Tweens::Kill(m_magnifierImage);
    m_magnifierImage->GetNode()->SetRotation(0);
    m_magnifierImage->GetNode()->SetScale(kHintRestScale);
    m_isShowTipAnimation = true;
}

void Window_Common::PlayTipsAnimation() {
    StopTipsAnimation();
    RestTipsInterstitialTime();
    // Must come last, because StopTipsAnimation has just set the flag.
    m_isShowTipAnimation = false;
}

// Moves the deadline and leaves the flag as it is, so a suspended hint stays suspended.
void Window_Common::RestTipsInterstitialTime() {
    m_tipsAttackTimer = Time::Now() + kWiggleInterval;
}

void Window_Common::ShowSkipBtn(int SkipNum, Action SkipCallBack) {
    // The price is kept along with the action, since Btn_Skip needs both when the tap comes.
    m_SkipNum = SkipNum;
    m_SkipCallBack = std::move(SkipCallBack);
    Window_CW::ShowPrice(m_SkipNumText, SkipNum);
    m_SkipImage->SetActive(true);
}

void Window_Common::HideSkipBtn() {
    // Without an action Btn_Skip does nothing but its sound, and whatever the action had captured
    // is let go.
    m_SkipCallBack = nullptr;
    m_SkipImage->SetActive(false);
}

void Window_Common::ShowResetBtn(Action resetCallBack) {
    m_ResetCallBack = std::move(resetCallBack);
    m_ResetImage->SetActive(true);
}

void Window_Common::HideReset() {
    m_ResetCallBack = nullptr;
    m_ResetImage->SetActive(false);
}

void Window_Common::ShowGamesArePlayed(std::string_view info) {
    // The id is copied into a string, so the caller's text need not outlive this call.
    m_gamePlayInfo = info;
    m_GamePlayImage->SetActive(true);
}

void Window_Common::HideGamesArePlayed() {
    m_GamePlayImage->SetActive(false);
}
void Window_Common::RefreshTotalGold() {
    m_GoldText->SetText(std::to_string(GameDataManager::Gold()));
}

void Window_Common::RefreshLanguageText() {
    Extension::SetText(m_SkipText, "208");
    Extension::SetText(m_ResetText, "213");
    Extension::SetText(m_GamePlayText, "211");
    Extension::SetText(m_TipText, "126");
    Extension::SetText(m_FreeText, "205");
}

void Window_Common::RefreshName(const MissionBase* Mission) {
    Extension::SetText(m_MissionNameText,
                       std::to_string(kFirstChapterNameId + static_cast<int>(Mission->m_MissionName)));
}

void Window_Common::Btn_Skip() {
    PlayEffect(kTapSound);
    // The price is read before the action runs, as skipping may hide the button or set up another
    // one with a different price.
    const int price = m_SkipNum;
    // CanAfford opens the notice about missing gold itself, so there is nothing more to tell the
    // player here.
    if (!m_SkipCallBack || !Window_CW::CanAfford(price)) return;
    Run(m_SkipCallBack);
    // Gold is read again after the action, so a change made by the action is kept and the price
    // comes off the new total.
    GameDataManager::SetGold(GameDataManager::Gold() - price);
}

void Window_Common::Btn_Reset() {
    PlayEffect(kTapSound);
    Run(m_ResetCallBack);
}

void Window_Common::OnClickGamesArePlayed() {
    PlayEffect(kTapSound);
    // A puzzle that gave no text has nothing to explain, so no empty window is opened.
    if (m_gamePlayInfo.empty()) return;
    if (Window_GamesPlayed* window = Window_GamesPlayed::OpenWindow()) window->ShowContent(m_gamePlayInfo);
}

void Window_Common::Btn_Help() {
    WindowManager::Instance().OpenWindow(WindowName::Window_AlreadyBuyTip);
}
void Window_Common::Btn_Lucky() {
    WindowManager::Instance().OpenWindow(WindowName::Window_Lucky);
}
void Window_Common::Btn_PlayPrompt() {
    PlayEffect(kTapSound);
}
void Window_Common::Btn_Delete() {
    GameDataManager::DeleteLastMissionData();
}

void Window_Common::Btn_BackToStart() {
    PlayEffect(kTapSound);
    // The way home leads through the settings window and does not leave the chapter at once.
    Window_Setting::OpenWithHomeButton();
}

void Window_Common::Btn_PanelClose() {
    PlayEffect(kTapSound);
    PanelMgr::Instance().ClosePanel();
}

void Window_Common::Btn_PopClose() {
    PlayEffect(kTapSound);
    PopMgr::Instance().ClosePop();
}

void Window_Common::Btn_Item() {
    PlayEffect(kTapSound);
    WindowManager::Instance().OpenWindow(WindowName::Window_GetBagItem);
}

void Window_Common::Btn_Map() {
    PlayEffect(kTapSound);
    WindowManager::Instance().OpenWindow(WindowName::Window_Map);
}

}  // namespace Hollowmere
