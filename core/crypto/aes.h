#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::Crypto {

/// A key or a cipher text that cannot be used.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Base64 of AES in ECB mode with PKCS#7 padding. The key is 16, 24 or 32 raw bytes.
/// Both throw `CipherError`.
std::string EncryptEcb(std::string_view plain, std::string_view key);
std::string DecryptEcb(std::string_view base64, std::string_view key);

/// AES-GCM over raw bytes; `sealed` ends in its 16-byte tag. Throws `CipherError`.
std::string DecryptGcm(std::string_view sealed, std::string_view nonce, std::string_view key);

}  // namespace Velmora::Crypto

/// AES-GCM over texts. The key is hexadecimal; the cipher text is the Base64 of a fresh 12-byte
/// nonce, the encrypted bytes and the 16-byte tag. Both operations throw `Crypto::CipherError`.
namespace Velmora::Core::AesGcm {

std::string Encrypt(std::string_view plainText, std::string_view secretKey);
std::string Decrypt(std::string_view cipherText, std::string_view secretKey);

}  // namespace Velmora::Core::AesGcm
