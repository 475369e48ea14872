#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// What the tags around a character ask for.
struct Markup {
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;

    bool operator==(const Markup&) const = default;
};

/// A text with its tags taken out.
struct RichText {
    std::u32string characters;
    std::vector<Markup> markup;  ///< one for each character

    /// A tag that is never closed holds to the end; an unknown or stray one stays as text.
    static RichText Parse(std::string_view text);
    static RichText Plain(std::string_view text);
};

/// The first `count` characters, tags not counted, with the tags still open there closed.
std::string RichTextPrefix(std::string_view text, int count);

}  // namespace Engine
