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
    SlideBlocks(bot, lock);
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
