/*
 * Works a lever if its switch event is done, and solves two locks by moves searched from their
 * boards.
 */
#include "engine/ui/image.h"
#include "game/chapters/ch1/tooth_lock.h"
#include "game/chapters/ch1/work_box_lock.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

SOLVER(LightsOut) {
    if (bot.IsDone("TouchC1TBElectricBoxSwitchOn")) bot.Touch("LeverUp");
}

LOCK_SOLVER(M1CToothPop) {
    for (const ToothBoard::Move& teeth : MovesFor(lock.Board())) {
        for (const int tooth : teeth) bot.Touch(lock.m_Triggers[tooth]);
    }
}

LOCK_SOLVER(M1CCWorkBoxLock) {
    for (const GrooveBoard::Move& move : MovesFor(lock.Board())) {
        // The target is worked out before each drag, from the board as it then stands.
        const int cell = lock.Board().Target(move.stud, move.way);
        bot.Drag(lock.m_Triggers[move.stud], lock.m_PointTrans[cell]);
        bot.Wait(0.6s);
    }
}
