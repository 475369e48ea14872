/*
 * Builds one mesh for the whole line, in the node's own space, out of a separate capsule for each
 * segment. Neighbouring capsules share a point, where their round ends overlap and form the joint,
 * so no corner needs a shape of its own.
 */
#include "engine/ui/polyline.h"

#include "engine/base/lists.h"
#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace Engine {

REGISTER_COMPONENT(Polyline);
void Polyline::Describe(Type<Polyline>& type) {
    type.Extends<Graphic>()
        .Field("points", &Polyline::m_Points)
        .Field("width", &Polyline::m_Width)
        .Field("loop", &Polyline::m_IsLoop);
}

void Polyline::SetPoint(int index, Vec2 point) {
    if (InRange(m_Points, index)) Change(m_Points[index], point);
}

void Polyline::Draw(const DrawContext& context) const {
    constexpr int kArcSteps = 6;
    constexpr float kFeather = 1;  // the edge fades over this width, in place of antialiasing
    // The rim's fade is centred on the nominal edge: a width of 4 is solid up to 1.5 from the line
    // and gone at 2.5, so half strength falls at 2.
    const float solid = std::max(m_Width - kFeather, 0.f) / 2;

    // Each segment is a capsule: a fan about its middle, within a fading rim.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Two points make no loop, since the way back would cover the same segment again. With no
    // points this is -1 and the loop below does not run.
    const int segments = m_IsLoop && PointCount() > 2 ? PointCount() : PointCount() - 1;
    for (int segment = 0; segment < segments; ++segment) {
        const Vec2 from = m_Points[segment], to = m_Points[(segment + 1) % PointCount()];
        // Equal points give no direction to normalize.
        if (from == to) continue;
        const int middle = Count(vertices);
        vertices.push_back({(from + to) * .5f, {}, context.color});
        Vec2 side = Rotated(Normalized(to - from), 90);
        for (const Vec2 end : {from, to}) {
            // Seven pairs of inner and outer vertices make a half circle around one end. Turning
            // the side about afterwards lets the other end continue the same ring.
            for (int step = 0; step <= kArcSteps; ++step) {
                const Vec2 outward = Rotated(side, 180.f * step / kArcSteps);
                vertices.push_back({end + outward * solid, {}, context.color});
                vertices.push_back({end + outward * (solid + kFeather), {}, context.color.WithAlpha(0)});
            }
            side = -side;
        }
        // Inner vertices are two apart, each followed by its outer one. Every step adds one
        // triangle of the fan and two of the rim, and the last pair joins up with the first.
        for (int inner = middle + 1; inner < Count(vertices); inner += 2) {
            const int next = inner + 2 < Count(vertices) ? inner + 2 : middle + 1;
            indices.insert(indices.end(), {middle, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
        }
    }
    if (indices.empty()) return;
    context.list.AddMesh({nullptr, GetMaterial(), Blend::Normal, GetNode()->LocalRect()}, context.toCanvas, vertices,
                         indices);
}

}  // namespace Engine
