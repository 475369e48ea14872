#pragma once

#include <string>

#include "core/io/json_fields.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// The values of the setting "Language". Any other value reads as English.
namespace LanguageCode {
enum : int { SimplifiedChinese = 1, English = 2, Japanese = 3, TraditionalChinese = 4 };
}

/// One text in the four languages.
struct LanguageInfo {
    std::string ID, Ch, En, Ja, Ch_TW;
    JSON_FIELDS(ID, Ch, En, Ja, Ch_TW)

    const std::string& GetText(int code) const;
    /// In the current language.
    const std::string& GetText() const;
};

}  // namespace Hollowmere
