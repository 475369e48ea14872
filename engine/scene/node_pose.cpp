/*
 * Turns a node's `Pose` into its true size and its map to the canvas, and turns wanted sizes and
 * positions back into pose values. Setters go through `SetPose`, which drops the cached size and
 * map of the node and those below it; the next read rebuilds them, parents first. Setters that
 * take a canvas or world value first remove the parent's share, so they depend on the parent's
 * pose at the time of the call.
 */
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

template <class T>
void Change(Node* node, T Pose::*member, const T& value) {
    Pose pose = node->GetPose();
    pose.*member = value;
    node->SetPose(pose);
}

/// Exact at the quarter turns, which keeps upright pictures on whole pixels.
Vec2 UnitVector(float degrees) {
    // 90 degrees gives exactly one quarter and so {0, 1}, where a computed cosine would leave a
    // tiny x.
    constexpr Vec2 kQuarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const float quarters = WrapDegrees(degrees) / 90.f;
    const int whole = static_cast<int>(quarters);
    return quarters == static_cast<float>(whole) ? kQuarters[whole % 4] : Rotated({1, 0}, degrees);
}

}  // namespace

void Node::SetPose(const Pose& pose) {
    if (pose == m_Pose) return;
    m_Pose = pose;
    InvalidatePose();
    if (m_IsActiveInTree) Invalidate();
}

// Stopping at an invalid cache keeps repeated changes cheap: the subtree is walked once, and not
// again until something reads it.
void Node::InvalidatePose() {
    // A child's cache is never valid while its parent's is not.
    if (!std::exchange(m_IsCacheValid, false)) return;
    for (Node* child : m_Children) child->InvalidatePose();
}

void Node::UpdateCache() const {
    if (m_IsCacheValid) return;
    m_Size = m_Pose.size;
    m_ToCanvas = ToParent();
    if (m_Parent) {
        // The anchors span a share of the parent and the pose's size is added to it. With a parent
        // 200 wide, anchors at .25 and .75 and a size of 10, the width is 110. Asking the parent
        // also validates its cache before this one is marked valid, which `InvalidatePose` relies
        // on.
        m_Size += m_Parent->Size() * (m_Pose.anchorMax - m_Pose.anchorMin);
        m_ToCanvas = m_Parent->ToCanvas() * m_ToCanvas;
    }
    m_IsCacheValid = true;
}

const Affine& Node::ToCanvas() const {
    UpdateCache();
    return m_ToCanvas;
}

Affine Node::ToParent() const {
    Affine map{{m_Pose.scale.x, 0}, {0, m_Pose.scale.y}, LocalPosition()};
    if (m_Pose.rotation != 0) {
        const Vec2 direction = UnitVector(m_Pose.rotation);
        map.x = direction * m_Pose.scale.x;
        map.y = Vec2(-direction.y, direction.x) * m_Pose.scale.y;
    }
    if (m_Pose.tilt != Vec2(0)) {
        // A turn about one axis shortens the other: 60 degrees about y halves the width, and 180
        // gives -1, a mirror image. Both columns are scaled in the parent's axes, so the tilt acts
        // after the rotation.
        const Vec2 foreshortening(UnitVector(m_Pose.tilt.y).x, UnitVector(m_Pose.tilt.x).x);
        map.x *= foreshortening;
        map.y *= foreshortening;
    }
    return map;
}

Vec2 Node::AnchorPoint() const {
    if (!m_Parent) return Vec2(0);
    // The pivot picks the point between the anchors. With anchors 0 and 1, a pivot of .25 and a
    // parent 200 wide with its pivot at .5, the result is 200 * (.25 - .5) = -50.
    const Vec2 anchor = m_Pose.anchorMin + (m_Pose.anchorMax - m_Pose.anchorMin) * m_Pose.pivot;
    return m_Parent->Size() * (anchor - m_Parent->m_Pose.pivot);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + m_Pose.position;
}
void Node::SetAnchoredPosition(Vec2 position) {
    Change(this, &Pose::position, position);
}
void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}
void Node::SetCanvasPosition(Vec2 position) {
    SetLocalPosition(m_Parent ? m_Parent->CanvasToLocal(position) : position);
}

void Node::SetRotation(float degrees) {
    Change(this, &Pose::rotation, degrees);
}
float Node::WorldRotation() const {
    return m_Pose.rotation + (m_Parent ? m_Parent->WorldRotation() : 0.f);
}
void Node::SetWorldRotation(float degrees) {
    SetRotation(degrees - (m_Parent ? m_Parent->WorldRotation() : 0.f));
}
void Node::SetTilt(Vec2 degrees) {
    Change(this, &Pose::tilt, degrees);
}
void Node::SetScale(Vec2 scale) {
    Change(this, &Pose::scale, scale);
}
Vec2 Node::WorldScale() const {
    return m_Pose.scale * (m_Parent ? m_Parent->WorldScale() : Vec2(1));
}

Vec2 Node::Size() const {
    UpdateCache();
    return m_Size;
}

void Node::SetSize(Vec2 size) {
    // The stored size is only what exceeds the anchors' span: asking for 150 between anchors 0 and
    // 1 of a parent 200 wide stores -50.
    const Vec2 spanned = m_Parent ? m_Parent->Size() * (m_Pose.anchorMax - m_Pose.anchorMin) : Vec2(0);
    Change(this, &Pose::size, size - spanned);
}

void Node::SetPivot(Vec2 pivot) {
    Change(this, &Pose::pivot, pivot);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(this, &Pose::anchorMin, min);
    Change(this, &Pose::anchorMax, max);
}

void Node::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetAnchoredPosition(Vec2(0));
    Change(this, &Pose::size, Vec2(0));
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // A width of 100 with a pivot of .25 runs from -25 to 75.
    return {-size * m_Pose.pivot, size * (1.f - m_Pose.pivot)};
}

}  // namespace Engine
