/*
 * Finds the installed font files with fontconfig, opens them as faces, shapes runs of text with
 * HarfBuzz and draws single glyphs with FreeType. The number made from script, weight and slant
 * ties these steps together: it indexes the list of files and keys the maps of open and opening
 * faces and the set of awaited ones. A Chinese or Japanese face may open on a thread of its own,
 * and its future stays in `m_Opening` until `Face` moves the result into `m_Faces`, waiting for it
 * if need be.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <array>
#include <future>
#include <optional>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/host.h"
#include "engine/runtime.h"
#include "engine/text/rich_text.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

/// By `TextLanguage`.
constexpr std::array kFamilies = {"Vollkorn", "Noto Serif CJK SC", "Noto Serif CJK TC", "Noto Serif CJK JP"};
constexpr std::array kLanguageTags = {"en", "zh-Hans", "zh-Hant", "ja"};
constexpr int kStylesPerFamily = 4;

/// The hairlines of the Chinese and Japanese faces would fade away at reading size.
constexpr float kIdeographThickening = 0.018f;
// Sideways shift per unit of height: a point 10 pixels above the baseline moves 2 pixels to the
// right.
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

// The bools count as 0 or 1, so script 1 in bold italic gives 1 * 4 + 2 + 1 = 7. `FindFontFiles`
// must fill its list in this same order: family, then weight, then slant.
int FaceNumber(TextLanguage script, bool bold, bool italic) {
    return static_cast<int>(script) * kStylesPerFamily + bold * 2 + italic;
}

// Fontconfig answers with the nearest font it knows, not an exact match, so a family that is not
// installed still yields a file of some other one. The throw is for when there is no match at all
// or the match names no file.
FontFile Match(FcConfig* config, const char* family, int weight, int slant) {
    const Handle<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT,
                                                                    FcTypeInteger, weight, FC_SLANT, FcTypeInteger,
                                                                    slant, FC_OUTLINE, FcTypeBool, FcTrue, nullptr));
    FcResult result;
    const Handle<FcPattern, FcPatternDestroy> found(FcFontMatch(config, wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("No fonts are installed.");
    // The path belongs to `found`, so it is copied here before that pattern is destroyed on
    // return.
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

// Opening threads come here too. The static is initialised once, with other callers waiting
// meanwhile, and is constant afterwards, so it needs no lock. If the search throws, the next call
// searches again.
const std::vector<FontFile>& FontFiles() {
    static const std::vector<FontFile> files = FindFontFiles();
    return files;
}

FontFace OpenFace(int number) {
    const bool isWide = number >= kStylesPerFamily;
    return FontFace(FontFiles()[number].path, FontFiles()[number].index, isWide ? kIdeographThickening : 0);
}

// A deferred future reports `deferred` and not `timeout`, so it does not count as opening. That
// matters, as it would make no progress until `get` is called, and a text waiting for it would
// wait forever.
bool IsOpening(const std::future<FontFace>& face) {
    return face.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

/// The script whose wide face writes a character that the Latin face does not; none when the Latin face does.
std::optional<TextLanguage> WideScriptOf(char32_t character, TextLanguage textLanguage, const FontFace& latin) {
    const bool isEnglish = textLanguage == TextLanguage::English;
    // In English text the Latin face gets first claim on every character. In the other languages
    // it does so only below U+2000: an accented e in Japanese text stays Latin if the face has it,
    // but an ellipsis, U+2026, goes to the Japanese face even though Latin may have it too.
    if ((isEnglish || character < kFirstSharedPunctuation) && latin.Has(character)) return {};
    return isEnglish ? TextLanguage::SimplifiedChinese : textLanguage;
}

// FreeType measures in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// The source rows run from the top down and the image's from the bottom up, so row 0 reads the
// last source row. `top` is the height of the upper edge above the baseline: with a top of 10 and
// 12 rows, the corner lies at -2, below the baseline.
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

    // The stroker goes before the library whose memory it uses, and closing the library closes the
    // face. The constructor relies on this when it throws halfway: the handles it did not reach
    // are still null, which these calls accept.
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
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
    // local handles may be let go at the end of the constructor.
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
    // The whole text goes in along with the range to shape, so the clusters that come back are
    // positions in the whole text and not in the run. `Paragraph` indexes its characters with them
    // directly.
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
        // After shaping, `codepoint` holds a glyph id and no longer a character. The font's scale
        // is left at its default, font units, so an advance of 500 in a face of 1000 units per em
        // becomes 0.5.
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

// Although const, this changes the size and the glyph slot of the FreeType face and the settings
// of the stroker, so one face must not draw on two threads at once.
FontFace::GlyphImage FontFace::Rasterize(const GlyphRequest& request) const {
    const FT_Face face = m_Handles->face;
    // With a resolution of 0 FreeType assumes 72 dots per inch, where a point is a pixel, so the
    // size can be given in pixels. Leaving out embedded bitmaps ensures that there is an outline
    // to work on below.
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
    // Emboldening grows the outline to the right and upwards, so half of it is taken back to keep
    // the glyph centred: at 40 pixels, 0.018 em is 46 units, of which 23 are undone. This follows
    // the shear, which would otherwise turn part of the vertical move into a sideways one.
    FT_Outline_Translate(&outline, ToFixed(request.shift) - thickening / 2, -thickening / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (request.outline > 0) {
        FT_Stroker_Set(m_Handles->stroker, ToFixed(request.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone gives a solid, larger shape; a full stroke would give a ring.
        FT_Glyph_StrokeBorder(&glyph, m_Handles->stroker, /*inside=*/false, /*destroy=*/true);
    }
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Ownership is taken only now because the conversion replaces `glyph` when it succeeds and
    // leaves the outline in place when it fails. Either way this frees the one that remains, and
    // the cast below holds only after success.
    const Handle<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return isDrawn ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

Fonts::Fonts() {
    AddSystem(
        Phase::Dispatch, [this] { DrawAwaitedText(); }, [this] { return Time::DueWhile(!m_Awaited.empty()); });
}

const FontFace& Fonts::FaceFor(char32_t character, TextLanguage textLanguage, bool bold, bool italic) {
    const FontFace& latin = Face(TextLanguage::English, bold, italic);
    const std::optional<TextLanguage> script = WideScriptOf(character, textLanguage, latin);
    if (!script) return latin;
    // Ideographs and kana have no italic, and sheared they look cheap: their emphasis is the heavier weight.
    const FontFace& wide = Face(*script, bold || italic, false);
    // When neither face has the character, the Latin one stands in with its glyph 0, by which
    // `Paragraph` recognises a missing character.
    return wide.Has(character) ? wide : latin;
}

bool Fonts::AreOpenFor(std::string_view text, const TextStyle& style) {
    if (!GetHost().IsRealTime()) return true;
    const TextLanguage textLanguage = style.language.value_or(language);
    const FontFace& latin = Face(TextLanguage::English, false, false);
    const RichText rich = style.richText ? RichText::Parse(text) : RichText::Plain(text);
    // The weights that the text's wide characters are set in, as `FaceFor` picks them.
    std::optional<TextLanguage> script;
    std::array<bool, 2> isWeightUsed{};
    for (std::size_t i = 0; i < rich.characters.size(); ++i) {
        if (rich.characters[i] < U' ' || !(script = WideScriptOf(rich.characters[i], textLanguage, latin))) continue;
        const Markup& markup = rich.markup[i];
        isWeightUsed[style.bold || style.italic || markup.bold || markup.italic] = true;
    }
    if (!script) return true;
    bool areOpen = true;
    for (const bool bold : {false, true}) {
        const int number = FaceNumber(*script, bold, false);
        OpenBeside(number);  // both, as the other weight soon is wanted too
        const auto opening = m_Opening.find(number);
        // Only a weight that the text uses holds it back. A finished future may still sit in
        // `m_Opening`, as it stays there until `Face` collects it, so being in the map is not
        // enough to count as opening.
        if (isWeightUsed[bold] && opening != m_Opening.end() && IsOpening(opening->second)) {
            m_Awaited.insert(number);
            areOpen = false;
        }
    }
    return areOpen;
}

void Fonts::DrawAwaitedText() {
    const auto isOpening = [this](int number) {
        const auto opening = m_Opening.find(number);
        return opening != m_Opening.end() && IsOpening(opening->second);
    };
    // A face that has left `m_Opening` was collected by `Face` and counts as done. Waiting for the
    // whole set means one new picture serves all the awaited faces.
    if (m_Awaited.empty() || std::ranges::any_of(m_Awaited, isOpening)) return;
    m_Awaited.clear();
    Invalidate();
}

void Fonts::OpenBeside(int number) {
    if (m_Faces.contains(number) || m_Opening.contains(number)) return;
    // Each face has its own library, so nothing is shared with the thread.
    m_Opening.emplace(number, std::async(std::launch::async | std::launch::deferred, OpenFace, number));
}

const FontFace& Fonts::Face(TextLanguage script, bool bold, bool italic) {
    const int number = FaceNumber(script, bold, italic);
    if (const auto open = m_Faces.find(number); open != m_Faces.end()) return open->second;
    // A Chinese or Japanese face takes some milliseconds to open, and where one weight is wanted the other soon is.
    if (script != TextLanguage::English) OpenBeside(FaceNumber(script, !bold, false));
    // `get` waits for a thread still at work and rethrows what opening threw. The entry has left
    // `m_Opening` by then, so a later request starts afresh. Map nodes stay in place, so the
    // references handed out, which paragraphs and the glyph atlas keep as pointers, outlive later
    // insertions.
    if (auto opening = m_Opening.extract(number)) return m_Faces.emplace(number, opening.mapped().get()).first->second;
    return m_Faces.emplace(number, OpenFace(number)).first->second;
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
