// The porch: the clock's hands tapped where a player taps them, along each hand, to the time its stage asks; the
// fanlight's disc dragged round until the lamp that waits lights, and let go there, for each of its angles drawn at
// this opening; and the meter box's strips set to the watch's time and its gears jumped as the search finds them.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "game/chapters/ch6/fanlight.h"
#include "game/chapters/ch6/meter_box.h"
#include "game/chapters/ch6/porch_clock.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace {

/// A point at `along` from a node's pivot in the direction that it turns to, taking 0 as up.
Engine::Vec2 Along(const Engine::Node& node, float along) {
    const float turn = node.Rotation() * std::numbers::pi_v<float> / 180;
    return node.CanvasPosition() + Engine::Vec2{-std::sin(turn), std::cos(turn)} * along;
}

/// The hour hand is short and lies over the long minute hand, which is taken near its tip.
constexpr float kHourReach = 40, kMinuteReach = 88;
/// Digits on a strip of the meter box, and more taps than any hand needs to come round.
constexpr int kDigits = 10, kMostTaps = 24;

}  // namespace

namespace Playthrough {

// One stage a solve, as the chart has it: a tap lets the game settle, which may take in the pendulum's swing and the
// next stage, whose hands are left for its own step.
CLOSE_UP_SOLVER(C6PorchClock, M6DFClockLock) {
    const std::string clock = lock.GetNode()->Name();
    bot.WaitUntil([&lock] { return !lock.IsSwinging(); }, 10s, "the pendulum to stop");
    const int stage = lock.Stage();
    const std::vector<int> target = lock.Target();
    for (int hand = 0; hand < static_cast<int>(target.size()); ++hand) {
        const Engine::Node& node = *bot.Find(fmt::format("{}/Hand{}", clock, hand));
        for (int tap = 0;
             tap < kMostTaps && lock.Stage() == stage && !lock.IsSwinging() && lock.Hands()[hand] != target[hand];
             ++tap) {
            bot.Touch(Along(node, hand == 0 ? kHourReach : kMinuteReach));
            bot.Wait(0.15s);
        }
    }
    bot.Wait(0.3s);
    bot.WaitUntil([&lock] { return !lock.IsSwinging(); }, 10s, "the pendulum to stop");
    bot.Wait(2s);
    bot.Settle();
}

// The drag goes round anticlockwise, a little at a time, so that the disc never passes the lamp's angle by more than
// its tolerance between two looks.
CLOSE_UP_SOLVER(C6Fanlight, M6DFDoorHeadLock) {
    const std::string fanlight = lock.GetNode()->Name();
    constexpr float kRadius = 100, kStep = 0.04f;
    constexpr int kFirstSteps = 3, kMostSteps = 400;
    const int lamps = static_cast<int>(lock.Targets().size());
    for (int drag = 0; drag < 2 * lamps && lock.LightsFixed() < lamps && lock.IsPlayable(); ++drag) {
        const Engine::Vec2 centre = bot.Find(fanlight + "/Mount")->CanvasPosition();
        float angle = 0;
        bot.Press(centre + Engine::Vec2{0, kRadius});
        // A press let go where it was is a tap, which fixes nothing: the disc is always turned a little first.
        for (int step = 0; step < kMostSteps && (step < kFirstSteps || !lock.IsLightRight()); ++step) {
            angle += kStep;
            bot.MoveTo(centre + Engine::Vec2{-std::sin(angle), std::cos(angle)} * kRadius, 2);
            bot.Wait(0.12s);
        }
        bot.Release();
        bot.Wait(0.3s);
    }
    bot.Wait(2s);
    bot.Settle();
}

// The strips take the time on her watch, 11:02, whatever they show now; the gears go as the search over their jumps
// finds, from where they stand.
CLOSE_UP_SOLVER(C6MeterBox, M6DFSwitchBox) {
    const std::string box = lock.GetNode()->Name();
    const std::string time = "1102";
    for (int strip = 0; strip < static_cast<int>(time.size()); ++strip) {
        for (int tap = 0; tap < kDigits && lock.Digits()[strip] != time[strip] - '0'; ++tap) {
            bot.Touch(fmt::format("{}/Window{}", box, strip));
            bot.Wait(0.25s);
        }
    }
    for (const int gear : MovesFor(lock.Puzzle())) {
        bot.Touch(fmt::format("{}/Gear{}", box, gear));
        bot.WaitUntil([&lock] { return !lock.IsMoving(); }, 5s, "the gear to reach its screw");
    }
    bot.Wait(2.5s);
    bot.Settle();
}

}  // namespace Playthrough
