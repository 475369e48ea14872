#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace EngineExtensions {

/// Of a text with exactly one ".", only the part before it is read.
int ToInt(std::string_view text, int defaultValue = 0);
std::int64_t ToLong(std::string_view text, std::int64_t defaultValue = 0);
/// Group separators are allowed.
float ToFloat(std::string_view text, float defaultValue = 0);

/// What follows the last separator; empty when there is none.
std::string GetLastSuffix(std::string_view text, std::string_view separator);
std::vector<std::string> Split_Regex(const std::string& text, const std::string& pattern);

/// "1,500,000"
std::string ToStringN0(std::int64_t number);
/// The two largest units of a duration, in Chinese: "1时2分".
std::string ToDayHourMin(std::int64_t seconds);
/// "02:05"
std::string ToMinSecond(std::int64_t seconds);

}  // namespace EngineExtensions

namespace ExtendClass {

inline bool IsNull(std::string_view text) {
    return text.empty();
}

}  // namespace ExtendClass
