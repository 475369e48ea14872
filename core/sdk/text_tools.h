#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

/// The tool box: texts, ciphers and colours.
namespace V_SDK::Tools {

/// 0 for a text that is not a whole number.
int Str2Int(std::string_view str);
std::string RandomString(int size, bool lowerCase);

/// 32 lower-case hexadecimal digits. The empty text is given back, with a warning.
std::string md5(std::string_view source);
/// Throws `std::runtime_error` when the file cannot be read.
std::string md5file(const std::string& file);
std::string Base64Encode(std::string_view message);
/// Throws `std::invalid_argument` for a text that is not Base64.
std::string Base64Decode(std::string_view message);

enum class CipherMode { CBC = 1, ECB, OFB, CFB, CTS };

/// Nothing for an empty text or key. No initialisation vector is kept, so modes other than ECB are refused with an
/// error line. Both throw `Crypto::CipherError`.
std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, CipherMode mode = CipherMode::ECB);
std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, CipherMode mode = CipherMode::ECB);

inline Engine::Color GetColorFloat(float r, float g, float b, float a = 1) {
    return {r, g, b, a};
}
inline Engine::Color GetColor255(int r, int g, int b, int a = 255) {
    return Engine::Color::FromBytes(r, g, b, a);
}
/// Reads "#" with 3, 4, 6 or 8 digits, or a common colour name; anything else gives all channels 0.
Engine::Color GetColorHex(std::string_view strHexColor);

}  // namespace V_SDK::Tools
