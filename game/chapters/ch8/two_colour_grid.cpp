/*
 * Checks two-colour floors and finds the full ones that pass by laying whole rows from the top
 * down. Fillings starts from the rows that pass on their own; Fill tries each in turn and drops a
 * branch once a given or a column rules it out, and Errors judges the full floor. Solve hands
 * Fillings only the fixed tiles and turns the first result into taps. Cells lie row by row, so a
 * step of 1 walks a row and a step of the row length walks a column.
 */
#include "game/chapters/ch8/two_colour_grid.h"

#include <algorithm>

namespace Hollowmere {
namespace {

using Cells = TwoColourGrid::Cells;
constexpr int kSide = TwoColourGrid::kSide;
constexpr int kRed = 1, kGreen = 2;

/// Whether the line's cells, `step` apart from `first`, hold three equal ones together.
bool HasRun(std::span<const int> cells, int first, int step, int length) {
    int run = 0;
    for (int at = 1; at < length; ++at) {
        // Counts equal neighbours, so 2 means three equal cells: 1 1 2 2 2 gives 1, 0, 1, 2. Loose
        // tiles match each other as well.
        run = cells[first + at * step] == cells[first + (at - 1) * step] ? run + 1 : 0;
        if (run == 2) return true;
    }
    return false;
}

bool IsBalanced(std::span<const int> cells, int first, int step, int length) {
    int red = 0, green = 0;
    for (int at = 0; at < length; ++at) {
        red += cells[first + at * step] == kRed;
        green += cells[first + at * step] == kGreen;
    }
    return red == TwoColourGrid::kPerLine && green == TwoColourGrid::kPerLine;
}

bool IsSameLine(std::span<const int> cells, int first, int other, int step, int length) {
    for (int at = 0; at < length; ++at) {
        if (cells[first + at * step] != cells[other + at * step]) return false;
    }
    return true;
}

/// Whether the rows laid so far can still be part of a passing floor: every column's cells so far hold no run of
/// three and no more than three of a colour.
bool ColumnsCanPass(const Cells& floor, int rows) {
    for (int column = 0; column < kSide; ++column) {
        int red = 0;
        for (int row = 0; row < rows; ++row) red += floor[row * kSide + column] == kRed;
        // Laid rows have no loose tiles, so rows - red is the number of greens: five rows with one
        // red hold four greens and fail.
        if (red > TwoColourGrid::kPerLine || rows - red > TwoColourGrid::kPerLine) return false;
        // Earlier runs were caught when their own last row was laid, so only the newest three rows
        // need a look.
        if (rows >= 3 && HasRun(floor, (rows - 3) * kSide + column, kSide, 3)) return false;
    }
    return true;
}

/// The two-colour rows that could stand in a passing floor: three of each colour, no run of three.
std::vector<std::array<int, kSide>> PassableRows() {
    std::vector<std::array<int, kSide>> rows;
    for (int bits = 0; bits < 1 << kSide; ++bits) {
        std::array<int, kSide> row{};
        // A set bit is green: bits = 11 gives 2 2 1 2 1 1. Of the 64 patterns, 14 are kept.
        for (int cell = 0; cell < kSide; ++cell) row[cell] = (bits >> cell & 1) ? kGreen : kRed;
        if (IsBalanced(row, 0, 1, kSide) && !HasRun(row, 0, 1, kSide)) rows.push_back(row);
    }
    return rows;
}

void Fill(const Cells& givens, const std::vector<std::array<int, kSide>>& rows, Cells& floor, int row,
          std::vector<Cells>& found) {
    if (row == kSide) {
        // The column checks leave only lines equal to the top row or the left column to be caught
        // here.
        if (TwoColourGrid::Errors(floor).empty()) found.push_back(floor);
        return;
    }
    for (const std::array<int, kSide>& candidate : rows) {
        bool keeps = true;
        for (int cell = 0; cell < kSide && keeps; ++cell) {
            const int given = givens[row * kSide + cell];
            keeps = given == 0 || given == candidate[cell];
        }
        if (!keeps) continue;
        // Overwrites what an abandoned branch left. ColumnsCanPass reads no row below this one, so
        // old cells there do not matter.
        std::ranges::copy(candidate, floor.begin() + row * kSide);
        if (ColumnsCanPass(floor, row + 1)) Fill(givens, rows, floor, row + 1, found);
    }
}

}  // namespace

TwoColourGrid TwoColourGrid::Laid(const Cells& layout) {
    TwoColourGrid grid;
    grid.cells = layout;
    for (int cell = 0; cell < kCells; ++cell) grid.fixed[cell] = layout[cell] != 0;
    return grid;
}

// Meant for full floors, since three loose tiles together count as a run; IsSolved asks IsFull
// first. `cells` must hold at least rowLength * rows values.
std::vector<int> TwoColourGrid::Errors(std::span<const int> cells, int rowLength, int rows) {
    for (int row = 0; row < rows; ++row) {
        if (HasRun(cells, row * rowLength, 1, rowLength)) return {row};
    }
    for (int column = 0; column < rowLength; ++column) {
        if (HasRun(cells, column, rowLength, rows)) return {rowLength + column};
    }
    for (int row = 1; row < rows; ++row) {
        if (IsSameLine(cells, 0, row * rowLength, 1, rowLength)) return {0, row};
    }
    for (int column = 1; column < rowLength; ++column) {
        if (IsSameLine(cells, 0, column, rowLength, rows)) return {rowLength, rowLength + column};
    }
    for (int row = 0; row < rows; ++row) {
        if (!IsBalanced(cells, row * rowLength, 1, rowLength)) return {row};
    }
    for (int column = 0; column < rowLength; ++column) {
        if (!IsBalanced(cells, column, rowLength, rows)) return {rowLength + column};
    }
    return {};
}

std::vector<TwoColourGrid::Cells> TwoColourGrid::Fillings(const Cells& givens) {
    static const std::vector<std::array<int, kSide>> rows = PassableRows();
    std::vector<Cells> found;
    Cells floor{};
    Fill(givens, rows, floor, 0, found);
    return found;
}

std::vector<TwoColourGrid::Move> TwoColourGrid::Moves() const {
    std::vector<Move> loose;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!fixed[cell]) loose.push_back(cell);
    }
    return loose;
}

bool TwoColourGrid::IsFull() const {
    return std::ranges::find(cells, 0) == cells.end();
}

std::optional<std::vector<TwoColourGrid::Move>> TwoColourGrid::Solve() const {
    Cells givens{};
    // Colours on tiles that are not fixed are dropped here, as those tiles can still turn.
    for (int cell = 0; cell < kCells; ++cell) givens[cell] = fixed[cell] ? cells[cell] : 0;
    const std::vector<Cells> fillings = Fillings(givens);
    if (fillings.empty()) return std::nullopt;
    std::vector<Move> taps, last;
    for (const Move cell : Moves()) {
        // From 2 to 1 takes (1 - 2 + 3) % 3 = 2 taps, by way of 0; a tile that is already right
        // takes none.
        const int presses = (fillings.front()[cell] - cells[cell] + kValues) % kValues;
        // Tiles still loose wait until the end, and the floor cannot be full while one of them is
        // untouched.
        std::vector<Move>& into = cells[cell] == 0 ? last : taps;
        into.insert(into.end(), presses, cell);
    }
    taps.insert(taps.end(), last.begin(), last.end());
    return taps;
}

}  // namespace Hollowmere
