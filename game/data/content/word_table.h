#pragma once

#include <string_view>
#include <vector>

#include "game/data/language_info.h"

namespace Hollowmere {

/// The localised words of one kind of content.
struct WordTable {
    /// A table that is missing or malformed has no words; a malformed one is logged after `errorText`.
    static WordTable Load(std::string_view resource, std::string_view member,
                          std::string_view errorText = "提示多语言配置文件错误!");

    /// In the current language; empty for an unknown id.
    std::string GetTipWord(std::string_view ID) const;

    std::vector<LanguageInfo> rows;
};

/// The text of a language id with `name` in place of "[name]".
std::string TextWithName(std::string_view id, std::string_view name);

}  // namespace Hollowmere
