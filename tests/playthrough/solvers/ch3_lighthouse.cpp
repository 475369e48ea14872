// The lighthouse's ground floor and watch room: the stair gate's gears, stage by stage; the red door's cards, flipped
// and changed over; and the phone's pattern, drawn in one stroke.

#include <fmt/core.h>

#include "game/chapters/ch3/card_door.h"
#include "game/chapters/ch3/lighthouse_gears.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;
using namespace std::chrono_literals;

namespace {

/// Waits out a chain of gears or a card's turn, however long the lock says it takes.
template <class Busy>
void WaitWhile(Bot& bot, const Busy& isBusy) {
    for (int frame = 0; isBusy() && frame < 600; ++frame) bot.Wait(0.05s);
    if (isBusy()) throw Failure("the lock is still moving");
}

}  // namespace

// Gears are named by stage and place ("Gear1_4"); each stage is searched as it stands.
LOCK_SOLVER(M3LighthouseGearLock) {
    const std::string name = lock.GetNode()->Name();
    for (int pass = 0; pass < lock.Stages() && lock.Stage() < lock.Stages() && lock.IsPlayable(); ++pass) {
        const int stage = lock.Stage();
        for (const int gear : MovesFor(lock.Board())) {
            bot.Touch(fmt::format("{}/Gear{}_{}", name, stage, gear));
            WaitWhile(bot, [&] { return lock.IsTurning(); });
        }
        bot.Wait(1.2s);  // the solved stage's plates slide away
    }
}

// A flip is a tap on the card's face; a change-over, the button between two slots.
LOCK_SOLVER(M3Lighthouse2RedDoorLock) {
    const std::string name = lock.GetNode()->Name();
    for (const CardRow::Move& move : MovesFor(lock.Board())) {
        bot.Touch(move.isSwap ? fmt::format("{}/Swap{}", name, move.index)
                              : fmt::format("{}/Card{}/Face", name, move.index));
        WaitWhile(bot, [&] { return lock.IsMoving(); });
    }
}

// The pattern scratched into the chart table, from its ringed dot: one stroke through the phone's dots.
SOLVER(PhonePattern) {
    // The lights take no touches of their own: the stroke runs over their middles.
    const auto dot = [&bot](int number) {
        return Testing::Target(bot.Find(fmt::format("Phone/Lit{}", number - 1))->CanvasBounds().Center());
    };
    const std::vector<int> stroke = {1, 2, 3, 5, 7, 8, 9, 5, 1, 4, 8};
    bot.Press(dot(stroke.front()));
    for (std::size_t i = 1; i < stroke.size(); ++i) bot.MoveTo(dot(stroke[i]), 6);
    bot.Release();
    bot.Settle();
}

}  // namespace Playthrough
