#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "game/chapters/ch4/ski_run.h"
#include "tests/support/game_harness.h"

namespace Testing {

/// Skis the shipped run as a player does who watches the road: it sees what comes down each lane and how fast it
/// grows, and moves in good time into a lane that stays clear, or into the glove's. Nothing comes down all three
/// lanes at once, so a clear way is always there. A spill is started again, for nothing; so is a run whose glove got
/// past. It never pays. `tap` is the hand's own tap.
class SkiRider {
public:
    SkiRider(GameHarness& hands, const Hollowmere::C4SF3SkiingLock& run, std::function<void(const Target&)> tap)
        : m_Hands(hands), m_Run(run), m_Name(run.GetNode()->Name()), m_Tap(std::move(tap)) {}

    /// Until the run is over and the wood is open.
    void Ride() {
        const double start = Engine::Time::Now();
        while (m_Hands.CurrentPanel() == m_Name) {
            if (Engine::Time::Now() - start > kLongestRide) throw Failure("the run never ends");
            if (m_Hands.IsShown(m_Name + "/C4SkiFail")) {
                ++m_Spills;
                m_HasSeenGlove = false;
                const std::string restart = m_Name + "/C4SkiFail/Restart";
                m_Hands.WaitUntil([&] { return m_Hands.CanTap(restart); }, 5s, "the way to start again");
                m_Tap(restart);
                m_Hands.WaitUntil([this] { return !m_Hands.IsShown(m_Name + "/C4SkiFail"); }, 5s, "the run again");
            } else if (m_Hands.CanTap(m_Name + "/Ready/Start")) {
                m_HasSeenGlove = false;
                m_Tap(m_Name + "/Ready/Start");
            } else if (m_Run.IsRunning()) {
                Steer();
            } else {
                m_Hands.Step();
            }
        }
    }

    int Spills() const { return m_Spills; }

private:
    static constexpr double kLongestRide = 600;
    static constexpr int kLanes = 3;
    static constexpr float kLook = 2;      ///< seconds ahead
    static constexpr float kTick = 0.02f;  ///< seconds between the moments looked at
    static constexpr float kMove = 0.2f;   ///< a lane change
    static constexpr float kLag = 0.02f;   ///< from the decision to the skis moving
    static constexpr float kRoom = 16;     ///< canvas units kept clear around the skis
    static constexpr int kTicks = static_cast<int>(kLook / kTick) + 1;
    /// For each moment, the stretches across the skier's line that something will cover then.
    using Road = std::array<std::vector<std::pair<float, float>>, kTicks>;

    struct Plan {
        int lane = 0, moves = 0;
        float delay = 0, pause = 0, clear = kLook;
        bool hasGlove = false;
    };

    Engine::Vec2 Canvas(const std::string& child) const { return m_Hands.Find(m_Name + "/" + child)->CanvasPosition(); }

    static Engine::Rect ColliderRect(const Engine::Node& node) {
        return node.ToCanvas().Bounds(node.Get<Engine::Collider>()->LocalRect());
    }

    /// What the road holds, as where it will cross the skier's line in each of the next moments.
    void Look(Road& hazards, Road& glove) {
        const Engine::Node* road = m_Hands.Find(m_Name + "/Obstacles");
        // Everything sets off from where the hidden pattern of a rock stands; its copies bear its name.
        Engine::Vec2 crest{0};
        for (const Engine::Node* thing : road->Children()) {
            if (!thing->IsActive() && thing->Get<Engine::Collider>()) crest = thing->CanvasPosition();
        }
        const Engine::Node* skier = m_Hands.Find(m_Name + "/Skier");
        const Engine::Rect skis = ColliderRect(*skier);
        m_HalfWidth = skis.Size().x / 2 + kRoom;
        // The skier's three places lie on the lanes' lines, at its own height.
        for (int lane = 0; lane < kLanes; ++lane) {
            const Engine::Vec2 end = Canvas("Obstacles/End" + std::to_string(lane));
            m_Places[lane] = crest.x + (end.x - crest.x) * (skier->CanvasPosition().y - crest.y) / (end.y - crest.y);
        }
        const double now = Engine::Time::Now();
        std::map<const Engine::Node*, float> reach;
        m_IsGloveOnRoad = false;
        for (const Engine::Node* thing : road->Children()) {
            const auto* collider = thing->Get<Engine::Collider>();
            if (!thing->IsActiveInTree() || !collider || !collider->IsEnabled()) continue;
            const Engine::Vec2 from = thing->CanvasPosition() - crest;
            const float far = std::sqrt(from.x * from.x + from.y * from.y);
            if (far < 1) continue;
            // Things grow as they come, as if seen from the crest: everything about them scales by the same factor.
            if (const auto seen = m_Reach.find(thing); seen != m_Reach.end() && now > m_LastLook && far > seen->second)
                m_Doubling = static_cast<float>(now - m_LastLook) * std::log(2.0f) / std::log(far / seen->second);
            reach[thing] = far;
            const bool isGlove = thing->Name().find("变形物") != std::string::npos;
            m_HasSeenGlove |= isGlove;
            m_IsGloveOnRoad |= isGlove;
            const Engine::Rect rect = ColliderRect(*thing);
            for (int tick = 0; tick < kTicks; ++tick) {
                const float grown = std::exp2(static_cast<float>(tick) * kTick / m_Doubling);
                const Engine::Rect then{crest + (rect.min - crest) * grown, crest + (rect.max - crest) * grown};
                if (then.max.y > skis.min.y - kRoom && then.min.y < skis.max.y + kRoom)
                    (isGlove ? glove : hazards)[tick].emplace_back(then.min.x, then.max.x);
            }
        }
        m_Reach = std::move(reach);
        m_LastLook = now;
    }

    /// Where the skis are at `time` on the way from lane `from` to `to`: waiting `delay` first, and `pause` in each
    /// lane between. A change eases out, as the skier's does.
    float SkisAt(int from, int to, float delay, float pause, float time) const {
        const int step = to > from ? 1 : -1;
        float start = delay + kLag;
        for (int lane = from; lane != to; lane += step) {
            if (time < start) return m_Places[lane];
            if (time < start + kMove) {
                const float left = 1 - (time - start) / kMove;
                return m_Places[lane] + (m_Places[lane + step] - m_Places[lane]) * (1 - left * left);
            }
            start += kMove + pause + kLag;
        }
        return m_Places[to];
    }

    Plan Try(const Road& hazards, const Road& glove, int from, int to, float delay, float pause) const {
        Plan plan{to, std::abs(to - from), delay, pause};
        float last = m_Places[from];
        for (int tick = 0; tick < kTicks && plan.clear == kLook; ++tick) {
            const float time = static_cast<float>(tick) * kTick;
            // The skis sweep across the ground between two moments.
            const float x = SkisAt(from, to, delay, pause, time);
            const float left = std::min(last, x) - m_HalfWidth, right = std::max(last, x) + m_HalfWidth;
            last = x;
            const auto meets = [&](const auto& stretches) {
                return std::ranges::any_of(stretches, [&](const std::pair<float, float>& covered) {
                    return covered.first < right && covered.second > left;
                });
            };
            plan.hasGlove |= meets(glove[tick]);
            if (meets(hazards[tick])) plan.clear = time;
        }
        return plan;
    }

    /// Clear of everything first, then with the glove; else as late a spill as can be, with the fewest changes. A
    /// spill that is wanted comes first.
    static bool IsBetter(const Plan& a, const Plan& b, bool wantsGlove, bool wantsSpill) {
        const bool aClear = a.clear == kLook, bClear = b.clear == kLook;
        if (aClear != bClear) return aClear != wantsSpill;
        if (wantsGlove && a.hasGlove != b.hasGlove) return a.hasGlove;
        if (a.clear != b.clear) return a.clear > b.clear;
        if (a.moves != b.moves) return a.moves < b.moves;
        return a.delay < b.delay;
    }

    void Steer() {
        Road hazards, glove;
        Look(hazards, glove);
        const float x = m_Hands.Find(m_Name + "/Skier")->CanvasPosition().x;
        int lane = 0;
        for (int other = 1; other < kLanes; ++other) {
            if (std::abs(m_Places[other] - x) < std::abs(m_Places[lane] - x)) lane = other;
        }
        // Between lanes, the skis go where they are going.
        if (std::abs(m_Places[lane] - x) > 1) return m_Hands.Step();
        const bool hasGlove = m_Hands.IsDone(Hollowmere::C4SF3SkiingLock::kCollectibleKey);
        // A glove that got past is sent again only in a new run.
        const bool wantsSpill = !hasGlove && m_HasSeenGlove && !m_IsGloveOnRoad;
        Plan best = Try(hazards, glove, lane, lane, 0, 0);
        for (int to = 0; to < kLanes; ++to) {
            for (int delay = 0; delay <= 20 && to != lane; ++delay) {
                for (int pause = 0; pause <= (std::abs(to - lane) > 1 ? 8 : 0); ++pause) {
                    const Plan plan = Try(hazards, glove, lane, to, delay * 0.05f, pause * 0.05f);
                    if (IsBetter(plan, best, !hasGlove, wantsSpill)) best = plan;
                }
            }
        }
        if (best.lane == lane || best.delay > 0) return m_Hands.Step();
        m_Tap(m_Name + (best.lane < lane ? "/Left" : "/Right"));
    }

    GameHarness& m_Hands;
    const Hollowmere::C4SF3SkiingLock& m_Run;
    std::string m_Name;
    std::function<void(const Target&)> m_Tap;
    std::array<float, kLanes> m_Places{};
    float m_HalfWidth = 0;
    std::map<const Engine::Node*, float> m_Reach;
    double m_LastLook = 0;
    float m_Doubling = 1;  ///< seconds in which a thing's distance from the crest doubles, as last seen
    bool m_HasSeenGlove = false, m_IsGloveOnRoad = false;
    int m_Spills = 0;
};

}  // namespace Testing
