#include <cmath>

#include "game/chapters/ch3/fishing_hook.h"
#include "game/chapters/ch3/sea_door_lock.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

namespace {

/// Within this of the ingot's middle, in the play area's units, the hook meets it.
constexpr float kReach = 30;
/// The ingot's lane.
constexpr float kLaneY = -264;

/// Whether a throw now, the way the hook points, would come down on the ingot where it will then be.
bool WillMeet(const HookSwing& swing, Engine::Vec2 ingot, float ingotSpeed) {
    const Engine::Vec2 down = Engine::Rotated({0, -1}, swing.rotation);
    if (down.y > -0.2f) return false;
    const float along = (swing.hook.y - kLaneY) / -down.y;
    const float atX = swing.hook.x + down.x * along;
    if (std::abs(atX) > swing.halfArea.x) return false;
    const float seconds = along / swing.moveSpeed;
    return std::abs(ingot.x + ingotSpeed * seconds - atX) < kReach;
}

}  // namespace

// Throws as a player does who watches the ingot roll: when the hook points where it will be. Weed may get in the way;
// a game that is over is started again, for nothing.
LOCK_SOLVER(APGoFishingLock) {
    constexpr int kMostThrows = 16;
    const std::string name = lock.GetNode()->Name();
    const Engine::Node* ingot = bot.Find(name + "/Ingot");
    const FishhookPlayer& hook = *lock.Hook();
    for (int throws = 0; throws < kMostThrows && lock.IsPlayable(); ++throws) {
        bot.WaitUntil([&hook] { return !hook.IsOut(); }, 20s, "the hook to come home");
        if (bot.IsShown(name + "/GameOver")) {
            bot.Touch(name + "/GameOver/Restart");
            bot.WaitUntil([&] { return !bot.IsShown(name + "/GameOver"); }, 5s, "the game to start again");
            bot.Wait(1.2s);
        }
        // The ingot is seen to move a few times a second, not in every frame: its pace is taken between two moves.
        float lastX = ingot->AnchoredPosition().x, speed = 0;
        int framesSinceMove = 0;
        bot.WaitUntil(
            [&] {
                const float x = ingot->AnchoredPosition().x;
                ++framesSinceMove;
                if (x != lastX) {
                    speed = (x - lastX) * 60 / static_cast<float>(framesSinceMove);
                    lastX = x;
                    framesSinceMove = 0;
                }
                return ingot->IsActiveInTree() && std::abs(speed) > 1 &&
                       WillMeet(hook.Swing(), ingot->AnchoredPosition(), speed);
            },
            60s, "the hook to point where the ingot goes");
        bot.Tap(lock.m_Triggers[0]);
        bot.WaitUntil([&hook] { return !hook.IsOut(); }, 20s, "the hook to come home");
        bot.Wait(1.2s);
    }
    bot.Settle();
}

// Taps the tokens and turns the wheel by the rules' own way. Tokens left in the holders are put back by the reset.
LOCK_SOLVER(M3SeaboardDoorLock) {
    const std::string name = lock.GetNode()->Name();
    for (int token = 0; token < SeaDoorBoard::kTokens; ++token) {
        if (lock.Board().place[token] < SeaDoorBoard::kStacks) continue;
        bot.Do("reset");
        bot.Wait(0.7s);
        break;
    }
    for (const SeaDoorBoard::Move move : MovesFor(lock.Board())) {
        if (move == SeaDoorBoard::kTurnLeft || move == SeaDoorBoard::kTurnRight) {
            bot.Touch(name + (move == SeaDoorBoard::kTurnLeft ? "/TurnLeft" : "/TurnRight"));
            bot.Wait(0.35s);
        } else {
            bot.Touch(lock.m_Triggers[move]);
            bot.Wait(0.55s);
        }
    }
}

}  // namespace Playthrough
