#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace V_SDK {

/// An advert network, or a way to choose one.
enum class ADTYPE {
    A_Auto = 0,  ///< any network
    A_OPPO = 1,
    A_VIVO = 2,
    A_GDT = 3,
    A_M4399 = 4,
    A_TTAd = 5,
    A_Admob = 6,
    A_EngineAd = 7,
    A_VungleAd = 8,
    A_KWZ = 9,  ///< the publisher's
    A_FaceBook = 10,
    A_MTGAD = 11,
    A_ZudiAD = 12,
    A_Xiaomi = 13,
    A_Huawei = 14,
    A_Honor = 15,
    A_Config = 100,  ///< drawn by configured weights
};

inline constexpr std::array kAllAdTypes = {
    ADTYPE::A_Auto,   ADTYPE::A_OPPO,     ADTYPE::A_VIVO,     ADTYPE::A_GDT,   ADTYPE::A_M4399,    ADTYPE::A_TTAd,
    ADTYPE::A_Admob,  ADTYPE::A_EngineAd, ADTYPE::A_VungleAd, ADTYPE::A_KWZ,   ADTYPE::A_FaceBook, ADTYPE::A_MTGAD,
    ADTYPE::A_ZudiAD, ADTYPE::A_Xiaomi,   ADTYPE::A_Huawei,   ADTYPE::A_Honor, ADTYPE::A_Config};

/// The member's name.
std::string_view ToString(ADTYPE type);
std::optional<ADTYPE> ParseAdType(std::string_view name);

}  // namespace V_SDK
