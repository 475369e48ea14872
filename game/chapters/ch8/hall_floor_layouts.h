#pragma once

#include <array>

/// The hall floor's three start layouts and their solutions, as the close-up gives them to its lock: 6 by 6 tiles row
/// by row, 0 a loose tile, 1 red and 2 green. Each layout has exactly one full floor that passes the floor's checks,
/// which the tests prove by a search over every full floor.
namespace Hollowmere::Ch8Layouts {

inline constexpr int kFloorSide = 6;
inline constexpr int kFloorCells = kFloorSide * kFloorSide;
inline constexpr int kFloorLayouts = 3;
using Floor = std::array<int, kFloorCells>;

// clang-format off
inline constexpr std::array<Floor, kFloorLayouts> kFloorStarts{{
    {0, 1, 0, 0, 0, 0,
     1, 0, 0, 1, 2, 2,
     0, 0, 0, 0, 2, 0,
     1, 0, 0, 1, 0, 0,
     0, 0, 0, 0, 1, 1,
     2, 2, 0, 0, 0, 0},
    {0, 2, 2, 1, 0, 0,
     0, 0, 0, 0, 1, 0,
     0, 1, 2, 0, 0, 0,
     0, 0, 1, 0, 0, 0,
     2, 0, 0, 0, 0, 0,
     2, 2, 0, 0, 0, 0},
    {0, 0, 0, 2, 0, 0,
     0, 0, 0, 1, 2, 2,
     0, 0, 2, 1, 0, 0,
     1, 0, 0, 0, 0, 2,
     1, 1, 0, 0, 0, 2,
     0, 0, 1, 2, 0, 0},
}};
inline constexpr std::array<Floor, kFloorLayouts> kFloorSolutions{{
    {1, 1, 2, 2, 1, 2,
     1, 2, 1, 1, 2, 2,
     2, 1, 1, 2, 2, 1,
     1, 2, 2, 1, 1, 2,
     2, 1, 2, 2, 1, 1,
     2, 2, 1, 1, 2, 1},
    {1, 2, 2, 1, 2, 1,
     2, 1, 1, 2, 1, 2,
     1, 1, 2, 1, 2, 2,
     1, 2, 1, 2, 2, 1,
     2, 1, 2, 1, 1, 2,
     2, 2, 1, 2, 1, 1},
    {2, 1, 2, 2, 1, 1,
     1, 2, 1, 1, 2, 2,
     2, 1, 2, 1, 2, 1,
     1, 2, 1, 2, 1, 2,
     1, 1, 2, 1, 2, 2,
     2, 2, 1, 2, 1, 1},
}};
// clang-format on

}  // namespace Hollowmere::Ch8Layouts
