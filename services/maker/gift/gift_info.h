#pragma once

#include <functional>
#include <optional>
#include <string>

/// What a gift code pays.
struct GiftInfo {
    int code = 0;
    std::string value;  ///< how many, in decimal
    std::string propType = "golds";
};

/// Gets nothing for a code that pays nothing.
using GiftCallback = std::function<void(const std::optional<GiftInfo>&)>;
