// What the UI root says to the player.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/time/delay.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/language_manager.h"
#include "game/flow/achievement_banner.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/set_text_id.h"
#include "game/flow/ui_root.h"

namespace Hollowmere {
namespace {

constexpr std::string_view kHideTopCall = "HideTopText";
constexpr float kMessageSeconds = 3;
constexpr float kNoticeSeconds = 10;
constexpr float kToastRise = 200;
constexpr Vec2 kToastMargin{50, 50};
constexpr Vec2 kTopBarMargin{64, 20};
/// Longer messages wrap. The toast keeps to the middle; the bar at the top runs between the HUD's column and the
/// bag's, and holds a long remark in two lines, which a tall close-up leaves room for above it.
constexpr float kWidestMessage = 620;
constexpr float kWidestTopBar = 800;
/// The bar hangs this far below the stage's top edge. Over a close-up too tall to come down clear of a two-line
/// remark, it rises toward the edge and holds its lines tighter, as far as these allow, to leave the frame's top
/// edge as clear as any.
constexpr float kTopBarDrop = 12, kHighestTopBarDrop = 4, kTightestTopBarMargin = 10;
/// Over a close-up the bar keeps this far from its close button (and over a dialogue from its skip button), and never
/// reaches into the HUD's column.
constexpr float kCloseButtonGap = 8;
constexpr float kHudColumnWidth = 100;
constexpr float kHudColumnRight = -kStageSize.x / 2 + kHudColumnWidth;
/// A remark of three lines or more leaves too little of the tallest frame in sight: over it the words spread across
/// the whole top, from the HUD's column to the bag's, and come smaller, as far as this, until they keep clear of it.
constexpr float kWidestOverAFrame = kStageSize.x - 2 * kHudColumnWidth - kTopBarMargin.x;
constexpr float kSmallestTopBarText = 16;

/// Narrows a wrapped message as far as it keeps its number of lines, so that the lines come out even and none holds
/// a lone word.
float EvenWidth(Text* label, float widest) {
    const auto linesAt = [label](float width) {
        label->GetNode()->SetSize({width, label->GetNode()->Size().y});
        return label->Layout().Lines().size();
    };
    const std::size_t lines = linesAt(widest);
    if (lines < 2) return widest;
    float fits = widest, fails = widest / 2;
    while (fits - fails > 4) {
        const float middle = (fits + fails) / 2;
        (linesAt(middle) == lines ? fits : fails) = middle;
    }
    return std::ceil(fits);
}

void ShowOnPlate(Text* label, std::string_view text, const Image* plate, Vec2 margin, float widest) {
    label->SetText(text);
    const float preferred = std::ceil(label->PreferredWidth()) + 1;
    const float width = preferred > widest ? EvenWidth(label, widest) : preferred;
    label->GetNode()->SetSize({width, label->GetNode()->Size().y});
    const Vec2 size{width, label->PreferredHeight()};
    label->GetNode()->SetSize(size);
    plate->GetNode()->SetSize(size + margin);
}

}  // namespace

void UIRoot::ShowTop(std::string_view id) {
    if (!id.empty()) ShowTopText(LanguageManager::GetText(id));
}

void UIRoot::ShowTopText(std::string_view text) {
    ShowTopBar(text, kMessageSeconds);
}

void UIRoot::ShowNotice(std::string_view text) {
    ShowTopBar(text, kNoticeSeconds);
}

void UIRoot::ShowTopBar(std::string_view text, float seconds) {
    CancelCalls(this, kHideTopCall);
    m_TopText->SetText(text);
    PlaceTopBar();
    m_TopMaskBg->SetActive(true);
    CallLater(this, kHideTopCall, seconds, [this] { HideTopText(); });
}

void UIRoot::KeepTopBarClearOf(std::optional<Rect> closeButton) {
    m_TopBarClearOf = closeButton;
    if (m_TopMaskBg->GetNode()->IsActive()) PlaceTopBar();
}

// The bar stands in the middle. Over a close-up whose close button it would cover, or over a dialogue whose skip
// button it would, it moves left, toward the HUD's column, and if it cannot pass the button there it wraps narrower,
// into more lines.
void UIRoot::PlaceTopBar() {
    Node* bar = m_TopMaskBg->GetNode();
    const std::string text = m_TopText->GetText();
    if (m_TopTextSize > 0) m_TopText->SetFontSize(m_TopTextSize);
    ShowOnPlate(m_TopText, text, m_TopMaskBg, kTopBarMargin, kWidestTopBar);
    float drop = RiseOverATallFrame(kWidestOverAFrame);
    std::vector<Rect> buttons;
    if (m_TopBarClearOf) buttons.push_back(*m_TopBarClearOf);
    if (m_breakButton->IsActiveInTree()) buttons.push_back(m_breakButton->CanvasBounds());
    const float top = bar->Parent()->Size().y / 2 - drop;
    const auto covered = [&](float centre) {
        const Rect at{{centre - bar->Size().x / 2, top - bar->Size().y}, {centre + bar->Size().x / 2, top}};
        std::optional<float> leftmost;
        for (const Rect& button : buttons) {
            if (at.Overlaps({button.min - Vec2(kCloseButtonGap / 2), button.max + Vec2(kCloseButtonGap / 2)}))
                leftmost = std::min(leftmost.value_or(button.min.x), button.min.x);
        }
        return leftmost;
    };
    float centre = 0;
    if (const std::optional<float> leftmost = covered(centre)) {
        const float right = *leftmost - kCloseButtonGap;
        const float room = right - kHudColumnRight;
        if (bar->Size().x > room) {
            if (m_TopTextSize > 0) m_TopText->SetFontSize(m_TopTextSize);
            ShowOnPlate(m_TopText, text, m_TopMaskBg, kTopBarMargin, room - kTopBarMargin.x);
            drop = RiseOverATallFrame(room - kTopBarMargin.x);
        }
        centre = std::max(right - bar->Size().x / 2, kHudColumnRight + bar->Size().x / 2);
        if (covered(centre)) centre = 0;  // a button further left than the HUD's column leaves the bar where it was
    }
    bar->SetAnchoredPosition({centre, -drop});
}

float UIRoot::RiseOverATallFrame(float widest) {
    const std::optional<Rect> frame = m_TopBarClearOf ? PopMgr::Instance().FrameBounds() : std::nullopt;
    if (!frame) return kTopBarDrop;
    Node* bar = m_TopMaskBg->GetNode();
    // From the stage's top edge down to the gap that the frame keeps clear.
    const float room = bar->Parent()->Size().y / 2 - frame->max.y - kCloseButtonGap;
    float shortBy = kTopBarDrop + bar->Size().y - room;
    if (shortBy <= 0) return kTopBarDrop;
    const float rise = std::min(shortBy, kTopBarDrop - kHighestTopBarDrop);
    const float drop = kTopBarDrop - rise;
    shortBy -= rise;
    if (shortBy <= 0) return drop;

    // What the bar may take for its words and its padding, tightened, below the highest it hangs.
    const float height = room - drop;
    if (m_TopText->GetNode()->Size().y + kTightestTopBarMargin > height) {
        const std::string text = m_TopText->GetText();
        for (float size = m_TopText->FontSize(); size > kSmallestTopBarText; --size) {
            ShowOnPlate(m_TopText, text, m_TopMaskBg, {kTopBarMargin.x, kTightestTopBarMargin}, widest);
            if (bar->Size().y <= height) break;
            m_TopText->SetFontSize(size - 1);
        }
        if (bar->Size().y > height)
            ShowOnPlate(m_TopText, text, m_TopMaskBg, {kTopBarMargin.x, kTightestTopBarMargin}, widest);
    }
    const Vec2 words = m_TopText->GetNode()->Size();
    const float margin = std::clamp(height - words.y, kTightestTopBarMargin, kTopBarMargin.y);
    bar->SetSize({bar->Size().x, words.y + margin});
    return drop;
}

void UIRoot::HideTopText() {
    CancelCalls(this, kHideTopCall);
    m_TopMaskBg->SetActive(false);
}

void UIRoot::InitToast() {
    m_FloatingTweener = Sequence::Create(this)
                            .Append(Tweens::MoveLocalY(m_FloatingBg, kToastRise, kMessageSeconds))
                            .Join(Tweens::Fade(m_FloatingBg, 0, kMessageSeconds).SetEase(Ease::InQuart))
                            .Join(Tweens::Fade(m_FloatingText, 0, kMessageSeconds).SetEase(Ease::InQuart))
                            .OnComplete([this] { m_FloatingBg->SetActive(false); })
                            .Keep()
                            .Pause();
}

void UIRoot::ShowFloatingText(std::string_view text) {
    ShowOnPlate(m_FloatingText, text, m_FloatingBg, kToastMargin, kWidestMessage);
    m_FloatingBg->SetActive(true);
    m_FloatingTweener.Restart();
}

void UIRoot::ShowRightBottomText(std::string_view /*str*/) {
    m_TextFadeTweener.Kill();
    m_RightBottomText->SetActive(true);
    m_RightBottomText->SetText(LanguageManager::GetText("SYS1074"));
    m_RightBottomText->SetAlpha(0);
    m_TextFadeTweener = Tweens::Fade(m_RightBottomText, 1, 0.8f).SetLoops(kEndless, LoopType::Yoyo);
}

void UIRoot::HideRightBottomText() {
    m_TextFadeTweener.Kill();
    m_RightBottomText->SetActive(false);
    LogInfo("============HideRightBottomText===============");
}

void UIRoot::ShowGameText(std::string str) {
    canClose = false;
    m_GameTextObj->SetActive(true);
    m_GameText->SetText("");
    m_GameText->SetColor(kClear);
    Tweens::Fade(m_GameText, 1, 1).OnComplete([this, str = std::move(str)] {
        m_GameText->SetText(str);
        canClose = true;
    });
}

void UIRoot::Btn_HideGameText() {
    if (canClose) m_GameTextObj->SetActive(false);
}

void UIRoot::ShowAchievement(std::string title, std::string content) {
    m_Banner->Announce({std::move(title), std::move(content)});
}
void UIRoot::ShowAchievementComplete() {
    m_Banner->ShowNext();
}
void UIRoot::Btn_Achievement() {
    m_Banner->Dismiss();
}

void UIRoot::RefreshLanguage() {
    for (SetTextId* label : m_RegionResolutionTran->GetAllInChildren<SetTextId>()) label->RestText();
}

}  // namespace Hollowmere
