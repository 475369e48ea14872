#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace Engine {

/// Turns a draw list into OpenGL calls.
class ListPainter {
public:
    /// Where the stage is drawn: a part of the window, or of a texture.
    struct Surface {
        GpuTexture* texture = nullptr;
        Viewport viewport;
    };

    explicit ListPainter(TextureCache& textures);

    /// Draws over what the surface holds.
    void Draw(const DrawList& list, const Surface& surface, float seconds);
    void Clear(const Surface& surface);

private:
    /// A command, with its material boiled down to what the device has to do.
    struct Batch {
        const DrawList::Command* command = nullptr;
        TextureRef texture;
        GpuTexture* copy = nullptr;
        Shader shader = Shader::Plain;
        Rect clip;
        bool isOpaque = false;
        Sampling sampling = Sampling::Smooth;
    };
    struct Mask {
        GpuTexture* coverage = nullptr;
        Rect bounds;
        bool isBeingShaped = true;
    };

    Batch Resolve(const DrawList::Command& command) const;
    void Prepare(const DrawList& list);
    void AddVertices(const DrawList& list, Batch& batch);
    std::size_t FirstVisibleBatch() const;

    void BeginMask(std::size_t batch);
    void BindTarget();
    void Scissor(const Rect& rect) const;
    void DrawBatch(const Batch& batch);
    void UseProgram(const Batch& batch, bool isMasked);

    TextureCache& m_Textures;
    TextureRef m_White;
    GpuMesh m_Mesh;
    std::map<std::pair<Shader, bool>, GpuProgram> m_Programs;
    /// By depth of nesting.
    std::vector<TextureRef> m_MaskTextures;

    // The list being drawn.
    Surface m_Surface;
    Viewport m_Viewport;
    float m_Seconds = 0;
    std::vector<Batch> m_Batches;
    std::vector<GpuMesh::Vertex> m_Vertices;
    std::vector<Mask> m_Masks;
};

}  // namespace Engine
