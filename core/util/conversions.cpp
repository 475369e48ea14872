/*
 * Reads numbers from text, cuts text at separators, and writes numbers and durations for display.
 * The readers turn a failed parse into the caller's default instead of an error. The functions
 * share no state.
 */
#include "core/util/conversions.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

#include "engine/base/strings.h"

namespace EngineExtensions {

int ToInt(std::string_view text, int defaultValue) {
    // "12.9" gives 12, without rounding; "1.2.3" goes to the parser whole.
    if (std::ranges::count(text, '.') == 1) text = text.substr(0, text.find('.'));
    return Engine::ParseInt(text).value_or(defaultValue);
}

std::int64_t ToLong(std::string_view text, std::int64_t defaultValue) {
    return Engine::ParseLong(text).value_or(defaultValue);
}

float ToFloat(std::string_view text, float defaultValue) {
    return Engine::ParseFloat(Engine::ReplaceAll(text, ",", "")).value_or(defaultValue);
}

std::string GetLastSuffix(std::string_view text, std::string_view separator) {
    const size_t last = text.rfind(separator);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(last + separator.size()));
}

std::vector<std::string> Split_Regex(const std::string& text, const std::string& pattern) {
    const std::regex separator(pattern);
    std::vector<std::string> pieces;
    auto rest = text.begin();
    // `rest` marks the end of the last match, so each piece is the text between two matches.
    // "a,b," cut at "," gives "a", "b" and an empty piece; without a match the whole text is the
    // one piece.
    for (std::sregex_iterator match(text.begin(), text.end(), separator), end; match != end; ++match) {
        pieces.emplace_back(rest, (*match)[0].first);
        rest = (*match)[0].second;
    }
    pieces.emplace_back(rest, text.end());
    return pieces;
}

std::string ToStringN0(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so a new comma does not shift the places still to come: 1500000 gets
    // them at 4, then at 1. For -123 `at` equals firstDigit, so no comma follows the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

std::string ToDayHourMin(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    // Smaller units are cut off: 90061 seconds make 25 hours and give "1天1时".
    if (hours >= 24) return fmt::format("{}天{}时", hours / 24, hours % 24);
    if (hours > 0) return fmt::format("{}时{}分", hours, minutes % 60);
    if (minutes > 0) return fmt::format("{}分{}秒", minutes, seconds % 60);
    return fmt::format("{}秒", seconds);
}

std::string ToMinSecond(std::int64_t seconds) {
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace EngineExtensions
