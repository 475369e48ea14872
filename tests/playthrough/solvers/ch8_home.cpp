// Chapter 8's door, lights, box and tapes as a player works them from what is on the screen: the hall's two lights
// watched through their six flashes and the same six pressed on the crossing box; the nursery door's sights let go
// as each crosses the painted target; the wrench let go as the bolt head meets the white mark; and the tapes swapped
// until each label stands under its drawing on the index card.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/chapters/ch8/cassette_rack.h"
#include "game/chapters/ch8/home_door.h"
#include "game/chapters/ch8/post_box.h"
#include "game/chapters/ch8/traffic_lights.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// The flashes last seen on the hall's lights, 0 for red and 1 for green.
std::vector<int>& SeenFlashes() {
    static std::vector<int> flashes;
    return flashes;
}

int Shown(const Image* image, const std::vector<SpriteRef>& sprites) {
    return static_cast<int>(std::ranges::find(sprites, image->GetSprite()) - sprites.begin());
}

/// Holds a finger on `target` and lets go on the frame before `isDue` says the thing watched will be where it must,
/// judged from where it is and how far it went in the last frame. False when it never was within `frames`.
bool LetGoWhen(Bot& bot, const Target& target, const std::function<float()>& watch,
               const std::function<bool(float now, float next)>& isDue, int frames) {
    bot.Press(target);
    float last = watch();
    for (int frame = 0; frame < frames; ++frame) {
        bot.Step();
        const float now = watch();
        if (isDue(now, 2 * now - last)) {
            bot.Release();
            return true;
        }
        last = now;
    }
    bot.Release();
    return false;
}

}  // namespace
}  // namespace Playthrough

// Presses the hall's "wait" button and watches the hall's two lights until the room lets go, noting the colour of each
// flash as it comes on. The flashes hold the room still, so a tap of the button as a step of its own would wait them
// out unseen.
SOLVER(C8HallLights) {
    const auto& panel = *bot.Get<C8HHomePanel>("C8HHomePanel");
    if (!panel.IsShowingLight()) {
        const Target wait("C8HHomePanel/Wait");
        bot.Approach(wait);
        bot.Tap(wait);
    }
    std::vector<int> flashes;
    std::array<bool, 2> wasLit{};
    bot.WaitUntil(
        [&] {
            for (int light = 0; light < 2; ++light) {
                const bool isLit = panel.m_TrafficLight[light]->Alpha() > 0.9f;
                if (isLit && !wasLit[light]) flashes.push_back(light);
                wasLit[light] = isLit;
            }
            return !bot.IsInputBlocked();
        },
        15s, "the lights to finish flashing");
    if (Engine::Count(flashes) != C8TrafficLightLock::kDigits)
        throw Failure(fmt::format("saw {} flashes, not {}", flashes.size(), C8TrafficLightLock::kDigits));
    SeenFlashes() = flashes;
}

// The flashes as they were seen, one press each; the lock opens at the last. Presses left over from a stray tap
// only come before them.
LOCK_SOLVER(C8TrafficLightLock) {
    if (SeenFlashes().empty()) throw Failure("the hall's lights have not been watched yet");
    for (const int digit : SeenFlashes()) {
        bot.Touch(lock.m_Triggers[digit]);
        bot.Wait(0.1s);
    }
    bot.Wait(1s);
    // The code is drawn again whenever the chapter opens, so flashes seen before a restart no longer open it.
    if (!lock.m_LockOpend) {
        SeenFlashes().clear();
        throw Failure("the flashes seen are not the code now: watch the lights again");
    }
}

// The sideways sight is let go as it crosses the target painted on the plate, then the up-and-down one; a miss
// starts the sweep again.
LOCK_SOLVER(C8HHomeDoorLock) {
    constexpr float kAim = 12;
    const Target trigger(lock.m_Triggers[0]);
    for (int shot = 0; shot < 12 && !lock.m_LockOpend; ++shot) {
        bot.WaitUntil([&] { return lock.m_AimAtImage[0]->Alpha() > 0.99f && lock.Index() == 0; }, 5s,
                      "the sideways sight");
        for (int sight = 0; sight < 2; ++sight) {
            const Node* node = lock.m_AimAtImage[sight]->GetNode();
            const float target = sight == 0 ? lock.m_AimAtPoint.x : lock.m_AimAtPoint.y;
            const auto place = [node, sight] {
                return sight == 0 ? node->AnchoredPosition().x : node->AnchoredPosition().y;
            };
            LetGoWhen(
                bot, trigger, place, [target](float, float next) { return std::abs(next - target) < kAim; }, 240);
        }
        bot.Wait(0.5s);
    }
    bot.Wait(1.5s);
}

// Let go as the bolt head meets the white mark on its way, a frame ahead; a miss waits for the wrench to come back.
LOCK_SOLVER(C8BBoxLock) {
    const Node* bolt = lock.m_ComponentImage->GetNode();
    const float top = lock.m_Correct, bottom = lock.m_Correct - lock.m_Interval;  // the white mark's edges
    const auto onMark = [top, bottom](float y) { return y >= bottom && y <= top; };
    for (int tap = 0; tap < 12 && !lock.m_LockOpend && !lock.IsTurning(); ++tap) {
        bot.WaitUntil([&] { return lock.IsRunning() && !bot.IsInputBlocked(); }, 5s, "the bolt head to run");
        // Where it is now and where it will be are both on the mark, whichever the tap meets.
        LetGoWhen(
            bot, Target(lock.m_Triggers[0]), [bolt] { return bolt->AnchoredPosition().y; },
            [&](float now, float next) { return onMark(now) && onMark(next); }, 600);
        bot.WaitUntil([&] { return lock.IsTurning() || lock.m_LockOpend || !bot.IsInputBlocked(); }, 5s,
                      "the wrench to come back");
    }
    bot.WaitUntil([&] { return lock.m_LockOpend && !bot.IsInputBlocked(); }, 8s, "the box to open");
}

// Each place in turn is given the tape whose label its drawing on the card shows, by swapping it in from where it
// stands. A tape chosen by a stray tap is tapped again first, which lets it go.
LOCK_SOLVER(M8ICassetteLock) {
    if (lock.ChooseIndex() >= 0) bot.Touch(lock.m_Triggers[lock.ChooseIndex()]);
    const auto tapeOn = [&lock](int place) { return Shown(lock.m_MaskImage[place], lock.m_MaskSprite); };
    const int places = Engine::Count(lock.m_MaskImage);
    for (int place = 0; place < places && !lock.m_LockOpend; ++place) {
        const int wanted = Shown(lock.m_TipsImage[place], lock.m_TipsSprite);
        if (tapeOn(place) == wanted) continue;
        int from = place + 1;
        while (from < places && tapeOn(from) != wanted) ++from;
        if (from == places) throw Failure(fmt::format("no tape has the label drawn at {} on the card", place));
        bot.Touch(lock.m_Triggers[from]);
        bot.Touch(lock.m_Triggers[place]);
        bot.Wait(0.2s);
    }
}
