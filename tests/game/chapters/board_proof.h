#pragma once

#include <string>

#include <gtest/gtest.h>

#include "game/framework/locks/board_search.h"

namespace Testing {

/// The board can be solved, is not solved to begin with, and the moves found do solve it.
template <class Board>
void ExpectProved(const Board& board, const std::string& name) {
    const auto moves = Hollowmere::Rules::Solve(board);
    EXPECT_FALSE(board.IsSolved()) << name << " starts solved";
    ASSERT_TRUE(moves) << name << " cannot be solved";
    Board played = board;
    for (const auto& move : *moves) played.Play(move);
    EXPECT_TRUE(played.IsSolved()) << name << ": the solution does not solve it";
}

}  // namespace Testing
