#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace Engine {

/// Moves a content node behind a viewport by drags and the wheel. Code may also move the content itself.
/// It does not clip: put a `RectMask` on the viewport.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    static void Describe(Type<ScrollView>& type);

    /// The view's first child, unless set.
    Node* Content() const { return m_Content ? m_Content.Get() : GetNode()->Child(0); }
    void SetContent(Node* content) { m_Content = content; }
    /// The content's parent.
    Node* Viewport() const { return Content() ? Content()->Parent() : nullptr; }

    bool IsHorizontal() const { return m_IsHorizontal; }
    bool IsVertical() const { return m_IsVertical; }
    void SetHorizontal(bool scrolls) { m_IsHorizontal = scrolls; }
    void SetMovement(Movement movement) { m_Movement = movement; }

    /// (0, 0) shows the content's bottom left corner, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Lays the content out first, and stops it.
    void SetVerticalPosition(float position) { SetNormalized(1, position); }
    void StopMovement() { m_Velocity = Vec2(0); }
    /// Moves the content by `distance` along the axes that scroll, as the wheel does, and stops it.
    void ScrollBy(Vec2 distance);
    bool IsMoving() const { return m_IsDragging || m_Velocity != Vec2(0); }
    /// The anchored positions of the content, along each axis, at which it still covers the viewport.
    Rect Range() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// Still while the content rests within its range.
    double SecondsUntilDue() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event, Vec2 notches) override;

    /// In each frame in which the content has moved, for whatever reason.
    Event onValueChanged;

private:
    bool Scrolls(int axis) const { return axis == 0 ? m_IsHorizontal : m_IsVertical; }
    void SetNormalized(int axis, float position);
    void Coast(Node& content);

    Ref<Node> m_Content;
    Movement m_Movement = Movement::Elastic;
    bool m_IsHorizontal = false;
    bool m_IsVertical = true;
    bool m_HasInertia = true;
    bool m_IsDragging = false;
    Vec2 m_GrabOffset{0};
    Vec2 m_Velocity{0};
    Vec2 m_LastPosition{0};
};

}  // namespace Engine
