#pragma once

// Brings in the whole JSON library: include it from source files only.

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/io/json_fields.h"
#include "engine/base/json.h"

/// Records (see `JSON_FIELDS`) to JSON text and back.
namespace Velmora::Core::JsonUtil {

using Engine::Json;

namespace Detail {

template <class T>
concept Record = requires(T& record) {
    record.VisitJsonFields([](const char*, auto&...) {});
};
template <class T>
concept Nullable = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = !std::is_same_v<T, std::string> && !std::is_same_v<T, Json> && requires(T & list) {
    list.emplace_back();
};

/// Takes the first name off a list such as "code, msg".
std::string NextName(std::string_view& names);
/// Peers are loose about quoting, so a scalar is read as whichever kind the field has. Each throws on a mismatch.
std::string AsText(const Json& value);
Json AsScalar(const Json& value);
void Expect(bool condition);

std::string Dump(const Json& value, bool indent, std::string_view fileName);
std::string WarnOfNull();

}  // namespace Detail

template <class T>
Json ToValue(const T& value) {
    if constexpr (Detail::Record<T>) {
        if constexpr (requires { value.OnBeforeSerialize(); }) value.OnBeforeSerialize();
        Json object = Json::object();
        value.VisitJsonFields([&](std::string_view names, const auto&... fields) {
            ((object[Detail::NextName(names)] = ToValue(fields)), ...);
        });
        return object;
    } else if constexpr (Detail::Nullable<T>) {
        return value ? ToValue(*value) : Json();
    } else if constexpr (Detail::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object[key] = ToValue(item);
        return object;
    } else if constexpr (Detail::List<T>) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToValue(item));
        return array;
    } else {
        return Json(value);
    }
}

/// Reads into an existing value: unknown keys are ignored and absent ones leave their field alone. Throws when a
/// value does not fit its field.
template <class T>
void ReadValue(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        const Json scalar = Detail::AsScalar(json);
        value = scalar.is_boolean() ? scalar.get<bool>() : scalar != 0;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        const Json scalar = Detail::AsScalar(json);
        if constexpr (std::is_integral_v<T>) {
            const auto number = scalar.get<double>();
            Detail::Expect(number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                           number <= static_cast<double>(std::numeric_limits<T>::max()));
        }
        value = scalar.get<T>();
    } else if (json.is_null()) {
        value = T{};
    } else if constexpr (Detail::Record<T>) {
        Detail::Expect(json.is_object());
        const auto read = [&](const std::string& name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) ReadValue(*found, field);
        };
        value.VisitJsonFields(
            [&](std::string_view names, auto&... fields) { (read(Detail::NextName(names), fields), ...); });
        if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
    } else if constexpr (Detail::Nullable<T>) {
        ReadValue(json, value.emplace());
    } else if constexpr (Detail::Map<T>) {
        Detail::Expect(json.is_object());
        value.clear();
        for (const auto& entry : json.items()) ReadValue(entry.value(), value[entry.key()]);
    } else if constexpr (Detail::List<T>) {
        Detail::Expect(json.is_array());
        value.clear();
        for (const Json& element : json) {
            typename T::value_type item{};
            ReadValue(element, item);
            value.push_back(std::move(item));
        }
    } else {
        value = Detail::AsText(json);
    }
}

/// Compact unless `prettyPrint` is set. An absent optional gives the empty text and a warning. Throws
/// `std::runtime_error` when the value cannot be written (a text that is not UTF-8).
template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false, std::string_view fileName = {},
                   bool isforceFormatNone = false) {
    if constexpr (Detail::Nullable<T>) {
        if (!obj) return Detail::WarnOfNull();
    }
    return Detail::Dump(ToValue(obj), prettyPrint && !isforceFormatNone, fileName);
}

/// Nothing for an empty text. Throws `Crypto::CipherError`.
std::optional<std::string> AesDecrypt_ECB(std::string_view str, std::string_view key = {});

/// The text as a JSON value; nothing when it is empty, malformed, nested too deeply or "null". With a key, a text that
/// does not begin with "{" is deciphered first, and a failure of that step throws `Crypto::CipherError`.
std::optional<Json> Parse(std::string_view json, std::string_view key = {});

/// `Parse`, then a new `T`; nothing when the text does not fit it.
template <class T>
std::optional<T> FromJson(std::string_view json, std::string_view /*fileName*/ = {}, std::string_view key = {}) {
    const std::optional<Json> parsed = Parse(json, key);
    if (!parsed) return std::nullopt;
    try {
        std::optional<T> record(std::in_place);
        ReadValue(*parsed, *record);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Velmora::Core::JsonUtil
