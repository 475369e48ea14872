/*
 * Collects a frame's shapes as canvas-space vertices and indices, grouped into commands. Each mesh
 * is dropped if it cannot show, then joined to the last command or given a new one, and its
 * vertices are appended. Clips form a stack whose first entry, the stage, stays.
 */
#include "engine/render/draw_list.h"

#include "engine/base/lists.h"

namespace Engine {
namespace {

/// Such a material's effect is laid over one graphic, so its shapes cannot join another's.
bool NeedsOwnSpace(const Material* material) {
    return material && material->GetShader() != Shader::Plain && material->GetShader() != Shader::ClipBox;
}

// Only the last command is a candidate, since joining an earlier one would break the back-to-front
// order. A mask step in between also prevents joining.
bool CanJoin(const DrawList::Command& last, const Paint& paint, const Affine& toCanvas, const Rect& clip) {
    if (last.step != DrawList::Step::Draw || last.paint.texture != paint.texture ||
        last.paint.material != paint.material || last.paint.blend != paint.blend || last.clip != clip)
        return false;
    // A joined command keeps the frame and transform of its first shape, so a material that
    // depends on them needs both to be equal.
    return !NeedsOwnSpace(paint.material.get()) ||
           (last.paint.frame == paint.frame && last.toCanvas.x == toCanvas.x && last.toCanvas.y == toCanvas.y &&
            last.toCanvas.origin == toCanvas.origin);
}

}  // namespace

void DrawList::Clear() {
    m_Commands.clear();
    m_Vertices.clear();
    m_Indices.clear();
    // Drops clips left unpopped and keeps the stage.
    m_Clips.resize(1);
}

void DrawList::AddQuad(const Paint& paint, const Affine& toCanvas, const Rect& rect, Color color, const Rect& uv) {
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    const Vertex corners[] = {{rect.min, uv.min, color},
                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                              {rect.max, uv.max, color},
                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}};
    AddMesh(paint, toCanvas, corners, kIndices);
}

void DrawList::AddMesh(const Paint& paint, const Affine& toCanvas, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    // An empty vertex list also returns here, as `none_of` is then true; `front` below relies on
    // that.
    if (indices.size() < 3 || std::ranges::none_of(vertices, [](const Vertex& vertex) { return vertex.color.a > 0; }))
        return;

    const Vec2 start = toCanvas.Point(vertices.front().position);
    Rect bounds{start, start};
    for (const Vertex& vertex : vertices) bounds = bounds.Including(toCanvas.Point(vertex.position));
    if (!bounds.Overlaps(Clip())) return;

    // Must come before the appending below, because a new command takes the present list sizes as
    // its first vertex and index.
    Command& command = CommandFor(paint, toCanvas, bounds);
    command.vertexCount += Count(vertices);
    command.indexCount += Count(indices);
    // Indices count from the start of the whole list, not of the command: after 8 vertices, a
    // quad's 0 1 2 0 2 3 becomes 8 9 10 8 10 11.
    for (int index : indices) m_Indices.push_back(Count(m_Vertices) + index);
    for (const Vertex& vertex : vertices)
        m_Vertices.push_back({toCanvas.Point(vertex.position), vertex.uv, vertex.color});
}

void DrawList::PushClip(const Rect& rect) {
    // Cut by the clip around it, so an inner clip cannot show more than the outer one.
    m_Clips.push_back(Clip().Intersection(rect));
}

void DrawList::PopClip() {
    if (m_Clips.size() > 1) m_Clips.pop_back();
}

void DrawList::AddStep(Step step) {
    m_Commands.push_back({.step = step});
}

// The reference holds only until the next command is added, which may move the list.
DrawList::Command& DrawList::CommandFor(const Paint& paint, const Affine& toCanvas, const Rect& bounds) {
    if (m_Commands.empty() || !CanJoin(m_Commands.back(), paint, toCanvas, Clip())) {
        return m_Commands.emplace_back(
            Command{Step::Draw, paint, toCanvas, Clip(), bounds, Count(m_Vertices), 0, Count(m_Indices), 0});
    }
    Command& last = m_Commands.back();
    last.bounds = last.bounds.Including(bounds.min).Including(bounds.max);
    return last;
}

}  // namespace Engine
