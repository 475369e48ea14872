/*
 * Turns a collider's rectangle into a Box2D circle or polygon that is already placed, turned and
 * scaled in the space the caller maps to.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_collision.h>

#include "engine/physics/collider.h"

namespace Engine {
namespace {

/// In canvas units. Box2D merges corners that are closer than a quarter of this, and asserts on what is left.
constexpr float kThinnest = 1;

}  // namespace

Shape::Shape(const Collider& collider, const Affine& toSpace) {
    const Rect rect = collider.LocalRect();
    const Vec2 center = toSpace.Point(rect.Center());
    const Vec2 across = toSpace.x * rect.Size().x, up = toSpace.y * rect.Size().y;
    const float longest = std::max({Length(across), Length(up), kThinnest});
    // The cross product is the outline's area, and dividing by the longest side gives its
    // thickness. A 100 by 0.5 box has area 50 and thickness 0.5, so it stays without a shape. The
    // negated test also turns away NaN.
    if (!(std::abs(Cross(across, up)) / longest >= kThinnest)) return;

    if (collider.IsRound()) {
        b2CircleShape& circle = m_Shape.emplace<b2CircleShape>();
        circle.m_p = ToWorldUnits(center);
        circle.m_radius = std::min(Length(across), Length(up)) / 2 / kCanvasUnitsPerWorldUnit;
    } else {
        const Vec2 corner = center - (across + up) * 0.5f;
        const b2Vec2 corners[] = {ToWorldUnits(corner), ToWorldUnits(corner + across),
                                  ToWorldUnits(corner + across + up), ToWorldUnits(corner + up)};
        // `Set` builds the hull itself, so a mirrored node, whose corners run the other way round,
        // works too.
        m_Shape.emplace<b2PolygonShape>().Set(corners, std::size(corners));
    }
}

const b2Shape* Shape::Get() const {
    if (const auto* polygon = std::get_if<b2PolygonShape>(&m_Shape)) return polygon;
    return std::get_if<b2CircleShape>(&m_Shape);
}

bool Shape::Overlaps(const Shape& other) const {
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    // Identity transforms do, as the shapes hold their own positions; both must have been made for
    // the same space.
    return Get() && other.Get() && b2TestOverlap(Get(), 0, other.Get(), 0, identity, identity);
}

}  // namespace Engine
