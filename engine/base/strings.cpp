/*
 * Parses numbers, edits text and converts UTF-8, with no state between calls. The public number
 * parsers share one template, and the case changes share one letter shift. Decoding, counting and
 * slicing all step through text with TakeChar, so they agree on what one character is, even where
 * bytes are malformed.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a plus sign, so one is dropped here; "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Trailing characters and overflow are failures, and the finite test turns away "inf" and
    // "nan", which from_chars reads as floating-point values.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Works on single bytes; those of multi-byte characters lie outside the ASCII letters and
        // pass unchanged.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeChar(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 exceed U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For C3 A9
    // it leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t c = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte stays in the text and starts the next character, so E2 82 41 reads as
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = c >= 0xD800 && c <= 0xDFFF;
    // Rejects values that a shorter sequence could hold, such as E0 80 80 for zero.
    return c < kSmallest[following] || c > 0x10FFFF || isSurrogate ? kReplacement : c;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Without a further separator, end is npos and substr takes the whole remainder.
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Searches only what follows the last match, so inserted text is never replaced again: "aaa"
    // with "aa" to "b" gives "ba". An empty `from` leaves the text as it is.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text find_last_not_of gives npos, and adding 1 wraps to a length of 0.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeChar(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t c : text) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // The lead takes the bits above the following groups of six: U+00E9 gives C3, then A9.
        result += static_cast<char>(kLeads[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return result;
}

int CharCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeChar(text);
    return count;
}

std::string CharRange(std::string_view text, int first, int count) {
    for (; first > 0 && !text.empty(); --first) TakeChar(text);
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeChar(rest);
    // Copies the original bytes between the two cursors, so malformed ones are not replaced. A
    // negative `first` or `count` acts as zero.
    return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace Engine
