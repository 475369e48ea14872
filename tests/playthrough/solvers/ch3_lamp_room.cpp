#include "game/chapters/ch3/insect_box.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

// A tap on a ring's knob turns it one place; the next tap waits for the gems to settle.
LOCK_SOLVER(C3L3BoxRotateLock) {
    for (const int circle : MovesFor(lock.Board())) {
        bot.Touch(lock.m_Triggers[circle]);
        bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the ring to stop");
    }
}

// The first word with Bram is kept, and a second hotspot takes its place for a talk begun again after a quit.
SOLVER(BramUnderTheLamp) {
    bot.Touch(bot.IsShown("C3Lighthouse3/Bram") ? "C3Lighthouse3/Bram" : "C3Lighthouse3/BramAgain");
}

}  // namespace Playthrough
