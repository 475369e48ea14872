#include "core/sdk/text_tools.h"

#include <stdexcept>

#include "core/crypto/aes.h"
#include "core/crypto/digest.h"
#include "core/crypto/encoding.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace V_SDK::Tools {
namespace {

namespace Crypto = Velmora::Crypto;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

bool IsUsable(CipherMode mode) {
    if (mode != CipherMode::ECB) Engine::LogError("AES without an initialisation vector works in ECB mode only");
    return mode == CipherMode::ECB;
}

}  // namespace

int Str2Int(std::string_view str) {
    return Engine::ParseInt(str).value_or(0);
}

std::string RandomString(int size, bool lowerCase) {
    std::string text;
    for (int i = 0; i < size; ++i) text += static_cast<char>((lowerCase ? 'a' : 'A') + Engine::Random::Range(0, 26));
    return text;
}

std::string md5(std::string_view source) {
    if (!source.empty()) return Crypto::ToHex(Crypto::Md5(source));
    Engine::LogWarning("需要 MD5 的字符串为空");
    return {};
}

std::string md5file(const std::string& file) {
    std::error_code error;
    const std::optional<std::string> bytes = Engine::ReadWholeFile(file, &error);
    if (!bytes) throw std::runtime_error("md5file() fail, error:" + error.message());
    return Crypto::ToHex(Crypto::Md5(*bytes));
}

std::string Base64Encode(std::string_view message) {
    return Crypto::ToBase64(message);
}

std::string Base64Decode(std::string_view message) {
    std::optional<std::string> text = Crypto::FromBase64(message);
    if (!text) throw std::invalid_argument("the text is not Base64");
    return std::move(*text);
}

std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, CipherMode mode) {
    if (str.empty() || key.empty() || !IsUsable(mode)) return std::nullopt;
    return Crypto::EncryptEcb(str, key);
}

std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, CipherMode mode) {
    if (str.empty() || !IsUsable(mode)) return std::nullopt;
    return Crypto::DecryptEcb(str, key);
}

Engine::Color GetColorHex(std::string_view strHexColor) {
    std::string text = Engine::ToLower(strHexColor);
    for (const auto& [name, digits] : kColorNames) {
        if (text == name) text = digits;
    }
    if (text.size() == 5) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3], text[4], text[4]};
    return Engine::Color::Parse(text).value_or(Engine::kClear);
}

}  // namespace V_SDK::Tools
