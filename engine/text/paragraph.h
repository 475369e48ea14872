#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace Engine {

/// A text shaped once, which can then be broken into lines at any size and width.
class Paragraph {
public:
    /// The parts of a line's height, in ems. They are the same for every face, so that mixed lines stay even.
    static constexpr float kAscent = 0.95f, kDescent = 0.3f;

    struct Glyph : FontFace::ShapedGlyph {
        const FontFace* face;
        bool isSlanted;
    };
    struct Line {
        int first, end;
        float width;  ///< without the spaces at its end
        float size;   ///< of its largest character
        float depth;  ///< of its baseline, below the top of the text
    };
    struct Flow {
        std::vector<Line> lines;
        Vec2 size{0};
        bool splitsWord = false;
    };

    Paragraph(std::string_view text, const TextStyle& style);

    Flow Break(float size, float width) const;

    int Length() const { return static_cast<int>(m_Advances.size()); }
    const Markup& MarkupOf(int character) const { return m_Text.markup[character]; }
    float SizeOf(int character, float size) const { return MarkupOf(character).size.value_or(size); }
    float AdvanceOf(int character, float size) const { return m_Advances[character] * SizeOf(character, size); }
    /// In the order of their characters.
    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
    const std::u32string& Missing() const { return m_Missing; }

private:
    void Shape(const TextStyle& style, TextLanguage language);
    int LineEnd(int first, float size, float width, bool& splitsWord) const;
    /// Where the line from `first` ends instead of at `middle`, so that the last line, up to `end`, is no stray.
    int BalancedBreak(int first, int middle, int end, float size, float width) const;
    int VisibleCount(int first, int end) const;
    /// Without the spaces at its end.
    float WidthOf(int first, int end, float size) const;

    RichText m_Text;
    float m_LineSpacing;
    std::vector<Glyph> m_Glyphs;
    std::vector<float> m_Advances;  ///< in ems
    std::string m_Breaks;           ///< whether a line may end after each character
    std::u32string m_Missing;
};

}  // namespace Engine
