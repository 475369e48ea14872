#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/text_style.h"

namespace Engine {

/// One face of a font file, which shapes text and draws its glyphs.
class FontFace {
public:
    /// Lengths are in ems.
    struct ShapedGlyph {
        std::uint32_t id;
        int character;
        float advance;
        Vec2 offset;
    };
    /// Lengths are in pixels.
    struct GlyphRequest {
        std::uint32_t id;
        float size;
        float shift;    ///< to the right, by part of a pixel
        float outline;  ///< how far the shape is grown on every side
        bool isSlanted;
    };
    struct GlyphImage {
        Bitmap bitmap;   ///< white, with the coverage as alpha
        Int2 corner{0};  ///< its bottom left, from the pen
    };

    /// `thickening` is added to every stroke, in ems.
    FontFace(const std::string& path, int index, float thickening);
    FontFace(FontFace&&) noexcept;
    ~FontFace();

    bool Has(char32_t character) const;
    bool IsItalic() const;
    /// A face for Chinese and Japanese, which is never slanted.
    bool IsWide() const;
    /// Shapes the characters from `first` up to `end`; the others are context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, int first, int end, TextLanguage language) const;
    GlyphImage Rasterize(const GlyphRequest& request) const;

private:
    struct Handles;
    std::unique_ptr<Handles> m_Handles;
    float m_Thickening;
};

/// The installed faces that the game writes with, opened on first use. One of the engine's globals.
class Fonts {
public:
    Fonts();

    /// A face that has the character, or failing that the Latin one. Throws when no font at all is installed.
    const FontFace& FaceFor(char32_t character, TextLanguage language, bool bold, bool italic);
    /// Whether the faces that the text is set in are open, so that shaping it waits for none. In real time those that
    /// are not are opened on threads meanwhile, and a picture is asked for once they are; elsewhere it is true.
    bool AreOpenFor(std::string_view text, const TextStyle& style);

    TextLanguage language = TextLanguage::English;

private:
    const FontFace& Face(TextLanguage script, bool bold, bool italic);
    /// Begins opening the face with that number on a thread of its own, unless it is open or opening.
    void OpenBeside(int number);
    /// Once the faces that texts wait for are open, asks for the picture that draws them.
    void DrawAwaitedText();

    std::map<int, FontFace> m_Faces;
    /// Faces being opened on threads of their own, by number.
    std::map<int, std::future<FontFace>> m_Opening;
    /// The faces that a text left out of the picture waits for.
    std::set<int> m_Awaited;
};

/// As in "zh-Hant".
const char* LanguageTag(TextLanguage language);

}  // namespace Engine
