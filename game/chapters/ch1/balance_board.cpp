/*
 * Plays the weighing puzzle on plain numbers: a move below the count of things taps a thing, and a
 * higher one taps a place. The second tap of a pair spends the choice whatever its outcome, even
 * when the move is refused.
 */
#include "game/chapters/ch1/balance_board.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Hollowmere {

BalanceBoard::Outcome BalanceBoard::Play(Move move) {
    const int things = static_cast<int>(weights.size());
    if (move < things) {
        if (chosen < 0) {
            chosen = move;
            return Outcome::Chose;
        }
        const int from = std::exchange(chosen, -1);
        if (places[from] == places[move]) return Outcome::Unchose;
        // A swap leaves the count on each place as it was, so kPanCapacity needs no test here.
        std::swap(places[from], places[move]);
        return Outcome::Moved;
    }
    const int place = move - things;
    if (chosen < 0) return Outcome::Refused;
    const int thing = std::exchange(chosen, -1);
    if (places[thing] == place) return place == kTable ? Outcome::Unchose : Outcome::Refused;
    if (place != kTable && CountOn(place) >= kPanCapacity) return Outcome::Refused;
    places[thing] = place;
    return Outcome::Moved;
}

std::vector<BalanceBoard::Move> BalanceBoard::Moves() const {
    // Three things give 3 + 2 + 1 = 6 moves: 0 to 2 tap the things, then 3, 4 and 5 the table, the
    // left pan and the right pan.
    std::vector<Move> moves(weights.size() + kRight + 1);
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

int BalanceBoard::Weight(int place) const {
    int weight = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) weight += places[i] == place ? weights[i] : 0;
    return weight;
}

int BalanceBoard::CountOn(int place) const {
    return static_cast<int>(std::ranges::count(places, place));
}

}  // namespace Hollowmere
