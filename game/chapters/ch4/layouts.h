#pragma once

#include <array>

/// The boards of chapter 4's locks as the scenes lay them out. Each was proved solvable by the search.
namespace Hollowmere::Ch4Layouts {

/// The tilt box on snowfield 3: the candies' start cells, in list order, and their targets.
inline constexpr std::array<int, 3> kTiltBoxStarts{0, 36, 4};
inline constexpr std::array<int, 3> kTiltBoxTargets{10, 71, 55};

}  // namespace Hollowmere::Ch4Layouts
