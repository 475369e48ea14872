/*
 * Plays pulls on a board of chains held as plain cell numbers. `Target` decides whether a pull is
 * allowed and where it leads, `Step` shifts the balls without checking anything, and `Play` joins
 * the two, so a refused move leaves the board as it was. `Moves` puts the same question to
 * `Target` for every chain, end and direction.
 */
#include "game/chapters/ch2/chain_maze.h"

#include <algorithm>

namespace Hollowmere {

bool ChainMaze::AreWallsSound(const Rules::Maze& walls, int cells) {
    // Each side has the one opposite: up and down, left and right.
    constexpr int kOpposite[] = {1, 0, 3, 2};
    // The size is settled first, since the loop indexes `open` by every cell below `cells`.
    if (static_cast<int>(walls.open.size()) != cells) return false;
    const Rules::CellGrid grid{walls.columns, cells};
    for (int cell = 0; cell < cells; ++cell) {
        for (int side = 0; side < 4; ++side) {
            const bool isOpen = walls.open[cell][side];
            const std::optional<int> next = grid.Neighbour(cell, Rules::kDirections[side]);
            // A side with a neighbour must agree with the side facing it; a side on the border has
            // no neighbour and must be shut.
            if (next ? walls.open[*next][kOpposite[side]] != isOpen : isOpen) return false;
        }
    }
    return true;
}

std::optional<int> ChainMaze::Target(const Move& move) const {
    const std::vector<int>& chain = chains[move.chain];
    const std::optional<int> target = walls->Step(move.isHead ? chain.front() : chain.back(), move.direction);
    if (!target) return std::nullopt;
    for (const std::vector<int>& other : chains) {
        // The pulled chain is searched too, so its own far end blocks the way, although that ball
        // would leave its cell in the same step.
        if (std::ranges::find(other, *target) != other.end()) return std::nullopt;
    }
    return target;
}

// The chain keeps its length: {5, 6, 7} pulled by the head into 1 becomes {1, 5, 6}, and by the
// tail into 8 becomes {6, 7, 8}.
void ChainMaze::Step(const Move& move, int target) {
    std::vector<int>& chain = chains[move.chain];
    if (move.isHead) {
        chain.insert(chain.begin(), target);
        chain.pop_back();
    } else {
        chain.erase(chain.begin());
        chain.push_back(target);
    }
}

bool ChainMaze::IsPlaced(int chain) const {
    const int head = chains[chain].front(), tail = chains[chain].back();
    return (head == heads[chain] && tail == tails[chain]) || (head == tails[chain] && tail == heads[chain]);
}

int ChainMaze::Placed() const {
    int placed = 0;
    for (int chain = 0; chain < static_cast<int>(chains.size()); ++chain) placed += IsPlaced(chain) ? 1 : 0;
    return placed;
}

std::vector<ChainMaze::Move> ChainMaze::Moves() const {
    std::vector<Move> moves;
    for (int chain = 0; chain < static_cast<int>(chains.size()); ++chain) {
        for (const bool isHead : {true, false}) {
            for (int direction = 0; direction < 4; ++direction) {
                if (Target({chain, isHead, direction})) moves.push_back({chain, isHead, direction});
            }
        }
    }
    return moves;
}

void ChainMaze::Play(const Move& move) {
    if (const std::optional<int> target = Target(move)) Step(move, *target);
}

}  // namespace Hollowmere
