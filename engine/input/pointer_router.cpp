/*
 * Keeps the state of one pointer between calls and turns its motion and presses into handler
 * calls. `MoveTo` finds the hit node that `Press`, `Release` and `Wheel` then work from, so it has
 * to run first for a new position. `Press` fixes the targets, a move beyond the threshold starts
 * the drag, and `Release` ends both and clears the targets.
 */
#include "engine/input/pointer_router.h"

#include "engine/input/dispatch.h"
#include "engine/runtime.h"
#include "engine/ui/scene_walk.h"

namespace Engine {
namespace {

/// In canvas units: a press that strays less is still a tap.
constexpr float kDragThreshold = 8;

bool Holds(const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Ref<Node>::Get) != nodes.end();
}

}  // namespace

PointerEvent PointerRouter::MakeEvent(Vec2 delta) const {
    return {m_Position, delta, m_PressPosition, m_Hit, m_Pressed, m_IsDragging};
}

void PointerRouter::MoveTo(Vec2 pixel) {
    const Vec2 delta = pixel - std::exchange(m_Position, pixel);
    Hover(FrontHits({&pixel, 1}).front(), delta);
    if (!m_Draggable || delta == Vec2(0)) return;
    if (m_IsDragging) {
        // The distance counts from the press, so slow steps add up. At 3 pixels per unit the drag
        // starts 24 pixels away.
        Dispatch(m_Draggable, &DragHandler::OnDrag, MakeEvent(delta));
    } else if (Distance(m_PressPosition, pixel) >= kDragThreshold * Screen::PixelsPerUnit()) {
        BeginDrag();
    }
}

void PointerRouter::Hover(Node* hit, Vec2 delta) {
    m_Hit = hit;
    std::vector<Ref<Node>> now;
    for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
    // The member is replaced before the first handler runs, and both loops walk local lists that a
    // handler cannot change.
    const std::vector<Ref<Node>> before = std::exchange(m_Hovered, now);
    for (Node* node : before) {
        // Ancestors common to both lists hear nothing: going from one child to its sibling exits
        // the first and enters the second, but leaves their parent alone.
        if (!Holds(now, node)) Dispatch(node, &PointerExitHandler::OnPointerExit, MakeEvent(delta));
    }
    for (Node* node : now) {
        if (!Holds(before, node)) Dispatch(node, &PointerEnterHandler::OnPointerEnter, MakeEvent(delta));
    }
}

void PointerRouter::BeginDrag() {
    m_IsDragging = true;
    const Vec2 way = m_Position - m_PressPosition;
    PointerEvent begin = MakeEvent(way);
    begin.position = m_PressPosition;
    Dispatch(m_Draggable, &DragHandler::OnBeginDrag, begin);
    // A button in a list lets go once the list scrolls.
    if (m_Pressed.Get() != m_Draggable.Get()) {
        Dispatch(m_Pressed, &PointerUpHandler::OnPointerUp, MakeEvent());
        // With the click target gone, a release over the button no longer counts as its click.
        m_Pressed = m_Clickable = nullptr;
    }
    Dispatch(m_Draggable, &DragHandler::OnDrag, MakeEvent(way));
}

void PointerRouter::Press() {
    m_IsPressed = true;
    m_PressPosition = m_Position;
    m_Clickable = FindHandler<PointerClickHandler>(m_Hit);
    m_Draggable = FindHandler<DragHandler>(m_Hit);
    Node* down = FindHandler<PointerDownHandler>(m_Hit);
    m_Pressed = down ? down : m_Clickable ? m_Clickable.Get() : FindHandler<PointerUpHandler>(m_Hit);
    Dispatch(down, &PointerDownHandler::OnPointerDown, MakeEvent());
}

void PointerRouter::Release(bool canClick) {
    const PointerEvent event = MakeEvent();
    // Decided before "up" is sent, whose handlers might change what is hit.
    const bool isClick = canClick && FindHandler<PointerClickHandler>(m_Hit) == m_Clickable.Get();
    Dispatch(m_Pressed, &PointerUpHandler::OnPointerUp, event);
    if (isClick) SendClick(m_Clickable, event);
    if (m_IsDragging) Dispatch(m_Draggable, &DragHandler::OnEndDrag, event);
    m_IsPressed = m_IsDragging = false;
    m_Pressed = m_Clickable = m_Draggable = nullptr;
}

void PointerRouter::Leave() {
    Hover(nullptr, Vec2(0));
}

void PointerRouter::Wheel(Vec2 notches) {
    Dispatch(FindHandler<WheelHandler>(m_Hit), &WheelHandler::OnWheel, MakeEvent(), notches);
}

}  // namespace Engine
