/*
 * Solves the pipe lock from one search of its board, tapping each tile once per turn needed.
 */
#include "game/chapters/ch0/water_pipe_lock.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;

LOCK_SOLVER(QNWBathroomWaterpipeLock) {
    for (const PipeBoard::Move& move : MovesFor(lock.Board())) {
        for (int turn = 0; turn < move.turns; ++turn) bot.Touch(lock.m_Triggers[move.tile]);
    }
}
