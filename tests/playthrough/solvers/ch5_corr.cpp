// The corridor's fuse box: the circuit played by the search's moves from the board as it stands, each piece slid by a
// short swipe and each corner turned by its round button.

#include <fmt/core.h>

#include "game/chapters/ch5/circuit.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

LOCK_SOLVER(M5C3KlotskiLock) {
    // Canvas y is up and the board's rows count down.
    const Engine::Vec2 swipes[] = {{0, 30}, {0, -30}, {-30, 0}, {30, 0}};
    for (const CircuitBoard::Move& move : MovesFor(lock.Board())) {
        const Engine::Node* piece = lock.GetNode()->Find(fmt::format("Piece{}", move.piece));
        if (move.way == CircuitBoard::kTurn) {
            bot.Touch(piece->Find("Turn"));
        } else {
            bot.DragBy(Target(piece), swipes[move.way], 4);
        }
        bot.WaitUntil([&lock] { return !lock.IsBusy(); }, 5s, "the piece to come to rest");
        bot.Wait(0.1s);
    }
}

}  // namespace Playthrough
