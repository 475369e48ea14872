#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {
namespace Detail {

/// The compiler spells a named value "Scope::Name" in a function's signature, and any other "(Scope)7".
template <auto value>
constexpr std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... values>(std::integer_sequence<int, values...>) {
    return std::array{SpelledName<static_cast<Enum>(values)>()...};
}
(std::make_integer_sequence<int, 100>{});

}  // namespace Detail

/// The enumerator's name, for scoped enums and values from 0 to 99; empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Detail::kEnumNames<Enum>.size() ? Detail::kEnumNames<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; !name.empty() && i < Detail::kEnumNames<Enum>.size(); ++i) {
        if (Detail::kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
