/*
 * Keeps one program-wide table from a lock class's name to its solvers, filled through
 * REGISTER_BOARD and searched by name.
 */
#include "game/framework/locks/board_search.h"

namespace Hollowmere {
namespace {

struct Entry {
    BoardProver prove;
    BoardTaps taps;
};

std::map<std::string, Entry, std::less<>>& Provers() {
    // Built on first use, so static initialisers elsewhere may register in any order.
    static std::map<std::string, Entry, std::less<>> provers;
    return provers;
}

}  // namespace

bool RegisterBoard(std::string_view lockClass, BoardProver prove, BoardTaps taps) {
    // A name already taken keeps its first entry, and the answer is false.
    return Provers().emplace(lockClass, Entry{prove, taps}).second;
}

BoardProver FindBoard(std::string_view lockClass) {
    const auto found = Provers().find(lockClass);
    return found == Provers().end() ? nullptr : found->second.prove;
}

BoardTaps FindBoardTaps(std::string_view lockClass) {
    const auto found = Provers().find(lockClass);
    return found == Provers().end() ? nullptr : found->second.taps;
}

}  // namespace Hollowmere
