// The UI root's set-up, its layers and its buttons.

#include "game/flow/ui_root.h"

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "game/data/language_manager.h"
#include "game/flow/achievement_banner.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/screen_fit.h"
#include "game/flow/sound_manager.h"
#include "game/windows/guide/guide.h"
#include "game/windows/hud/window_cw.h"

namespace Hollowmere {
namespace {

// Binds the UI root to its scene data, publishes it as the one root that callers reach through
// Instance, fits the canvas to the screen, and runs the shared layers and buttons. OnLoaded has to
// run before Instance, which throws until then, and Init before the first message or fade. After
// that, OnUpdate refits the canvas when the screen's size has changed and moves the wobble on. The
// buttons share a pattern: a show call stores a callback, a tap runs it, and the hide call drops
// it. ResetServices gathers the hide calls, so that a scene cannot leave its buttons to the next
// one.
constexpr float kWidestClippedAspect = 1.8f;
// About 0.78, so the scene still shows through behind a pop-up.
constexpr float kDimAlpha = 200.f / 255;
constexpr float kDimSeconds = 0.3f;

struct TheRoot {
    Ref<UIRoot> root;
};

void SetWindowActive(WindowName name, bool active) {
    // A window that is not found is passed over, so ShowUI and HideUI also work while the bag or
    // the HUD does not exist.
    if (WindowBase* window = WindowManager::Instance().FindWindow(name)) window->SetActive(active);
}

void Click() {
    SoundManager::Instance().PlayButtonEffect();
}

}  // namespace

REGISTER_COMPONENT(UIRoot);

void UIRoot::Describe(Type<UIRoot>& type) {
    // A pointer field added here belongs in the list in Check too, because the methods use these
    // fields without testing them for null.
    type.Field<&UIRoot::m_RegionResolutionTran>()
        .Field<&UIRoot::m_MissionPanel>()
        .Field<&UIRoot::m_PanelParent>()
        .Field<&UIRoot::m_PopPanel>()
        .Field<&UIRoot::m_PopScaleTrans>()
        .Field<&UIRoot::m_PopCloseMask>()
        .Field<&UIRoot::m_PopFg>()
        .Field<&UIRoot::m_PopCloseButton>()
        .Field<&UIRoot::m_ClosePopTransform>()
        .Field<&UIRoot::m_BagPopScaleTrans>()
        .Field<&UIRoot::m_WindowPanels>()
        .Field<&UIRoot::m_Guide>()
        .Field<&UIRoot::m_LoadingBg>()
        .Field<&UIRoot::m_LoadText>()
        .Field<&UIRoot::BlackMask2>()
        .Field<&UIRoot::m_LoadingSign>()
        .Field<&UIRoot::m_GameTouchGo>()
        .Field<&UIRoot::m_UITouchGo>()
        .Field<&UIRoot::m_TopMaskBg>()
        .Field<&UIRoot::m_TopText>()
        .Field<&UIRoot::m_FloatingBg>()
        .Field<&UIRoot::m_FloatingText>()
        .Field<&UIRoot::m_RightBottomText>()
        .Field<&UIRoot::m_GameTextObj>()
        .Field<&UIRoot::m_GameText>()
        .Field<&UIRoot::m_SkipImage>()
        .Field<&UIRoot::m_SkipText>()
        .Field<&UIRoot::m_ResetImage>()
        .Field<&UIRoot::m_breakButton>()
        .Field<&UIRoot::m_breakText>()
        .Field<&UIRoot::m_Banner>()
        .Operation("Btn_ClosePop", &UIRoot::Btn_ClosePop)
        .Operation("Btn_Skip", &UIRoot::Btn_Skip)
        .Operation("Btn_Reset", &UIRoot::Btn_Reset)
        .Operation("Btn_HideGameText", &UIRoot::Btn_HideGameText)
        .Operation("Btn_Achievement", &UIRoot::Btn_Achievement)
        .Operation("OnClickBreakButton", &UIRoot::OnClickBreakButton)
        .Operation("OnCoverTapped", &UIRoot::OnCoverTapped);
}

UIRoot::UIRoot()
    : m_Drunk(Global<ScreenFilters>().wobble),
      m_Grain(Global<ScreenFilters>().grain),
      m_Artefact(Global<ScreenFilters>().artefact),
      m_Vignetting(Global<ScreenFilters>().vignette),
      m_Glow(Global<ScreenFilters>().glow),
      m_Chromatical2(Global<ScreenFilters>().chromatic) {}

UIRoot& UIRoot::Instance() {
    if (!Exists()) throw std::logic_error("The UI root is used before the game has built it");
    return *Global<TheRoot>().root;
}

bool UIRoot::Exists() {
    return Global<TheRoot>().root;
}

void UIRoot::Check(DataCheck& check) const {
    // The CanvasScaler is no field but a component on the same node. It is listed because
    // FitScreen uses it untested.
    const std::initializer_list<const Object*> parts = {m_RegionResolutionTran,
                                                        m_MissionPanel,
                                                        m_PanelParent,
                                                        m_PopPanel,
                                                        m_PopScaleTrans,
                                                        m_PopCloseMask,
                                                        m_PopFg,
                                                        m_PopCloseButton,
                                                        m_ClosePopTransform,
                                                        m_BagPopScaleTrans,
                                                        m_Guide,
                                                        m_LoadingBg,
                                                        m_LoadText,
                                                        BlackMask2,
                                                        m_LoadingSign,
                                                        m_GameTouchGo,
                                                        m_UITouchGo,
                                                        m_TopMaskBg,
                                                        m_TopText,
                                                        m_FloatingBg,
                                                        m_FloatingText,
                                                        m_RightBottomText,
                                                        m_GameTextObj,
                                                        m_GameText,
                                                        m_SkipImage,
                                                        m_SkipText,
                                                        m_ResetImage,
                                                        m_breakButton,
                                                        m_breakText,
                                                        m_Banner,
                                                        Get<CanvasScaler>()};
    check.Require(std::ranges::count(parts, nullptr) == 0, "every field must be set, beside a CanvasScaler");
    // GetLayer uses the depth as an index, so the list needs Top + 1 entries, in the order of
    // Depth.
    check.Require(m_WindowPanels.size() == static_cast<std::size_t>(Depth::Top) + 1,
                  "m_WindowPanels needs a layer for each depth");
}

void UIRoot::OnLoaded() {
    Global<TheRoot>().root = this;
}

void UIRoot::Init() {
    FitScreen();
    InitFades();
    InitToast();
    // Taken before a message can be shown, since placing the bar over a tall close-up may shrink
    // the font. PlaceTopBar starts from this size each time, so one shrunken message does not make
    // the next one small.
    m_TopTextSize = m_TopText->FontSize();
    m_Guide->Init();
}

double UIRoot::SecondsUntilDue() const {
    // These are the two conditions under which OnUpdate has work: a size not yet fitted, or a
    // wobble still running. Work added there needs its condition here as well.
    return Time::DueWhile(Screen::Size() != m_FittedScreen || m_Drunk.enabled);
}

void UIRoot::OnUpdate() {
    // With bad data a field or the scaler may be null, and FitScreen would use it.
    if (HasBadData()) return;
    if (Screen::Size() != m_FittedScreen) FitScreen();
    StepWobble();
}

void UIRoot::FitScreen() {
    // Recorded first, because OnUpdate compares against it and would otherwise refit on every
    // update.
    m_FittedScreen = Screen::Size();
    CanvasScaler* scaler = Get<CanvasScaler>();
    const ScreenFit fit = ScreenFit::Of(m_FittedScreen, scaler->ReferenceResolution());
    LogInfo("屏幕宽度:{} 屏幕高度:{} 屏幕宽高比:{}", m_FittedScreen.x, m_FittedScreen.y, fit.aspect);

    scaler->SetMatch(fit.isNarrow ? 0 : 1);
    m_ScreenAspect = fit.aspect;
    // Has to be set before SetUIRectMask2DEnabled is called below, which reads it.
    IsPad = fit.isNarrow;
    m_FullScreenScale = fit.scale;
    m_FullScreenSize = fit.size;
    m_screenMovescale = Screen::PixelsPerUnit();
    SetUIRectMask2DEnabled(fit.aspect <= kWidestClippedAspect);
    // The black cover and the pop-up dimmer take the size of the whole screen in canvas units, so
    // they are resized with every fit.
    m_LoadingBg->GetNode()->SetSize(m_FullScreenSize);
    m_PopCloseMask->GetNode()->SetSize(m_FullScreenSize);
}

void UIRoot::SetUIRectMask2DEnabled(bool flag) {
    // A narrow screen is clipped whatever the caller passes. Otherwise FitScreen clips up to an
    // aspect of 1.8: 16:9, about 1.78, is clipped, while 2.0 is not.
    m_RegionResolutionTran->GetOrAdd<RectMask>()->SetEnabled(IsPad || flag);
}

void UIRoot::ResetServices() {
    // This does not lift a dark cover at once. It waits a frame, so that the next scene can take
    // the cover over.
    ResetFades();
    ResetEffects();
    m_GameTouchGo->SetActive(false);
    m_UITouchGo->SetActive(false);
    m_Guide->Cancel();
    HideSkipBtn();
    HideReset();
    CloseBreakButton();
    // Comes after CloseBreakButton, which may place the bar once more while it is still showing.
    HideTopText();
    m_GameTextObj->SetActive(false);
    IsOrthographic(false);
    ShowUI();
}

void UIRoot::ShowPops(float seconds) {
    // Rewinding puts the scale back to where the last pop started. Without it the new tween would
    // begin at full size and show no movement.
    m_PopScaleTweener.Rewind().Kill();
    m_PopScaleTrans->SetActive(true);
    // OutBack runs a little past full size before it settles. The tween is kept after it ends
    // because HidePops and the next ShowPops rewind it.
    m_PopScaleTweener = Tweens::Scale(m_PopScaleTrans, 1, seconds).SetEase(Ease::OutBack).Keep();

    // A fade-out left over from HidePops would switch the mask off when it completes, under a
    // pop-up that has just opened.
    Tweens::Kill(m_PopCloseMask);
    m_PopCloseMask->SetEnabled(true);
    Tweens::Fade(m_PopCloseMask, kDimAlpha, kDimSeconds);
}

void UIRoot::HidePops() {
    m_PopScaleTweener.Rewind();
    // The pop-up layer goes at once, while the dimmer takes another 0.3 seconds and is disabled
    // only when it is clear.
    m_PopScaleTrans->SetActive(false);

    Tweens::Kill(m_PopCloseMask);
    Tweens::Fade(m_PopCloseMask, 0, kDimSeconds).OnComplete([this] { m_PopCloseMask->SetEnabled(false); });
}

void UIRoot::Btn_ClosePop() {
    Click();
    // Closing goes through the pop-up manager. The button does not hide the layer itself.
    PopMgr::Instance().ClosePop();
}

void UIRoot::HideBagUI() {
    SetWindowActive(WindowName::Window_Bag, false);
}
void UIRoot::ShowBagUI() {
    SetWindowActive(WindowName::Window_Bag, true);
}

void UIRoot::HideUI() {
    SetWindowActive(WindowName::Window_Common, false);
    HideBagUI();
}

void UIRoot::ShowUI() {
    SetWindowActive(WindowName::Window_Common, true);
    ShowBagUI();
}

void UIRoot::ShowSkipBtn(int SkipNum, Action SkipCallBack) {
    m_SkipImage->SetActive(true);
    Window_CW::ShowPrice(m_SkipText, SkipNum);
    // Kept because the price is charged when the button is tapped, not when it is shown.
    m_SkipNum = SkipNum;
    m_SkipCallBack = std::move(SkipCallBack);
}

void UIRoot::HideSkipBtn() {
    m_SkipImage->SetActive(false);
    m_SkipCallBack = nullptr;
}

void UIRoot::Btn_Skip() {
    Click();
    // The callback is tested first, so a tap with nothing to skip costs nothing. If the payment
    // fails, the callback does not run. It stays stored after a paid skip, so the owner has to
    // call HideSkipBtn to prevent a second charge.
    if (!m_SkipCallBack || !Window_CW::TryPay(m_SkipNum)) return;
    Run(m_SkipCallBack);
}

void UIRoot::ShowResetBtn(Action resetCallBack) {
    m_ResetImage->SetActive(true);
    m_ResetCallBack = std::move(resetCallBack);
}

void UIRoot::HideReset() {
    m_ResetImage->SetActive(false);
    m_ResetCallBack = nullptr;
}

void UIRoot::Btn_Reset() {
    Click();
    Run(m_ResetCallBack);
}

void UIRoot::ShowGuidBreak(Action breakAction) {
    ShowBreak("129", std::move(breakAction));
}
void UIRoot::ShowChatBreak(Action breakAction) {
    ShowBreak("130", std::move(breakAction));
}

void UIRoot::ShowBreak(std::string_view textId, Action breakAction) {
    m_breakText->SetText(LanguageManager::GetText(textId));
    m_breakButton->SetActive(true);
    m_breakAction = std::move(breakAction);
    // Only after the button is active, because PlaceTopBar counts it as an obstacle only while it
    // is active in the tree. A bar already on screen then moves aside.
    if (m_TopMaskBg->GetNode()->IsActive()) PlaceTopBar();
}

void UIRoot::CloseBreakButton() {
    m_breakAction = nullptr;
    // Deactivated before the bar is placed again, so that the bar can return to the middle.
    m_breakButton->SetActive(false);
    if (m_TopMaskBg->GetNode()->IsActive()) PlaceTopBar();
}

void UIRoot::OnClickBreakButton() {
    // Without an action the tap is ignored and makes no sound, unlike the skip and reset buttons,
    // which click first.
    if (!m_breakAction) return;
    Click();
    Run(m_breakAction);
}

}  // namespace Hollowmere
