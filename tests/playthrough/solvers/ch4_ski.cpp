// The ski run down to the wood, skied from what comes down the lanes.

#include "game/chapters/ch4/ski_run.h"
#include "tests/game/chapters/ch4_ski_hands.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;

// To the end of the bar, with the glove on the way. A spill is started again, for nothing.
LOCK_SOLVER(C4SF3SkiingLock) {
    Testing::SkiRider(bot, lock, [&bot](const Testing::Target& target) { bot.Tap(target); }).Ride();
    bot.Settle();
}
