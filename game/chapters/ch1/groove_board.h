#pragma once

#include <array>
#include <compare>
#include <vector>

namespace Hollowmere {

/// Studs that slide along grooves between the cells of a box, a cell at a time and never onto another stud, until
/// each stands on its own cell. Cells count row by row.
struct GrooveBoard {
    enum Way { kUp, kDown, kLeft, kRight, kWays };
    using Ways = std::array<bool, kWays>;
    struct Move {
        int stud = 0;
        int way = kUp;
        auto operator<=>(const Move&) const = default;
    };

    /// The cell to which that way leads, or -1 when it is shut. An open way may cross the end of a row.
    int Neighbour(int cell, int way) const;
    /// Where the stud goes that way, or -1 when the way is shut or taken.
    int Target(int stud, int way) const;

    std::vector<Move> Moves() const;
    void Play(const Move& move) { studs[move.stud] = Target(move.stud, move.way); }
    bool IsSolved() const { return studs == goal; }
    auto operator<=>(const GrooveBoard&) const = default;

    std::vector<Ways> ways;  ///< open from each cell
    int columns = 4;
    std::vector<int> studs, goal;  ///< each stud's cell, and its own
};

}  // namespace Hollowmere
