#pragma once

#include <string>
#include <string_view>

/// Digests as raw bytes; `ToHex` or `ToBase64` turns them into text.
namespace Velmora::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

}  // namespace Velmora::Crypto
