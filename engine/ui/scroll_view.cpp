/*
 * Scrolls by setting the content's anchored position and keeping it within Range. A drag sets the
 * position directly, while OnLateUpdate measures the speed from the distance since the last frame;
 * after the release Coast carries that speed on and brings the content back from beyond its ends.
 * Because moves are found by comparing with m_LastPosition, those made by other code are reported
 * as well. SecondsUntilDue tells whether a further update has anything to do.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 60;
constexpr float kRestSpeed = 4;  ///< units a second
constexpr float kRestDistance = .25f;
// Fractions for one frame.
constexpr float kFriction = .967f;
constexpr float kEdgeFriction = .6f;
constexpr float kSpringBack = .2f;
constexpr float kSpeedSmoothing = .4f;

/// How far the content gives when it is pulled `excess` past its end: less and less, and never a whole view.
float Give(float excess, float view) {
    constexpr float kSoftness = .55f;
    // With a view of 100, a pull of 100 gives about 35, and no pull reaches 100. The sign follows
    // the excess, and a view without size gives nothing instead of dividing by zero.
    return view > 0 ? excess * kSoftness * view / (std::abs(excess) * kSoftness + view) : 0;
}

float Within(const Rect& range, int axis, float position) {
    return std::clamp(position, range.min[axis], range.max[axis]);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);
void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::m_Content)
        .Field("horizontal", &ScrollView::m_IsHorizontal)
        .Field("vertical", &ScrollView::m_IsVertical)
        .Field("movement", &ScrollView::m_Movement)
        .Field("inertia", &ScrollView::m_HasInertia)
        .Field<&ScrollView::onValueChanged>();
}

/// The anchored positions at which the content fills the viewport. Content that is too small rests by its pivot.
Rect ScrollView::Range() const {
    const Node* content = Content();
    const Rect view = Viewport()->LocalRect();
    Affine shape = content->ToParent();
    // Takes the present position out, so that the bounds are those of the content at position 0
    // and the range does not depend on where it is now.
    shape.origin -= content->AnchoredPosition();
    const Rect bounds = shape.Bounds(content->LocalRect());
    // A view from 0 to 100 and content from 0 to 300 give -200 to 0: at -200 the far ends meet, at
    // 0 the near ones.
    Rect range{view.max - bounds.max, view.min - bounds.min};
    for (const int axis : {0, 1}) {
        if (range.min[axis] <= range.max[axis]) continue;
        // Content of 60 in a view of 100 gives 40 to 0, the wrong way round. Both ends become one
        // resting place: 0 for a pivot of 0, 20 for .5 and 40 for 1.
        range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], content->Pivot()[axis]);
    }
    return range;
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized(0);
    if (!Content()) return normalized;
    const Rect range = Range();
    for (const int axis : {0, 1}) {
        const float span = range.Size()[axis];
        // The position falls as the normalized value rises: in a range of -200 to 0, -50 is .25.
        // Where there is next to nothing to scroll the result stays 0, which also avoids dividing
        // by zero.
        if (span > kRestDistance) normalized[axis] = (range.max[axis] - Content()->AnchoredPosition()[axis]) / span;
    }
    return normalized;
}

void ScrollView::SetNormalized(int axis, float position) {
    if (!Content()) return;
    // The range depends on the content's size, which may not yet reflect changes made in this
    // frame.
    UpdateLayout(Content());
    const Rect range = Range();
    Vec2 place = Content()->AnchoredPosition();
    place[axis] = Lerp(range.max[axis], range.min[axis], position);
    Content()->SetAnchoredPosition(place);
    m_Velocity[axis] = 0;
}

void ScrollView::OnEnable() {
    // A move made while the view was disabled is not reported as a scroll.
    if (Content()) m_LastPosition = Content()->AnchoredPosition();
}

void ScrollView::OnDisable() {
    m_IsDragging = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!Content()) return;
    m_IsDragging = true;
    // Measured in the viewport, which stays put while the content moves, so the grabbed spot keeps
    // under the pointer.
    m_GrabOffset = Content()->AnchoredPosition() - event.LocalPosition(Viewport());
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_IsDragging || !Content()) return;
    const Rect range = Range();
    const Vec2 wanted = event.LocalPosition(Viewport()) + m_GrabOffset;
    Vec2 place = Content()->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        place[axis] = m_Movement == Movement::Unrestricted ? wanted[axis] : Within(range, axis, wanted[axis]);
        // Here place is already the nearest position in range, so the difference is how far the
        // pointer pulls beyond it.
        if (m_Movement == Movement::Elastic) place[axis] += Give(wanted[axis] - place[axis], Viewport()->Size()[axis]);
    }
    Content()->SetAnchoredPosition(place);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_IsDragging = false;
    // With inertia the measured speed is left for Coast to use.
    if (!m_HasInertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent&, Vec2 notches) {
    // The next OnDrag would place the content by the grab offset and undo the step.
    if (m_IsDragging) return;
    // Most mice have one wheel, which must also move a view that only scrolls sideways.
    if (!m_IsVertical && notches.x == 0) notches.x = -notches.y;
    ScrollBy(-notches * kWheelStep);
}

void ScrollView::ScrollBy(Vec2 distance) {
    if (!Content()) return;
    const Rect range = Range();
    Vec2 place = Content()->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        place[axis] += distance[axis];
        // Even an elastic view stops dead at its ends here.
        if (m_Movement != Movement::Unrestricted) place[axis] = Within(range, axis, place[axis]);
    }
    Content()->SetAnchoredPosition(place);
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    Node* content = Content();
    if (!content) return;
    if (m_IsDragging) {
        // Moves 40% of the way to this frame's speed: at a steady 600 units a second it goes 0,
        // 240, 384. Holding still before the release lets it die down, so the content is not
        // flung.
        m_Velocity =
            Lerp(m_Velocity, (content->AnchoredPosition() - m_LastPosition) / Time::kFrameSeconds, kSpeedSmoothing);
    } else {
        // Rows added in this frame must count before the content is pulled back into range.
        if (content->AnchoredPosition() != m_LastPosition) UpdateLayout(content);
        Coast(*content);
    }
    // The position is stored before the event, so a move made by a listener is noticed in the next
    // frame.
    if (std::exchange(m_LastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        onValueChanged.Invoke();
}

double ScrollView::SecondsUntilDue() const {
    const Node* content = Content();
    if (!content) return Time::kNeverDue;
    if (IsMoving() || content->AnchoredPosition() != m_LastPosition) return 0;
    if (m_Movement == Movement::Unrestricted) return Time::kNeverDue;
    const Rect range = Range();
    for (const int axis : {0, 1}) {
        const float place = content->AnchoredPosition()[axis];
        // The same threshold as in Coast, which leaves smaller gaps alone; a lower one here would
        // ask for updates that change nothing.
        if (Scrolls(axis) && std::abs(place - Within(range, axis, place)) >= kRestDistance / 100) return 0;
    }
    return Time::kNeverDue;
}

void ScrollView::Coast(Node& content) {
    const Rect range = Range();
    Vec2 place = content.AnchoredPosition();
    for (const int axis : {0, 1}) {
        float& speed = m_Velocity[axis];
        // Friction alone would never reach 0, so slow speeds are cut off and IsMoving can become
        // false.
        speed = Scrolls(axis) && std::abs(speed) > kRestSpeed ? speed * kFriction : 0;
        place[axis] += speed * Time::kFrameSeconds;
        if (!Scrolls(axis) || m_Movement == Movement::Unrestricted) continue;

        const float edge = Within(range, axis, place[axis]);
        const float excess = std::abs(place[axis] - edge);
        if (excess < kRestDistance / 100) continue;  // rounding must not keep a resting view redrawing
        const bool springs = m_Movement == Movement::Elastic && excess > kRestDistance;
        // Each frame takes back a fifth of the excess, 10 to 8 to 6.4, until it is small enough to
        // snap to the edge. Clamped movement snaps and stops at once.
        place[axis] = springs ? Lerp(place[axis], edge, kSpringBack) : edge;
        speed *= springs ? kEdgeFriction : 0;
    }
    content.SetAnchoredPosition(place);
}

}  // namespace Engine
