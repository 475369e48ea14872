/*
 * Works out the group sums of a row of lamps, for the board in play and for a solution alike.
 */
#include "game/chapters/ch2/sum_box.h"

#include <numeric>

namespace Hollowmere {
std::vector<int> SumBox::TargetsOf(const std::vector<int>& solution, const std::vector<std::vector<int>>& groups) {
    return SumBox{.lamps = solution, .groups = groups}.Sums();
}

std::vector<int> SumBox::Sums() const {
    std::vector<int> sums;
    for (const std::vector<int>& group : groups) {
        int sum = 0;
        // Colour indices add up, so lamps at 2 and 1 give 3, not 2.
        for (const int lamp : group) sum += lamps[lamp];
        sums.push_back(sum);
    }
    return sums;
}

std::vector<SumBox::Move> SumBox::Moves() const {
    std::vector<Move> all(lamps.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

}  // namespace Hollowmere
