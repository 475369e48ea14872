#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace Engine {

/// Drawn glyphs, packed into pages of texture. One of the engine's globals.
class GlyphAtlas {
public:
    /// Sizes, shifts and outlines are told apart in steps of this part of a pixel.
    static constexpr float kStep = 0.25f;
    /// Keeps any glyph, with its outline, well inside a page.
    static constexpr float kLargestSize = 256;

    struct Entry {
        TextureRef page;  ///< null for a blank glyph
        Rect pixels;      ///< from the pen
        Rect uv;
    };

    /// The entry is valid until the next call.
    const Entry& Get(const FontFace& face, const FontFace::GlyphRequest& request);
    /// Lets go of every glyph and page, so that what is drawn from now on packs into fresh pages. Safe at any time:
    /// a draw list holds on to the pages it uses, and texts ask for their glyphs each time they are drawn.
    void StartOver();
    /// Pages made since the atlas last started over.
    int PageCount() const { return m_PageCount; }

private:
    struct Key {
        const FontFace* face;
        std::uint64_t glyph;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<const void*>()(key.face) * 31 + key.glyph; }
    };

    Entry Pack(const FontFace::GlyphImage& image);
    void StartPage();

    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    TextureRef m_Page;
    int m_PageCount = 0;
    Int2 m_Cursor{0};
    int m_RowHeight = 0;
};

}  // namespace Engine
