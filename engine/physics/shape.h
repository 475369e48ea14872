#pragma once

#include <variant>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/base/math.h"

// Only this folder includes it.

namespace Engine {

class Collider;

inline b2Vec2 ToWorldUnits(Vec2 point) {
    return {point.x / kCanvasUnitsPerWorldUnit, point.y / kCanvasUnitsPerWorldUnit};
}

/// A collider's outline as Box2D takes it.
class Shape {
public:
    /// `toSpace` maps from the collider's node.
    Shape(const Collider& collider, const Affine& toSpace);

    /// Null when it is too thin to touch anything.
    const b2Shape* Get() const;
    bool Overlaps(const Shape& other) const;

private:
    std::variant<std::monostate, b2PolygonShape, b2CircleShape> m_Shape;
};

}  // namespace Engine
