/*
 * Builds the two boards, swaps whole lines on them and tells when they fit together. Both boards
 * share one array, the right board's cells after the left's, so a line is just four indices into
 * it.
 */
#include "game/chapters/ch2/gem_boards.h"

#include <utility>

namespace Hollowmere {

GemBoards GemBoards::Complementary(const std::array<int, kCells>& left) {
    GemBoards boards;
    for (int i = 0; i < kCells; ++i) {
        boards.gems[i] = left[i];
        boards.gems[kCells + i] = 1 - left[i];
    }
    return boards;
}

std::array<int, GemBoards::kSide> GemBoards::Cells(int side, int line) {
    std::array<int, kSide> cells{};
    // Row 2 of the left board is cells 8 to 11; column 2 of the right one is cells 18, 22, 26 and
    // 30.
    for (int k = 0; k < kSide; ++k) cells[k] = side == kRows ? line * kSide + k : kCells + k * kSide + line;
    return cells;
}

void GemBoards::Swap(int side, int line, int other) {
    const auto from = Cells(side, line), to = Cells(side, other);
    for (int k = 0; k < kSide; ++k) std::swap(gems[from[k]], gems[to[k]]);
}

bool GemBoards::IsComplete() const {
    for (int i = 0; i < kCells; ++i) {
        if (gems[kCells + i] == -gems[i]) return false;
    }
    return true;
}

std::vector<GemBoards::Move> GemBoards::Moves() const {
    std::vector<Move> moves;
    for (const int side : {kRows, kColumns}) {
        for (int line = 0; line < kSide; ++line) {
            // Starting past `line` lists each pair once: six a side, twelve in all.
            for (int other = line + 1; other < kSide; ++other) moves.push_back({side, line, other});
        }
    }
    return moves;
}

}  // namespace Hollowmere
