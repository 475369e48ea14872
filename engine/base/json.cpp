/*
 * Turns outside text into JSON, checking its nesting first, so that text that is too deep is
 * refused before a value is built.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

namespace Engine {

bool IsNestedWithin(std::string_view text, int depth) {
    int level = 0;
    bool isInString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                isInString = false;
            }
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            if (++level > depth) return false;
        } else if ((c == ']' || c == '}') && level > 0) {
            // A stray closing bracket at level 0 is ignored, so it cannot make room for deeper
            // nesting later.
            --level;
        }
    }
    return true;
}

Json ParseOutsideJson(std::string_view text, bool ignoreComments) {
    if (!IsNestedWithin(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false, ignoreComments);
}

}  // namespace Engine
