#pragma once

#include <array>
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

    Sides sides{};  ///< 1 is an open end; anything but 0 and 1 keeps the tile from ever being complete
    Sides wet{};
};

/// Dries the tiles, given row by row, and lets water in downward and to the right of the first.
/// True when all but that source are complete.
bool TraceWater(std::span<PipeTile* const> tiles);

}  // namespace Hollowmere
