/*
 * Runs rooms wider than the stage, which the player drags or moves by half a stage at a time. Each
 * change of the scroll view reaches `CorridorScrollView`, which shifts the foreground and passes
 * the position to the panel for its hint item and end cues. The panel saves its place on closing
 * and restores it on opening.
 */
#include "game/framework/scenes/slide_panel.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kScrolledEnough = 0.01f;
constexpr float kParallax = 1.3f;
constexpr float kSlideSeconds = 0.45f;
constexpr float kCueMargin = 1;  // pixels short of an end at which its cue goes

}  // namespace

REGISTER_COMPONENT(MSlidePanelBase);
REGISTER_COMPONENT(CorridorScrollView);

void MSlidePanelBase::Describe(Type<MSlidePanelBase>& type) {
    type.Extends<MPanelBase>()
        .Field<&MSlidePanelBase::m_handeItem>()
        .Field<&MSlidePanelBase::m_ScrollRect>()
        .Field<&MSlidePanelBase::m_LeftCue>()
        .Field<&MSlidePanelBase::m_RightCue>()
        .Operation("SlideBy", &MSlidePanelBase::SlideBy);
}

Node* MSlidePanelBase::Content() const {
    return m_ScrollRect && m_ScrollRect->scrollRect ? m_ScrollRect->scrollRect->Content() : nullptr;
}

void MSlidePanelBase::Open() {
    MPanelBase::Open();
    Node* content = Content();
    if (!content) return;
    // Without a saved place, x is half the surplus width: content 600 wider than the stage starts
    // at 300.
    content->SetAnchoredPosition({GetFloat(m_OperationName + "x", (content->Size().x - kStageSize.x) / 2), 0});
    // Called by hand to bring foreground and cues into line at once. Its zero position stays under
    // `kScrolledEnough`, so it does not count as the player's scrolling.
    m_ScrollRect->OnValueChanged(Vec2(0));
}

void MSlidePanelBase::Close() {
    MPanelBase::Close();
    if (const Node* content = Content()) SaveFloat(m_OperationName + "x", content->AnchoredPosition().x);
}

void MSlidePanelBase::OnValueChanged(Vec2 position) {
    if (m_handeItem && m_handeItem->Value() == 0 && position.x > kScrolledEnough) m_handeItem->OnPointerClickSave(true);
    ShowCues();
}

void MSlidePanelBase::ShowCues() const {
    const ScrollView* view = m_ScrollRect ? m_ScrollRect->scrollRect : nullptr;
    if (!view || !view->Content()) return;
    // Read where the room stands, whatever position the caller passed.
    const Rect range = view->Range();
    const float x = view->Content()->AnchoredPosition().x;
    // A larger x moves the content right, so the left end is at the range's maximum. With a range
    // of -300 to 300, the left cue shows at 298 and is gone at 299.
    if (m_LeftCue) m_LeftCue->SetActive(x < range.max.x - kCueMargin);
    if (m_RightCue) m_RightCue->SetActive(x > range.min.x + kCueMargin);
}

void MSlidePanelBase::SlideBy(int direction) {
    ScrollView* view = m_ScrollRect ? m_ScrollRect->scrollRect : nullptr;
    Node* content = view ? view->Content() : nullptr;
    if (!content || direction == 0) return;
    // Leftover scrolling speed would pull against the tween.
    view->StopMovement();
    const Rect range = view->Range();
    // Going right lowers x. With a half stage of 400 and a range of -300 to 300, a step from 0
    // aims at -400 and is held at -300.
    const float target = std::clamp(content->AnchoredPosition().x - (direction > 0 ? 1.0f : -1.0f) * kStageSize.x / 2,
                                    range.min.x, range.max.x);
    // A second press drops the slide under way and measures its step from where the content stands
    // now.
    Tweens::Kill(content);
    Tweens::MoveX(content, target, kSlideSeconds);
}

void CorridorScrollView::Describe(Type<CorridorScrollView>& type) {
    type.Extends<GameBase>()
        .Field<&CorridorScrollView::scrollRect>()
        .Field<&CorridorScrollView::m_FgGroup>()
        .Field<&CorridorScrollView::m_Base>();
}

void CorridorScrollView::OnLoaded() {
    if (scrollRect) scrollRect->onValueChanged.Add([this] { OnValueChanged(scrollRect->NormalizedPosition()); });
}

void CorridorScrollView::OnValueChanged(Vec2 position) {
    // The foreground moves 130 for every 100 of the content, which makes it seem nearer.
    if (scrollRect && scrollRect->Content())
        Extension::SetX(m_FgGroup, scrollRect->Content()->AnchoredPosition().x * kParallax);
    if (m_Base) m_Base->OnValueChanged(position);
}

}  // namespace Hollowmere
