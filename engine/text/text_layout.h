#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/text_style.h"

namespace Engine {

class DrawList;
class FontFace;

/// How a laid-out text is drawn. Changing it needs no new layout.
struct TextPaint {
    Color color = kWhite;         ///< a colour tag replaces it, but is still faded by its alpha
    Color outlineColor = kClear;  ///< also faded by the alpha of `color`
    float outlineWidth = 0;
    int visibleCharacters = std::numeric_limits<int>::max();
};

/// A text shaped, broken into lines and placed in a box. It needs no graphics context and holds for any window size.
/// Making one is the costly part: keep it until the text, style, box or language changes.
/// Characters are counted without the tags.
class TextLayout {
public:
    struct Glyph {
        const FontFace* face;
        std::uint32_t id;
        int character;
        Vec2 position;  ///< on the baseline
        float size;
        bool isSlanted;
        std::optional<Color> color;
    };
    struct Line {
        int first = 0, end = 0;  ///< characters, with the spaces and the break that end it
        Rect bounds;
        float baseline = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The size that the text asks for when wrapped at `width`, or not wrapped. Best fit is ignored.
    static Vec2 PreferredSize(std::string_view text, const TextStyle& style,
                              float width = std::numeric_limits<float>::infinity());

    /// Of all the lines, truncated ones too.
    Vec2 Size() const { return m_Size; }
    /// The size that best fit settled on, or the style's.
    float FontSize() const { return m_FontSize; }
    int CharacterCount() const { return static_cast<int>(m_CaretX.size()); }
    /// Without the truncated ones. Even an empty text has one line.
    const std::vector<Line>& Lines() const { return m_Lines; }
    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }

    /// Whether the text is wider or taller than its box.
    bool Overflows() const { return m_Overflows; }
    /// The characters that no font has, as UTF-8; empty when all is well.
    const std::string& MissingCharacters() const { return m_Missing; }

    /// The caret before that character, as a rectangle of no width.
    Rect CaretAt(int index) const;
    /// The caret position nearest to a point.
    int IndexAt(Vec2 point) const;

    /// Glyphs are drawn from outlines at the size they have in the window.
    void Draw(DrawList& list, const Affine& toCanvas, const TextPaint& paint) const;

private:
    std::vector<Glyph> m_Glyphs;
    std::vector<Line> m_Lines;
    std::vector<Vec2> m_CaretX;  ///< before and after each character
    std::string m_Missing;
    Vec2 m_Size{0};
    float m_FontSize = 0;
    bool m_Overflows = false;
};

}  // namespace Engine
