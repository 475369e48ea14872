/*
 * Plays the puzzles on plain numbers, with nothing of their showing. A puzzle lists its `Moves`, a
 * move is applied by `Play`, and `IsSolved` compares the result with the goal, so a solver can
 * search any of them alike. Wheels, lights and swaps also work out a solution directly, without
 * changing themselves, and return nothing when they find none. The boards share `CellGrid` and
 * `kDirections`, where y grows downward.
 */
#include "game/framework/locks/puzzle_rules.h"

#include <numeric>

#include "engine/base/lists.h"

namespace Hollowmere::Rules {

using Engine::Count;

std::vector<Wheels::Move> Wheels::Moves() const {
    std::vector<Move> moves(positions.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

std::optional<std::vector<Wheels::Move>> Wheels::Solve() const {
    std::vector<Move> moves;
    for (int wheel = 0; wheel < Count(positions); ++wheel) {
        // A goal within 0 and the size also proves that the size is at least 1, so the remainder
        // below never divides by zero.
        if (!Engine::InRange(sizes, wheel) || !Engine::InRange(goal, wheel) || goal[wheel] < 0 ||
            goal[wheel] >= sizes[wheel])
            return std::nullopt;
        // Adds the wheel once for each step. From 4 to 1 on a wheel of 6 it is (1 - 4 + 6) % 6 = 3
        // steps: 5, 0, 1.
        moves.insert(moves.end(), (goal[wheel] - positions[wheel] + sizes[wheel]) % sizes[wheel], wheel);
    }
    // A goal that is too short has failed in the loop; this catches one that is too long.
    if (Count(goal) != Count(positions)) return std::nullopt;
    return moves;
}

std::optional<int> CellGrid::Neighbour(int index, Int2 step) const {
    const Int2 cell = CellOf(index) + step;
    const int found = cell.x + columns * cell.y;
    // The column needs its own test, because the index alone would wrap: with 3 columns, a step
    // right from cell 2 gives 3, the first cell of the next row. Testing against `count` also
    // allows for a last row that is not full.
    if (cell.x < 0 || cell.x >= columns || cell.y < 0 || found >= count) return std::nullopt;
    return found;
}

// The movement has y up but the grid has y down, so a negative y means `kDown`. No movement at all
// gives `kUp`.
Int2 DirectionOf(Vec2 movement) {
    if (std::abs(movement.x) > std::abs(movement.y)) return movement.x < 0 ? kLeft : kRight;
    return movement.y < 0 ? kDown : kUp;
}

// At position 3 of `last` 3, going up, the direction turns to -1 and the result is 2. `last` must
// be at least 1, or there is no place to turn to.
int Bounce(int position, int last, int& direction) {
    if (position + direction < 0 || position + direction > last) direction = -direction;
    return position + direction;
}

void PressLight(std::span<int> lights, int index, std::span<const int> linked) {
    lights[index] ^= 1;
    for (const int other : linked) lights[other] ^= 1;
}

std::vector<BouncingSliders::Move> BouncingSliders::Moves() const {
    std::vector<Move> moves(positions.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

std::vector<Lights::Move> Lights::Moves() const {
    std::vector<Move> moves(links.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

// Solves the flips as equations modulo 2, by elimination. Pressing a button twice undoes it, so
// each is pressed once or not at all, and the order doesn't matter.
std::optional<std::vector<Lights::Move>> Lights::Solve() const {
    // A row for each light: which buttons flip it, and whether it must change.
    const int buttons = Count(links);
    if (buttons > Count(lights) || goal.size() != lights.size()) return std::nullopt;
    std::vector<std::vector<int>> rows(lights.size(), std::vector<int>(buttons + 1));
    for (int button = 0; button < buttons; ++button) {
        // Flipped, not set to 1, so that a light linked twice, or a button linked to its own
        // light, cancels out as in `PressLight`.
        rows[button][button] ^= 1;
        for (const int light : links[button]) rows[light][button] ^= 1;
    }
    for (int light = 0; light < Count(lights); ++light) rows[light][buttons] = lights[light] ^ goal[light];

    std::vector<int> pivots;  ///< the row that settles each button, or -1
    int row = 0;
    for (int button = 0; button < buttons; ++button) {
        // Rows above `row` already settle earlier buttons. A button without a row left adds
        // nothing the others can't do, and stays unpressed.
        const auto found = std::find_if(rows.begin() + row, rows.end(), [&](const auto& r) { return r[button]; });
        if (found == rows.end()) {
            pivots.push_back(-1);
            continue;
        }
        std::swap(rows[row], *found);
        // Clears the button from the rows above as well, so that in the end the last column of a
        // settling row says directly whether to press. Say button 0 flips lights 0 and 1, button 1
        // flips light 1, and just light 0 must change: the rows 1 0 | 1 and 1 1 | 0 become 1 0 | 1
        // and 0 1 | 1, so both are pressed.
        for (int other = 0; other < Count(rows); ++other) {
            if (other == row || !rows[other][button]) continue;
            for (int column = 0; column <= buttons; ++column) rows[other][column] ^= rows[row][column];
        }
        pivots.push_back(row++);
    }
    // No button is left in these rows, so a 1 in the last column asks for a change that no presses
    // can make.
    for (; row < Count(rows); ++row) {
        if (rows[row][buttons]) return std::nullopt;
    }
    std::vector<Move> presses;
    for (int button = 0; button < buttons; ++button) {
        if (pivots[button] >= 0 && rows[pivots[button]][buttons]) presses.push_back(button);
    }
    return presses;
}

std::vector<Swaps::Move> Swaps::Moves() const {
    std::vector<Move> moves;
    for (int first = 0; first < Count(values); ++first) {
        // Starts after `first`, since swapping a pair either way round is the same move.
        for (int second = first + 1; second < Count(values); ++second) moves.push_back({first, second});
    }
    return moves;
}

bool Swaps::IsSolved() const {
    return Engine::Has(goals, values);
}

std::optional<std::vector<Swaps::Move>> Swaps::Solve() const {
    std::optional<std::vector<Move>> best;
    for (const std::vector<int>& goal : goals) {
        // Swaps can't change which values there are. This also makes the lengths equal, which the
        // indexing below needs.
        if (!std::ranges::is_permutation(goal, values)) continue;
        Swaps board{values, {goal}};
        std::vector<Move> moves;
        for (int place = 0; place < Count(goal); ++place) {
            if (board.values[place] == goal[place]) continue;
            // A swap that puts both places right, where there is one.
            int from = -1;
            for (int other = place + 1; other < Count(goal); ++other) {
                // Passes over values that already stand right. Places before `place` are settled
                // and the values are a permutation, so a wanted value is always found further on.
                if (board.values[other] != goal[place] || board.values[other] == goal[other]) continue;
                // From 1, 2, 2, 3 to 2, 3, 1, 2 this takes the second 2, whose place wants the 1,
                // and needs two swaps; taking the first 2 would need three.
                if (from < 0 || board.values[place] == goal[other]) from = other;
            }
            moves.push_back({place, from});
            board.Play(moves.back());
        }
        if (!best || moves.size() < best->size()) best = std::move(moves);
    }
    return best;
}

void TurnRing(std::span<int> values, std::span<const int> ring) {
    // Carries the first value along to the end: a, b, c becomes b, a, c and then b, c, a. A ring
    // of fewer than two places stays as it is.
    for (int k = 0; k + 1 < Count(ring); ++k) std::swap(values[ring[k]], values[ring[k + 1]]);
}

std::optional<int> FirstEmptyNeighbour(std::span<const int> cells, int columns, int index) {
    if (!Engine::InRange(cells, index) || cells[index] <= 0) return std::nullopt;
    // The order is part of the rules: with 3 columns and cells 1 and 5 empty, the piece on cell 4
    // goes right to 5, not up to 1.
    constexpr std::array kSteps{kRight, kLeft, kUp, kUp + kLeft, kUp + kRight, kDown, kDown + kLeft, kDown + kRight};
    const CellGrid grid{columns, Count(cells)};
    // -1 stands for a neighbour beyond the border, which `FirstEmptyOf` passes over.
    return FirstEmptyOf(cells, kSteps, 0, [&](Int2 step) { return grid.Neighbour(index, step).value_or(-1); });
}

bool MoveDisc(Towers& towers, int from, int to) {
    if (towers[from].empty()) return false;
    const int disc = towers[from].back();
    towers[from].pop_back();
    towers[to].push_back(disc);
    return true;
}

std::optional<int> Maze::Step(int cell, int direction) const {
    // Asks just the cell being left, not the one entered. An open side at the border still leads
    // nowhere, as `Neighbour` finds no cell.
    if (!Engine::InRange(open, cell) || !Engine::InRange(kDirections, direction) || !open[cell][direction])
        return std::nullopt;
    return CellGrid{columns, Count(open)}.Neighbour(cell, kDirections[direction]);
}

bool Maze::HasPath(int from, int to) const {
    std::vector<int> reached{from};
    // `reached` is both the visited list and the queue. It grows during the loop, so it is walked
    // by index; a cell enters it once, so the loop ends.
    for (int i = 0; i < Count(reached); ++i) {
        for (int direction = 0; direction < Count(kDirections); ++direction) {
            const std::optional<int> next = Step(reached[i], direction);
            if (next && !Engine::Has(reached, *next)) reached.push_back(*next);
        }
    }
    return Engine::Has(reached, to);
}

bool SlidingBoard::Fits(int block, Int2 cell) const {
    const Int2 end = cell + blocks[block].size;
    if (cell.x < 0 || cell.y < 0 || end.x > size.x || end.y > size.y) return false;
    return std::ranges::none_of(blocks, [&](const Block& other) {
        const Int2 otherEnd = other.cell + other.size;
        // Ends are exclusive, so blocks that touch don't overlap: one that ends at x 2 leaves
        // column 2 free. The block is told from the others by address, and may thus slide over
        // cells it covers itself.
        return &other != &blocks[block] && cell.x < otherEnd.x && other.cell.x < end.x && cell.y < otherEnd.y &&
               other.cell.y < end.y;
    });
}

bool SlidingBoard::IsLegal() const {
    for (int i = 0; i < Count(blocks); ++i) {
        // `Fits` doesn't look at whether a size is positive, so that is tested first.
        if (blocks[i].size.x < 1 || blocks[i].size.y < 1 || !Fits(i, blocks[i].cell)) return false;
    }
    return true;
}

// Tries one cell further at a time, so a block can't jump over another. `direction` must not be
// zero, or a block that fits where it stands would keep the loop running for ever.
int SlidingBoard::FreeRun(int block, Int2 direction) const {
    int run = 0;
    while (Fits(block, blocks[block].cell + direction * (run + 1))) ++run;
    return run;
}

std::vector<MazeWalk::Move> MazeWalk::Moves() const {
    std::vector<Move> moves;
    for (int direction = 0; direction < Count(kDirections); ++direction) {
        // `Play` takes the value of `Step` without a test, so it relies on getting a move from
        // this list.
        if (maze.Step(at, direction)) moves.push_back(direction);
    }
    return moves;
}

std::vector<TowerBoard::Move> TowerBoard::Moves() const {
    std::vector<Move> moves;
    for (int from = 0; from < Count(towers); ++from) {
        // An empty tower has no disc to give. A move onto the same tower is left out, as it would
        // change nothing.
        for (int to = 0; to < Count(towers) && !towers[from].empty(); ++to) {
            if (to != from) moves.push_back({from, to});
        }
    }
    return moves;
}

std::vector<HopBoard::Move> HopBoard::Moves() const {
    std::vector<Move> moves;
    for (int cell = 0; cell < Count(cells); ++cell) {
        if (FirstEmptyNeighbour(cells, columns, cell)) moves.push_back(cell);
    }
    return moves;
}

void HopBoard::Play(Move cell) {
    // A cell whose piece can't hop, or that has no piece, leaves the board unchanged.
    if (const std::optional<int> to = FirstEmptyNeighbour(cells, columns, cell)) std::swap(cells[cell], cells[*to]);
}

std::vector<RingBoard::Move> RingBoard::Moves() const {
    std::vector<Move> moves(rings.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

std::vector<SlidingPuzzle::Move> SlidingPuzzle::Moves() const {
    std::vector<Move> moves;
    for (int block = 0; block < Count(board.blocks); ++block) {
        for (int direction = 0; direction < Count(kDirections); ++direction) {
            if (!ways[block][direction]) continue;
            const int run = std::min(board.FreeRun(block, kDirections[direction]), longest);
            // Each distance is a move of its own: with 3 free cells and `longest` 2, the block can
            // slide 1 or 2.
            for (int cells = 1; cells <= run; ++cells) moves.push_back({block, direction, cells});
        }
    }
    return moves;
}

// Moves change nothing but the blocks' cells, so these are enough to tell apart the states of one
// puzzle. They are compared in block order, so two like blocks that trade places make a different
// state.
bool SlidingPuzzle::operator<(const SlidingPuzzle& other) const {
    const auto cells = [](const SlidingPuzzle& puzzle) {
        std::vector<std::pair<int, int>> cells;
        for (const SlidingBoard::Block& block : puzzle.board.blocks) cells.emplace_back(block.cell.x, block.cell.y);
        return cells;
    };
    return cells(*this) < cells(other);
}

}  // namespace Hollowmere::Rules
