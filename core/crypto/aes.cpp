/*
 * Wraps OpenSSL's AES in a `Cipher` object that serves one message, and turns failures into
 * `CipherError`. The constructor sets mode, key and nonce, and `Run` processes the whole input. In
 * GCM the order matters: `ExpectTag` comes before `Run` when decrypting, `Tag` after it when
 * encrypting. The public functions add the Base64, the hexadecimal keys and the layout of nonce,
 * text and tag.
 */
#include "core/crypto/aes.h"

#include "core/crypto/encoding.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Velmora::Crypto {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum class Mode { Ecb, Gcm };
// The order is significant: the values 0 and 1 go to OpenSSL as its decrypt and encrypt flags.
enum class Direction { Decrypt, Encrypt };

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool condition, const char* problem) {
    if (!condition) throw CipherError(problem);
}

// The key's length alone selects the AES variant; any other length throws before a key is set.
const EVP_CIPHER* AesFor(Mode mode, size_t keySize) {
    const bool ecb = mode == Mode::Ecb;
    switch (keySize) {
        case 16: return ecb ? EVP_aes_128_ecb() : EVP_aes_128_gcm();
        case 24: return ecb ? EVP_aes_192_ecb() : EVP_aes_192_gcm();
        case 32: return ecb ? EVP_aes_256_ecb() : EVP_aes_256_gcm();
        default: throw CipherError("an AES key has 16, 24 or 32 bytes");
    }
}

class Cipher {
public:
    Cipher(Mode mode, Direction direction, std::string_view key, std::string_view nonce = {}) {
        EVP_CIPHER_CTX* context = m_Context.get();
        const int way = static_cast<int>(direction);
        // The cipher is chosen first without a key, because the nonce length can only be set on a
        // chosen cipher and must be known before the nonce is read. ECB skips that step. An empty
        // nonce in GCM is refused here, since OpenSSL accepts no length of zero.
        Require(context && EVP_CipherInit_ex(context, AesFor(mode, key.size()), nullptr, nullptr, nullptr, way) &&
                    (mode == Mode::Ecb || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN,
                                                              static_cast<int>(nonce.size()), nullptr) > 0) &&
                    EVP_CipherInit_ex(context, nullptr, nullptr, Raw(key), Raw(nonce), way),
                "the cipher is not available");
    }

    std::string Run(std::string_view input) {
        // Leaves room for padding: in ECB 16 bytes of plain text encrypt to 32.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int size = 0;
        int rest = 0;
        // The final step checks the padding in ECB and the tag in GCM. If it fails, the exception
        // discards the output, so unverified text never reaches the caller.
        Require(
            EVP_CipherUpdate(m_Context.get(), Writable(output), &size, Raw(input), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(m_Context.get(), Writable(output) + size, &rest),
            "the text is damaged or the key is wrong");
        output.resize(size + rest);
        return output;
    }

    // Valid only after `Run` has finished an encryption.
    std::string Tag() {
        std::string tag(kTagSize, '\0');
        Require(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) > 0,
                "the cipher gave no tag");
        return tag;
    }

    // Taken by value because OpenSSL wants a writable pointer.
    void ExpectTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) > 0,
                "the cipher took no tag");
    }

private:
    // As a member it is freed even when the constructor throws.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free};
};

std::string CipherBytes(std::string_view base64) {
    auto bytes = FromBase64(base64);
    Require(bytes.has_value(), "the text is not Base64");
    return std::move(*bytes);
}

std::string KeyBytes(std::string_view hex) {
    auto bytes = FromHex(hex);
    Require(bytes.has_value(), "the key is not hexadecimal");
    return std::move(*bytes);
}

}  // namespace

std::string EncryptEcb(std::string_view plain, std::string_view key) {
    // Padding is always added, so an empty text still gives one block, which is 24 Base64
    // characters.
    return ToBase64(Cipher(Mode::Ecb, Direction::Encrypt, key).Run(plain));
}

std::string DecryptEcb(std::string_view base64, std::string_view key) {
    return Cipher(Mode::Ecb, Direction::Decrypt, key).Run(CipherBytes(base64));
}

std::string DecryptGcm(std::string_view sealed, std::string_view nonce, std::string_view key) {
    // Exactly 16 bytes are allowed: a tag over an empty text. Of 20 bytes, the first 4 are cipher
    // text and the rest is the tag.
    Require(sealed.size() >= kTagSize, "the text is too short");
    Cipher cipher(Mode::Gcm, Direction::Decrypt, key, nonce);
    cipher.ExpectTag(std::string(sealed.substr(sealed.size() - kTagSize)));
    return cipher.Run(sealed.substr(0, sealed.size() - kTagSize));
}

}  // namespace Velmora::Crypto

namespace Velmora::Core::AesGcm {

using namespace Crypto;

std::string Encrypt(std::string_view plainText, std::string_view secretKey) {
    std::string nonce(kNonceSize, '\0');
    // GCM must not repeat a nonce under the same key, so each call draws a new one and fails if it
    // cannot.
    Require(RAND_bytes(Writable(nonce), kNonceSize) == 1, "no secure random numbers");
    Cipher cipher(Mode::Gcm, Direction::Encrypt, KeyBytes(secretKey), nonce);
    const std::string encrypted = cipher.Run(plainText);
    // `Decrypt` relies on this order. A text of 5 bytes gives 12 + 5 + 16 = 33 bytes, or 44 Base64
    // characters.
    return ToBase64(nonce + encrypted + cipher.Tag());
}

std::string Decrypt(std::string_view cipherText, std::string_view secretKey) {
    const std::string bytes = CipherBytes(cipherText);
    // Needs at least 28 bytes, which is an empty text; this also keeps the cuts below within
    // range.
    Require(bytes.size() >= kNonceSize + kTagSize, "the text is too short");
    return DecryptGcm(bytes.substr(kNonceSize), bytes.substr(0, kNonceSize), KeyBytes(secretKey));
}

}  // namespace Velmora::Core::AesGcm
