#pragma once

#include <string>

#include "core/io/json_fields.h"

namespace Velmora::Core {

/// One advert revenue event.
struct AdInfo {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    double ecpm = 0;
    double revenue = 0;

    JSON_FIELDS(ad_platform, ad_source, ad_unit_name, ad_format, currency, ecpm, revenue)
};

}  // namespace Velmora::Core
