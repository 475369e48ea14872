// The lake's ropes, untangled by dragging their knots, and its ring of switches.

#include "engine/assets/sprite.h"
#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch4/lake_rope.h"
#include "game/chapters/ch4/lake_switch.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Checks the crossing rule for two ropes on its own, then plays two small locks built from JSON:
// eight knots joined by twelve ropes, and a ring of six switches. The rope scene is generated from
// the lock's own kRopes table, with the knots placed on shuffled corners of a drawing that has no
// crossings. Both fixtures open their lock in SetUp and keep a pointer to it, so a test can
// compare the rules' board with what the nodes show. Solving goes through real drags and taps, and
// the inherited openings counter shows that a lock opened just once.
TEST(LakeRopes, CrossingCountsTouchingEndsAndAnyTwoRopesOnOneLine) {
    const struct {
        Vec2 p0, p1, q0, q1;
        bool isCrossed;
        const char* what;
    } cases[] = {
        {{-10, -10}, {10, 10}, {-10, 10}, {10, -10}, true, "an X"},
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false, "side by side"},
        {{0, 0}, {10, 10}, {20, 0}, {10, 9}, false, "apart"},
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}, true, "touching ends"},
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}, true, "on one line, far apart"},
    };
    for (const auto& c : cases) EXPECT_EQ(AreRopesCrossed(c.p0, c.p1, c.q0, c.q1), c.isCrossed) << c.what;
}

// The cube drawn flat: the outer square's corners, then the inner square's.
const Vec2 kFlat[] = {{-200, 160}, {200, 160}, {200, -160}, {-200, -160}, {-80, 60}, {80, 60}, {80, -60}, {-80, -60}};
// The tangle it starts in: the same corners, shuffled.
const int kTangle[] = {2, 4, 0, 6, 1, 7, 3, 5};

// Builds the scene text in two lists, ropes first and knots after them, so that the knots are
// drawn over the ropes. Doubled braces are literal ones for fmt; single pairs are filled in.
std::string Ropes() {
    std::string ropes, knots;
    for (int rope = 0; rope < 12; ++rope) {
        const auto [a, b] = C4LakeRopeLock::kRopes[rope];
        ropes += fmt::format(R"({{ "name": "Rope{}", "Image": {{}}, "C4LakeRopeDrawLine": {{ "Point1": "Lock/Knot{}",
            "Point2": "Lock/Knot{}", "Line": "Lock/Rope{}" }} }}, )",
                             rope, a, b, rope);
    }
    for (int knot = 0; knot < 8; ++knot) {
        // Knot 0, for example, starts at kFlat[2], which is (200, -160), and knot 1 at kFlat[4],
        // which is (-80, 60).
        const Vec2 at = kFlat[kTangle[knot]];
        knots += fmt::format(
            R"({{ "name": "Knot{}", "size": 36, "pos": [{}, {}], "Image": {{}}, "C4LakeRopeItem": {{}} }}, )", knot,
            at.x, at.y);
    }
    // Each generated entry ends in a comma, so the small End node closes the list of children and
    // keeps the JSON valid.
    return fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C4LakeRopeLock": {{ "m_OpreationName": "LakeRopes", "m_Triggers": "Knot*", "m_TriggerRect": "Knot*",
            "TypeLine": "Rope*", "m_Sprite": ["marks/a", "marks/b"] }},
        "children": [ {} {} {{ "name": "End", "size": 1 }} ] }})",
                       ropes, knots);
}

class LakeRopeLock : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(Ropes());
        lock = game.Get<C4LakeRopeLock>("Lock");
    }

    Vec2 Knot(int knot) const { return game.Find(fmt::format("Lock/Knot{}", knot))->AnchoredPosition(); }
    // Works out the offset from where the knot lies now, so a knot can be dragged several times in
    // a row.
    void DragKnot(int knot, Vec2 to) {
        game.DragBy(fmt::format("Lock/Knot{}", knot), to - Knot(knot));
        game.Wait(0.1s);
    }
    int Crossed() const {
        int crossed = 0;
        for (int rope = 0; rope < 12; ++rope) crossed += lock->IsCrossed(rope) ? 1 : 0;
        return crossed;
    }

    C4LakeRopeLock* lock = nullptr;
};

TEST_F(LakeRopeLock, UntangledKnotByKnotItOpensOnTheReleaseThatLeavesNoRopeCrossed) {
    ASSERT_GT(Crossed(), 0);
    // The sprite follows the state of the rope: marks/b while it is crossed, marks/a while it is
    // free.
    EXPECT_EQ(game.Get<Image>("Lock/Rope0")->GetSprite()->name, lock->IsCrossed(0) ? "marks/b" : "marks/a");
    // Every knot first to a row across the middle, where no knot covers another, then to its corner of the flat
    // drawing; only the last release leaves no rope crossed.
    for (int knot = 0; knot < 8; ++knot) DragKnot(knot, {-175.0f + 50 * knot, 0});
    for (int knot = 0; knot < 8; ++knot) {
        EXPECT_FALSE(game.IsDone("LakeRopes")) << "a rope is still crossed before knot " << knot;
        DragKnot(knot, kFlat[knot]);
        EXPECT_LT(Distance(Knot(knot), kFlat[knot]), 2) << knot;
    }
    // Ropes that share a knot must not count against each other here. AreRopesCrossed calls
    // touching ends crossed, yet this drawing, with twelve ropes on eight knots, has to come to 0.
    EXPECT_EQ(Crossed(), 0);
    EXPECT_TRUE(game.IsDone("LakeRopes"));
    EXPECT_EQ(openings, 1);
    const float width = game.Find("Lock/Rope0")->Size().x;
    // Rope 0 joins knots 0 and 1, now at x -200 and 200 on the same height, so its width should be
    // 400.
    EXPECT_NEAR(width, Distance(kFlat[0], kFlat[1]), 1) << "a rope reaches from knot to knot";

    const C4LakeRopeDrawLine& rope = *game.Get<C4LakeRopeDrawLine>("Lock/Rope0");
    EXPECT_EQ(rope.SecondsUntilDue(), Time::kNeverDue) << "a rope whose knots stand still asks for no frames";
    // Moves the knot without a drag, so the rope has to notice the change by itself. Its length
    // goes from 400 to about 512, the distance between opposite outer corners.
    game.Find("Lock/Knot1")->SetAnchoredPosition(kFlat[2]);
    EXPECT_EQ(rope.SecondsUntilDue(), 0);
    game.Step();
    EXPECT_NEAR(game.Find("Lock/Rope0")->Size().x, Distance(kFlat[0], kFlat[2]), 1) << "and follows in the next";
}

TEST_F(LakeRopeLock, AKnotStopsAtItsBoxAndAResetTakesEveryKnotBack) {
    const int before = Crossed();
    DragKnot(0, {400, -400});
    // The knot is asked to go to (400, -400) but is held at (240, -200). The corners used for
    // solving, at most 200 and 160 from the middle, are within reach.
    EXPECT_LT(Distance(Knot(0), {240, -200}), 2);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.2s);
    for (int knot = 0; knot < 8; ++knot) EXPECT_EQ(Knot(knot), kFlat[kTangle[knot]]) << knot;
    EXPECT_EQ(Crossed(), before);
}

// The grid turns the one Knob into six, Knob0 to Knob5, from y 150 down to -150 in steps of 60.
// They stand in a column, but the rules join the last to the first.
constexpr char kRing[] = R"({"name": "Lock", "size": [600, 500], "ComponentSkip": {}, "ComponentReset": {},
    "C4LakeSwitch": { "m_OpreationName": "LakeSwitch", "m_Triggers": "Knob*", "m_Key": [0, 0, 0, 0, 0, 0] },
    "children": [ { "name": "Knob", "size": 40, "pos": [0, 150], "Image": {}, "Button": {},
        "grid": { "count": 6, "step": [0, -60] } } ] })";

class LakeSwitchRing : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(kRing);
        lock = game.Get<C4LakeSwitch>("Lock");
    }

    void Tap(int knob) {
        game.Tap(fmt::format("Lock/Knob{}", knob));
        game.Wait(0.4s);
    }
    /// The states the knobs show: 1 at x 0, 0 at x 65.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        // Any x other than 0 reads as state 0, so the knobs must be at rest when this is called;
        // the wait in Tap sees to that.
        for (int knob = 0; knob < 6; ++knob)
            shown.push_back(game.Find(fmt::format("Lock/Knob{}", knob))->AnchoredPosition().x == 0 ? 1 : 0);
        return shown;
    }

    C4LakeSwitch* lock = nullptr;
};

TEST_F(LakeSwitchRing, ATapFlipsItsNeighboursRoundTheRingAndTheDealIsUndone) {
    const std::vector<int> dealt = lock->Dealt();
    // A flip toggles a switch and its two neighbours. After five of the six flips, the switch left
    // out and its neighbours have been toggled twice and are back at 0, while the other three have
    // been toggled three times and stand at 1.
    EXPECT_EQ(std::ranges::count(dealt, 0), 3) << "all but one of six flips leave three switches off";
    EXPECT_EQ(Shown(), dealt);
    Tap(0);
    std::vector<int> flipped = dealt;
    // Knob 0 is chosen because its neighbours lie across the join of the ring: 5 on one side, 1 on
    // the other.
    for (const int knob : {5, 0, 1}) flipped[knob] ^= 1;
    EXPECT_EQ(lock->Board().lights, flipped);
    EXPECT_EQ(Shown(), flipped);
    // A reset goes back to the same deal instead of drawing a new one.
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.2s);
    EXPECT_EQ(Shown(), dealt);
    Testing::ExpectProved(lock->Board(), "the deal");
    const auto taps = Rules::Solve(lock->Board());
    ASSERT_TRUE(taps);
    for (const int knob : *taps) Tap(knob);
    EXPECT_TRUE(game.IsDone("LakeSwitch"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Shown(), std::vector<int>(6, 0));
}

}  // namespace
}  // namespace Hollowmere
