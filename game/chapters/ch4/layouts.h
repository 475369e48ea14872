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

}  // namespace Hollowmere::Ch4Layouts
