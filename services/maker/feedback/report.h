#pragma once

#include <array>
#include <string>
#include <string_view>

/// What every channel says of a bug.
struct BugReport {
    struct Field {
        std::string_view label;
        std::string value;
    };

    BugReport(const std::string& contact, const std::string& feedback);

    std::string productName;
    std::array<Field, 6> fields;  ///< the player's own text comes last
};
