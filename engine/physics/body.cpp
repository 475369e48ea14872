#include "engine/physics/body.h"

#include <algorithm>
#include <list>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

constexpr Vec2 kGravity{0, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kLongestStep = 0.05f;
/// An obstacle that gets further than this in a frame was put there, and pushes nothing on its way.
constexpr float kJumpWorldUnits = 0.5f;
constexpr float kJumpRadians = Radians(20);

Affine ToAncestor(const Node* node, const Node* ancestor) {
    Affine map;
    for (; node != ancestor; node = node->Parent()) map = node->ToParent() * map;
    return map;
}

}  // namespace

/// The bodies and obstacles below one node, simulated in that node's own space. Turning the node only turns gravity,
/// so nothing is flung about or slips through a wall, and scaling it changes nothing.
class BodyFrame {
public:
    explicit BodyFrame(Node* node) : m_Node(node) {}

    Node* GetNode() const { return m_Node; }
    /// Whether its last step left every part where it was.
    bool WasStill() const { return m_IsStill; }

    void Step(float seconds) {
        std::erase_if(m_Parts, [this](const Part& part) {
            const bool hasLeft = !part.node || !part.node->IsActiveInTree() || !part.node->IsWithin(m_Node) ||
                                 part.body != BodyOn(part.node);
            if (hasLeft) m_World.DestroyBody(part.twin);
            return hasLeft;
        });
        for (Node* child : m_Node->Children()) AddParts(child);

        const Vec2 gravity = Normalized(m_Node->ToCanvas().Inverse().Vector(kGravity)) * Length(kGravity);
        m_World.SetGravity({gravity.x, gravity.y});
        bool isStill = true;
        for (Part& part : m_Parts) {
            UpdateShape(part);
            part.body ? Prepare(part, *part.body) : Follow(part, seconds);
            isStill = isStill && IsStill(part);
        }
        // A lock whose pieces are held costs no simulation while it is left alone.
        m_IsStill = isStill;
        if (!isStill) m_World.Step(seconds, kVelocityIterations, kPositionIterations);
        for (Part& part : m_Parts) {
            if (part.body) Show(part, *part.body);
        }
    }

private:
    struct Part {
        Ref<Node> node;
        Body* body;  ///< null for an obstacle
        b2Body* twin;
        /// What the twin's shape was made from.
        std::optional<Rect> solid;
        /// The pose that the simulation last gave the node.
        std::optional<Pose> shown;
    };

    Body* BodyOn(const Node* node) const {
        Body* body = node->Parent() == m_Node ? node->Get<Body>() : nullptr;
        return body && body->IsRunning() ? body : nullptr;
    }

    static Collider* SolidOn(const Node* node) {
        Collider* collider = node->Get<Collider>();
        return collider && collider->IsRunning() && !collider->IsTrigger() ? collider : nullptr;
    }

    void AddParts(Node* node) {
        if (!node->IsActiveInTree()) return;
        Body* body = BodyOn(node);
        if ((body || SolidOn(node)) &&
            std::ranges::none_of(m_Parts, [&](const Part& part) { return part.node == node; })) {
            b2BodyDef definition;
            definition.type = b2_kinematicBody;
            definition.allowSleep = false;
            const Affine map = ToAncestor(node, m_Node);
            definition.position = ToWorldUnits(map.origin);
            definition.angle = Radians(AngleIn(node));
            m_Parts.push_back({node, body, m_World.CreateBody(&definition), {}, {}});
        }
        if (body) return;
        for (Node* child : node->Children()) AddParts(child);
    }

    float AngleIn(const Node* node) const { return node->WorldRotation() - m_Node->WorldRotation(); }

    void UpdateShape(Part& part) {
        const Collider* collider = SolidOn(part.node);
        const Vec2 axis = Rotated({1, 0}, -AngleIn(part.node));
        Affine toTwin = Affine{axis, {-axis.y, axis.x}} * ToAncestor(part.node, m_Node);
        toTwin.origin = Vec2(0);
        const auto solid = collider ? std::optional(toTwin.Bounds(collider->LocalRect())) : std::nullopt;
        const bool isSame = solid && part.solid
                                ? Distance(solid->min, part.solid->min) + Distance(solid->max, part.solid->max) < 0.1f
                                : !solid && !part.solid;
        if (isSame) return;

        part.solid = solid;
        if (b2Fixture* old = part.twin->GetFixtureList()) part.twin->DestroyFixture(old);
        if (!collider) return;
        const Shape shape(*collider, toTwin);
        if (!shape.Get()) return;
        b2MassData unit;
        shape.Get()->ComputeMass(&unit, 1);
        b2Fixture* fixture = part.twin->CreateFixture(shape.Get(), part.body ? part.body->m_Mass / unit.mass : 0);
        if (part.body) fixture->SetFriction(part.body->m_Friction);
    }

    static void Prepare(Part& part, const Body& body) {
        b2Body& twin = *part.twin;
        if (part.shown != part.node->GetPose())
            twin.SetTransform(ToWorldUnits(part.node->LocalPosition()), Radians(part.node->Rotation()));
        twin.SetType(body.m_IsKinematic ? b2_kinematicBody : b2_dynamicBody);
        twin.SetFixedRotation(!body.m_CanTurn);
        twin.SetGravityScale(body.m_GravityScale);
        twin.SetLinearDamping(body.m_Drag);
        twin.SetLinearVelocity({body.m_Velocity.x, body.m_Velocity.y});
        twin.SetAngularVelocity(body.m_Spin);
    }

    /// Whether a step would leave the part where it is: it does not move and nothing can push it. A dynamic body with
    /// a solid shape may be pushed out of another, so only one without, and without gravity, counts as still.
    static bool IsStill(const Part& part) {
        const b2Body& twin = *part.twin;
        if (twin.GetLinearVelocity() != b2Vec2_zero || twin.GetAngularVelocity() != 0) return false;
        return twin.GetType() != b2_dynamicBody || (twin.GetGravityScale() == 0 && !twin.GetFixtureList());
    }

    /// Moves an obstacle to its node by velocity, so that it pushes what is in its way.
    void Follow(Part& part, float seconds) {
        b2Body& twin = *part.twin;
        const b2Vec2 position = ToWorldUnits(ToAncestor(part.node, m_Node).origin);
        const float angle = Radians(AngleIn(part.node));
        if (b2Distance(position, twin.GetPosition()) > kJumpWorldUnits ||
            std::abs(angle - twin.GetAngle()) > kJumpRadians)
            twin.SetTransform(position, angle);
        twin.SetLinearVelocity(1 / seconds * (position - twin.GetPosition()));
        twin.SetAngularVelocity((angle - twin.GetAngle()) / seconds);
    }

    static void Show(Part& part, Body& body) {
        const b2Body& twin = *part.twin;
        body.m_Velocity = {twin.GetLinearVelocity().x, twin.GetLinearVelocity().y};
        body.m_Spin = twin.GetAngularVelocity();
        // A body at rest trembles far below a pixel, which is not worth a new picture.
        const Vec2 position = Vec2(twin.GetPosition().x, twin.GetPosition().y) * kCanvasUnitsPerWorldUnit;
        if (Distance(position, part.node->LocalPosition()) > 0.01f) part.node->SetLocalPosition(position);
        if (std::abs(Degrees(twin.GetAngle()) - part.node->Rotation()) > 0.01f)
            part.node->SetRotation(Degrees(twin.GetAngle()));
        part.shown = part.node->GetPose();
    }

    Ref<Node> m_Node;
    b2World m_World{b2Vec2(0, 0)};
    std::vector<Part> m_Parts;
    bool m_IsStill = false;
};

namespace {

/// Steps once a frame: at the fixed step's slower beat, motion would stutter.
class BodySystem {
public:
    BodySystem() {
        AddSystem(
            Phase::Update, [this] { Step(); }, [this] { return SecondsUntilDue(); });
    }

    void Add(Body* body) { m_Bodies.emplace_back(body); }

private:
    /// While every frame's last step left its bodies still, only what moves them from outside can change that.
    double SecondsUntilDue() const {
        const bool isAny = std::ranges::any_of(m_Bodies, [](const auto& ref) { return ref && ref->IsRunning(); });
        const bool isStill = m_BodiesStepped == m_Bodies.size() &&
                             std::ranges::all_of(m_Frames, [](const BodyFrame& frame) { return frame.WasStill(); });
        return Time::DueWhile(isAny && !isStill);
    }

    void Step() {
        std::erase_if(m_Bodies, [](const auto& ref) { return !ref; });
        std::vector<Node*> parents;
        for (const Body* body : m_Bodies) {
            if (body->IsRunning()) parents.push_back(body->GetNode()->Parent());
        }
        std::erase_if(m_Frames,
                      [&](const BodyFrame& frame) { return std::ranges::count(parents, frame.GetNode()) == 0; });
        for (Node* parent : parents) {
            if (std::ranges::count(m_Frames, parent, &BodyFrame::GetNode) == 0) m_Frames.emplace_back(parent);
        }
        if (Time::Delta() <= 0) return;
        m_BodiesStepped = m_Bodies.size();
        for (BodyFrame& frame : m_Frames) frame.Step(std::min(Time::Delta(), kLongestStep));
    }

    std::vector<Ref<Body>> m_Bodies;
    std::list<BodyFrame> m_Frames;
    std::size_t m_BodiesStepped = 0;
};

}  // namespace

REGISTER_COMPONENT(Body);

void Body::Describe(Type<Body>& type) {
    type.Field("gravity", &Body::m_GravityScale)
        .Field("mass", &Body::m_Mass)
        .Field("drag", &Body::m_Drag)
        .Field("friction", &Body::m_Friction)
        .Field("kinematic", &Body::m_IsKinematic)
        .Field("turns", &Body::m_CanTurn);
}

void Body::Check(DataCheck& check) const {
    check.Require(m_Mass > 0, "mass must be above 0");
}

void Body::OnCreate() {
    Global<BodySystem>().Add(this);
}

void Body::Halt() {
    m_Velocity = Vec2(0);
    m_Spin = 0;
}

void Body::AddForce(Vec2 force) {
    if (!m_IsKinematic) m_Velocity += force / m_Mass * Time::kFixedStepSeconds;
}

}  // namespace Engine
