// The pub's heads, each pushed the way its animal stands on the square's ball board, read from where the board's
// frame shows it; the fruit machine, pushed as its glass's lit arrows show; the cellar's barrels, played by the search
// from where they stand; the fish tank, played with the joystick held down; and the fair's pictures, swapped into the
// order of the clocks drawn in their corners.

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/ball_board.h"
#include "game/chapters/ch7/box_pushing.h"
#include "game/chapters/ch7/fish_tank.h"
#include "game/chapters/ch7/fruit_machine.h"
#include "game/chapters/ch7/wall_head.h"
#include "game/framework/game_base.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/selection_locks.h"
#include "game/windows/bag/bag_item.h"
#include "game/windows/bag/window_bag.h"
#include "tests/playthrough/bot.h"
#include "tests/playthrough/solvers/ch7_fish_tank_play.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

constexpr std::array kHeads{"ToStag", "ToBoar", "ToFox", "ToHare"};

/// A push of the stick or a head that way, long enough for the drag to count.
Engine::Vec2 PushOf(int way, float distance) {
    return M7KTHeadWallPop::GetMovePoint(way, distance);
}

}  // namespace

// Each head goes the way its animal stands on the ball board's frame: up, down, left or right of the board, as the
// board laid the animals' places out.
SOLVER(PubHeads) {
    const auto& board = *bot.Get<M7SMoveBallLock>("C7BallBoard");
    for (int head = 0; head < Engine::Count(kHeads); ++head) {
        const Engine::Vec2 at = board.m_AnimalImage[head]->GetNode()->AnchoredPosition();
        const int way = static_cast<int>(std::ranges::find(board.m_AnimalPoint, at) - board.m_AnimalPoint.begin());
        const std::string closeUp = fmt::format("C7WallHead{}", head);
        bot.Do(fmt::format("tap C7Pub/{}", kHeads[head]));
        bot.Wait(0.5s);
        if (bot.Get<M7KTHeadWallPop>(closeUp)->m_Direction != way) {
            bot.DragBy(Testing::Target(closeUp + "/Wall"), PushOf(way, 120), 8);
            bot.Wait(1s);
        }
        bot.Do("close");
    }
}

// One lit arrow in each column is the way of that push. Pushes left by wandering that do not begin the code are
// finished with any ways and left to blink out first.
LOCK_SOLVER(M7KTPasswordLock) {
    const auto litIn = [&lock](int column) {
        for (int way = 0; way < M7KTPasswordLock::kWays; ++way) {
            if (lock.m_ArrowImage[M7KTPasswordLock::kWays * column + way]->GetNode()->IsActive()) return way;
        }
        throw Failure(fmt::format("no arrow is lit in column {}", column));
    };
    const auto push = [&](int way) {
        bot.DragBy(Testing::Target("C7FruitMachine/Handle"), PushOf(way, 60), 8);
        bot.Wait(0.6s);
    };
    const std::vector<int>& entered = lock.Entered();
    int done = static_cast<int>(std::ranges::count_if(entered, [](int way) { return way >= 0; }));
    bool isStarted = true;
    for (int push = 0; push < done; ++push) isStarted = isStarted && entered[push] == litIn(push);
    if (!isStarted) {
        for (; done < M7KTPasswordLock::kPushes; ++done) push(2);
        bot.Wait(1.5s);
        done = 0;
    }
    for (int column = done; column < M7KTPasswordLock::kPushes && !lock.m_LockOpend; ++column) push(litIn(column));
}

// Every cellar left is played by the search from where the potman and the barrels stand; between cellars the
// curtains close while the next is laid.
LOCK_SOLVER(M7SokobanLock) {
    while (!lock.m_LockOpend) {
        bot.Wait(1.2s);
        for (const BoxPushing::Move step : MovesFor(lock.Board())) {
            bot.Touch(lock.m_Triggers[step]);
            bot.Wait(0.35s);
        }
    }
}

// The tank is played with the joystick held down, from what the water shows (ch7_fish_tank_play.h); a run that ends on
// a bigger fish is started again for nothing, as a player with no coins would.
LOCK_SOLVER(M7FishEatFishLock) {
    constexpr int kRuns = 8;
    const FishTankPlay play = PlayFishTank(bot, lock, "C7FishTank", kRuns);
    if (!play.isWon) {
        throw Failure(
            fmt::format("the fish tank was lost {} times, at levels {}", play.runs, fmt::join(play.diedAt, " ")));
    }
    bot.Wait(3s);
}

// The tank begins to play as the goldfish goes in, and fish come at once, so the hand that puts it in takes the stick
// there and then, as a player would, rather than waiting for the pub to come to rest over a tank in play.
SOLVER(FishTank) {
    const auto& lock = *bot.Get<M7FishEatFishLock>("C7FishTank");
    if (!bot.IsShown("C7FishTank")) {
        bot.Approach("C7Pub/Tank");
        bot.Tap("C7Pub/Tank");
        bot.Wait(1s);
    }
    if (!lock.m_UseFishItem->IsDone()) {
        const Window_Bag* bag = GameBase::Bag();
        if (!bag || !bag->HasItem("QNW_7KT_Fish")) throw Failure("the goldfish is not in the bag");
        if (!bag->IsSelect("QNW_7KT_Fish")) {
            bot.Approach(bag->GetItemByName("QNW_7KT_Fish")->m_Trigger);
            bot.Tap(bag->GetItemByName("QNW_7KT_Fish")->m_Trigger);
            bot.Wait(0.3s);
        }
        bot.Approach("C7FishTank/FishIn");
        bot.Tap("C7FishTank/FishIn");
        bot.Wait(0.5s);
    }
    bot.Do("solve C7FishTank");
}

// The pictures, as their clocks read: 10:40, 10:45, 10:50, 10:52 and 10:55, the times of the fair's programme.
SOLVER(PubPictures) {
    const auto& lock = *bot.Get<ChooseExchangeLock>("C7PubPictures");
    constexpr std::array kClocks{1040, 1045, 1050, 1052, 1055};  // as drawn on picture0 to picture4
    const auto clockOn = [&lock, &kClocks](int place) {
        const auto drawn = std::ranges::find(lock.m_Sprites, lock.m_chooseImage[place]->GetSprite());
        return kClocks[drawn - lock.m_Sprites.begin()];
    };
    if (lock.m_NowSelect >= 0) bot.Touch(lock.m_Triggers[lock.m_NowSelect]);
    const int places = Engine::Count(lock.m_chooseImage);
    for (int place = 0; place < places && !lock.m_LockOpend; ++place) {
        int earliest = place;
        for (int other = place + 1; other < places; ++other) {
            if (clockOn(other) < clockOn(earliest)) earliest = other;
        }
        if (earliest == place) continue;
        bot.Touch(lock.m_Triggers[earliest]);
        bot.Touch(lock.m_Triggers[place]);
        bot.Wait(0.3s);
    }
}

}  // namespace Playthrough
