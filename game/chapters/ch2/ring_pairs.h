#pragma once

#include <array>
#include <compare>
#include <vector>

#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {

/// The token changer: four rings of four places, the first and third sharing two places, and the second and fourth.
/// A button turns its ring one place on, carrying the tokens round.
struct RingPairs {
    static constexpr int kRings = 4, kPlaces = 4;
    using Ring = std::array<int, kPlaces>;
    /// Places 2 and 3 of ring 0 are places 1 and 0 of ring 2, and likewise for rings 1 and 3.
    static bool AreShared(const std::array<Ring, kRings>& rings);

    /// Forward, the token at place k goes to place k + 1 and the last to the first; backward, the other way.
    void Turn(int ring, bool isForward = true);

    /// As a player turns them, each button one way.
    Rules::RingBoard Board(bool isForward = true) const;

    std::array<Ring, kRings> rings{};  ///< the slots of each ring, in ring order
    std::vector<int> tokens, goal;     ///< the number in each slot
};

/// The back-room door's six bolts, each held by the catches of others until they are drawn.
struct BoltBoard {
    static constexpr int kBolts = 6;
    using Move = int;

    static bool CanDraw(const std::array<bool, kBolts>& drawn, int bolt);

    std::vector<Move> Moves() const;
    void Play(Move bolt) { drawn[bolt] = true; }
    /// The door opens when the last bolt is out, which needs all the others first.
    bool IsSolved() const { return drawn[kBolts - 1]; }
    auto operator<=>(const BoltBoard&) const = default;

    std::array<bool, kBolts> drawn{};
};

}  // namespace Hollowmere
