#pragma once

#include <compare>
#include <vector>

namespace Hollowmere {

/// Things to weigh. A tap chooses one, and the next says where it goes: onto a pan, which holds two at most, onto
/// the table, or into the place of another thing, which takes its place. The balance is even when both pans carry
/// the same weight.
struct BalanceBoard {
    enum Place { kTable, kLeft, kRight };
    /// Thing i, or else a place: `things + kLeft` taps the left pan.
    using Move = int;
    enum class Outcome { Chose, Unchose, Moved, Refused };

    static constexpr int kPanCapacity = 2;

    Outcome Play(Move move);
    std::vector<Move> Moves() const;
    int Weight(int place) const;
    int CountOn(int place) const;
    bool IsSolved() const { return Weight(kRight) != 0 && Weight(kLeft) == Weight(kRight); }
    auto operator<=>(const BalanceBoard&) const = default;

    std::vector<int> weights, places;  ///< of each thing
    int chosen = -1;
};

}  // namespace Hollowmere
