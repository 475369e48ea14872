#pragma once

#include <array>
#include <utility>
#include <vector>

namespace Hollowmere {

/// Linnie's find-the-girl game as numbers: for each slot on the table, the number of the card lying there. Card 1 is
/// the girl. A round deals the cards face up, turns them over and shuffles them by swapping two slots at a time: half
/// the swaps move the girl, the others two cards that differ, one of which may be the girl.
struct CardShuffle {
    static constexpr int kGirl = 1;

    struct Round {
        int cards;
        int fewestSwaps, swapEnd;  ///< the count is drawn from `fewestSwaps` up to but not including `swapEnd`
        float swapSeconds;         ///< each swap's move, and the wait after it
    };
    static constexpr std::array<Round, 3> kRounds{{{3, 6, 10, 0.5f}, {4, 10, 20, 0.3f}, {4, 20, 30, 0.2f}}};

    /// How many swaps round `round` makes this time.
    static int SwapCount(int round);
    /// The first slot that holds the girl, or slot 0.
    static int GirlSlot(const std::vector<int>& slots);
    /// The first slot that holds `card`, or slot 0.
    static int SlotOf(const std::vector<int>& slots, int card);
    /// A slot, drawn evenly, whose card differs from the one in `slot`; -1 when there is none.
    static int OtherSlot(const std::vector<int>& slots, int slot);
    /// Draws the next swap: the two slots whose cards change places.
    static std::pair<int, int> DrawSwap(const std::vector<int>& slots);
};

}  // namespace Hollowmere
