/*
 * Turns the host's locale code into a language name by comparing prefixes.
 */
#include "services/maker/store/system_language.h"

#include <utility>

#include "engine/host.h"

std::string_view SystemLanguageName() {
    // The first that fits counts.
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh_Hant", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},
        {"en", "English"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"fr", "French"},
        {"de", "German"},
        {"es", "Spanish"},
        {"pt", "Portuguese"},
        {"it", "Italian"},
        {"nl", "Dutch"},
        {"pl", "Polish"},
        {"ru", "Russian"},
        {"tr", "Turkish"},
        {"ar", "Arabic"},
        {"th", "Thai"},
        {"vi", "Vietnamese"},
        {"id", "Indonesian"},
    };
    const std::string locale = Engine::GetHost().SystemLanguage();
    // Order matters, since "zh" is also a prefix of the longer Chinese codes: zh_TW must meet its
    // own entry first, while zh_CN passes those and becomes ChineseSimplified. Regions of other
    // languages need no entry, as pt_BR matches "pt".
    for (const auto& [prefix, name] : kNames) {
        if (locale.starts_with(prefix)) return name;
    }
    return "Unknown";
}
