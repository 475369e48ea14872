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

/// Lights of which a press flips the pressed one and then each listed one; one listed twice flips twice.
struct FlipBoard {
    using Move = int;

    /// All dark, pressed in turn.
    static std::vector<int> Pressed(int count, const std::vector<std::vector<int>>& linked,
                                    const std::vector<int>& presses);

    std::vector<Move> Moves() const;
    void Play(Move light);
    bool IsSolved() const { return lights == goal; }
    auto operator<=>(const FlipBoard&) const = default;

    std::vector<int> lights, goal;
    std::vector<std::vector<int>> linked;
};

}  // namespace Hollowmere
