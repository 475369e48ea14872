/*
 * Converts the pixel positions of a pointer event to canvas units or a node's own space on demand,
 * and looks up or calls the handlers on one node.
 */
#include "engine/input/pointer.h"

#include "engine/input/dispatch.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

template <class... Handlers>
bool HasAny(const Node* node) {
    return (node->Get<Handlers>() || ...);
}

}  // namespace

Vec2 PointerEvent::CanvasPosition() const {
    return Screen::ToCanvas(position);
}
Vec2 PointerEvent::CanvasDelta() const {
    // A distance has no origin, so it is only scaled: at 2 pixels per unit, (10, 4) becomes (5,
    // 2).
    return delta / Screen::PixelsPerUnit();
}
Vec2 PointerEvent::CanvasPressPosition() const {
    return Screen::ToCanvas(pressPosition);
}
Vec2 PointerEvent::LocalPosition(const Node* node) const {
    return node->CanvasToLocal(CanvasPosition());
}

bool HasPointerHandler(const Node* node) {
    return HasAny<PointerClickHandler, PointerDownHandler, DragHandler, PointerUpHandler, PointerEnterHandler,
                  PointerExitHandler>(node);
}

bool SendClick(Node* node, const PointerEvent& event) {
    return Dispatch(node, &PointerClickHandler::OnPointerClick, event);
}

}  // namespace Engine
