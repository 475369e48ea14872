#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace Engine {

/// A shape that moves, turns and scales with its node. Switch it with `SetEnabled`.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// A trigger reports what overlaps it; any other collider stops bodies.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }
    /// The node's size, unless set.
    Vec2 Size() const { return m_Size.value_or(GetNode()->Size()); }
    void SetSize(Vec2 size) { m_Size = size; }
    /// In the node's own space.
    Rect LocalRect() const { return Rect::Around(GetNode()->LocalRect().Center() + m_Offset, Size()); }
    virtual bool IsRound() const = 0;

    void OnCreate() override;

private:
    friend class TriggerSystem;

    std::optional<Vec2> m_Size;
    Vec2 m_Offset{0};
    bool m_IsTrigger = true;
    /// For scene data: runs when a collider enters whose node is `m_Awaited`, or any when that is null.
    Event m_OnEnter;
    Node* m_Awaited = nullptr;
};

class BoxCollider : public Collider {
public:
    bool IsRound() const override { return false; }
};

/// The largest circle that fits in the size.
class CircleCollider : public Collider {
public:
    bool IsRound() const override { return true; }
};

/// A component that also derives from this hears, at each fixed step, what overlaps the colliders on its node.
/// One of the two must be a trigger; neither needs a body. Switching either off is an exit.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace Engine
