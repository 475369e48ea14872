#pragma once

#include "engine/base/math.h"

// A component hears the pointer by also deriving from one or more of the handlers below. An event goes to the node
// under the pointer, or else to its nearest ancestor with a running handler of that kind; there, all of them hear it.

namespace Engine {

class Node;

/// The mouse or the one finger.
struct PointerEvent {
    // In screen pixels.
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last event
    Vec2 pressPosition{0};

    Node* hit = nullptr;      ///< the frontmost node under the pointer that takes touches
    Node* pressed = nullptr;  ///< the node that took the press
    bool isDragging = false;

    Vec2 CanvasPosition() const;
    Vec2 CanvasDelta() const;
    Vec2 CanvasPressPosition() const;
    Vec2 WorldPosition() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }
    /// The position in that node's own space.
    Vec2 LocalPosition(const Node* node) const;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Goes to the pressed node wherever the press ends, and also when another node starts to drag.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// A press and release on the same node, with no other node dragged between. After "up", before the drag's end.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// The pointer comes over the node or anything below it in the tree, pressed or not.
class PointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

class DragHandler {
public:
    /// Its `position` is that of the press, so that what is grabbed stays under the pointer however fast that moves.
    /// Its `delta` is the whole way since, and the first `OnDrag` follows at once with the same `delta`.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// At most once a frame, and only when the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// `notches` is positive away from the player, and to the right.
    virtual void OnWheel(const PointerEvent& event, Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Whether a component on the node itself, running or not, takes presses, clicks, drags or hovering.
bool HasPointerHandler(const Node* node);
/// Forwards a click to the running click handlers of that very node. False when it has none.
bool SendClick(Node* node, const PointerEvent& event);

}  // namespace Engine
