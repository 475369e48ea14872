/*
 * Converts bytes to Base64 and hexadecimal text and back. Encoding cannot report a failure, while
 * decoding checks the whole text and gives either all the bytes or nothing.
 */
#include "core/crypto/encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <iterator>

namespace Velmora::Crypto {

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits),
                         [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });

    // OpenSSL reads "=" as a zero digit wherever it stands, and drops some trailing characters.
    const size_t end = digits.find_last_not_of('=') + 1;
    const size_t padding = digits.size() - end;
    // "QQ==" passes with `end` 2 and `padding` 2. "Q=Q=" fails because a "=" stands before `end`,
    // and "====" because its padding is 4.
    if (digits.size() % 4 != 0 || padding > 2 || digits.find('=') < end) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    if (size != static_cast<int>(bytes.size())) return std::nullopt;
    // OpenSSL counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, so that a byte above 127 does not give a negative index.
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        // Gives a negative number for a character that is no digit. "4f" becomes 4 << 4 | 15 = 79,
        // and an empty text gives empty bytes.
        const int high = OPENSSL_hexchar2int(text[i]);
        const int low = OPENSSL_hexchar2int(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

}  // namespace Velmora::Crypto
