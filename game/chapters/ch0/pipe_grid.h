#pragma once

#include <array>
#include <compare>
#include <span>
#include <vector>

namespace Hollowmere {

/// A direction of flow, and the index of a tile's side.
enum class LaserType { Top, Bottom, Left, Right };

inline constexpr int kPipeColumns = 6, kPipeRows = 4;

struct PipeTile {
    using Sides = std::array<int, 4>;

    void TurnClockwise();
    /// Takes water that flows in `direction`. False when the side that faces it is not open.
    bool Enter(LaserType direction);
    /// Where water that came flowing in `direction` goes on.
    std::vector<LaserType> Exits(LaserType direction) const;
    bool IsWet() const { return wet != Sides{}; }
    bool IsComplete() const { return IsWet() && wet == sides; }
    auto operator<=>(const PipeTile&) const = default;

    Sides sides{};  ///< 1 is an open end; anything but 0 and 1 keeps the tile from ever being complete
    Sides wet{};
};

/// Dries the tiles, given row by row, and lets water in downward and to the right of the first.
/// True when all but that source are complete.
bool TraceWater(std::span<PipeTile* const> tiles);

/// A whole grid, for a search. It settles one tile after another, row by row, and lets a tile's sides meet only the
/// sides of those settled before it and closed borders, so that only boards that can still fill are tried.
struct PipeBoard {
    struct Move {
        int tile = 0;
        int turns = 0;  ///< quarter turns clockwise, a tap each
        auto operator<=>(const Move&) const = default;
    };

    std::vector<Move> Moves() const;
    void Play(const Move& move);
    bool IsSolved() const;
    auto operator<=>(const PipeBoard&) const = default;

    std::vector<PipeTile> tiles;  ///< row by row
    int settled = 1;              ///< the tiles before this one; the first is the source
};

}  // namespace Hollowmere
