#include "engine/base/lists.h"
#include "game/chapters/ch1/balance_lock.h"
#include "game/chapters/ch1/door_lock.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

// The table has no part in the lock but its button, which is the close-up's "Table".
LOCK_SOLVER(M1MRBalancePop) {
    const int things = Engine::Count(lock.Things());
    for (const int move : MovesFor(lock.Board())) {
        if (move < things) {
            bot.Touch(lock.Things()[move]->m_ItemImage);
        } else if (move == things + BalanceBoard::kTable) {
            bot.Do("tap " + lock.GetNode()->Name() + "/Table");
        } else {
            bot.Touch(lock.Pan(static_cast<M1MRBalancePop::Location>(move - things)));
        }
    }
}

LOCK_SOLVER(M1LDoorLock) {
    const LeverBoard board = lock.Board();
    for (const int move : MovesFor(board)) {
        move + 1 < Engine::Count(board.states) ? bot.Touch(lock.m_Triggers[move]) : bot.Touch(lock.Pointer());
    }
}

// The bookcase stays where it was left, so an arrow is tapped only when it is there.
SOLVER(BookcaseTop) {
    if (bot.IsShown("BookcasePop/Up")) bot.Do("tap BookcasePop/Up");
    bot.Do("wait 1");
}

SOLVER(BookcaseFoot) {
    if (bot.IsShown("BookcasePop/Down")) bot.Do("tap BookcasePop/Down");
    bot.Do("wait 1");
}

// Goes by where the needle comes to rest, as a player does.
SOLVER(CompassMaze) {
    for (int turn = 0; turn < 3 && bot.CurrentPanel() != "RedDoor"; ++turn) {
        bot.Do("select QNW_1SYSB_Compass");
        bot.Do("wait 2");
        const bool pointsLeft = bot.Find("QNW_1SYSB_Compass(Clone)/Needle")->Rotation() > 0;
        bot.Do("close");
        bot.Do("tap " + bot.CurrentPanel() + (pointsLeft ? "/Way0" : "/Way1"));
    }
}

}  // namespace Playthrough
