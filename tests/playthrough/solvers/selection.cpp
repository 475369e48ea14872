#include "game/framework/locks/selection_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;

namespace {

/// A place that is chosen already is first put back, by exchanging it with itself.
void Exchange(Bot& bot, const ExchangeLock& lock, const Rules::Swaps& board) {
    if (lock.m_NowSelect >= 0) bot.Touch(lock.m_Triggers[lock.m_NowSelect]);
    for (const Rules::Swaps::Move& move : MovesFor(board)) TapTriggers(bot, lock, {move.first, move.second});
}

}  // namespace

LOCK_SOLVER(LockSwapBase) {
    Exchange(bot, lock, lock.Board());
}

LOCK_SOLVER(LockExchangeBrick) {
    Exchange(bot, lock, lock.Board());
}

LOCK_SOLVER(ChooseExchangeLock) {
    Exchange(bot, lock, lock.Board());
}
