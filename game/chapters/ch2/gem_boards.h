#pragma once

#include <array>
#include <compare>
#include <vector>

namespace Hollowmere {

/// The garden door's two boards of gems, four by four. Rows of the left board and columns of the right one are
/// swapped in pairs, until every place shows a gem on at least one of the two.
struct GemBoards {
    static constexpr int kSide = 4, kCells = kSide * kSide;
    enum Side { kRows, kColumns };
    struct Move {
        int side = kRows;
        int line = 0, other = 1;
        auto operator<=>(const Move&) const = default;
    };

    /// The right board holds a gem wherever the left one has none.
    static GemBoards Complementary(const std::array<int, kCells>& left);

    /// Which side a cell of either board belongs to, and the row (left) or column (right) it lies in.
    static Side SideOf(int cell) { return cell < kCells ? kRows : kColumns; }
    static int LineOf(int cell) { return SideOf(cell) == kRows ? cell / kSide : cell % kSide; }
    /// The cells of that line, in order.
    static std::array<int, kSide> Cells(int side, int line);

    void Swap(int side, int line, int other);
    /// No place where the right board's value equals minus the left's: with 0 and 1, no place empty on both.
    bool IsComplete() const;

    std::vector<Move> Moves() const;
    void Play(const Move& move) { Swap(move.side, move.line, move.other); }
    bool IsSolved() const { return IsComplete(); }
    auto operator<=>(const GemBoards&) const = default;

    std::array<int, 2 * kCells> gems{};  ///< 1 shows a gem; the left board first
};

}  // namespace Hollowmere
