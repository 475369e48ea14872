#pragma once

#include <array>
#include <vector>

/// What the scenes of chapter 4 give the linked rings, the secret door and the path grid. The tests prove each
/// layout with the lock's own rules.
namespace Hollowmere::Ch4Layouts {

/// Snowfield 2's rings: the target and tolerance, in degrees. No ring has a blocked range, so that every preset can be
/// turned home ring by ring, from the one that turns them all to the one that turns only itself.
inline constexpr int kRingsTarget = 180;
inline constexpr int kRingsTolerance = 6;

/// The secret door's nine tiles, three by three, flipped by its fifteen slots; the target is every tile dark. No two
/// slots of each group of five flip together to nothing, so a dealt start is never the target.
inline const std::vector<std::vector<int>> kSecretDoorFlips{{5, 6, 7}, {2, 3, 6}, {2, 5, 8}, {4, 6, 7}, {0, 4},
                                                            {0, 6, 8}, {0, 8},    {1, 2, 4}, {3, 7, 8}, {3, 4, 6},
                                                            {0, 5, 8}, {0, 3, 8}, {1, 4, 8}, {1, 2, 5}, {1, 2, 7}};
inline constexpr int kSecretDoorTiles = 9;
inline constexpr int kSecretDoorInlays = 6;

/// The path grid, six cells wide and six high: each colour's solution, from one of its end cells to the other, red,
/// orange, green, yellow, light blue and grey. Together they cover the grid.
inline constexpr int kPathGridWidth = 6;
inline constexpr int kPathGridHeight = 6;
inline const std::array<std::vector<int>, 6> kPathGridSolutions{{{0, 1, 2, 8, 14, 15},
                                                                 {9, 3, 4, 5, 11, 17},
                                                                 {7, 6, 12, 18, 24, 30, 31},
                                                                 {10, 16, 22, 23, 29, 35},
                                                                 {13, 19, 20, 21, 27, 28},
                                                                 {25, 26, 32, 33, 34}}};

}  // namespace Hollowmere::Ch4Layouts
