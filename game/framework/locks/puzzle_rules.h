#pragma once

#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

#include "engine/base/math.h"

/// The rules of the general puzzles, apart from their showing, so that a solver can play them too.
/// On a board, columns count to the right and rows downward.
namespace Hollowmere::Rules {

using Engine::Int2;
using Engine::Vec2;

/// In the order of a maze's triggers and of a cell's sides.
inline constexpr Int2 kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};
inline constexpr std::array kDirections{kUp, kDown, kLeft, kRight};

/// Wheels that each step one position on, and round to the first, until they show the goal.
struct Wheels {
    using Move = int;  ///< a wheel

    std::vector<Move> Moves() const;
    void Play(Move wheel) { positions[wheel] = (positions[wheel] + 1) % sizes[wheel]; }
    bool IsSolved() const { return positions == goal; }
    /// Each wheel stepped round to its goal.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const Wheels&) const = default;

    std::vector<int> positions, sizes, goal;
};

/// Cells numbered row by row.
struct CellGrid {
    int columns = 1;
    int count = 0;

    Int2 CellOf(int index) const { return {index % columns, index / columns}; }
    /// Nothing beyond the border.
    std::optional<int> Neighbour(int index, Int2 step) const;
};

/// How far a cell lies from the top left one, with y up.
inline Vec2 CellOffset(Int2 cell, Vec2 spacing) {
    return {spacing.x * cell.x, -spacing.y * cell.y};
}

/// The direction nearest to a movement with y up; a tie goes to the vertical.
Int2 DirectionOf(Vec2 movement);

/// The next position between 0 and `last`. `direction` is 1 or -1, and turns round at either end.
int Bounce(int position, int last, int& direction);

/// Sliders between 0 and `last` that all move one way, until one of them bounces and turns them all round.
struct BouncingSliders {
    using Move = int;  ///< a slider

    std::vector<Move> Moves() const;
    void Play(Move slider) { positions[slider] = Bounce(positions[slider], last, direction); }
    bool IsSolved() const { return positions == goal; }
    auto operator<=>(const BouncingSliders&) const = default;

    std::vector<int> positions, goal;
    int last = 0;
    int direction = 1;
};

/// Flips a light and then each linked one; one that is listed twice flips twice.
void PressLight(std::span<int> lights, int index, std::span<const int> linked);

/// Lights of which each button flips its own and some others, until they show the goal. There may be more lights
/// than buttons.
struct Lights {
    using Move = int;  ///< a button

    std::vector<Move> Moves() const;
    void Play(Move button) { PressLight(lights, button, links[button]); }
    bool IsSolved() const { return lights == goal; }
    /// Which buttons to press once each, worked out as sums of flips.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const Lights&) const = default;

    std::vector<int> lights, goal;        ///< 1 is on
    std::vector<std::vector<int>> links;  ///< of each button
};

/// Values of which any two can change places, until they stand in one of the accepted orders.
struct Swaps {
    struct Move {
        int first = 0, second = 0;
        auto operator<=>(const Move&) const = default;
    };

    std::vector<Move> Moves() const;
    void Play(Move move) { std::swap(values[move.first], values[move.second]); }
    bool IsSolved() const;
    /// Puts each place right in turn, in the order that takes fewest swaps.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const Swaps&) const = default;

    std::vector<int> values;
    std::vector<std::vector<int>> goals;
};

/// Moves the values at a ring's places one place toward the start of that list.
void TurnRing(std::span<int> values, std::span<const int> ring);

/// The first of `places`, in their order, whose cell holds `empty`; `place` tells the cell of an entry. Places off the
/// board are passed over.
template <std::ranges::input_range Places, class Place = std::identity>
std::optional<int> FirstEmptyOf(std::span<const int> cells, const Places& places, int empty, Place place = {}) {
    for (const auto& entry : places) {
        const int cell = place(entry);
        if (cell >= 0 && cell < static_cast<int>(cells.size()) && cells[cell] == empty) return cell;
    }
    return std::nullopt;
}

/// Where a tapped piece goes: its first empty neighbour, diagonals included.
/// A cell is 0 when empty, -1 when blocked, and else the number of its piece.
std::optional<int> FirstEmptyNeighbour(std::span<const int> cells, int columns, int index);

/// Stacks of disc numbers, bottom first. Any disc may lie on any other.
using Towers = std::vector<std::vector<int>>;
/// False when `from` is empty.
bool MoveDisc(Towers& towers, int from, int to);

/// Towers to stack as the goal has them, a top disc at a time.
struct TowerBoard {
    struct Move {
        int from = 0, to = 0;
        auto operator<=>(const Move&) const = default;
    };

    std::vector<Move> Moves() const;
    void Play(Move move) { MoveDisc(towers, move.from, move.to); }
    bool IsSolved() const { return towers == goal; }
    auto operator<=>(const TowerBoard&) const = default;

    Towers towers, goal;
};

/// Pieces that hop, when their cell is tapped, to `FirstEmptyNeighbour`.
struct HopBoard {
    using Move = int;  ///< a cell

    std::vector<Move> Moves() const;
    void Play(Move cell);
    bool IsSolved() const { return cells == goal; }
    auto operator<=>(const HopBoard&) const = default;

    std::vector<int> cells, goal;
    int columns = 1;
};

/// Values on rings that turn, until they stand as the goal has them. A move turns a ring as `TurnRing` does.
struct RingBoard {
    using Move = int;

    std::vector<Move> Moves() const;
    void Play(Move ring) { TurnRing(values, rings[ring]); }
    bool IsSolved() const { return values == goal; }
    auto operator<=>(const RingBoard&) const = default;

    std::vector<int> values, goal;
    std::vector<std::vector<int>> rings;
};

/// A grid whose walls are told from each cell, so that an opening may be one-way.
struct Maze {
    using Sides = std::array<bool, 4>;

    /// Nothing when that side is closed, or is the border.
    std::optional<int> Step(int cell, int direction) const;
    bool HasPath(int from, int to) const;

    int columns = 1;
    std::vector<Sides> open;
    auto operator<=>(const Maze&) const = default;
};

/// A marker that walks a maze to its finish. A move is a direction.
struct MazeWalk {
    using Move = int;

    std::vector<Move> Moves() const;
    void Play(Move direction) { at = *maze.Step(at, direction); }
    bool IsSolved() const { return at == finish; }
    auto operator<=>(const MazeWalk&) const = default;

    Maze maze;
    int at = 0, finish = 0;
};

/// Rectangular blocks that slide through free cells.
struct SlidingBoard {
    struct Block {
        Int2 cell{0};  ///< its top left one
        Int2 size{1};
    };

    /// Whether the block, put at `cell`, lies on the board and on no other block.
    bool Fits(int block, Int2 cell) const;
    bool IsLegal() const;
    /// How many cells the block can slide that way.
    int FreeRun(int block, Int2 direction) const;

    Int2 size{0};
    std::vector<Block> blocks;
};

/// A sliding board to play until one block stands on its target cell.
struct SlidingPuzzle {
    struct Move {
        int block = 0, direction = 0;  ///< as `kDirections`
        int cells = 1;
        auto operator<=>(const Move&) const = default;
    };

    std::vector<Move> Moves() const;
    void Play(Move move) { board.blocks[move.block].cell += kDirections[move.direction] * move.cells; }
    bool IsSolved() const { return board.blocks[piece].cell == target; }
    /// By where the blocks stand.
    bool operator<(const SlidingPuzzle& other) const;

    SlidingBoard board;
    std::vector<std::array<bool, 4>> ways;  ///< of each block, as `kDirections`
    int longest = 1;                        ///< cells that one move may slide
    int piece = 0;
    Int2 target{0};
};

}  // namespace Hollowmere::Rules
