#pragma once

#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <vector>

namespace Hollowmere {

/// The sundial's three rings. Turning the outer or inner ring turns the middle one back by as much; turning the
/// middle one turns both others back. They are lined up when their angles agree.
struct CoupledRings {
    static constexpr int kRings = 3;
    struct Move {
        int ring = 0;
        int degrees = 0;
        auto operator<=>(const Move&) const = default;
    };
    /// A whole number from `first` up to but not including `end`.
    using Draw = std::function<int(int first, int end)>;

    /// Ring i starts between 120 i and 120 i + 119 degrees, and no two neighbours within `excursion` of each other.
    static std::array<int, kRings> Deal(int excursion, const Draw& draw);

    void Turn(int ring, int degrees);
    /// The first ring not at 0 sets the angle, and each ring after it must lie within `excursion` of it. Angles are
    /// compared as they read, from 0 to 360, so 359 and 1 are 358 apart.
    bool IsLinedUp() const;

    void Play(const Move& move) { Turn(move.ring, move.degrees); }
    bool IsSolved() const { return IsLinedUp(); }
    /// Three turns that bring every ring to 180 degrees. The couplings can reach any three angles.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const CoupledRings&) const = default;

    std::array<int, kRings> angles{};
    int excursion = 10;
};

}  // namespace Hollowmere
