// Snowfield 2's linked rings: the links and blocked ranges, the presets proved solvable, play by dragging, and a solved
// lock whose rings turn no more.

#include "game/chapters/ch4/linked_rings.h"
#include "game/chapters/ch4/lock_layouts.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::Chapter4Bench;
using Testing::ExpectProved;

TEST(LinkedRings, EachRingTurnsItsLinksAndNoneWhenOneOfThemWouldEnterItsBlockedRange) {
    struct Case {
        int ring;
        std::array<float, 4> after;
    };
    for (const Case& c :
         {Case{0, {10, 10, 0, 10}}, Case{1, {0, 10, 0, 0}}, Case{2, {10, 10, 10, 10}}, Case{3, {0, 10, 0, 10}}}) {
        LinkedRings rings;
        EXPECT_TRUE(rings.Turn(c.ring, 10)) << c.ring;
        EXPECT_EQ(rings.angles, c.after) << c.ring;
    }
    // Ring 3 may not pass between 20 and 40: turning ring 0 or 2 takes it along, and is refused as a whole.
    LinkedRings rings{.angles = {0, 0, 0, 15}, .blocked = {{{0, 0}, {0, 0}, {0, 0}, {20, 40}}}};
    EXPECT_FALSE(rings.Turn(2, 10));
    EXPECT_FALSE(rings.Turn(0, 10));
    EXPECT_EQ(rings.angles, (std::array<float, 4>{0, 0, 0, 15}));
    EXPECT_TRUE(rings.Turn(1, 10)) << "ring 1 turns alone";
    EXPECT_TRUE(rings.Turn(3, 5)) << "up to the edge of the range";
    // Angles go 0 to 360 and are compared without wrapping round.
    LinkedRings nearly{.angles = {359, 359, 359, 359}, .target = 0};
    EXPECT_FALSE(nearly.IsSolved());
}

// Four rings about one centre, with the target and tolerance that the scene gives them, and no blocked ranges.
constexpr char kRings[] = R"({"name": "Lock", "size": [700, 500],
    "M4SF2CircleRotateLock": { "m_OpreationName": "RingsSet", "m_moveTrans": ["Centre/R0", "Centre/R1", "Centre/R2",
        "Centre/R3"], "m_Restrictio": [[0, 0], [0, 0], [0, 0], [0, 0]], "m_Angle": $angle, "m_Excursion": $tolerance },
    "children": [
      { "name": "Centre", "size": 10, "children": [
        { "name": "R0", "size": 400, "Image": {}, "M4SF2CircleItem": { "ID": 0, "m_Lock": "Lock" } },
        { "name": "R1", "size": 300, "Image": {}, "M4SF2CircleItem": { "ID": 1, "m_Lock": "Lock" } },
        { "name": "R2", "size": 200, "Image": {}, "M4SF2CircleItem": { "ID": 2, "m_Lock": "Lock" } },
        { "name": "R3", "size": 100, "Image": {}, "M4SF2CircleItem": { "ID": 3, "m_Lock": "Lock" } } ] } ] })";

class RingsBench : public Chapter4Bench {
protected:
    void SetUp() override {
        std::string rings = kRings;
        rings.replace(rings.find("$angle"), 6, std::to_string(Ch4Layouts::kRingsTarget));
        rings.replace(rings.find("$tolerance"), 10, std::to_string(Ch4Layouts::kRingsTolerance));
        OpenLock(rings);
        lock = game.Get<M4SF2CircleRotateLock>("Lock");
    }
    std::array<float, 4> Angles() const { return lock->Board().angles; }
    /// Turns the rings the way the rules solve them, then lets go of a ring.
    void Solve() {
        const auto moves = lock->Board().Solve();
        ASSERT_TRUE(moves);
        for (const auto& [ring, degrees] : *moves) lock->CircleRotate(ring, degrees);
        lock->OnBeginDrag(3, {});
        lock->OnEndDrag(3, {});
        game.Wait(1.5s);
    }

    M4SF2CircleRotateLock* lock = nullptr;
};

TEST_F(RingsBench, EveryPresetStartsUnsolvedAndIsProvedSolvableWithinTheDragsSteps) {
    for (const auto& [name, board] : lock->Deals()) ExpectProved(board, name);
}

TEST_F(RingsBench, EachOpeningDrawsAPresetADragTurnsTheLinkedRingsAndALetGoInPlaceOpensIt) {
    const auto& preset = M4SF2CircleRotateLock::kPresetAngles[lock->Preset()];
    for (int ring = 0; ring < 4; ++ring) EXPECT_FLOAT_EQ(Angles()[ring], LinkedRings::Normalized(preset[ring]));

    // To the right above the centre turns clockwise, 10 degrees at most in each event.
    const std::array<float, 4> before = Angles();
    game.DragBy(game.Find("Lock/Centre/R1")->CanvasPosition() + Vec2(0, 125), {60, 0}, 2);
    const std::array<float, 4> after = Angles();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_FLOAT_EQ(LinkedRings::Normalized(before[1] - after[1]), 20) << "two events of 30, each held to 10";
    EXPECT_FALSE(game.IsDone("RingsSet")) << "a drag that ends out of place";

    Solve();
    EXPECT_TRUE(game.IsDone("RingsSet"));
    EXPECT_EQ(openings, 1);
}

TEST_F(RingsBench, ASolvedLocksRingsTurnNoMoreNorOpenItAgainAlsoAfterAReload) {
    Solve();
    ASSERT_EQ(openings, 1);
    const std::array<float, 4> solved = Angles();
    game.DragBy("Lock/Centre/R2", {60, 0}, 2);
    game.Wait(1.5s);
    EXPECT_EQ(Angles(), solved);
    EXPECT_EQ(openings, 1);

    // Set up solved from the save, the rings were never given their drag state.
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    lock = game.Get<M4SF2CircleRotateLock>("Lock");
    const std::array<float, 4> reloaded = Angles();
    for (float angle : reloaded)
        EXPECT_FLOAT_EQ(angle, Ch4Layouts::kRingsTarget) << "the solved look turns each ring to the target";
    game.DragBy("Lock/Centre/R0", {60, 0}, 2);
    EXPECT_EQ(Angles(), reloaded);
}

}  // namespace
}  // namespace Hollowmere
