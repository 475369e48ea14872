/*
 * Plans the moves from the lock's own board and taps them out on its triggers.
 */
#include "game/framework/locks/wheel_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;

LOCK_SOLVER(LockTextBase) {
    TapTriggers(bot, lock, MovesFor(lock.Board()));
}

LOCK_SOLVER(LockSpriteBase) {
    TapTriggers(bot, lock, MovesFor(lock.Board()));
}
