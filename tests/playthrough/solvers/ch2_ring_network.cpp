/*
 * Solves two locks alike: each board is searched for its moves, and TapTriggers taps them in.
 */
#include "game/chapters/ch2/lights_board_lock.h"
#include "game/chapters/ch2/sum_box_lock.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

LOCK_SOLVER(M2TetrisLightOnLock) {
    TapTriggers(bot, lock, MovesFor(lock.Board()));
}

LOCK_SOLVER(M2RNBoxLock) {
    TapTriggers(bot, lock, MovesFor(lock.Board()));
}

}  // namespace Playthrough
