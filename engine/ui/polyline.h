#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace Engine {

/// A line through points of the node's own space, with round joints and ends.
class Polyline : public Graphic {
public:
    static void Describe(Type<Polyline>& type);

    const std::vector<Vec2>& Points() const { return m_Points; }
    int PointCount() const { return static_cast<int>(m_Points.size()); }
    /// Ignored when out of range.
    void SetPoint(int index, Vec2 point);

    void Draw(const DrawContext& context) const override;

private:
    std::vector<Vec2> m_Points;
    float m_Width = 4;
    bool m_IsLoop = false;
};

}  // namespace Engine
