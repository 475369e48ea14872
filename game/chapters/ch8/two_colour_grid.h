#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/chapters/ch8/hall_floor_layouts.h"

namespace Hollowmere {

/// The hall floor's rules, apart from any picture: a 6 by 6 floor of tiles that are loose (0), red (1) or green (2),
/// some of them set fast. A tap turns a loose tile to the next of the three. A full floor passes when no line holds
/// three of a colour together, no later row equals the top one and no later column the left one, and every line holds
/// three of each colour.
struct TwoColourGrid {
    using Move = int;  ///< a tap on that cell
    using Cells = Ch8Layouts::Floor;
    static constexpr int kSide = Ch8Layouts::kFloorSide;
    static constexpr int kCells = Ch8Layouts::kFloorCells;
    static constexpr int kValues = 3;   ///< loose, and the two colours
    static constexpr int kPerLine = 3;  ///< of each colour in a full line

    /// A floor laid out so: the cells that are not 0 are set fast.
    static TwoColourGrid Laid(const Cells& layout);

    /// The lines that a full floor breaks, by the first check that fails, in the order the lock tests them: runs of
    /// three in a row (its index r), then in a column (`rowLength` + c); a row equal to the top one ([0, r]), then a
    /// column equal to the left one ([`rowLength`, `rowLength` + c]); then a row, then a column, without three of each
    /// colour. Empty for a floor that passes. Only the top row and the left column are compared with the others.
    static std::vector<int> Errors(std::span<const int> cells, int rowLength = kSide, int rows = kSide);
    /// Every full floor that passes and keeps the colour of each cell of `givens` that is not 0, in no set order.
    static std::vector<Cells> Fillings(const Cells& givens);

    std::vector<Move> Moves() const;
    void Play(Move cell) { cells[cell] = (cells[cell] + 1) % kValues; }
    bool IsFull() const;
    bool IsSolved() const { return IsFull() && Errors(cells).empty(); }
    /// The taps that bring the floor as it stands to the one full floor that passes, tiles that show a colour first,
    /// so that it is full only at the last tap when it can be.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const TwoColourGrid&) const = default;

    Cells cells{};
    std::array<bool, kCells> fixed{};
};

}  // namespace Hollowmere
