#pragma once

#include <array>

/// The boards of chapter 4's locks as the scenes lay them out. Each was proved solvable by the search.
namespace Hollowmere::Ch4Layouts {

/// The tilt box on snowfield 3: the candies' start cells, in list order, and their targets.
inline constexpr std::array<int, 3> kTiltBoxStarts{0, 36, 4};
inline constexpr std::array<int, 3> kTiltBoxTargets{10, 71, 55};

/// The house door's two tracks, which cross at their cell 3: across, then down, each from its start to its answer.
inline constexpr std::array<int, 7> kHouseDoorAcross{0, 0, 0, -1, 1, 1, 1};
inline constexpr std::array<int, 7> kHouseDoorAcrossKey{1, 1, 1, -1, 0, 0, 0};
inline constexpr std::array<int, 7> kHouseDoorDown{3, 3, 3, -1, 2, 2, 2};
inline constexpr std::array<int, 7> kHouseDoorDownKey{2, 2, 2, -1, 3, 3, 3};

/// The tree house's sliding box: four pieces that each cross on the disc to the other end of the box.
inline constexpr std::array<int, 10> kTreeBoxStart{1, 0, 0, 0, 2, 3, 0, 0, 0, 4};
inline constexpr std::array<int, 10> kTreeBoxKey{4, 0, 0, 0, 3, 2, 0, 0, 0, 1};

/// The ice slide on the lake, eight cells wide and seven rows deep: 0 ice, 1 the start, 2 a rock, 3 and 4 arrows that
/// turn the puck left and right, 5 the hole that thaws the trail, 6 the far shore. The way across needs the thaw.
inline constexpr int kIceSlideWidth = 8;
// clang-format off
inline constexpr std::array<int, 56> kIceSlide{
    2, 2, 2, 6, 2, 2, 2, 2,
    2, 0, 2, 0, 4, 0, 3, 0,
    0, 0, 0, 0, 0, 0, 5, 0,
    2, 0, 2, 2, 0, 0, 0, 0,
    2, 0, 2, 2, 0, 0, 0, 2,
    0, 0, 0, 0, 0, 0, 0, 0,
    2, 0, 0, 1, 0, 2, 0, 2};
// clang-format on

}  // namespace Hollowmere::Ch4Layouts
