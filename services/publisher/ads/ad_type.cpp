/*
 * Translates ADTYPE values to their member names and back, with A_Config handled on its own in
 * both directions so that it survives the round trip.
 */
#include "services/publisher/ads/ad_type.h"

#include "engine/base/enum_names.h"

namespace V_SDK {

// `EnumName` knows the values below 100 only.
constexpr std::string_view kConfigName = "A_Config";

std::string_view ToString(ADTYPE type) {
    return type == ADTYPE::A_Config ? kConfigName : Engine::EnumName(type);
}

std::optional<ADTYPE> ParseAdType(std::string_view name) {
    return name == kConfigName ? ADTYPE::A_Config : Engine::ParseEnum<ADTYPE>(name);
}

}  // namespace V_SDK
