/*
 * Moves levers and a pointer through their cycles and records each code they spell on the way.
 */
#include "game/chapters/ch1/lever_board.h"

#include <algorithm>
#include <numeric>

namespace Hollowmere {

void LeverBoard::Play(Move move) {
    int& state = states[move];
    if (move + 1 == static_cast<int>(states.size())) {
        if (state == 0) {
            state = isPointerClockwise ? 1 : 2;
        } else {
            // Coming back from 2 makes 1 the next side, and coming back from 1 makes it 2, so the
            // sides alternate.
            isPointerClockwise = state == 2;
            state = 0;
        }
    } else if (state == 1) {
        state = isReturning[move] ? 0 : 2;
    } else {
        // State 1 is passed in both directions, so the lever notes whether it came from 2.
        isReturning[move] = state == 2;
        state = 1;
    }
    if (const int code = Spelt(); code >= 0) found[code] = true;
}

std::vector<LeverBoard::Move> LeverBoard::Moves() const {
    std::vector<Move> moves(states.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

int LeverBoard::Spelt() const {
    std::string code;
    for (const int state : states) code += std::to_string(state);
    // States 0, 2, 1 spell "021".
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

bool LeverBoard::IsSolved() const {
    return !found.empty() && std::ranges::find(found, false) == found.end();
}

}  // namespace Hollowmere
