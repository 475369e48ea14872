#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/object.h"

namespace Engine {

/// Turns the motion, presses and releases of one pointer into events for the nodes under it.
class PointerRouter {
public:
    Vec2 Position() const { return m_Position; }
    bool IsPressed() const { return m_IsPressed; }

    /// Also with an unchanged position, since the scene moves under a held pointer.
    void MoveTo(Vec2 pixel);
    /// The frontmost node at the last `MoveTo`.
    Node* Hit() const { return m_Hit; }
    void Press();
    void Release(bool canClick);
    void Leave();
    void Wheel(Vec2 notches);

private:
    PointerEvent MakeEvent(Vec2 delta = Vec2(0)) const;
    void Hover(Node* hit, Vec2 delta);
    void BeginDrag();

    Vec2 m_Position{0};
    Vec2 m_PressPosition{0};
    bool m_IsPressed = false;
    bool m_IsDragging = false;
    Ref<Node> m_Hit;
    std::vector<Ref<Node>> m_Hovered;  ///< the hit and its ancestors
    // Chosen at the press, so that a blocker which comes up meanwhile cannot take the release.
    Ref<Node> m_Pressed;
    Ref<Node> m_Clickable;
    Ref<Node> m_Draggable;
};

}  // namespace Engine
