#pragma once

// The pub's fish tank played as a player plays it: a finger held on the water steers the goldfish, and the eye reads
// only what the tank shows, where each fish and each piece of rubbish is, how large it is, which way it faces, how
// fast it is seen to go and whether it carries the danger mark. The same play serves the bot and the tank's tests.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "game/chapters/ch7/fish_tank.h"
#include "tests/support/game_harness.h"

namespace Playthrough {

struct FishTankPlay {
    bool isWon = false;
    int runs = 0;              ///< the runs begun, counting the one that won
    float seconds = 0;         ///< of play, over every run
    float lastRunSeconds = 0;  ///< of play in the last run
    int highestLevel = 0;      ///< the goldfish reached in any run
    std::vector<int> diedAt;   ///< the level of each run that ended on a bigger fish
};

namespace FishTankSight {

using Engine::Vec2;

/// Something in the water as the eye takes it in: where it is, half its size, and how fast it goes.
struct Seen {
    Vec2 at, half, velocity;
};

/// Where a moving shape's box comes nearest to a circle of `radius` at `point`; below 0 they touch.
inline float Clearance(const Seen& seen, Vec2 point, float radius) {
    const Vec2 d = seen.at - point;
    const float ax = std::max(std::abs(d.x) - seen.half.x, 0.f), ay = std::max(std::abs(d.y) - seen.half.y, 0.f);
    return std::sqrt(ax * ax + ay * ay) - radius;
}

inline Vec2 HalfOnScreen(const Engine::Node* node) {
    const Vec2 scale = node->Scale();
    return {node->Size().x * std::abs(scale.x) / 2, node->Size().y * std::abs(scale.y) / 2};
}

}  // namespace FishTankSight

/// Plays the tank of the close-up at `closeUp` (its lock `lock`, already open with the goldfish in) until the key is
/// won, starting again for nothing after each death, for at most `maxRuns` runs. It never pays: a new player has no
/// coins for the panel's continue or skip.
inline FishTankPlay PlayFishTank(Testing::GameHarness& hands, const Hollowmere::M7FishEatFishLock& lock,
                                 const std::string& closeUp, int maxRuns) {
    using namespace std::chrono_literals;
    using Engine::Vec2;
    using FishTankSight::Seen;
    using Hollowmere::Fish;
    using Hollowmere::PlayerController;
    using Hollowmere::RubbishMove;

    constexpr int kBeatFrames = 3;  // the finger is moved every third frame
    constexpr float kBeat = static_cast<float>(kBeatFrames) / static_cast<float>(Engine::Time::kFramesPerSecond);
    constexpr float kKnob = 45;    // how far from where it pressed the finger holds the stick
    constexpr float kLook = 1.5f;  // seconds ahead that each way is tried
    constexpr float kSafe = 110;   // clearance beyond which a way counts as clear
    constexpr int kWays = 24;
    constexpr int kSecondWays = 12;
    constexpr float kFirst = 0.4f;      // seconds of the first push, before another may follow
    constexpr float kEdgeShare = 0.3f;  // of the way from the middle to a side, beyond which it is loath to go
    constexpr float kEdgeCost = 6;
    constexpr float kRunSeconds = 20 * 60;
    constexpr float kBody = 0.65f;  // of half the goldfish's length, its round body without the tail
    constexpr float kLocalPerWorld = Engine::kCanvasUnitsPerWorldUnit;  // the tank moves things in its own units
    const float kDrag = PlayerController::kWaterDrag;
    const Engine::Node* goldfish = lock.m_Fish->GetNode();
    // The goldfish stays within the screen's size less its margins, as the player soon finds.
    const Vec2 half = Vec2(goldfish->Parent()->Size()) / 2.f;
    const Vec2 low{PlayerController::kMargin - half.x, PlayerController::kMargin - half.y};
    const Vec2 high{half.x - PlayerController::kMargin, half.y - PlayerController::kTopMargin};

    // What the glass shows, in the tank's units: the close-up's frame, over the play shown smaller.
    const Vec2 view = Vec2(hands.Find(closeUp)->Size()) / 2.f / goldfish->Parent()->Parent()->Scale().x;
    const auto isInSight = [&view](Vec2 at, Vec2 size) {
        return std::abs(at.x) - size.x < view.x && std::abs(at.y) - size.y < view.y;
    };

    FishTankPlay play;
    std::map<const void*, Vec2> lastSeen;  // where each thing stood a beat ago
    Vec2 knob{0}, lastMe = goldfish->AnchoredPosition();
    bool isHeld = false;
    const auto letGo = [&] {
        if (isHeld) hands.Release();
        isHeld = false;
        knob = Vec2(0);
    };
    const auto seenMoving = [&](const void* thing, Vec2 at, Vec2 guess) {
        const auto last = lastSeen.find(thing);
        return last == lastSeen.end() ? guess : (at - last->second) / kBeat;
    };

    play.runs = 1;
    float runSeconds = 0;
    while (!lock.m_LockOpend) {
        if (lock.IsGameOver()) {
            letGo();
            play.diedAt.push_back(lock.m_Fish->m_Level);
            if (play.runs >= maxRuns) break;
            hands.Wait(1.5s);
            hands.TapWhenReady(closeUp + "/C7FishGameOver/Restart");
            hands.Wait(2s);
            ++play.runs;
            runSeconds = 0;
            lastSeen.clear();
            lastMe = goldfish->AnchoredPosition();
            continue;
        }
        if (runSeconds > kRunSeconds) break;
        const Vec2 me = goldfish->AnchoredPosition();
        const float radius = FishTankSight::HalfOnScreen(goldfish).x * kBody;
        play.highestLevel = std::max(play.highestLevel, lock.m_Fish->m_Level);
        // Threats are what carries the danger mark, and the rubbish; prey is any other fish.
        std::vector<Seen> threats, prey;
        std::map<const void*, Vec2> seenNow;
        const auto look = [&](const Fish& fish) {
            const Engine::Node* node = fish.GetNode();
            if (fish.m_IsDie || !node->IsActiveInTree()) return;
            const Vec2 at = node->AnchoredPosition();
            if (!isInSight(at, FishTankSight::HalfOnScreen(node))) return;
            const Vec2 guess{fish.Heading() * 2.2f * kLocalPerWorld, 0};
            const Seen seen{at, FishTankSight::HalfOnScreen(node), seenMoving(&fish, at, guess)};
            seenNow[&fish] = at;
            (fish.m_TipsImage->Alpha() > 0.5f ? threats : prey).push_back(seen);
        };
        for (const Engine::Ref<Fish>& held : lock.FishList()) {
            if (const Fish* fish = held.Get()) look(*fish);
        }
        if (lock.m_MaxFish) look(*lock.m_MaxFish);
        for (const Engine::Ref<RubbishMove>& held : lock.RubbishList()) {
            const RubbishMove* rubbish = held.Get();
            if (!rubbish || rubbish->m_IsDie || !rubbish->GetNode()->IsActiveInTree()) continue;
            const Vec2 at = rubbish->GetNode()->AnchoredPosition();
            if (!isInSight(at, FishTankSight::HalfOnScreen(rubbish->GetNode()))) continue;
            threats.push_back({at, FishTankSight::HalfOnScreen(rubbish->GetNode()),
                               seenMoving(rubbish, at, {0, -0.8f * kLocalPerWorld})});
            seenNow[rubbish] = at;
        }
        lastSeen = std::move(seenNow);

        // Its own speed fades with the water's drag while a new push builds up to the level's top speed.
        const Vec2 speed = (me - lastMe) / kBeat;
        lastMe = me;
        const float top = lock.m_Fish->TopSpeed() * kLocalPerWorld;
        const auto clamped = [&](Vec2 to) {
            return Vec2(std::clamp(to.x, low.x, high.x), std::clamp(to.y, low.y, high.y));
        };
        // Where it is `seconds` after a push `way` began, from `from` at speed `at`, and how fast it then goes.
        const auto glide = [&](Vec2 from, Vec2 velocity, Vec2 way, float seconds) {
            const float kept = std::exp(-kDrag * seconds), faded = (1 - kept) / kDrag;
            return std::pair{from + velocity * faded + way * (top * (seconds - faded)),
                             velocity * kept + way * (top * (1 - kept))};
        };
        const auto place = [&](Vec2 way, float seconds) { return clamped(glide(me, speed, way, seconds).first); };
        const auto wayOf = [](int option, int ways) {
            const float angle = 6.2831853f * static_cast<float>(option) / static_cast<float>(ways);
            return option == ways ? Vec2(0) : Vec2(std::cos(angle), std::sin(angle));
        };
        // How near the threats come to a path: the first push for `kFirst` seconds, then the best second push.
        const auto clearestOf = [&](Vec2 way) {
            const auto [turnAt, turnSpeed] = glide(me, speed, way, kFirst);
            float best = -1e9f;
            for (int second = 0; second <= kSecondWays; ++second) {
                const Vec2 then = wayOf(second, kSecondWays);
                float clearest = 1e9f;
                for (float t = 0; t <= kLook + 0.01f && clearest > best; t += 0.1f) {
                    const Vec2 mine =
                        t <= kFirst ? place(way, t) : clamped(glide(turnAt, turnSpeed, then, t - kFirst).first);
                    for (const Seen& threat : threats) {
                        const Seen moved{threat.at + threat.velocity * t, threat.half, threat.velocity};
                        // What is further off can still be dodged later.
                        clearest = std::min(clearest, FishTankSight::Clearance(moved, mine, radius) + t * 20);
                    }
                }
                best = std::max(best, clearest);
            }
            return best;
        };
        Vec2 best{0};
        float bestScore = -1e9f;
        for (int option = 0; option <= kWays; ++option) {
            const Vec2 way = wayOf(option, kWays);
            const float clearest = clearestOf(way);
            float score = std::min(clearest, kSafe) * 100;
            const Vec2 then = place(way, 0.6f);
            float nearest = 1e9f;
            for (const Seen& fish : prey)
                nearest = std::min(nearest, Engine::Length(fish.at + fish.velocity * 0.6f - then));
            score -=
                nearest < 1e8f ? nearest : Engine::Length(then) * 0.3f;  // with nothing to eat, wait near the middle
            // New fish come in at the sides, with little warning there, and at an edge there is no way out.
            score -= std::max(std::abs(then.x) - kEdgeShare * high.x, 0.f) * kEdgeCost;
            score -= std::max(std::abs(then.y - (low.y + high.y) / 2) - 0.3f * (high.y - low.y), 0.f) * 2;
            if (score > bestScore) bestScore = score, best = way;
        }
        const Vec2 target = best * kKnob;
        if (!isHeld) {
            hands.Press(Testing::Target(closeUp + "/Pad"));
            isHeld = true;
        }
        hands.MoveBy(target - knob, 1);
        knob = target;
        hands.Step(kBeatFrames - 1);
        play.seconds += kBeat;
        runSeconds += kBeat;
    }
    letGo();
    play.isWon = lock.m_LockOpend;
    play.lastRunSeconds = runSeconds;
    return play;
}

}  // namespace Playthrough
