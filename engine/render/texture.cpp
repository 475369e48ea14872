/*
 * Holds a picture's pixels on the CPU side in one of three forms: encoded WebP decoded on demand,
 * plain pixels, or coverage with alpha alone. Reads decode an encoded picture when they need to.
 * The first write drops the encoded bytes, after which m_Bitmap is the only copy and is no longer
 * let go. Writes also gather the changed region in m_Changed.
 */
#include "engine/render/texture.h"

#include <cstring>
#include <span>

#include <SDL_image.h>
#include <webp/decode.h>

#include "engine/render/texture_cache.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

const std::uint8_t* BytesOf(const std::string& text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Adding .5 rounds to the nearest byte: a channel of 0.5 gives 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + .5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool Bitmap::SavePng(const std::string& path) const {
    std::vector<Pixel> topDown;
    // PNG rows run from the top, so they are gathered in reverse. The surface borrows topDown's
    // memory instead of copying it, so topDown must outlive it.
    for (int y = size.y - 1; y >= 0; --y) topDown.insert(topDown.end(), &At(0, y), &At(0, y) + size.x);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), size.x, size.y, 32,
                                                              size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return isSaved;
}

TextureRef Texture::FromWebP(std::string bytes, float pixelsPerUnit, EncodedPicture::Source source) {
    TextureRef texture(new Texture);
    // Comes before the header is read below, so that bytes which are not WebP are refused first.
    if (!WebPGetInfo(BytesOf(bytes), bytes.size(), &texture->m_Size.x, &texture->m_Size.y)) return nullptr;
    texture->m_PixelsPerUnit = pixelsPerUnit;
    // A RIFF file gives its length, less this header's, after its first four bytes.
    constexpr std::size_t kRiffHeader = 8;
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + 4, sizeof length);
    std::size_t size = bytes.size();
    // With a stated length of 1000 in 1500 bytes, the picture is bytes 0 to 1008 and the draft is
    // the rest. Without a RIFF header the length means nothing, and all the bytes are the picture.
    if (bytes.starts_with("RIFF") && kRiffHeader + length < bytes.size()) size = kRiffHeader + length;
    // Given a source, a part keeps just its range and reads the bytes again when used; otherwise
    // it keeps its own copy.
    const auto part = [&](std::size_t start, std::size_t end) {
        return source ? std::make_shared<const EncodedPicture>(source, start, end - start)
                      : std::make_shared<const EncodedPicture>(bytes.substr(start, end - start));
    };
    if (size < bytes.size()) {
        texture->m_Draft = part(size, bytes.size());
        texture->m_DraftSize = Int2(1);
        WebPGetInfo(BytesOf(bytes) + size, bytes.size() - size, &texture->m_DraftSize.x, &texture->m_DraftSize.y);
    }
    texture->m_Encoded = part(0, size);
    return texture;
}

TextureRef Texture::FromPixels(Bitmap bitmap) {
    TextureRef texture(new Texture);
    // The size must be taken before the bitmap is moved from.
    texture->m_Size = bitmap.size;
    texture->m_Bitmap = std::move(bitmap);
    return texture;
}

TextureRef Texture::FromCoverage(Int2 size) {
    TextureRef texture(new Texture);
    texture->m_Size = size;
    texture->m_Alpha.resize(static_cast<std::size_t>(size.x) * size.y);
    texture->m_IsCoverage = true;
    return texture;
}

void Texture::Prefetch(bool isDue) {
    if (m_Encoded) TextureCache::Prefetch(shared_from_this(), isDue);
}

float Texture::AlphaAt(Vec2 uv) const {
    if (!Rect{{0, 0}, {1, 1}}.Contains(uv) || m_Size.x == 0 || m_Size.y == 0) return 0;
    // The minimum keeps a uv at the very edge in range: 1 in a picture 100 wide would give column
    // 100, and becomes 99.
    const int x = std::min(static_cast<int>(uv.x * m_Size.x), m_Size.x - 1);
    const int y = std::min(static_cast<int>(uv.y * m_Size.y), m_Size.y - 1);
    // Comes before m_Alpha, which may date from before a write; written pixels stay in m_Bitmap.
    if (!m_Bitmap.pixels.empty()) return m_Bitmap.At(x, y).a / 255.f;

    // Pixels() decodes into m_Bitmap, which is then emptied, so that later hit tests cost one byte
    // a pixel and not four.
    if (m_Alpha.empty()) {
        m_Alpha.reserve(Pixels().pixels.size());
        for (const Pixel& pixel : std::exchange(m_Bitmap, {}).pixels) m_Alpha.push_back(pixel.a);
    }
    return m_Alpha[static_cast<std::size_t>(y) * m_Size.x + x] / 255.f;
}

// The reference is to m_Bitmap itself, so its contents go when ForgetPixels is called on a picture
// that is still encoded.
const Bitmap& Texture::Pixels() const {
    if (m_Encoded && m_Bitmap.pixels.empty()) {
        m_Bitmap =
            m_Encoded->With([&](const std::string& bytes) { return DecodeWebP(bytes, m_Size, AlphaForm::Straight); });
    }
    return m_Bitmap;
}

void Texture::ForgetPixels() const {
    // Without encoded bytes the pixels could not be decoded again, so they are kept.
    if (m_Encoded) m_Bitmap = {};
}

bool Texture::Contains(int x, int y) const {
    // For anything but coverage this also decodes the picture, which lets GetPixel, SetPixel and
    // SetPixels use m_Bitmap directly afterwards. Coverage has no bitmap and is checked against
    // m_Size.
    return m_IsCoverage ? x >= 0 && y >= 0 && x < m_Size.x && y < m_Size.y : Pixels().Contains(x, y);
}

std::size_t Texture::CoverageIndex(int x, int y) const {
    return static_cast<std::size_t>(y) * m_Size.x + x;
}

Color Texture::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return kClear;
    return m_IsCoverage ? kWhite.WithAlpha(m_Alpha[CoverageIndex(x, y)] / 255.f) : m_Bitmap.At(x, y).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    const Pixel pixel = Pixel::From(color);
    if (m_IsCoverage)
        m_Alpha[CoverageIndex(x, y)] = pixel.a;
    else
        m_Bitmap.At(x, y) = pixel;
    MarkChanged({{x, y}, {x + 1, y + 1}});
    Invalidate();
}

void Texture::SetPixels(Int2 corner, const Bitmap& block) {
    const Int2 end = corner + block.size;
    // Two opposite corners inside mean the whole block is inside. A block that sticks out is
    // ignored entirely, not cropped. The check must precede MarkChanged, which drops the bytes
    // that it may need to decode.
    if (block.pixels.empty() || !Contains(corner.x, corner.y) || !Contains(end.x - 1, end.y - 1)) return;
    for (int y = 0; y < block.size.y; ++y) {
        if (m_IsCoverage)
            std::ranges::transform(std::span(&block.At(0, y), block.size.x),
                                   &m_Alpha[CoverageIndex(corner.x, corner.y + y)], &Pixel::a);
        else
            std::copy_n(&block.At(0, y), block.size.x, &m_Bitmap.At(corner.x, corner.y + y));
    }
    MarkChanged({corner, end});
    Invalidate();
}

void Texture::MarkChanged(Region region) {
    // The encoded bytes no longer match what was written, and dropping them also makes
    // ForgetPixels and Prefetch leave this texture alone.
    m_Encoded.reset();
    // An empty region is replaced first, or its corner at 0, 0 would be drawn into the result.
    // Writes to pixels (2, 3) and (10, 1) then give one box from (2, 1) up to (11, 4).
    if (m_Changed.IsEmpty()) m_Changed = region;
    m_Changed.min = {std::min(m_Changed.min.x, region.min.x), std::min(m_Changed.min.y, region.min.y)};
    m_Changed.end = {std::max(m_Changed.end.x, region.end.x), std::max(m_Changed.end.y, region.end.y)};
}

}  // namespace Engine
