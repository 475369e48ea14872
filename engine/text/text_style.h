#pragma once

#include <optional>

namespace Engine {

/// Picks the glyph forms of the characters that Chinese and Japanese share, and the line-breaking rules.
enum class TextLanguage { English, SimplifiedChinese, TraditionalChinese, Japanese };

/// The language of every text that names none of its own. A kept layout is out of date once this changes.
TextLanguage GetTextLanguage();
void SetTextLanguage(TextLanguage language);

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    float size = 24;  ///< of the em, in canvas units
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::TopLeft;
    float lineSpacing = 1;  ///< times the usual 1.25 em
    /// Reads <b>, <i>, <size=30> and <color=#rrggbb> (or a colour's name); anything else in brackets is plain text.
    bool richText = true;
    bool wrap = true;
    /// Drops the lines that end below the box, but never the first.
    bool truncate = false;
    /// Takes the largest whole size from `maxSize` down to `minSize` at which all fits, in place of `size`.
    bool bestFit = false;
    float minSize = 10, maxSize = 40;
    std::optional<TextLanguage> language;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
