/*
 * Turns a text into placed lines, glyphs and caret positions, with y growing upwards. The
 * constructor settles the font size, lets Paragraph break the text, then walks the kept lines once
 * to store the results. CaretAt and IndexAt answer from what that walk stored, and rely on the
 * lines running from top to bottom with their characters in ascending order.
 */
#include "engine/text/text_layout.h"

#include "engine/base/strings.h"
#include "engine/text/paragraph.h"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// The blank above and below the letters, in ems, which may stick out of the box.
constexpr float kBlankHeight = 0.2f;
constexpr float kBlankWidth = 0.5f;

bool FitsHeight(const Paragraph::Line& line, float height) {
    return line.depth + (Paragraph::kDescent - kBlankHeight) * line.size <= height;
}

bool Fits(const Paragraph::Flow& flow, Vec2 box) {
    return flow.size.x <= box.x + kBlankWidth && FitsHeight(flow.lines.back(), box.y);
}

/// How much of the spare room goes to the left of the text and above it.
Vec2 SpareRoomShare(TextAlign align) {
    // Rests on the order of the enum: Right is 5, so 5 % 3 = 2 and 5 / 3 = 1 give (1, 0.5), all
    // the spare width to the left and half the spare height above.
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * .5f;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
    const Paragraph paragraph(text, style);
    const Vec2 room = box.Size();
    const float wrapWidth = style.wrap ? room.x : kUnlimited;

    m_FontSize = style.bestFit ? style.maxSize : style.size;
    Paragraph::Flow flow = paragraph.Break(m_FontSize, wrapWidth);
    // From 20.5 down to 18 this tries 20.5, 19.5, 18.5 and 18; the smallest size is kept even if
    // the text still does not fit.
    while (style.bestFit && m_FontSize > style.minSize && (flow.splitsWord || !Fits(flow, room))) {
        m_FontSize = std::max(m_FontSize - 1, style.minSize);
        flow = paragraph.Break(m_FontSize, wrapWidth);
    }
    m_Size = flow.size;
    // Judged before truncation, so lines dropped below still count.
    m_Overflows = paragraph.Length() > 0 && !Fits(flow, room);
    m_Missing = EncodeUtf8(paragraph.Missing());
    while (style.truncate && flow.lines.size() > 1 && !FitsHeight(flow.lines.back(), room.y)) flow.lines.pop_back();

    const Vec2 share = SpareRoomShare(style.align);
    const float height = flow.lines.back().depth + Paragraph::kDescent * flow.lines.back().size;
    // Measured on the kept lines only. With 100 of room and 40 of text, Center starts 30 below the
    // top; a text taller than its box has negative room to spare and sticks out above when aligned
    // to the bottom.
    const float top = box.max.y - (room.y - height) * share.y;
    m_CaretX.resize(paragraph.Length());
    // One iterator serves all the lines, so the glyphs must come in character order; a character
    // may own several or none.
    auto glyph = paragraph.Glyphs().begin();
    for (const Paragraph::Line& line : flow.lines) {
        const float baseline = top - line.depth;
        float x = box.min.x + (room.x - line.width) * share.x;
        const Rect bounds{{x, baseline - Paragraph::kDescent * line.size},
                          {x + line.width, baseline + Paragraph::kAscent * line.size}};
        m_Lines.push_back({line.first, line.end, bounds, baseline});

        for (int i = line.first; i < line.end; ++i) {
            const float size = paragraph.SizeOf(i, m_FontSize);
            for (Vec2 pen{x, baseline}; glyph != paragraph.Glyphs().end() && glyph->character == i; ++glyph) {
                m_Glyphs.push_back({glyph->face, glyph->id, i, pen + glyph->offset * size, size, glyph->isSlanted,
                                    paragraph.MarkupOf(i).color});
                pen.x += glyph->advance * size;
            }
            m_CaretX[i] = {x, x + paragraph.AdvanceOf(i, m_FontSize)};
            x = m_CaretX[i].y;
        }
    }
}

Vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float width) {
    return Paragraph(text, style).Break(style.size, style.wrap ? width : kUnlimited).size;
}

Rect TextLayout::CaretAt(int index) const {
    if (m_Lines.empty()) return {};
    index = std::max(index, 0);
    const Line& line =
        *std::find_if(m_Lines.begin(), m_Lines.end() - 1, [&](const Line& candidate) { return index < candidate.end; });
    float x = line.bounds.min.x;
    if (line.first < line.end) x = index < line.end ? m_CaretX[index].x : m_CaretX[line.end - 1].y;
    return {{x, line.bounds.min.y}, {x, line.bounds.max.y}};
}

int TextLayout::IndexAt(Vec2 point) const {
    if (m_Lines.empty()) return 0;
    const Line& line = *std::find_if(m_Lines.begin(), m_Lines.end() - 1,
                                     [&](const Line& candidate) { return point.y >= candidate.bounds.min.y; });
    // The position after a line's last character is the start of the next line.
    const int last = &line == &m_Lines.back() ? line.end : line.end - 1;
    // A character reaching from 10 to 20 is passed only when the point lies beyond 15.
    int index = line.first;
    while (index < last && point.x > (m_CaretX[index].x + m_CaretX[index].y) / 2) ++index;
    return index;
}

}  // namespace Engine
