/*
 * Shows a styled text, and keeps its layout and preferred sizes in a cache that is filled piece by
 * piece as they are asked for. SetText and SetStyle drop the cache when something really changes.
 * The language and the node's box can change without a call to this class, so FreshCache compares
 * them at every use, and whatever needs a measured result has to go through it.
 */
#include "engine/ui/text.h"

#include "engine/global.h"
#include "engine/scene/type.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

template <auto member>
void ReadStyle(Text& text, const SceneValue& value) {
    // Works on a copy and hands it to SetStyle, so that a style field read from a scene also drops
    // the cache.
    TextStyle style = text.Style();
    Read(value, style.*member);
    text.SetStyle(style);
}

template <class T>
TextStyle With(TextStyle style, T TextStyle::*member, T value) {
    style.*member = value;
    return style;
}

}  // namespace

/// What has been worked out for the present text and style, in one language and one box.
struct Text::Cache {
    TextLanguage language;
    Rect box;
    std::optional<TextLayout> layout = {};
    std::optional<float> width = {}, height = {};
};

// Defined here because destroying the cache pointer needs Cache to be a complete type.
Text::Text() = default;
Text::~Text() = default;

REGISTER_COMPONENT(Text);
void Text::Describe(Type<Text>& type) {
    type.Extends<Graphic>()
        .Field("text", &Text::m_Text)
        .Field("size", ReadStyle<&TextStyle::size>)
        .Field("bold", ReadStyle<&TextStyle::bold>)
        .Field("italic", ReadStyle<&TextStyle::italic>)
        .Field("align", ReadStyle<&TextStyle::align>)
        .Field("lineSpacing", ReadStyle<&TextStyle::lineSpacing>)
        .Field("richText", ReadStyle<&TextStyle::richText>)
        .Field("wrap", ReadStyle<&TextStyle::wrap>)
        .Field("truncate", ReadStyle<&TextStyle::truncate>)
        .Field("bestFit", ReadStyle<&TextStyle::bestFit>)
        .Field("minSize", ReadStyle<&TextStyle::minSize>)
        .Field("maxSize", ReadStyle<&TextStyle::maxSize>)
        .Field("language", ReadStyle<&TextStyle::language>)
        .Operation("SetText", &Text::SetText);
}

void Text::SetText(std::string_view text) {
    // A limit on the visible characters belongs to the text before, so it is lifted even when the
    // new text is equal.
    SetVisibleCharacters(std::numeric_limits<int>::max());
    if (Change(m_Text, std::string(text))) m_Cache.reset();
}

void Text::SetStyle(const TextStyle& style) {
    if (Change(m_Style, style)) m_Cache.reset();
}

void Text::SetFontSize(float size) {
    SetStyle(With(m_Style, &TextStyle::size, size));
}
void Text::SetBold(bool bold) {
    SetStyle(With(m_Style, &TextStyle::bold, bold));
}
void Text::SetItalic(bool italic) {
    SetStyle(With(m_Style, &TextStyle::italic, italic));
}
void Text::SetAlign(TextAlign align) {
    SetStyle(With(m_Style, &TextStyle::align, align));
}

Text::Cache& Text::FreshCache() const {
    const Cache now{GetTextLanguage(), GetNode()->LocalRect()};
    // One difference discards everything, as line breaks and sizes may all depend on the language
    // and the box.
    if (!m_Cache || m_Cache->language != now.language || m_Cache->box != now.box)
        m_Cache = std::make_unique<Cache>(now);
    return *m_Cache;
}

float Text::PreferredWidth() const {
    Cache& cache = FreshCache();
    // Rounded up, so that a box of this width never wraps the last word.
    if (!cache.width) cache.width = std::ceil(TextLayout::PreferredSize(m_Text, m_Style).x);
    return *cache.width;
}

float Text::PreferredHeight() const {
    Cache& cache = FreshCache();
    if (!cache.height) {
        const float width = cache.box.Size().x;
        // Without wrapping, or in a box that has no width yet, lines may run on without end.
        // Otherwise a width of 0 would count as a real limit.
        const float limit = m_Style.wrap && width > 0 ? width : std::numeric_limits<float>::infinity();
        cache.height = std::ceil(TextLayout::PreferredSize(m_Text, m_Style, limit).y);
    }
    return *cache.height;
}

// The reference is good only until the cache is next replaced or dropped, so it should not be
// kept. Wrapping is switched off for a box without width, which matches what PreferredHeight
// measures.
const TextLayout& Text::Layout() const {
    Cache& cache = FreshCache();
    if (!cache.layout)
        cache.layout.emplace(m_Text, With(m_Style, &TextStyle::wrap, m_Style.wrap && cache.box.Size().x > 0),
                             cache.box);
    return *cache.layout;
}

void Text::Draw(const DrawContext& context) const {
    // Leaves before any layout is made or font asked for.
    if (m_Text.empty()) return;
    // Rather than hold up the whole picture while a face opens, the text comes in the first picture after.
    if (!FreshCache().layout && !Global<Fonts>().AreOpenFor(m_Text, m_Style)) return;
    // Color, outline and visible characters are given at drawing and are no part of the cache, so
    // revealing a text bit by bit reuses one layout.
    TextPaint paint{.color = context.color, .visibleCharacters = m_VisibleCharacters};
    if (context.outline) {
        paint.outlineColor = context.outline->GetColor();
        paint.outlineWidth = context.outline->Width();
    }
    Layout().Draw(context.list, context.toCanvas, paint);
}

}  // namespace Engine
