#include "engine/text/fonts.h"

#include <array>
#include <future>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/global.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

/// By `TextLanguage`.
constexpr std::array kFamilies = {"Vollkorn", "Noto Serif CJK SC", "Noto Serif CJK TC", "Noto Serif CJK JP"};
constexpr std::array kLanguageTags = {"en", "zh-Hans", "zh-Hant", "ja"};
constexpr int kStylesPerFamily = 4;

/// The hairlines of the Chinese and Japanese faces would fade away at reading size.
constexpr float kIdeographThickening = 0.018f;
constexpr float kSlant = 0.2f;
/// From here on come the quotes, dashes and dots that Chinese and Japanese set wider than Latin.
constexpr char32_t kFirstSharedPunctuation = 0x2000;

/// No ligatures, so that letters can be typed out one by one; lining digits, so that a 0 in a code is never an o.
constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                      {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u},
                                      {HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u}};

template <class T, auto destroy>
using Handle = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

struct FontFile {
    std::string path;
    int index = 0;
};

int FaceNumber(TextLanguage script, bool bold, bool italic) {
    return static_cast<int>(script) * kStylesPerFamily + bold * 2 + italic;
}

FontFile Match(FcConfig* config, const char* family, int weight, int slant) {
    const Handle<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT,
                                                                    FcTypeInteger, weight, FC_SLANT, FcTypeInteger,
                                                                    slant, FC_OUTLINE, FcTypeBool, FcTrue, nullptr));
    FcResult result;
    const Handle<FcPattern, FcPatternDestroy> found(FcFontMatch(config, wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("No fonts are installed.");
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
    return file;
}

/// By `FaceNumber`.
std::vector<FontFile> FindFontFiles() {
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    std::vector<FontFile> files;
    for (const char* family : kFamilies) {
        for (int weight : {FC_WEIGHT_MEDIUM, FC_WEIGHT_BOLD}) {
            for (int slant : {FC_SLANT_ROMAN, FC_SLANT_ITALIC})
                files.push_back(Match(config.get(), family, weight, slant));
        }
    }
    return files;
}

FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

FontFace::GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    const Int2 size(source.width, source.rows);
    FontFace::GlyphImage image{Bitmap(size), {glyph.left, glyph.top - size.y}};
    for (int y = 0; y < size.y; ++y) {
        const unsigned char* row = source.buffer + (size.y - 1 - y) * source.pitch;
        for (int x = 0; x < size.x; ++x) image.bitmap.At(x, y) = {255, 255, 255, row[x]};
    }
    return image;
}

}  // namespace

struct FontFace::Handles {
    FT_Library library = nullptr;  ///< owns the face and the stroker
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* font = nullptr;

    ~Handles() {
        hb_font_destroy(font);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

FontFace::FontFace(const std::string& path, int index, float thickening)
    : m_Handles(std::make_unique<Handles>()), m_Thickening(thickening) {
    Handles& handles = *m_Handles;
    if (FT_Init_FreeType(&handles.library) || FT_New_Face(handles.library, path.c_str(), index, &handles.face) ||
        FT_Stroker_New(handles.library, &handles.stroker)) {
        throw std::runtime_error("The font " + path + " cannot be read.");
    }
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
    handles.font = hb_font_create(face.get());
}

FontFace::FontFace(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(m_Handles->face, character) != 0;
}

bool FontFace::IsWide() const {
    return m_Thickening > 0;
}

bool FontFace::IsItalic() const {
    return m_Handles->face->style_flags & FT_STYLE_FLAG_ITALIC;
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::u32string_view text, int first, int end,
                                                   TextLanguage language) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), first, end - first);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(LanguageTag(language), -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_Handles->font, buffer.get(), kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = m_Handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

FontFace::GlyphImage FontFace::Rasterize(const GlyphRequest& request) const {
    const FT_Face face = m_Handles->face;
    if (FT_Set_Char_Size(face, 0, ToFixed(request.size), 0, 0) ||
        FT_Load_Glyph(face, request.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};

    FT_Outline& outline = face->glyph->outline;
    const FT_Pos thickening = ToFixed(m_Thickening * request.size);
    if (thickening > 0) FT_Outline_Embolden(&outline, thickening);
    if (request.isSlanted) {
        const FT_Matrix shear{0x10000, static_cast<FT_Fixed>(kSlant * 0x10000), 0, 0x10000};
        FT_Outline_Transform(&outline, &shear);
    }
    FT_Outline_Translate(&outline, ToFixed(request.shift) - thickening / 2, -thickening / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (request.outline > 0) {
        FT_Stroker_Set(m_Handles->stroker, ToFixed(request.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, m_Handles->stroker, /*inside=*/false, /*destroy=*/true);
    }
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    const Handle<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return isDrawn ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

const FontFace& Fonts::FaceFor(char32_t character, TextLanguage textLanguage, bool bold, bool italic) {
    const bool isEnglish = textLanguage == TextLanguage::English;
    const FontFace& latin = Face(TextLanguage::English, bold, italic);
    if ((isEnglish || character < kFirstSharedPunctuation) && latin.Has(character)) return latin;
    // Ideographs and kana have no italic, and sheared they look cheap: their emphasis is the heavier weight.
    const FontFace& wide = Face(isEnglish ? TextLanguage::SimplifiedChinese : textLanguage, bold || italic, false);
    return wide.Has(character) ? wide : latin;
}

const FontFace& Fonts::Face(TextLanguage script, bool bold, bool italic) {
    static const std::vector<FontFile> files = FindFontFiles();
    const int number = FaceNumber(script, bold, italic);
    if (const auto open = m_Faces.find(number); open != m_Faces.end()) return open->second;

    const bool isWide = script != TextLanguage::English;
    const auto face = [isWide](const FontFile& file) {
        return FontFace(file.path, file.index, isWide ? kIdeographThickening : 0);
    };
    // A Chinese or Japanese face takes some milliseconds to open, and where one weight is wanted the other soon is:
    // it is opened beside it, on a thread of its own, as each face has its own library.
    if (const int other = FaceNumber(script, !bold, false);
        isWide && !m_Faces.contains(other) && !m_Opening.contains(other))
        m_Opening.emplace(other, std::async(std::launch::async | std::launch::deferred, face, files[other]));
    if (auto opening = m_Opening.extract(number)) return m_Faces.emplace(number, opening.mapped().get()).first->second;
    return m_Faces.emplace(number, face(files[number])).first->second;
}

const char* LanguageTag(TextLanguage language) {
    return kLanguageTags[static_cast<int>(language)];
}

TextLanguage GetTextLanguage() {
    return Global<Fonts>().language;
}

void SetTextLanguage(TextLanguage language) {
    Global<Fonts>().language = language;
    Invalidate();
}

}  // namespace Engine
