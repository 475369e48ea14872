/*
 * Draws the shown part of a laid-out text as textured quads. TextLayout::Draw builds one painter
 * per call, which works out the window mapping and pixel scale once; each glyph then gets a pixel
 * size, is looked up in the shared atlas and joins the draw list. The outline pass comes before
 * the fill pass, so one letter's outline does not cover its neighbour.
 */
#include "engine/render/draw_list.h"
#include "engine/runtime.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

/// Above this size in pixels, spacing looks even without placing glyphs between pixels.
constexpr float kLargestShiftedSize = 32;
constexpr float kShiftStep = 2 * GlyphAtlas::kStep;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// Draws glyphs for one placing of a text on the screen.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Affine& toCanvas) : m_List(list), m_ToCanvas(toCanvas) {
        const Vec2 pixel = kStageSize / Screen::Size();
        m_FromScreen = {{pixel.x, 0}, {0, pixel.y}, kStageRect.min};
        m_ToScreen = m_FromScreen.Inverse() * toCanvas;
        const float scale = std::max(Length(toCanvas.x), Length(toCanvas.y));
        // Turned, mirrored or unevenly stretched text fails this test and is not snapped to
        // pixels.
        m_IsUpright = Distance(toCanvas.x, {scale, 0}) + Distance(toCanvas.y, {0, scale}) < scale * 1e-3f;
        // A text that grows or shrinks passes through few sizes, in sixteenths of a doubling.
        const float steppedScale = std::exp2(RoundTo(std::log2(scale), 1 / 16.f));
        // A scale of 1.03 has a log2 of 0.043, which rounds to 1/16 and gives 1.044.
        m_PixelsPerUnit = steppedScale * Screen::PixelsPerUnit();
    }

    void Draw(const TextLayout::Glyph& glyph, Color color, float outline) {
        const Rect reach = Rect::Around(glyph.position, Vec2(3 * glyph.size));
        if (!m_ToCanvas.Bounds(reach).Overlaps(m_List.Clip())) return;

        const float size = std::min(RoundTo(glyph.size * m_PixelsPerUnit, GlyphAtlas::kStep), GlyphAtlas::kLargestSize);
        if (size < 1) return;
        // Taken from the rounded and capped size, so it undoes both: a 24-unit glyph made at 48
        // pixels gives 0.5, and a 2-unit outline becomes 4 pixels.
        const float unitsPerPixel = glyph.size / size;
        FontFace::GlyphRequest request{glyph.id, size, 0, RoundTo(outline / unitsPerPixel, GlyphAtlas::kStep),
                                       glyph.isSlanted};

        Affine toCanvas;
        // A glyph at the largest size may have been capped, so it has to be stretched instead.
        if (m_IsUpright && size < GlyphAtlas::kLargestSize) {
            // Each pixel of the glyph falls on one pixel of the window.
            const Vec2 pen = m_ToScreen.Point(glyph.position);
            // The fraction goes into the request and the quad starts on a whole pixel; above 32
            // pixels, a pen at 10.4 rounds to 10 and the shift is 0.
            const float x = RoundTo(pen.x, size > kLargestShiftedSize ? 1 : kShiftStep);
            request.shift = x - std::floor(x);
            toCanvas = m_FromScreen * Affine{.origin = {std::floor(x), std::round(pen.y)}};
        } else {
            toCanvas = m_ToCanvas * Affine{{unitsPerPixel, 0}, {0, unitsPerPixel}, glyph.position};
        }

        const GlyphAtlas::Entry& entry = m_Atlas.Get(*glyph.face, request);
        if (!entry.page) return;
        if (m_Paint.texture != entry.page) m_Paint.texture = entry.page;
        m_List.AddQuad(m_Paint, toCanvas, entry.pixels, color, entry.uv);
    }

private:
    DrawList& m_List;
    GlyphAtlas& m_Atlas = Global<GlyphAtlas>();
    Affine m_ToCanvas, m_ToScreen, m_FromScreen;
    float m_PixelsPerUnit;
    bool m_IsUpright;
    Paint m_Paint;
};

}  // namespace

void TextLayout::Draw(DrawList& list, const Affine& toCanvas, const TextPaint& paint) const {
    // A flattened text has no area, and a scale of 0 would reach the painter's log2.
    if (m_Glyphs.empty() || paint.color.a <= 0 || toCanvas.Determinant() == 0) return;
    // The search needs the glyphs in character order, as the constructor adds them; a count of 3
    // keeps characters 0 to 2.
    const auto hidden = std::ranges::partition_point(
        m_Glyphs, [&](const Glyph& glyph) { return glyph.character < paint.visibleCharacters; });
    const std::span visible(m_Glyphs.begin(), hidden);
    const auto colorOf = [&](const Glyph& glyph) {
        return glyph.color ? glyph.color->WithAlpha(glyph.color->a * paint.color.a) : paint.color;
    };

    GlyphPainter painter(list, toCanvas);
    if (paint.outlineWidth > 0 && paint.outlineColor.a > 0) {
        for (const Glyph& glyph : visible)
            painter.Draw(glyph, paint.outlineColor.WithAlpha(paint.outlineColor.a * colorOf(glyph).a),
                         paint.outlineWidth);
    }
    for (const Glyph& glyph : visible) painter.Draw(glyph, colorOf(glyph), 0);
}

}  // namespace Engine
