#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in `std::string` throughout the foundation.
namespace Velmora::Crypto {

/// Standard Base64 with "=" padding and no line breaks.
std::string ToBase64(std::string_view bytes);
/// White space is skipped; any other flaw gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
/// Accepts digits of either case.
std::optional<std::string> FromHex(std::string_view text);

}  // namespace Velmora::Crypto
