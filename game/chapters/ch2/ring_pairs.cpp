/*
 * Keeps the rules of two puzzles: tokens carried round overlapping rings, and bolts that free one
 * another. `Turn` and `Board` take their places from one helper, so both agree on which way is
 * forward.
 */
#include "game/chapters/ch2/ring_pairs.h"

#include <algorithm>

namespace Hollowmere {

// The shared slots run in opposite order: if ring 0 is {4, 5, 6, 7}, ring 2 must begin with 7, 6.
bool RingPairs::AreShared(const std::array<Ring, kRings>& rings) {
    for (const int first : {0, 1}) {
        const Ring &ring = rings[first], &partner = rings[first + 2];
        if (ring[2] != partner[1] || ring[3] != partner[0]) return false;
    }
    return true;
}

namespace {

/// Turning the values toward the start of the list moves them back along the ring.
std::vector<int> PlacesFor(const RingPairs::Ring& ring, bool isForward) {
    std::vector<int> places(ring.begin(), ring.end());
    // Slots 4, 5, 6, 7 become 7, 6, 5, 4, so the token in 6 moves to 7 and the one in 7 comes
    // round to 4.
    if (isForward) std::ranges::reverse(places);
    return places;
}

}  // namespace

void RingPairs::Turn(int ring, bool isForward) {
    Rules::TurnRing(tokens, PlacesFor(rings[ring], isForward));
}

Rules::RingBoard RingPairs::Board(bool isForward) const {
    Rules::RingBoard board{.values = tokens, .goal = goal};
    for (const Ring& ring : rings) board.rings.push_back(PlacesFor(ring, isForward));
    return board;
}

// Bolts 1 and 4 are free from the start. Bolt 1 frees 0, which frees 2; 2 and 4 together free 3,
// and 3 frees 5.
bool BoltBoard::CanDraw(const std::array<bool, kBolts>& drawn, int bolt) {
    switch (bolt) {
        case 0: return drawn[1];
        case 1: return true;
        case 2: return drawn[0];
        case 3: return drawn[4] && drawn[2];
        case 4: return true;
        case 5: return drawn[3];
        default: return false;
    }
}

std::vector<BoltBoard::Move> BoltBoard::Moves() const {
    std::vector<Move> bolts;
    for (int bolt = 0; bolt < kBolts; ++bolt) {
        if (!drawn[bolt] && CanDraw(drawn, bolt)) bolts.push_back(bolt);
    }
    return bolts;
}

}  // namespace Hollowmere
