#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <vector>

#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {

/// The back room's tangled cables: chains of balls in a walled grid, each pulled by either end a cell at a time with
/// the rest following like a snake, until every chain has its two ends on its two end cells, either way round.
struct ChainMaze {
    struct Move {
        int chain = 0;
        bool isHead = true;  ///< pulled by its first ball, else by its last
        int direction = 0;   ///< up, down, left, right
        auto operator<=>(const Move&) const = default;
    };

    /// Whether the border is closed and each wall is told alike from both of its sides.
    static bool AreWallsSound(const Rules::Maze& walls, int cells);

    /// The cell the pulled end would step into, or nothing when a wall or any ball is in the way.
    std::optional<int> Target(const Move& move) const;
    void Step(const Move& move, int target);
    bool IsPlaced(int chain) const;
    int Placed() const;

    std::vector<Move> Moves() const;
    void Play(const Move& move);
    bool IsSolved() const { return Placed() >= needed; }
    auto operator<=>(const ChainMaze&) const = default;

    std::shared_ptr<const Rules::Maze> walls;  ///< shared by every copy, so that boards differ only by their balls
    std::vector<std::vector<int>> chains;      ///< the cells of each chain's balls, first ball first
    std::vector<int> heads, tails;             ///< the end cells of each chain
    int needed = 4;                            ///< how many chains must lie in place
};

}  // namespace Hollowmere
