/*
 * Works out where each stud can slide by stepping through cell numbers, with -1 for no move.
 */
#include "game/chapters/ch1/groove_board.h"

#include <algorithm>

namespace Hollowmere {

int GrooveBoard::Neighbour(int cell, int way) const {
    const int steps[] = {-columns, columns, -1, 1};
    // With four columns, up from cell 2 gives 2 - 4 = -2, which becomes -1 like a shut way.
    return ways[cell][way] ? std::max(cell + steps[way], -1) : -1;
}

int GrooveBoard::Target(int stud, int way) const {
    const int cell = Neighbour(studs[stud], way);
    return cell < 0 || std::ranges::find(studs, cell) != studs.end() ? -1 : cell;
}

std::vector<GrooveBoard::Move> GrooveBoard::Moves() const {
    std::vector<Move> moves;
    for (int stud = 0; stud < static_cast<int>(studs.size()); ++stud) {
        for (int way = 0; way < kWays; ++way) {
            if (Target(stud, way) >= 0) moves.push_back({stud, way});
        }
    }
    return moves;
}

}  // namespace Hollowmere
