#include "game/chapters/ch2/cable_maze.h"
#include "game/framework/locks/order_locks.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

// Each move drags the end ball it pulls one cell on, and lets the step finish.
LOCK_SOLVER(APA2C2BallLock) {
    for (const ChainMaze::Move& move : MovesFor(lock.Puzzle())) {
        const auto pull = lock.Pull(move);
        if (!pull) throw Testing::Failure("the cables' search made a move that the lock refuses");
        bot.DragBy(pull->first, pull->second);
        bot.Wait(0.3s);
    }
    bot.Settle();
}

// The order is hidden, so it is found as a player finds it: a lamp that stays lit is the next one, and a lamp that puts
// them all out is not. Tapping a lamp that is lit already puts out whatever an earlier hand left lit.
LOCK_SOLVER(LockRandomSpriteBase) {
    const auto isLit = [&lock](int lamp) { return lock.m_ChooseImage[lamp]->GetSprite() == lock.m_Sprites.back(); };
    for (int lamp = 0; lamp < lock.m_MaxCount; ++lamp) {
        if (!isLit(lamp)) continue;
        bot.Touch(lock.m_Triggers[lamp]);
        bot.Wait(1.2s);
        break;
    }
    std::vector<int> order;
    while (!lock.Value() && static_cast<int>(order.size()) < lock.m_MaxCount) {
        for (int lamp = 0; lamp < lock.m_MaxCount && !lock.Value(); ++lamp) {
            if (std::ranges::find(order, lamp) != order.end()) continue;
            if (!order.empty() && !isLit(order.back())) TapTriggers(bot, lock, order);
            bot.Touch(lock.m_Triggers[lamp]);
            bot.Wait(1.2s);
            if (isLit(lamp)) {
                order.push_back(lamp);
                break;
            }
        }
    }
    bot.Settle();
}

}  // namespace Playthrough
