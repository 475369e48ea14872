/*
 * Holds the text encodings, digests and both AES modes to fixed inputs and outputs. Keys,
 * plaintexts and messages are raw byte strings, while ciphertexts travel as Base64 text, so
 * several checks decode a result first to look at its bytes. Flawed Base64 gives an empty result,
 * whereas the ciphers throw CipherError.
 */
#include <gtest/gtest.h>

#include "core/crypto/aes.h"
#include "core/crypto/digest.h"
#include "core/crypto/encoding.h"

namespace {

using namespace Velmora::Crypto;
namespace AesGcm = Velmora::Core::AesGcm;

std::string Bytes(std::string_view hex) {
    return FromHex(hex).value();
}

TEST(Crypto, Base64FollowsRfc4648AndRefusesFlawedText) {
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(plain), text);
        EXPECT_EQ(FromBase64(text), plain);
    }
    // Line breaks within the text are skipped, unlike the stray characters and misplaced padding
    // below.
    EXPECT_EQ(FromBase64("Zm9v\r\nYmFy\n"), "foobar");
    for (const char* flawed : {"Zg", "Z===", "Zg==Zg==", "Zm9!", "Zm9v----", "===="})
        EXPECT_FALSE(FromBase64(flawed)) << flawed;
}

TEST(Crypto, DigestsMatchPublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, EcbMatchesFips197AndPadsWithAWholeBlock) {
    const std::string key = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Bytes("00112233445566778899aabbccddeeff");
    const std::string text = EncryptEcb(plain, key);
    // The 16 plain bytes fill one block, yet 32 come out: the second block is padding alone.
    EXPECT_EQ(ToHex(*FromBase64(text)), "69c4e0d86a7b0430d8cdb78070b4c55a954f64f2e4e86e9eee82d20216684899");
    EXPECT_EQ(DecryptEcb(text, key), plain);
    // This key has the right length, 16, so the throw comes from what it deciphers to and not from
    // its length.
    EXPECT_THROW(DecryptEcb(text, "another key here"), CipherError);
    EXPECT_THROW(EncryptEcb(plain, "short"), CipherError);
}

TEST(Crypto, GcmReadsAPublishedVectorAndNoticesTampering) {
    const std::string key(32, '0');
    // A message is a 12-byte nonce, then the ciphertext, here 16 bytes, then a 16-byte tag.
    std::string message =
        std::string(12, '\0') + Bytes("0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf");
    EXPECT_EQ(AesGcm::Decrypt(ToBase64(message), key), std::string(16, '\0'));
    // One changed bit in the tag must be enough to refuse the whole message.
    message.back() ^= 1;
    EXPECT_THROW(AesGcm::Decrypt(ToBase64(message), key), CipherError);
    // 27 bytes are one too few for nonce and tag, 12 + 16.
    EXPECT_THROW(AesGcm::Decrypt(ToBase64(message.substr(0, 27)), key), CipherError);
}

TEST(Crypto, GcmTakesAFreshNonceEachTime) {
    const std::string key = "00112233445566778899AABBCCDDeeff";
    const std::string text = AesGcm::Encrypt("名字", key);
    EXPECT_NE(AesGcm::Encrypt("名字", key), text);
    EXPECT_EQ(AesGcm::Decrypt(text, key), "名字");
    // Empty text still costs the nonce and the tag, hence 28 bytes.
    EXPECT_EQ(FromBase64(AesGcm::Encrypt("", key))->size(), 28u);
    EXPECT_THROW(AesGcm::Encrypt("x", "not hexadecimal!"), CipherError);
}

}  // namespace
