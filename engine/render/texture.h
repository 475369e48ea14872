#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// Straight (not premultiplied) colour in bytes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in rows, from the bottom left corner.
struct Bitmap {
    Int2 size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(Int2 size, Pixel fill = {}) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    [[nodiscard]] bool SavePng(const std::string& path) const;
};

/// A picture's WebP bytes: kept in memory, or read again from their file each time they are decoded.
class EncodedPicture {
public:
    /// Reads the bytes again, with anything that follows the picture. Called on any thread.
    using Source = std::function<std::optional<std::string>()>;

    explicit EncodedPicture(std::string bytes) : m_Bytes(std::move(bytes)) {}
    /// The `size` bytes from `start` on of what `source` reads.
    EncodedPicture(Source source, std::size_t start, std::size_t size)
        : m_Source(std::move(source)), m_Start(start), m_Size(size) {}

    /// Calls `use` with the bytes, which are empty when they can no longer be read.
    template <class Use>
    auto With(Use&& use) const {
        if (!m_Source) return use(m_Bytes);
        std::string bytes = m_Source().value_or(std::string());
        if (bytes.size() < m_Start + m_Size) bytes.clear();
        bytes.erase(0, std::min(m_Start, bytes.size()));
        bytes.resize(std::min(m_Size, bytes.size()));
        return use(bytes);
    }

private:
    std::string m_Bytes;
    Source m_Source;
    std::size_t m_Start = 0, m_Size = 0;
};
using EncodedPictureRef = std::shared_ptr<const EncodedPicture>;

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// A picture to draw with. Pixel (0, 0) and uv (0, 0) are its bottom left corner.
///
/// It needs no graphics context. An encoded one stays encoded: the renderer keeps a decoded copy, as large as the
/// window needs, for as long as its budget allows. It may be made on any thread, and is used on the main one.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A block of pixels: from `min` up to but not including `end`.
    struct Region {
        Int2 min{0}, end{0};
        bool IsEmpty() const { return end.x <= min.x || end.y <= min.y; }
    };

    /// A second WebP after the first is its draft: a small copy, shown if the picture is needed before it is decoded.
    /// Reads only the header. `pixelsPerUnit` is the picture's pixels to a canvas unit. Null when it is not WebP.
    /// Given a `source` that reads these bytes again, they are not kept in memory.
    static TextureRef FromWebP(std::string bytes, float pixelsPerUnit = 1, EncodedPicture::Source source = {});
    static TextureRef FromPixels(Bitmap bitmap);
    /// White throughout, with only its alpha kept: a byte a pixel, here and in the renderer's copy. Clear at first;
    /// what is written to it keeps only its alpha. For the coverage of glyphs.
    static TextureRef FromCoverage(Int2 size);

    /// In pixels, at full resolution.
    Int2 Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    bool IsCoverage() const { return m_IsCoverage; }

    /// Says that this may be drawn soon, so that it is decoded in the background. Cheap, and ignored with no window.
    /// `isDue`: it will be drawn within a second, and goes before what was wished for earlier.
    void Prefetch(bool isDue = false);
    /// For hit tests; 0 outside the picture.
    float AlphaAt(Vec2 uv) const;

    /// Decodes the whole picture on first use, and keeps it. Empty for coverage.
    const Bitmap& Pixels() const;
    /// Lets go of what `Pixels` decoded, which is decoded again if asked for. Pixels that have been written stay.
    void ForgetPixels() const;
    /// Clear outside the picture.
    Color GetPixel(int x, int y) const;
    /// Shows from the next drawn frame on. Ignored outside the picture.
    void SetPixel(int x, int y, Color color);
    /// Copies a block that fits inside the picture, with its bottom left corner at `corner`.
    void SetPixels(Int2 corner, const Bitmap& block);

private:
    friend class TextureCache;

    Texture() = default;
    bool Contains(int x, int y) const;
    std::size_t CoverageIndex(int x, int y) const;
    void MarkChanged(Region region);

    Int2 m_Size{0};
    float m_PixelsPerUnit = 1;
    /// Null once pixels have been written.
    EncodedPictureRef m_Encoded;
    /// Null when there is none.
    EncodedPictureRef m_Draft;
    /// In pixels, read from its header.
    Int2 m_DraftSize{0};
    mutable Bitmap m_Bitmap;
    /// Of coverage, its pixels; of a decoded picture, its alpha kept for hit tests once the pixels are let go.
    mutable std::vector<std::uint8_t> m_Alpha;
    bool m_IsCoverage = false;
    /// Written since the renderer last looked.
    Region m_Changed;
};

}  // namespace Engine
