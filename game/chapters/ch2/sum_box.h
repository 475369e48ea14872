#pragma once

#include <compare>
#include <vector>

namespace Hollowmere {

/// The ring network's box: lamps that each cycle through their colours, and numbers that count the lamps of their
/// group. It opens when every number shows its target.
struct SumBox {
    using Move = int;  ///< a lamp

    /// The targets that a solution shows.
    static std::vector<int> TargetsOf(const std::vector<int>& solution, const std::vector<std::vector<int>>& groups);

    void Press(int lamp) { lamps[lamp] = (lamps[lamp] + 1) % colours; }
    /// Counted afresh, so a lamp in two groups counts in both.
    std::vector<int> Sums() const;

    std::vector<Move> Moves() const;
    void Play(Move lamp) { Press(lamp); }
    bool IsSolved() const { return Sums() == targets; }
    auto operator<=>(const SumBox&) const = default;

    std::vector<int> lamps;
    int colours = 2;
    std::vector<std::vector<int>> groups;  ///< the lamps of each number
    std::vector<int> targets;
};

}  // namespace Hollowmere
