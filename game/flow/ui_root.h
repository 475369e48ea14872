#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/screen_filters.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/flow/window_name.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Hollowmere {

class AchievementBanner;
class Guide;

/// The root of everything the game shows: its layers, and the screen services that all other parts use.
/// Leaving a chapter drops every callback that waits here, so a chapter's objects need not guard theirs.
class UIRoot : public Component {
public:
    UIRoot();
    static void Describe(Type<UIRoot>& type);
    static UIRoot& Instance();
    static bool Exists();

    void Init();
    Node* GetLayer(Depth depth) const { return m_WindowPanels.at(static_cast<std::size_t>(depth)); }
    /// Undoes whatever a scene may have left on: blockers, fades, buttons, the guide, messages, shake and wobble.
    void ResetServices();

    // Fades through black. They are neither queued nor cancelled: each calls back when its own time is up.

    /// Blocks input until a `HideBlack`. A text is shown for two seconds before the callback runs.
    void ShowBlack(float t = 1, Action FinishCallBack = {}, std::string strText = {});
    void HideBlack(float t = 1, Action FinishCallBack = {});
    /// Goes on from however dark the screen is.
    void ShowBlackEx(float t = 0.1f, Action FinishCallBack = {});
    /// Lets input through at once, and fades the text too.
    void HideBlackEx(float t = 1, Action FinishCallBack = {});
    /// While one is given, a tap on the black cover calls it, rather than being swallowed: for a screen that may be
    /// tapped through its fade.
    void SetCoverTap(Action onTap) { m_CoverTap = std::move(onTap); }
    void OnCoverTapped();
    /// A second cover, which blocks nothing.
    void ShowBlack2(float t = 1, Action FinishCallBack = {});
    void HideBlack2(float t = 1, Action FinishCallBack = {});
    void ShowLoading();
    void HideLoading(bool Fade = false);
    void ShowTransLoading() {}

    // Messages.

    /// The bar at the top, for three seconds: by language id, or with a ready text.
    void ShowTop(std::string_view id);
    void ShowTopText(std::string_view text);
    /// The same bar for something that matters more, long enough to be read twice.
    void ShowNotice(std::string_view text);
    void HideTopText();
    /// Where an open close-up's close button stands on the stage, which the bar at the top leaves free; none while no
    /// close-up shows one.
    void KeepTopBarClearOf(std::optional<Rect> closeButton);
    void ShowFloatingText(std::string_view text);
    /// The blinking prompt in the corner. Its words are fixed.
    void ShowRightBottomText(std::string_view str = {});
    void HideRightBottomText();
    /// A page of text over the whole screen, which a tap closes.
    void ShowGameText(std::string str);
    void Btn_HideGameText();
    /// Banners wait their turn.
    void ShowAchievement(std::string title, std::string content);
    void ShowAchievementComplete();
    void Btn_Achievement();
    /// Has every `SetTextId` fill its text again.
    void RefreshLanguage();

    // Buttons. Each holds one callback, and stays until its owner hides it.

    void ShowSkipBtn(int SkipNum, Action SkipCallBack);
    void HideSkipBtn();
    void Btn_Skip();
    void ShowResetBtn(Action resetCallBack);
    void HideReset();
    void Btn_Reset();
    /// The button that leaves the tutorial, or a dialogue.
    void ShowGuidBreak(Action breakAction);
    void ShowChatBreak(Action breakAction);
    void CloseBreakButton();
    void OnClickBreakButton();

    // Layers.

    /// Pops the pop-up layer in over the dimmed scene, and takes that back.
    void ShowPops(float seconds = 0.3f);
    void HidePops();
    void Btn_ClosePop();
    void HideBagUI();
    void ShowBagUI();
    /// The HUD and the bag.
    void HideUI();
    void ShowUI();
    void IsOrthographic(bool is3d) { m_IsPerspective = is3d; }
    void SetUIRectMask2DEnabled(bool flag);

    // Effects.

    void Vibrate();
    void DoShake(float times = 0.5f);
    void DoShakeLoop();
    void StopShake();
    /// The wobble of a scene that is being turned over.
    void ShowDrunk();
    void HideDrunk();
    /// The title's filters, which start at full strength and fade out in four seconds: the air over every screen
    /// carries the grain.
    void ShowEffect();
    void CloseEffect();

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void OnUpdate() override;
    double SecondsUntilDue() const override;

    Node* m_RegionResolutionTran = nullptr;  ///< holds everything, and is what shakes
    Node* m_MissionPanel = nullptr;          ///< parent of the chapter's root
    Node* m_PanelParent = nullptr;           ///< parent of open panels
    Node* m_PopPanel = nullptr;              ///< parent of open pop-ups
    Node* m_PopScaleTrans = nullptr;
    Image* m_PopCloseMask = nullptr;
    Image* m_PopFg = nullptr;
    Image* m_PopCloseButton = nullptr;
    Node* m_ClosePopTransform = nullptr;  ///< where the guide points to have a pop-up closed
    Node* m_BagPopScaleTrans = nullptr;   ///< parent of open bag pops
    std::vector<Node*> m_WindowPanels;    ///< by `Depth`
    Guide* m_Guide = nullptr;
    Image* m_LoadingBg = nullptr;  ///< the black of the fades; swallows input while it is a raycast target
    /// While active, these swallow input: to the scene and its pop-ups, and to everything.
    Node* m_GameTouchGo = nullptr;
    Node* m_UITouchGo = nullptr;

    ScreenFilter& m_Drunk;
    ScreenFilter& m_Grain;
    ScreenFilter& m_Artefact;
    VignetteFilter& m_Vignetting;
    ScreenFilter& m_Glow;
    ScreenFilter& m_Chromatical2;

    Vec2 m_FullScreenSize = kStageSize;  ///< canvas units
    Vec2 m_FullScreenScale{1};
    float m_ScreenAspect = 1;
    bool IsPad = false;
    /// Screen pixels to a canvas unit: divide pointer movements by it. It follows the window's size.
    float m_screenMovescale = 1;
    /// How far the scene zooms behind a close-up.
    float m_PainleAmplifyScale = 1.5f;

private:
    void FitScreen();
    void InitFades();
    void InitToast();
    void ShowTopBar(std::string_view text, float seconds);
    void PlaceTopBar();
    /// How far below the stage's top edge the bar hangs, which a tall close-up's frame may raise and tighten; over the
    /// tallest, words that would still reach the frame spread as wide as `widest` and come smaller.
    float RiseOverATallFrame(float widest);
    void ResetFades();
    void ResetEffects();
    void FadeCoverIn(float t, Action whenBlack);
    void ClearLoadText();
    void PlayLoadText(const std::string& text, Action then);
    void ShowBreak(std::string_view textId, Action breakAction);
    void StepWobble();
    void SetTitleFilters(bool enabled);

    Text* m_LoadText = nullptr;
    Image* BlackMask2 = nullptr;
    Image* m_LoadingSign = nullptr;
    Image* m_TopMaskBg = nullptr;
    Text* m_TopText = nullptr;
    float m_TopTextSize = 0;  ///< the bar's words as the data sets them, which a tall close-up may make smaller
    std::optional<Rect> m_TopBarClearOf;
    Image* m_FloatingBg = nullptr;
    Text* m_FloatingText = nullptr;
    Text* m_RightBottomText = nullptr;
    Node* m_GameTextObj = nullptr;
    Text* m_GameText = nullptr;
    Image* m_SkipImage = nullptr;
    Text* m_SkipText = nullptr;
    Image* m_ResetImage = nullptr;
    Node* m_breakButton = nullptr;
    Text* m_breakText = nullptr;
    AchievementBanner* m_Banner = nullptr;

    Tween m_LoadingSignTweener, m_FloatingTweener, m_PopScaleTweener, m_TextFadeTweener;
    Tween shakeTweener, m_TitleFade;
    /// The fade was cut short and nobody has taken the cover over since.
    bool m_IsCoverOrphaned = false;
    Vec2 m_FittedScreen{0};
    bool canClose = false;
    int m_SkipNum = 0;
    Action m_SkipCallBack, m_ResetCallBack, m_breakAction, m_CoverTap;
    bool m_IsPerspective = false;
    float fade = 1;  ///< the strength that the wobble approaches
};

}  // namespace Hollowmere
