#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Numbers are parsed whole and without the locale. Blanks around them and a leading "+" are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
/// Change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Length and substring in characters, not bytes. A range past the end is cut short.
int CharCount(std::string_view text);
std::string CharRange(std::string_view text, int first, int count);

}  // namespace Engine
