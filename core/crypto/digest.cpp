/*
 * Computes digests and keyed digests in one OpenSSL call each. The public functions only choose
 * the algorithm; both helpers write to a buffer of the largest digest size and return the part
 * that was filled.
 */
#include "core/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace Velmora::Crypto {
namespace {

using DigestBuffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    DigestBuffer digest{};
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr);
    // `size` is set by OpenSSL: 16 for MD5, 20 for SHA-1, 32 for SHA-256.
    return {digest.begin(), digest.begin() + size};
}

std::string Hmac(const EVP_MD* kind, std::string_view key, std::string_view bytes) {
    DigestBuffer digest{};
    unsigned size = 0;
    // An empty view may hold a null pointer, which OpenSSL's HMAC setup can take to mean that no
    // key is given, so an empty key is passed as a real address.
    HMAC(kind, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), &size);
    return {digest.begin(), digest.begin() + size};
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}
std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}
std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    return Hmac(EVP_sha1(), key, bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    return Hmac(EVP_sha256(), key, bytes);
}

}  // namespace Velmora::Crypto
