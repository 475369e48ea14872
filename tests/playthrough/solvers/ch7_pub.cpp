// The pub's heads, each pushed the way its animal stands on the square's ball board, read from where the board's
// frame shows it; the fruit machine, pushed as its glass's lit arrows show; the cellar's barrels, played by the search
// from where they stand; the fish tank, played with the joystick held down; and the fair's pictures, swapped into the
// order of the clocks drawn in their corners.

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/ball_board.h"
#include "game/chapters/ch7/box_pushing.h"
#include "game/chapters/ch7/fish_tank.h"
#include "game/chapters/ch7/fruit_machine.h"
#include "game/chapters/ch7/wall_head.h"
#include "game/data/game_data_manager.h"
#include "game/framework/locks/selection_locks.h"
#include "tests/playthrough/bot.h"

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

// The tank is played with the joystick held down. Each beat the goldfish tries the ways it could swim for the next
// second against where every fish that is not smaller, and the rubbish, will then be, takes the way that keeps
// clearest of them, and among the clear ways the one that brings it nearest a fish smaller than itself, or the pike
// once it is at the top level. A run that ends on a bigger fish is started again, for nothing, or after a few runs
// skipped, when the coins are there.
LOCK_SOLVER(M7FishEatFishLock) {
    using Engine::Vec2;
    constexpr float kKnob = 45;                    // how far the finger holds the stick from where it pressed
    const Vec2 kLow{-543, -295}, kHigh{543, 220};  // where the tank keeps the goldfish
    constexpr float kSafe = 120;                   // clearance beyond which a way counts as clear
    constexpr int kWays = 24;
    constexpr int kRunsBeforeSkip = 6;
    constexpr int kSkipGold = 4;
    constexpr float kLocalPerWorld = 100 / 0.66f;  // the play is shown at two thirds
    const Node* goldfish = lock.m_Fish->GetNode();
    struct Mover {
        Vec2 at, velocity, half;
    };
    constexpr float kDrag = 3;
    constexpr float kBeatSeconds = 3.f / 60;  // a beat is three frames
    Vec2 knob{0}, lastMe = goldfish->AnchoredPosition();
    bool isHeld = false;
    const auto let = [&] {
        if (isHeld) bot.Release();
        isHeld = false;
        knob = Vec2(0);
    };
    int runs = 0;
    for (int beat = 0; beat < 60000 && !lock.m_LockOpend; ++beat) {
        if (lock.IsGameOver()) {
            let();
            bot.Wait(1.5s);
            if (lock.m_LockOpend) break;
            // After a few runs, a player who has the coins pays for the skip.
            const bool isPaying = ++runs >= kRunsBeforeSkip && GameDataManager::Gold() >= kSkipGold;
            // Tapped without waiting for the tank to settle, which it does only once the goldfish is eaten again.
            bot.TapWhenReady(isPaying ? "C7FishTank/C7FishGameOver/Skip" : "C7FishTank/C7FishGameOver/Restart");
            bot.Wait(2s);
            lastMe = goldfish->AnchoredPosition();
            continue;
        }
        const Vec2 me = goldfish->AnchoredPosition();
        const int level = lock.m_Fish->m_Level;
        const float radius = 12.f * static_cast<float>(level);
        const float top = lock.m_Fish->moveForce * PlayerController::kForceUnit / kDrag * kLocalPerWorld;
        std::vector<Mover> threats, prey;
        const auto add = [&](const Fish& fish, bool isPrey, Vec2 half) {
            const Vec2 velocity{fish.Heading() * fish.moveSpeed * kLocalPerWorld, 0};
            (isPrey ? prey : threats).push_back({fish.GetNode()->AnchoredPosition(), velocity, half});
        };
        for (const Ref<Fish>& held : lock.FishList()) {
            const Fish* fish = held.Get();
            if (!fish || fish->m_IsDie || !fish->GetNode()->IsActive()) continue;
            const float length = 40.f * (static_cast<float>(fish->m_Level) + 0.6f);
            add(*fish, fish->m_Level < level, Vec2(length / 2, length / 4));
        }
        if (const Fish* pike = lock.m_MaxFish; pike && pike->GetNode()->IsActive() && !pike->m_IsDie)
            add(*pike, level >= PlayerController::kTopLevel, Vec2(210, 60));
        for (const Ref<RubbishMove>& held : lock.RubbishList()) {
            const RubbishMove* rubbish = held.Get();
            if (rubbish && !rubbish->m_IsDie && rubbish->GetNode()->IsActive())
                threats.push_back({rubbish->GetNode()->AnchoredPosition(), {0, -rubbish->moveSpeed * 100}, {30, 40}});
        }
        // Its speed now fades with the water's drag while the new push builds up.
        const Vec2 speed = (me - lastMe) / kBeatSeconds;
        lastMe = me;
        const auto place = [&](Vec2 way, float seconds) {
            const float faded = (1 - std::exp(-kDrag * seconds)) / kDrag;
            const Vec2 to = me + speed * faded + way * (top * (seconds - faded));
            return Vec2(std::clamp(to.x, kLow.x, kHigh.x), std::clamp(to.y, kLow.y, kHigh.y));
        };
        Vec2 best{0};
        float bestScore = -1e9f;
        for (int option = 0; option <= kWays; ++option) {
            const float angle = 6.2831853f * static_cast<float>(option) / kWays;
            const Vec2 way = option == kWays ? Vec2(0) : Vec2(std::cos(angle), std::sin(angle));
            float clearest = 1e9f;
            for (float t = 0; t <= 1.51f; t += 0.1f) {
                const Vec2 mine = place(way, t);
                for (const Mover& threat : threats) {
                    const Vec2 d = threat.at + threat.velocity * t - mine;
                    const float clear = std::max(std::abs(d.x) - threat.half.x, std::abs(d.y) - threat.half.y) - radius;
                    clearest = std::min(clearest, clear + t * 5);  // what is further off can still be dodged
                }
            }
            float score = std::min(clearest, kSafe) * 100;
            float nearest = 1e9f;
            for (const Mover& fish : prey)
                nearest = std::min(nearest, Length(fish.at + fish.velocity * 0.6f - place(way, 0.6f)));
            const Vec2 then = place(way, 0.6f);
            score -= nearest < 1e8f ? nearest : Length(then) * 0.3f;  // else wait near the middle
            // New fish come in at the sides, with little warning there, and at an edge there is no way out.
            score -= std::max(std::abs(then.x) - 250, 0.f) * 2 + std::max(std::abs(then.y + 37) - 150, 0.f) * 2;
            if (score > bestScore) bestScore = score, best = way;
        }
        const Vec2 target = best * kKnob;
        if (!isHeld) {
            bot.Press(Testing::Target("C7FishTank/Pad"));
            isHeld = true;
        }
        bot.MoveBy(target - knob, 1);
        knob = target;
        bot.Step(2);
    }
    let();
    bot.Wait(3s);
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
