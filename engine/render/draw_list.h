#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Engine {

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
inline constexpr Rect kStageRect{{-kStageSize.x / 2, -kStageSize.y / 2}, {kStageSize.x / 2, kStageSize.y / 2}};

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

enum class Blend { Normal, Additive };

/// What shapes are filled with.
struct Paint {
    TextureRef texture;  ///< null is plain white
    MaterialRef material;
    Blend blend = Blend::Normal;
    Rect frame;  ///< the whole graphic in its own space, over which a material's effect is spread
};

/// One frame's picture, back to front, as plain data in canvas units. Neighbours with the same paint are merged.
class DrawList {
public:
    enum class Step { Draw, BeginMask, EndMask, PopMask };

    struct Command {
        Step step = Step::Draw;
        Paint paint;
        Affine toCanvas;  ///< of the first shape
        Rect clip;
        Rect bounds;  ///< of the shapes, unclipped
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };

    /// Empties the list and keeps its memory.
    void Clear();

    // Shapes are given in their own space. Those that are clear or wholly clipped are dropped.

    void AddQuad(const Paint& paint, const Affine& toCanvas, const Rect& rect, Color color = kWhite,
                 const Rect& uv = kWholeTexture);
    /// Three indices to a triangle, of either winding.
    void AddMesh(const Paint& paint, const Affine& toCanvas, std::span<const Vertex> vertices,
                 std::span<const int> indices);

    /// Until the matching `PopClip`, nothing shows outside this canvas rectangle. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();
    const Rect& Clip() const { return m_Clips.back(); }

    /// Shapes added between `BeginMask` and `EndMask` are not seen; their alpha is what lets through the shapes added
    /// from then until `PopMask`. Masks nest.
    void BeginMask() { AddStep(Step::BeginMask); }
    void EndMask() { AddStep(Step::EndMask); }
    void PopMask() { AddStep(Step::PopMask); }

    const std::vector<Command>& Commands() const { return m_Commands; }
    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }

private:
    void AddStep(Step step);
    Command& CommandFor(const Paint& paint, const Affine& toCanvas, const Rect& bounds);

    std::vector<Command> m_Commands;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Rect> m_Clips{kStageRect};
};

}  // namespace Engine
