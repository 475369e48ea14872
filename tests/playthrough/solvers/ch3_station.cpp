// The station's evidence box, dragged a block at a time, and the drive, steered a street at a time.

#include <algorithm>

#include "engine/ui/image.h"
#include "game/chapters/ch3/drive.h"
#include "game/chapters/ch3/station_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

LOCK_SOLVER(M3CSKlotskiLock) {
    for (const Rules::SlidingPuzzle::Move& move : MovesFor(lock.Puzzle())) {
        // Rows count downward, and the screen's y is up.
        const Int2 way = Rules::kDirections[move.direction];
        const Vec2 offset = Vec2(static_cast<float>(way.x), static_cast<float>(-way.y)) *
                            (lock.m_GridSize * static_cast<float>(move.cells));
        bot.DragBy(Testing::Target(lock.m_Triggers[move.block]), offset, 12);
        bot.Wait(0.4s);
    }
}

/// From wherever the car stands on the route, the arrow to the route's next cell, until the last.
LOCK_SOLVER(QNWC3Car) {
    const std::vector<int>& route = lock.Route();
    const std::string arrows = lock.GetNode()->Name() + "/Arrows/";
    while (lock.Cell() != route.back()) {
        const int from = lock.Cell();
        const int to = *(std::ranges::find(route, from) + 1);
        bot.Touch(arrows + (to == from - lock.Row   ? "Up"
                            : to == from + lock.Row ? "Down"
                            : to == from - 1        ? "Left"
                                                    : "Right"));
        bot.Wait(0.6s);
    }
}
