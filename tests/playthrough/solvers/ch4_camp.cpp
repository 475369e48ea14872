// The campsite, the collapse and the house: the marble board, tray by tray as it stands; the store hut's pegs, whose
// order is found peg by peg; the stove's gem board, turned square by square; and Sunniva once the stove burns.

#include <fmt/core.h>

#include "game/chapters/ch4/campsite_ball_game.h"
#include "game/chapters/ch4/campsite_door.h"
#include "game/chapters/ch4/house_rotate.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

// A swipe anywhere on the board rolls the marble a cell; each tray is searched as the bot finds it.
LOCK_SOLVER(C4CampsiteBallGameLock) {
    const Engine::Vec2 ways[] = {{0, 60}, {0, -60}, {-60, 0}, {60, 0}};
    const Engine::Vec2 from = lock.GetNode()->CanvasBounds().Center() + Engine::Vec2(0, -150);
    for (int pass = 0; pass < C4CampsiteBallGameLock::kLevels && lock.IsPlayable(); ++pass) {
        const int level = lock.Level();
        for (const int direction : MovesFor(lock.Board())) {
            bot.DragBy(Target(from), ways[direction], 6);
            bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the marble to stop");
        }
        if (lock.Level() == level && lock.IsPlayable()) throw Failure("the tray was not cleared");
        bot.Wait(0.6s);  // the lamp lights and the next tray comes up
    }
}

// The order is hidden: a peg that stays out is the next one; a wrong one puts them all back, and the pegs already
// found are pulled again before the next is tried.
LOCK_SOLVER(C4CampsiteDoorLock) {
    const std::string name = lock.GetNode()->Name();
    const auto pull = [&](char peg) {
        bot.Touch(fmt::format("{}/Peg{}", name, peg));
        bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the peg to come out");
        bot.Wait(0.2s);
    };
    std::string found = lock.Pulled();
    for (int round = 0; round < 5 && lock.IsPlayable(); ++round) {
        for (char peg = '0'; peg < '5' && lock.IsPlayable(); ++peg) {
            if (found.find(peg) != std::string::npos) continue;
            pull(peg);
            if (!lock.IsPlayable() || lock.Pulled() == found + peg) {
                found += peg;
                break;
            }
            for (const char again : found) pull(again);
        }
    }
}

// A tap on a square turns its four gems; the next tap waits for them to settle.
LOCK_SOLVER(C4HouseRotateLock) {
    for (const int square : MovesFor(lock.Board())) {
        bot.Touch(lock.m_Triggers[square]);
        bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the gems to settle");
    }
}

// The first word with Sunniva is kept, and a second hotspot takes its place for a talk begun again after a quit.
SOLVER(SunnivaByTheFire) {
    bot.Touch(bot.IsShown("C4House/Sunniva") ? "C4House/Sunniva" : "C4House/SunnivaAgain");
}

}  // namespace Playthrough
