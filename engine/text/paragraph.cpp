#include "engine/text/paragraph.h"

#include <linebreak.h>

#include <utility>

#include "engine/base/lists.h"
#include "engine/global.h"

namespace Engine {
namespace {

/// So that a text does not wrap in a box made exactly as wide as it asked for.
constexpr float kWidthTolerance = 0.05f;
/// In ems. The Latin face is spaced for print, and its words run together on a screen.
constexpr float kExtraWordSpace = 0.04f;
/// A last line of no more than this many characters (a short word, or a syllable or two of Chinese or Japanese) reads
/// as a stray: the line above gives it some of its own.
constexpr int kShortestLastLine = 3;
/// The library lets these start a line, which careful Japanese setting does not.
constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";

/// A place where a line may end only if no better one fits.
constexpr char kInsideAWord = 4;

bool IsHiragana(char32_t character) {
    return character >= U'\u3041' && character <= U'\u309f';
}
bool IsKatakana(char32_t character) {
    return character >= U'\u30a1' && character <= U'\u30ff';
}
bool IsKanji(char32_t character) {
    return (character >= U'\u4e00' && character <= U'\u9fff') || (character >= U'\u3400' && character <= U'\u4dbf') ||
           character == U'\u3005';
}

/// Japanese runs its words together. A word of kanji, with the kana that end it and the particles after it, or a word
/// of katakana, or a run of kana, reads as torn in two across lines, so a line ends after a stop or where a word
/// of kanji or katakana begins after kana, and inside such a run only when nothing else fits.
bool IsInsideAJapaneseWord(char32_t before, char32_t after) {
    if (IsKanji(before)) return IsKanji(after) || IsHiragana(after);
    if (IsKatakana(before)) return IsKatakana(after) || IsHiragana(after);
    return IsHiragana(before) && IsHiragana(after);
}

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\u200b';
}
bool IsBlank(char32_t character) {
    return character == U' ' || IsControl(character);
}

std::string FindBreaks(std::u32string_view text, TextLanguage language) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    if (text.empty()) return breaks;
    // The Chinese rules, which tell opening quotes from closing ones, suit Japanese too.
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(),
                         language == TextLanguage::English ? "en" : "zh", breaks.data());
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (Has(kSmallKana, text[i])) breaks[i - 1] = LINEBREAK_NOBREAK;
        if (language == TextLanguage::Japanese && breaks[i - 1] == LINEBREAK_ALLOWBREAK &&
            IsInsideAJapaneseWord(text[i - 1], text[i]))
            breaks[i - 1] = kInsideAWord;
    }
    return breaks;
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& style)
    : m_Text(style.richText ? RichText::Parse(text) : RichText::Plain(text)),
      m_LineSpacing(style.lineSpacing),
      m_Advances(m_Text.characters.size()) {
    std::ranges::replace(m_Text.characters, U'\t', U' ');
    const TextLanguage language = style.language.value_or(GetTextLanguage());
    m_Breaks = FindBreaks(m_Text.characters, language);
    Shape(style, language);
}

void Paragraph::Shape(const TextStyle& style, TextLanguage language) {
    const std::u32string& text = m_Text.characters;
    Fonts& fonts = Global<Fonts>();
    const auto faceOf = [&](int i) -> const FontFace* {
        if (IsControl(text[i])) return nullptr;
        return &fonts.FaceFor(text[i], language, style.bold || MarkupOf(i).bold, style.italic || MarkupOf(i).italic);
    };

    for (int first = 0, end = 0; first < Length(); first = end) {
        const FontFace* face = faceOf(first);
        end = first + 1;
        if (!face) continue;
        while (end < Length() && MarkupOf(end) == MarkupOf(first) && faceOf(end) == face) ++end;

        const bool isSlanted = (style.italic || MarkupOf(first).italic) && !face->IsItalic() && !face->IsWide();
        for (const FontFace::ShapedGlyph& glyph : face->Shape(text, first, end, language)) {
            const char32_t character = text[glyph.character];
            m_Advances[glyph.character] += glyph.advance + (character == U' ' ? kExtraWordSpace : 0);
            if (!IsBlank(character)) m_Glyphs.push_back({glyph, face, isSlanted});
            if (glyph.id == 0 && !Has(m_Missing, character)) m_Missing += character;
        }
    }
}

int Paragraph::LineEnd(int first, float size, float width, bool& splitsWord) const {
    float x = 0;
    int lastBreak = first, lastInsideAWord = first;
    for (int i = first; i < Length(); ++i) {
        const char32_t character = m_Text.characters[i];
        if (character == U'\n') return i + 1;
        x += AdvanceOf(i, size);
        if (x > width + kWidthTolerance && i > first && !IsBlank(character)) {
            if (lastBreak > first) return lastBreak;
            if (lastInsideAWord > first) return lastInsideAWord;
            splitsWord = true;
            return i;
        }
        if (m_Breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
        if (m_Breaks[i] == kInsideAWord) lastInsideAWord = i + 1;
    }
    return Length();
}

int Paragraph::VisibleCount(int first, int end) const {
    return static_cast<int>(std::count_if(m_Text.characters.begin() + first, m_Text.characters.begin() + end,
                                          [](char32_t character) { return !IsBlank(character); }));
}

float Paragraph::WidthOf(int first, int end, float size) const {
    float width = 0, x = 0;
    for (int i = first; i < end; ++i) {
        x += AdvanceOf(i, size);
        if (!IsBlank(m_Text.characters[i])) width = x;
    }
    return width;
}

int Paragraph::BalancedBreak(int first, int middle, int end, float size, float width) const {
    if (VisibleCount(middle, end) > kShortestLastLine) return middle;
    // Each earlier place to break moves more onto the last line, until it is long enough or would not fit; short of
    // that, the most that fits.
    int best = middle;
    for (int i = middle - 1; i > first && WidthOf(i, end, size) <= width + kWidthTolerance; --i) {
        if (m_Breaks[i - 1] != LINEBREAK_ALLOWBREAK) continue;
        best = i;
        if (VisibleCount(i, end) > kShortestLastLine) break;
    }
    return best;
}

Paragraph::Flow Paragraph::Break(float size, float width) const {
    Flow flow;
    const auto addLine = [&](int first, int end) {
        Line line{first, end, WidthOf(first, end, size), first == end ? size : 0, 0};
        for (int i = first; i < end; ++i) line.size = std::max(line.size, SizeOf(i, size));
        line.depth = kAscent * line.size;
        if (!flow.lines.empty()) {
            const Line& above = flow.lines.back();
            line.depth = above.depth + (kDescent * above.size + kAscent * line.size) * m_LineSpacing;
        }
        flow.lines.push_back(line);
        flow.size = {std::max(flow.size.x, line.width), line.depth + kDescent * line.size};
    };

    std::vector<int> ends;
    for (int first = 0; first < Length(); first = ends.back()) {
        ends.push_back(LineEnd(first, size, width, flow.splitsWord));
        const bool endsParagraph = ends.back() == Length() || m_Text.characters[ends.back() - 1] == U'\n';
        const std::size_t count = ends.size();
        if (endsParagraph && count >= 2 && m_Text.characters[ends[count - 2] - 1] != U'\n') {
            const int above = count >= 3 ? ends[count - 3] : 0;
            ends[count - 2] = BalancedBreak(above, ends[count - 2], ends.back(), size, width);
        }
    }
    for (int first = 0; const int end : ends) addLine(std::exchange(first, end), end);
    if (Length() == 0 || m_Text.characters.back() == U'\n') addLine(Length(), Length());
    return flow;
}

}  // namespace Engine
