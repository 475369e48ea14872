/*
 * Holds the plain functions behind the JSON templates: `ToValue` and `ReadValue` use them to split
 * field names and to check loose scalars, `ToJson` ends in `Dump`, and `FromJson` starts from
 * `Parse`. A misfit is thrown here and turned into an empty result by `FromJson`.
 */
#include "core/io/json_util.h"

#include "core/crypto/aes.h"
#include "engine/base/log.h"

namespace Velmora::Core::JsonUtil {
namespace Detail {

// Repeated calls walk the list: "code, msg" gives "code" and leaves ", msg", whose separator the
// next call skips. A name must still be left, as `remove_prefix` may not go past the end.
std::string NextName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    std::string name(names.substr(0, names.find_first_of(", ")));
    names.remove_prefix(name.size());
    return name;
}

void Expect(bool condition) {
    if (!condition) throw std::invalid_argument("a JSON value does not fit its field");
}

std::string AsText(const Json& value) {
    Expect(value.is_primitive());
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json AsScalar(const Json& value) {
    // A quoted "12" becomes the number 12. A text that does not parse is neither number nor
    // boolean, so the check below throws.
    Json scalar = value.is_string() ? Engine::ParseOutsideJson(value.get_ref<const std::string&>()) : value;
    Expect(scalar.is_number() || scalar.is_boolean());
    return scalar;
}

std::string Dump(const Json& value, bool indent, std::string_view fileName) {
    try {
        return value.dump(indent ? 2 : -1);
    } catch (const Json::exception& error) {
        throw std::runtime_error("[" + std::string(fileName) + "]--对象转成json字符串 异常--" + error.what());
    }
}

std::string WarnOfNull() {
    Engine::LogWarning("--------JsonUtil.ToJson object is NULL--------");
    return {};
}

}  // namespace Detail

std::optional<std::string> AesDecrypt_ECB(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return Crypto::DecryptEcb(str, key);
}

std::optional<Json> Parse(std::string_view json, std::string_view key) {
    if (json.empty()) return std::nullopt;
    // The inner call passes no key, so the text is deciphered once at most.
    if (!key.empty() && json.front() != '{') return Parse(Crypto::DecryptEcb(json, key));

    Json value = Engine::ParseOutsideJson(json, /*ignoreComments=*/true);
    if (value.is_discarded() || value.is_null()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

}  // namespace Velmora::Core::JsonUtil
