// The corner: the waste box's tokens, slid a path at a time; the road block's cars, dragged; and the barbecue, whose
// pointer is stopped on the stage's mark.

#include <cmath>

#include "game/chapters/ch3/barbecue_lock.h"
#include "game/chapters/ch3/waste_box.h"
#include "game/framework/locks/sliding_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace {

/// Within this many degrees of the mark a stop gives all ten of a stage's heat.
constexpr float kNearMark = 2;
constexpr float kFrame = 1.f / 60;

}  // namespace

LOCK_SOLVER(M3SWasteBoxLock) {
    // A token chosen while wandering is let go first: a tap on its own slot only cancels.
    if (lock.Chosen() >= 0) bot.Touch(lock.m_Triggers[lock.Chosen()]);
    for (const WasteBoxBoard::Move& move : MovesFor(lock.Board())) {
        const bool goesAtOnce = lock.Board().FreeNeighbours(move.from).size() == 1;
        bot.Touch(lock.m_Triggers[move.from]);
        if (!goesAtOnce) bot.Touch(lock.m_Triggers[move.to]);
        bot.Wait(0.3s);
    }
}

LOCK_SOLVER(LockKlotskiBase) {
    SlideBlocks(bot, lock);
}

SOLVER(Barbecue) {
    const auto& lock = *bot.Get<M3SBBQLock>("Barbecue");
    while (!bot.IsDone(lock.m_OpreationName)) {
        if (!lock.IsLaid()) {
            bot.Touch("Barbecue/TrayPicture");
        } else if (bot.IsShown("Barbecue/Start")) {
            bot.Touch("Barbecue/Start");
        } else if (lock.IsSwinging()) {
            const auto mark = static_cast<float>(lock.m_CircleAngle[lock.Stage()]);
            bot.WaitUntil([&] { return std::abs(lock.Angle() - mark) < kNearMark; }, 20s, "the pointer at the mark");
            bot.Touch("Barbecue/Roast/Stop");
        } else {
            bot.Wait(std::chrono::duration<float>(kFrame * 6));
        }
    }
}
