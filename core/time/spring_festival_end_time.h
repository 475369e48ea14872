#pragma once

#include <array>

/// When the holiday event ends in each of the maker's titles. This build holds no event, so nothing is fetched.
struct SpringFestivalEndTime {
    static void GetEndTime() {}

    bool isReqSuc = false;
    std::array<int, 3> endTimes{};
};
