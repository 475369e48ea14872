#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Objects keep their insertion order. Source files that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// No file or reply that the game reads nests arrays and objects deeper than this. Copying, writing or merging a
/// value recurses once per level, so deeper text is refused before it becomes a value.
inline constexpr int kMostJsonNesting = 256;

/// Whether no array or object in the JSON `text` lies more than `depth` levels deep. It looks at brackets outside
/// strings only, in one pass and without recursion; the text need not be valid.
bool IsNestedWithin(std::string_view text, int depth = kMostJsonNesting);

/// Text from outside the program (a file, a server's reply) as JSON. A malformed text, or one nested deeper than
/// `kMostJsonNesting`, gives a discarded value.
Json ParseOutsideJson(std::string_view text, bool ignoreComments = false);

}  // namespace Engine
