/*
 * Keeps one drawn copy of a glyph for each combination of face, size, outline, shift and slant.
 * `Get` looks it up or has the face draw it, and `Pack` places it at a cursor that fills a page in
 * rows. A full page leads to a new one, and reaching the page limit empties the whole atlas first.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/runtime.h"

namespace Engine {
namespace {

constexpr int kPageSize = 512;
/// A clear border keeps a glyph that is turned or scaled from picking up its neighbours.
constexpr int kBorder = 1;

/// Larger windows have larger glyphs.
int PageLimit() {
    constexpr float kPagesAtStageSize = 4;
    const float scale = std::clamp(Screen::PixelsPerUnit(), 1.f, 3.f);
    // Glyph area grows with the square of the scale: 4 pages at scale 1, 9 at 1.5 and 36 at the
    // cap of 3.
    return static_cast<int>(kPagesAtStageSize * scale * scale);
}

std::uint64_t Steps(float pixels) {
    return std::lround(pixels / GlyphAtlas::kStep);
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const FontFace& face, const FontFace::GlyphRequest& request) {
    // From the low end: 16 bits each for id, size and outline, 8 for the shift, then the slant.
    // Sizes 24 and 24.1 both come to 96 steps and share an entry.
    const Key key{&face, request.id | Steps(request.size) << 16 | Steps(request.outline) << 32 |
                             Steps(request.shift) << 48 | std::uint64_t{request.isSlanted} << 56};
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) return found->second;
    // Packing comes before the insertion because it may start the atlas over, which clears
    // `m_Entries`.
    Entry entry = Pack(face.Rasterize(request));
    return m_Entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const FontFace::GlyphImage& image) {
    const Int2 cell = image.bitmap.size + 2 * kBorder;
    // Blank glyphs get an entry too, so they are not drawn again at every request.
    if (image.bitmap.pixels.empty() || cell.x > kPageSize || cell.y > kPageSize) return {};
    // The next row starts above the tallest cell of this one, and its own height counts from 0.
    if (m_Cursor.x + cell.x > kPageSize) m_Cursor = {0, m_Cursor.y + std::exchange(m_RowHeight, 0)};
    if (!m_Page || m_Cursor.y + cell.y > kPageSize) StartPage();

    m_Page->SetPixels(m_Cursor + kBorder, image.bitmap);
    const Int2 corner = image.corner - kBorder;
    Entry entry{m_Page,
                {Vec2(corner), Vec2(corner + cell)},
                {Vec2(m_Cursor) / float{kPageSize}, Vec2(m_Cursor + cell) / float{kPageSize}}};
    m_Cursor.x += cell.x;
    m_RowHeight = std::max(m_RowHeight, cell.y);
    return entry;
}

void GlyphAtlas::StartOver() {
    m_Entries.clear();
    m_Page.reset();
    m_PageCount = 0;
    m_Cursor = {0, 0};
    m_RowHeight = 0;
}

void GlyphAtlas::StartPage() {
    // Starting over is safe in mid-frame: a draw list holds on to the pages it uses.
    if (m_PageCount >= PageLimit()) StartOver();
    m_Page = Texture::FromCoverage(Int2(kPageSize));
    ++m_PageCount;
    m_Cursor = {0, 0};
    m_RowHeight = 0;
}

}  // namespace Engine
