#pragma once

#include "engine/scene/node.h"

namespace Engine {

/// Moves its node by gravity and forces, in world units. It lives in its parent's frame, which may itself turn, and
/// is stopped by the solid colliders below that parent. Setting the node's position puts it there.
class Body : public Component {
public:
    static void Describe(Type<Body>& type);

    void SetGravityScale(float scale) { m_GravityScale = scale; }
    /// A kinematic body keeps its velocity, whatever pushes it.
    void SetKinematic(bool isKinematic) { m_IsKinematic = isKinematic; }
    /// Ends both motion and spin.
    void Halt();
    /// Pushes for one fixed step.
    void AddForce(Vec2 force);

    void Check(DataCheck& check) const override;
    void OnCreate() override;

private:
    friend class BodyFrame;

    float m_GravityScale = 1;
    float m_Mass = 1;
    float m_Drag = 0;
    float m_Friction = 0.2f;
    bool m_IsKinematic = false;
    bool m_CanTurn = false;
    Vec2 m_Velocity{0};
    float m_Spin = 0;
};

}  // namespace Engine
