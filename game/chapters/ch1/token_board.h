#pragma once

#include <compare>
#include <string>
#include <vector>

#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {

/// Numbered tokens on places that are joined by grooves. A move taps a place.
struct TokenBoard {
    using Move = int;
    static constexpr int kEmpty = -1;

    /// The first empty neighbour of a place, or -1.
    int FreeNeighbour(int place) const {
        return Rules::FirstEmptyOf(tokens, neighbours[place], kEmpty, [](char digit) { return digit - '0'; })
            .value_or(-1);
    }

    /// Moves the token of a place to `FreeNeighbour`, which it returns. -1 when nothing moves.
    int Slide(int place) {
        const int to = tokens[place] == kEmpty ? -1 : FreeNeighbour(place);
        if (to >= 0) std::swap(tokens[place], tokens[to]);
        return to;
    }

    /// The places whose token can slide.
    std::vector<Move> Moves() const {
        std::vector<Move> moves;
        for (int place = 0; place < static_cast<int>(tokens.size()); ++place) {
            if (tokens[place] != kEmpty && FreeNeighbour(place) >= 0) moves.push_back(place);
        }
        return moves;
    }
    void Play(Move place) { Slide(place); }
    bool IsSolved() const { return tokens == goal; }
    auto operator<=>(const TokenBoard&) const = default;

    std::vector<int> tokens;              ///< by place
    std::vector<std::string> neighbours;  ///< of each place: one digit each, in order of preference
    std::vector<int> goal;                ///< the tokens of the solved box
};

}  // namespace Hollowmere
