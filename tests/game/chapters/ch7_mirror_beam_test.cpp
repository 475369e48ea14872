// The bell lamp: a beam passed from mirror to mirror, which must pass every one once and leave from the last.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/mirror_beam.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Ch7Layouts::kBeamArrangements;
using Lock = M7LightReflectLock;

// Tests the beam puzzle first as a bare rule and then as a lock in a scene, both fed from
// kBeamArrangements. In those tables next[mirror][direction] is the mirror the beam reaches, or -1
// when it leaves the board. Planned() turns a table and a set of directions into a BeamBoard,
// whose Solve() returns the mirrors to tap in turn. The scene tests put the same search to the
// lock's own board and play the answer on its buttons, then check that directions, drawn beam and
// turned pictures agree.
BeamBoard Planned(int arrangement, std::vector<int> directions) {
    const Ch7Layouts::BeamArrangement& plan = kBeamArrangements[arrangement];
    BeamBoard board;
    for (const auto& sides : plan.next) board.next.emplace_back(sides.begin(), sides.end());
    board.directions = std::move(directions);
    board.origin = plan.origin;
    board.destination = plan.destination;
    return board;
}

TEST(BellLampRule, ASearchAlongTheBeamFindsThePlannedWayThroughEachArrangementOutOfItsDestination) {
    for (int arrangement = 0; arrangement < 2; ++arrangement) {
        SCOPED_TRACE(arrangement);
        const Ch7Layouts::BeamArrangement& plan = kBeamArrangements[arrangement];
        const BeamBoard start = Planned(arrangement, std::vector<int>(plan.next.size(), 0));
        const std::vector<std::vector<int>> solutions = start.Solutions();
        // The first arrangement has a second way through besides the planned key, so the key is
        // looked up among the solutions and not compared with a single one.
        EXPECT_EQ(solutions.size(), arrangement == 0 ? 2u : 1u);
        EXPECT_TRUE(Has(solutions, plan.key));
        EXPECT_EQ(plan.next[plan.destination][plan.key[plan.destination]], -1) << "it leaves off the board";
        EXPECT_TRUE(Planned(arrangement, plan.key).IsSolved());
        BeamBoard tapped = start;
        const auto taps = start.Solve();
        ASSERT_TRUE(taps);
        // The taps may lead to either solution, so the board is asked whether it is solved, not
        // whether it matches the key.
        for (const int mirror : *taps) tapped.Play(mirror);
        EXPECT_TRUE(tapped.IsSolved());
    }
    struct Case {
        const char* what;
        std::vector<int> directions;
    };
    // Each case gives a direction for all nine mirrors of the first arrangement and breaks one
    // part of the rule. The last two differ at mirrors 3 and 4 alone, which is enough to turn a
    // short way out into a loop.
    for (const auto& [what, directions] : {
             Case{"every mirror, but out from another", {1, 1, 2, 0, 2, 3, 0, 1, 1}},
             Case{"out from the last, two mirrors short", {1, 2, 0, 0, 1, 0, 0, 1, 0}},
             Case{"round in a loop", {1, 2, 0, 2, 2, 0, 0, 1, 0}},
         }) {
        EXPECT_FALSE(Planned(0, directions).IsSolved()) << what;
    }
}

std::string BellLampScene() {
    auto mirrors = [](int arrangement) {
        std::string nodes;
        const auto& plan = kBeamArrangements[arrangement];
        const int columns = arrangement == 0 ? 3 : 4;
        // Maps a mirror's number to its cell, counted row by row. The second arrangement leaves
        // cell 5 empty, so its mirror 5 sits in cell 6 of four columns: column 2, row 1, at (50,
        // 0).
        const std::vector<int> places = arrangement == 0 ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                                         : std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10};
        for (int mirror = 0; mirror < Count(plan.next); ++mirror) {
            nodes +=
                fmt::format(R"({}{{"name": "Mirror{}", "size": 50, "pos": [{}, {}], "Image": {{}}, "Button": {{}}}})",
                            mirror ? ", " : "", mirror, -150 + 100 * (places[mirror] % columns),
                            100 - 100 * (places[mirror] / columns));
        }
        return nodes;
    };
    auto tables = [](int arrangement) {
        std::vector<std::string> rows;
        // Each mirror's row becomes a JSON array, so the scene's tables cannot drift from the ones
        // the rule test uses.
        for (const auto& sides : kBeamArrangements[arrangement].next)
            rows.push_back(fmt::format("[{}]", fmt::join(sides, ", ")));
        return fmt::format("{}", fmt::join(rows, ", "));
    };
    // The origins are mirrors 6 and 7, which both land at (-150, -100), straight above the light's
    // entry at (-150, -250). The polyline has twelve points: ten mirrors in the larger
    // arrangement, plus one at each end.
    return fmt::format(R"({{"name": "Lock", "size": [700, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7LightReflectLock": {{"m_OpreationName": "C7BellLampLock", "m_ArrangeObejct": ["Lock/One", "Lock/Two"],
            "m_LightOut": ["Lock/OutOne", "Lock/OutTwo"], "m_moveTrans1": "One/Mirror*", "m_moveTrans2": "Two/Mirror*",
            "m_Triggers1": "One/Mirror*", "m_Triggers2": "Two/Mirror*", "m_MoveIndex": [{}], "m_MoveIndex2": [{}],
            "m_Key1": [{}], "m_Key2": [{}], "m_LightIn": [[-150, -250], [-150, -250]], "m_OriginIndex": [6, 7],
            "m_DestinationIndex": [2, 2], "m_LightLeftUp": "LeftUp", "m_LightRightDown": "RightDown", "m_MaxKey": 4,
            "m_Line": "Beam", "m_LightObject": "Beam"}},
        "children": [
          {{"name": "One", "children": [{}]}}, {{"name": "Two", "children": [{}]}},
          {{"name": "OutOne", "size": 10, "Image": {{"touch": false}}}}, {{"name": "OutTwo", "size": 10, "Image": {{"touch": false}}}},
          {{"name": "LeftUp", "pos": [-220, 170]}}, {{"name": "RightDown", "pos": [220, -170]}},
          {{"name": "Beam", "Polyline": {{"points": [[0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0],
            [0, 0], [0, 0], [0, 0], [0, 0]]}}}}]}})",
                       tables(0), tables(1), fmt::join(kBeamArrangements[0].key, ", "),
                       fmt::join(kBeamArrangements[1].key, ", "), mirrors(0), mirrors(1));
}

class BellLamp : public Testing::Chapter7Talk {
protected:
    void SetUp() override {
        Chapter7Talk::SetUp();
        OpenLock(BellLampScene());
        lock = game.Get<Lock>("Lock");
        // Either arrangement may be in play, so the tests ask the lock and build their paths from
        // the answer.
        group = lock->Arrangement() == 0 ? "One" : "Two";
    }
    void Tap(int mirror) { game.Tap(fmt::format("Lock/{}/Mirror{}", group, mirror)); }
    void ExpectMirrorsAsTheirDirections() const {
        for (int mirror = 0; mirror < Count(lock->m_MyKey); ++mirror) {
            const float angle = game.Get<Image>(fmt::format("Lock/{}/Mirror{}", group, mirror))->GetNode()->Rotation();
            // A direction stands for a turn of -90 degrees. Direction 3 is -270, which a node may
            // also report as 90; adding 270 gives 0 or 360, and the remainder makes both 0.
            EXPECT_NEAR(std::remainder(angle + 90.f * lock->m_MyKey[mirror], 360.f), 0, 0.01) << mirror;
        }
    }

    Lock* lock = nullptr;
    std::string group;
};

TEST_F(BellLamp, TappingTheMirrorsTheSearchedWayLeadsTheBeamThroughAllAndOpensItOnce) {
    const int origin = lock->m_OriginIndex[lock->Arrangement()];
    EXPECT_EQ(lock->m_MyKey[origin], 0);
    EXPECT_EQ(lock->m_Power, -90);
    ExpectMirrorsAsTheirDirections();
    // A solved beam has two points more than it has mirrors, so three points mean it meets at
    // least one mirror.
    EXPECT_GE(Count(lock->LinePoints()), 3) << "the beam is drawn from the start";

    // Four taps bring a mirror back round.
    const std::vector<int> start = lock->m_MyKey;
    for (int tap = 0; tap < 4; ++tap) {
        Tap(0);
        game.Wait(0.2s);
    }
    EXPECT_EQ(lock->m_MyKey, start);
    ExpectMirrorsAsTheirDirections();

    // The search starts from the lock's present directions, which the four taps above have left as
    // they were.
    const auto taps = lock->Board().Solve();
    ASSERT_TRUE(taps);
    for (const int mirror : *taps) {
        // Checked before each tap, so the lock may open on the last one and no sooner.
        EXPECT_EQ(openings, 0);
        Tap(mirror);
        game.Wait(0.2s);
    }
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C7BellLampLock"));
    EXPECT_EQ(Count(lock->LinePoints()), Count(lock->m_MyKey) + 2);
    const std::vector<int> solved = lock->m_MyKey;
    // Calls the handler directly, so the refusal is shown to be the lock's own and not that of a
    // button that can't be reached.
    lock->Btn_TriggerClick(1);
    game.Wait(0.2s);
    EXPECT_EQ(lock->m_MyKey, solved) << "solved, the mirrors take no tap";
    EXPECT_EQ(openings, 1);
}

TEST_F(BellLamp, AResetOrASkipDuringATurnLeavesMirrorsBeamAndDirectionsInAgreement) {
    const std::vector<int> start = lock->m_MyKey;
    // The directions and the beam are kept as copies, to compare with what the reset brings back.
    const std::vector<Vec2> beam = lock->LinePoints();
    Tap(1);
    Tap(0);
    // Short enough to catch the two mirrors while they turn. The wait after the reset then gives a
    // turn that was not stopped time to show itself.
    game.Wait(0.05s);
    lock->LockReset();
    game.Wait(0.2s);
    EXPECT_EQ(lock->m_MyKey, start) << "the start drawn at set-up, not a new one";
    EXPECT_EQ(lock->LinePoints(), beam);
    ExpectMirrorsAsTheirDirections();

    Tap(1);
    game.Wait(0.05s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    // A skip must end on the planned key itself, even in the arrangement that has a second
    // solution.
    EXPECT_EQ(lock->m_MyKey, lock->m_Key);
    EXPECT_EQ(Count(lock->LinePoints()), Count(lock->m_MyKey) + 2);
    ExpectMirrorsAsTheirDirections();
}

}  // namespace
}  // namespace Hollowmere
