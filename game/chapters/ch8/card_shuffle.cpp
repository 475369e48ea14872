/*
 * Draws the swap count of a round and the slots of each swap from the table it is handed, keeping
 * no state between calls.
 */
#include "game/chapters/ch8/card_shuffle.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "game/data/namespace.h"

namespace Hollowmere {

int CardShuffle::SwapCount(int round) {
    const Round& stage = kRounds[round];
    return Random::Range(stage.fewestSwaps, stage.swapEnd);
}

int CardShuffle::GirlSlot(const std::vector<int>& slots) {
    return SlotOf(slots, kGirl);
}

int CardShuffle::SlotOf(const std::vector<int>& slots, int card) {
    const int slot = IndexOf(slots, card);
    return slot < 0 ? 0 : slot;
}

int CardShuffle::OtherSlot(const std::vector<int>& slots, int slot) {
    std::vector<int> others;
    for (int other = 0; other < Count(slots); ++other) {
        // Cards are compared, not slot numbers: with {1, 2, 2} and slot 1, slot 2 drops out as
        // well and only slot 0 is left, so a swap of two like cards is not drawn.
        if (slots[other] != slots[slot]) others.push_back(other);
    }
    if (others.empty()) return -1;
    Random::Shuffle(others);
    return others.front();
}

std::pair<int, int> CardShuffle::DrawSwap(const std::vector<int>& slots) {
    const bool movesGirl = Random::Range(0, 2) == 0;
    const int girl = GirlSlot(slots);
    const int other = OtherSlot(slots, girl);
    if (movesGirl) return {girl, other};
    return {other, OtherSlot(slots, other)};
}

}  // namespace Hollowmere
