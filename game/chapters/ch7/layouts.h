#pragma once

#include <array>
#include <vector>

/// The boards, answers and starts that chapter 7's scenes give its locks. The tests prove each with the lock's own
/// rules.
namespace Hollowmere::Ch7Layouts {

/// The lantern frame: nineteen lamps in rows of 3, 4, 5, 4 and 3 from the top left, each blue (0), red (1) or white
/// (2). The solved colours, the lamp of each of the seven buttons, and the lamps that each button recolours.
inline constexpr int kLanternCells = 19;
inline constexpr int kLanternButtons = 7;
inline constexpr std::array<int, kLanternCells> kLanternKey{0, 0, 0, 0, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 0, 0, 0, 0};
inline constexpr std::array<int, kLanternButtons> kLanternButtonCells{9, 4, 5, 10, 14, 13, 8};
inline const std::array<std::vector<int>, kLanternButtons> kLanternLists{{
    {4, 5, 8, 10, 13, 14},
    {0, 3, 8, 9},
    {1, 2, 6, 9, 10},
    {5, 6, 11, 15, 14, 9},
    {9, 10, 15, 18, 17, 13},
    {8, 9, 14, 17, 16, 12},
    {3, 4, 9, 13, 12, 7},
}};

}  // namespace Hollowmere::Ch7Layouts
