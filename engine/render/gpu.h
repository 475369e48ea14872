#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/opacity.h"
#include "engine/render/texture.h"

// Owners of OpenGL objects. They need the context to be current for as long as they live.

namespace Engine {

/// Where texels fall on pixels, taking the nearest gives the same and saves a software rasterizer a third of its work.
enum class Sampling { Smooth, Nearest };

/// A texture with premultiplied alpha.
class GpuTexture {
public:
    /// Without pixels it is a picture to be drawn into.
    explicit GpuTexture(Int2 size, const Pixel* pixels = nullptr);
    /// Of coverage, a byte a pixel in rows, sampled as white premultiplied by it: as a texture of those white pixels
    /// would be, in a quarter of the memory.
    GpuTexture(Int2 size, std::span<const std::uint8_t> coverage);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    Int2 Size() const { return m_Size; }
    std::size_t Bytes() const { return m_BytesPerPixel * static_cast<std::size_t>(m_Size.x) * m_Size.y; }
    void Write(Int2 corner, const Bitmap& block);
    /// Of a texture of coverage: a block `size` wide and high, in rows.
    void Write(Int2 corner, Int2 size, std::span<const std::uint8_t> coverage);
    void Bind(int unit, Sampling sampling) const;
    /// Makes this what is drawn into.
    void BindAsTarget();

    bool isOpaque = false;
    /// Of a decoded picture, as it was decoded.
    Opacity opacity;

private:
    Int2 m_Size;
    std::size_t m_BytesPerPixel = sizeof(Pixel);
    unsigned m_Texture = 0;
    unsigned m_Framebuffer = 0;
};

class GpuProgram {
public:
    /// Throws when a shader does not compile.
    GpuProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    void Use() const;
    /// Negative when the program does not use it.
    int Uniform(const char* name) const;

private:
    unsigned m_Program;
};

/// The triangles of one draw list.
class GpuMesh {
public:
    struct Vertex {
        Vec2 position;  ///< from -1 to 1 across the stage
        Vec2 uv;
        Pixel color;  ///< premultiplied
    };

    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Also makes it the mesh that is drawn from.
    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    /// Makes it the mesh that is drawn from again, after another.
    void Use() const;
    /// Draws `count` indices from `firstIndex` on, which name only the vertices from `firstVertex` to `lastVertex`.
    void Draw(int firstIndex, int count, int firstVertex, int lastVertex) const;

private:
    unsigned m_Array = 0;
    unsigned m_Buffers[2] = {};
};

}  // namespace Engine
