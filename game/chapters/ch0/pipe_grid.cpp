/*
 * Follows water through a grid of pipe tiles and lists the turns a search may try. A tile holds
 * its open sides and its wet sides, and is complete when the two agree. `TraceWater` dries the
 * grid, floods it from the first tile and judges the result. `PipeBoard` compares open sides alone
 * while it settles tiles, and leaves the final verdict to `TraceWater`.
 */
#include "game/chapters/ch0/pipe_grid.h"

#include <algorithm>

namespace Hollowmere {
namespace {

using enum LaserType;

constexpr int Side(LaserType direction) {
    return static_cast<int>(direction);
}
// Flipping the lowest bit swaps Top with Bottom (0, 1) and Left with Right (2, 3): water flowing
// Right (3) enters by the Left side (2). This rests on the order of `LaserType`.
constexpr int EntrySide(LaserType direction) {
    return Side(direction) ^ 1;
}

class Flow {
public:
    explicit Flow(std::span<PipeTile* const> tiles) : m_Tiles(tiles) {}

    /// Whether the neighbour takes up water that leaves the tile at (x, y).
    bool CanConnect(LaserType direction, int x, int y) {
        x += (direction == Right) - (direction == Left);
        y += (direction == Bottom) - (direction == Top);
        if (x < 0 || y < 0 || x >= kPipeColumns || y >= kPipeRows) return false;
        const int cell = x + y * kPipeColumns;
        PipeTile& tile = *m_Tiles[cell];
        // `Enter` must come before the test of `m_Passed`: where a loop closes, water still wets
        // the side it meets on a passed tile, and the joint's other end is wetted when the flow
        // comes from there. The false answer then only stops the recursion.
        if (!tile.Enter(direction) || m_Passed[cell]) return false;
        m_Passed[cell] = true;
        for (const LaserType exit : tile.Exits(direction)) {
            // An exit into the border or a closed side stays dry, so the tile has a leak and is
            // not complete.
            if (CanConnect(exit, x, y)) tile.wet[Side(exit)] = 1;
        }
        return true;
    }

private:
    std::span<PipeTile* const> m_Tiles;
    std::array<bool, kPipeColumns * kPipeRows> m_Passed{};
};

}  // namespace

// Each side takes the value of the one before it clockwise: {1, 0, 0, 0}, open at the top, becomes
// {0, 0, 0, 1}, open at the right. `wet` is not turned, so the water must be traced again.
void PipeTile::TurnClockwise() {
    sides = {sides[Side(Left)], sides[Side(Right)], sides[Side(Bottom)], sides[Side(Top)]};
}

bool PipeTile::Enter(LaserType direction) {
    if (sides[EntrySide(direction)] != 1) return false;
    wet[EntrySide(direction)] = 1;
    return true;
}

std::vector<LaserType> PipeTile::Exits(LaserType direction) const {
    std::vector<LaserType> exits;
    for (const LaserType exit : {Top, Bottom, Left, Right}) {
        if (Side(exit) != EntrySide(direction) && sides[Side(exit)] == 1) exits.push_back(exit);
    }
    return exits;
}

bool TraceWater(std::span<PipeTile* const> tiles) {
    for (PipeTile* tile : tiles) tile->wet = {};
    // One `Flow` serves both streams, so they share the passed tiles. It indexes the whole grid,
    // so `tiles` must hold all 24.
    Flow flow(tiles);
    flow.CanConnect(Bottom, 0, 0);
    flow.CanConnect(Right, 0, 0);
    return std::ranges::all_of(tiles.subspan(1), &PipeTile::IsComplete);
}

std::vector<PipeBoard::Move> PipeBoard::Moves() const {
    std::vector<Move> moves;
    if (settled >= static_cast<int>(tiles.size())) return moves;
    const int x = settled % kPipeColumns, y = settled / kPipeColumns;
    const auto isOpen = [](const PipeTile& tile, LaserType side) { return tile.sides[Side(side)] == 1; };
    // Whether an open side is met: by a settled neighbour's open side, by the source, or never at the border.
    const auto meets = [&](const PipeTile& tile, LaserType side, bool isInside, int neighbour, LaserType facing) {
        if (!isInside) return !isOpen(tile, side);
        // The source accepts any side, and tiles not yet settled are judged on their own turn. For
        // tile 7 that leaves tiles 1 and 6 to match, while 8 and 13 are free.
        if (neighbour == 0 || neighbour > settled) return true;
        return isOpen(tile, side) == isOpen(tiles[neighbour], facing);
    };
    PipeTile tile = tiles[settled];
    std::vector<PipeTile::Sides> tried;
    for (int turns = 0; turns < 4; ++turns, tile.TurnClockwise()) {
        // A straight pipe looks the same after two turns, so it yields two candidates at most,
        // each with its fewest taps.
        if (std::ranges::find(tried, tile.sides) != tried.end()) continue;
        tried.push_back(tile.sides);
        if (meets(tile, Top, y > 0, settled - kPipeColumns, Bottom) && meets(tile, Left, x > 0, settled - 1, Right) &&
            meets(tile, Right, x + 1 < kPipeColumns, settled + 1, Left) &&
            meets(tile, Bottom, y + 1 < kPipeRows, settled + kPipeColumns, Top))
            moves.push_back({settled, turns});
    }
    return moves;
}

void PipeBoard::Play(const Move& move) {
    for (int turn = 0; turn < move.turns; ++turn) tiles[move.tile].TurnClockwise();
    settled = move.tile + 1;
}

bool PipeBoard::IsSolved() const {
    // Tracing writes `wet`, so it works on a copy and leaves the board unchanged for comparisons.
    std::vector<PipeTile> traced = tiles;
    std::vector<PipeTile*> grid;
    for (PipeTile& tile : traced) grid.push_back(&tile);
    return static_cast<int>(grid.size()) == kPipeColumns * kPipeRows && TraceWater(grid);
}

}  // namespace Hollowmere
