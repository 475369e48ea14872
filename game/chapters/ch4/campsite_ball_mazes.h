#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Hollowmere {

/// The campsite's three ball mazes as the scene lays them out: each cell by the initials of its open sides, the balls
/// in list order (ball 0 the correct small one, ball 1 the correct big one), and the start and exit cells. The play
/// area of each maze is closed at its border; the exit sits in the column beyond it, behind the gate, and is reached
/// only once the gate is open. The second layouts of mazes 2 and 3 are made from these by the lock.
struct CampsiteBallSpot {
    int type = 1;  ///< 1 small, 2 big
    bool isCorrect = false;
    int exit = 0;  ///< up, down, left, right
    int column = 0, row = 0;
};

struct CampsiteBallLayout {
    int columns = 0;
    std::vector<std::string_view> cells;
    int start = 0, finish = 0;
    std::vector<CampsiteBallSpot> balls;
};

inline const std::array<CampsiteBallLayout, 3> kCampsiteBallMazes = {{
    {5,
     {"DR", "DLR", "DLR", "DL", "", "UDR", "UDLR", "UDLR", "UDL", "", "UR", "ULR", "ULR", "UL", ""},
     2,
     9,
     {{1, true, 3, 2, 2}, {2, true, 3, 1, 0}, {1, false, 3, 1, 1}}},
    {4,
     {"DR", "DLR", "DL", "", "UDR", "UDLR", "UDL", "", "UR", "ULR", "UL", ""},
     2,
     7,
     {{1, true, 3, 0, 2}, {2, true, 1, 1, 0}, {1, false, 0, 2, 1}, {2, false, 3, 1, 2}}},
    {6,
     {"DR", "DLR", "DLR", "DLR", "DL", "", "UDR", "UDLR", "UDLR", "UDLR", "UDL", "", "UR", "ULR", "ULR", "ULR", "UL",
      ""},
     16,
     11,
     {{1, true, 3, 2, 0}, {2, true, 3, 0, 0}, {1, false, 2, 1, 2}, {1, false, 3, 3, 1}, {2, false, 0, 2, 2}}},
}};

}  // namespace Hollowmere
