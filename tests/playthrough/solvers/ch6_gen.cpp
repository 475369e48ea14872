// The generator room: the flywheel's cogs slid along the wheel as it stands, the plugs seated where the stag's head
// pictures them, the lamp panel lit in the pairs chalked on the door, the regulator turned from where its pointers
// stand to the drip tray's chalk, and the governor's boards each played from where its pieces stand.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/chapters/ch6/dynamo_wiring.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/light_pairs.h"
#include "game/chapters/ch6/random_dial.h"
#include "game/chapters/ch6/rolling_ball.h"
#include "game/chapters/ch6/sliding_mechanism.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {

// The search's slides on the wheel's rails, from the cogs as they stand.
CLOSE_UP_SOLVER(C6Flywheel, C6GMechanical2Lock) {
    bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "a cog at rest");
    for (const int stop : MovesFor(lock.Board())) {
        bot.Touch(lock.m_Triggers[stop]);
        bot.Wait(0.4s);
    }
}

// Each plug onto the socket that the stag's head pictures for it: the board's draw for this opening of the house.
CLOSE_UP_SOLVER(C6PlugBoard, C6GDynamoLineLock) {
    const std::string board = lock.GetNode()->Name();
    for (int plug = 0; plug < Engine::Count(lock.Key()); ++plug) {
        bot.Drag(fmt::format("{}/Plug{}", board, plug), fmt::format("{}/Socket{}", board, lock.Key()[plug]), 12);
        bot.Wait(0.3s);
    }
}

// The pairs that the chalk joins, a top lamp and then its bottom one; a lamp left waiting for its partner is paired
// first, and pairs already lit are left.
CLOSE_UP_SOLVER(C6LampPanel, C6GRngineLightLock) {
    const int pairs = Engine::Count(lock.m_MyKey);
    const auto tap = [&](int lamp) {
        bot.Touch(lock.m_Triggers[lamp]);
        bot.Wait(0.7s);
    };
    if (const int chosen = lock.ChooseIndex(); chosen >= pairs) {
        tap(static_cast<int>(std::ranges::find(Ch6Layouts::kLampPartners, chosen - pairs) -
                             Ch6Layouts::kLampPartners.begin()));
    } else if (chosen >= 0) {
        tap(pairs + Ch6Layouts::kLampPartners[chosen]);
    }
    for (int top = 0; top < pairs && !lock.m_LockOpend; ++top) {
        if (lock.m_MyKey[top] != 0) continue;
        tap(top);
        tap(pairs + Ch6Layouts::kLampPartners[top]);
    }
}

// Each pointer turned on from where it stands to where the chalk under the drip tray draws it.
CLOSE_UP_SOLVER(C6Regulator, C6GMechanicalLock) {
    for (int dial = 0; dial < Engine::Count(lock.m_MyKey); ++dial) {
        const int turns = (Ch6Layouts::kRegulatorKey[dial] - lock.m_MyKey[dial] + lock.m_MaxKey) % lock.m_MaxKey;
        for (int turn = 0; turn < turns; ++turn) {
            bot.Touch(lock.m_Triggers[dial]);
            bot.Wait(0.25s);
        }
    }
}

// Board by board, the turns and slides that the search finds from the pieces as they stand, then the launch; a
// stopped marble is put back first.
CLOSE_UP_SOLVER(C6Governor, C6GBallLock) {
    while (!bot.IsDone(lock.m_OpreationName) && lock.Level() < C6GBallLock::kLevels) {
        const int level = lock.Level();
        // A run that wandering started may still be rolling, or a board still clearing.
        bot.WaitUntil([&lock] { return !lock.IsMoving() || lock.Board().stopped; }, 20s, "the board at rest");
        if (lock.Board().stopped) {
            bot.Do("reset");
            bot.Wait(0.5s);
        }
        for (const int cell : MovesFor(lock.Board())) {
            bot.Touch(lock.m_Triggers[cell]);
            bot.WaitUntil([&] { return !lock.IsMoving() || bot.IsDone(lock.m_OpreationName); }, 20s,
                          "the board at rest");
        }
        bot.WaitUntil([&] { return lock.Level() > level || bot.IsDone(lock.m_OpreationName); }, 10s, "the next board");
        bot.Wait(1.2s);
    }
}

}  // namespace Playthrough
