#pragma once

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace Playthrough {

/// A row of signs confirmed on the office bomb, and how many of them the bomb counted in the right place.
struct BombTry {
    std::vector<int> row;
    int right = 0;
};

inline int RightPlaces(const std::vector<int>& row, const std::vector<int>& code) {
    int right = 0;
    for (std::size_t slot = 0; slot < row.size() && slot < code.size(); ++slot) right += row[slot] == code[slot];
    return right;
}

/// Every code of distinct signs that agrees with the tries made.
inline std::vector<std::vector<int>> BombCodesLeft(const std::vector<BombTry>& tries, int slots, int symbols) {
    std::vector<std::vector<int>> codes;
    std::vector<int> signs(static_cast<std::size_t>(symbols));
    std::iota(signs.begin(), signs.end(), 0);
    // Each arrangement of the signs gives its first `slots` once, when the rest stand in rising order.
    do {
        if (!std::is_sorted(signs.begin() + slots, signs.end())) continue;
        std::vector<int> code(signs.begin(), signs.begin() + slots);
        if (std::ranges::all_of(tries,
                                [&](const BombTry& tried) { return RightPlaces(tried.row, code) == tried.right; }))
            codes.push_back(std::move(code));
    } while (std::ranges::next_permutation(signs).found);
    return codes;
}

/// The next row to confirm: of every row the slots can show, the one whose count leaves the fewest codes at worst,
/// and among those one that may itself be the code. Empty when no code agrees with the tries.
inline std::vector<int> NextBombTry(const std::vector<BombTry>& tries, int slots, int symbols) {
    const std::vector<std::vector<int>> codes = BombCodesLeft(tries, slots, symbols);
    if (codes.size() <= 1) return codes.empty() ? std::vector<int>{} : codes.front();
    std::vector<int> row(static_cast<std::size_t>(slots), 0), best;
    std::pair<std::size_t, bool> bestScore{codes.size() + 1, true};
    while (true) {
        std::map<int, std::size_t> counts;
        for (const std::vector<int>& code : codes) ++counts[RightPlaces(row, code)];
        std::size_t worst = 0;
        for (const auto& [right, count] : counts) worst = std::max(worst, count);
        const std::pair<std::size_t, bool> score{worst, std::ranges::find(codes, row) == codes.end()};
        if (score < bestScore) bestScore = score, best = row;
        // The next row, counting in base `symbols`.
        int slot = 0;
        while (slot < slots && ++row[static_cast<std::size_t>(slot)] == symbols)
            row[static_cast<std::size_t>(slot++)] = 0;
        if (slot == slots) break;
    }
    return best;
}

}  // namespace Playthrough
