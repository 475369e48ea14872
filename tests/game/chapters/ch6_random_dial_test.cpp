// The generator room's regulator: dials whose start is drawn at every set-up.

#include <set>

#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/random_dial.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch6Layouts;

// Writes a lock as JSON, opens it in the test room and checks that its dials start on a random
// setting that is not the target. One test lays out many tiny locks to sample the draw. The other
// takes a single lock from its drawn start, through a reset, to the opening, and then tries to
// disturb it.
std::string Regulator(std::string_view name, int copies, int positions, const std::vector<int>& key) {
    // The zeros do not last: set-up writes the draw over m_initKey, so the first test can compare
    // it with m_MyKey.
    const std::vector<int> zeros(key.size(), 0);
    // The grid entry appears just for several copies, so a lone lock keeps its plain name while
    // forty become Tight0 to Tight39.
    return fmt::format(R"({{"name": "{0}", "size": [400, 300], "ComponentSkip": {{}}, "ComponentReset": {{}},
        {1}
        "C6GMechanicalLock": {{"m_OpreationName": "C6RegulatorLock", "m_Triggers": "Dial*", "m_moveTrans": "Dial*",
            "m_MaxKey": {2}, "m_Key": [{3}], "m_initKey": [{4}]}},
        "children": [{{"name": "Dial", "size": 60, "pos": [-90, 0], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {5}, "columns": 3, "step": [90, 0]}}}}]}})",
                       name, copies > 1 ? fmt::format(R"("grid": {{"count": {}, "step": [0, 0]}},)", copies) : "",
                       positions, fmt::join(key, ", "), fmt::join(zeros, ", "), key.size());
}

class RegulatorLock : public Testing::Chapter6Talk {};

TEST_F(RegulatorLock, EveryDrawnStartIsOnTheDialsAndNeverTheTarget) {
    // Two dials of two: a draw that did not repeat would come out on the target one time in four.
    OpenRoom(R"("MPanelBase": {})", Regulator("Tight", 40, 2, {1, 1}));
    std::set<std::vector<int>> starts;
    for (int copy = 0; copy < 40; ++copy) {
        const auto* lock = game.Get<C6GMechanicalLock>(fmt::format("Tight{}", copy));
        EXPECT_NE(lock->m_MyKey, (std::vector<int>{1, 1}));
        EXPECT_EQ(lock->m_MyKey, lock->m_initKey);
        starts.insert(lock->m_MyKey);
    }
    // Two dials of two have four settings; without the target, {0, 0}, {0, 1} and {1, 0} remain.
    // If drawn evenly, forty copies miss one of them less than once in a million runs.
    EXPECT_EQ(starts.size(), 3u) << "each of the other starts is drawn";
}

TEST_F(RegulatorLock, TheDialsTurnToTheTargetFromTheDrawnStartAndAResetGoesBackToIt) {
    const std::vector<int> key(kRegulatorKey.begin(), kRegulatorKey.end());
    OpenLock(Regulator("Lock", 1, kRegulatorPositions, key));
    auto* lock = game.Get<C6GMechanicalLock>("Lock");
    const std::vector<int> start = lock->m_MyKey;
    ASSERT_NE(start, key);
    for (int dial = 0; dial < 3; ++dial)
        EXPECT_FLOAT_EQ(game.Find(fmt::format("Lock/Dial{}", dial))->Rotation(), -45.f * start[dial]);

    game.Tap("Lock/Dial0");
    game.Wait(0.3s);
    EXPECT_EQ(lock->m_MyKey[0], (start[0] + 1) % 8);
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, start) << "the same draw, not a new one";

    for (int dial = 0; dial < 3; ++dial) {
        // A tap only turns a dial forward, so the count wraps: from 6 to 1 takes three taps, by
        // way of 7 and 0.
        for (int step = start[dial]; step != key[dial]; step = (step + 1) % 8) {
            game.Tap(fmt::format("Lock/Dial{}", dial));
            game.Wait(0.15s);
        }
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6RegulatorLock"));
    EXPECT_EQ(openings, 1);
    // Its dials answer through the touch gate, which a solved lock shuts.
    lock->Btn_TouchTriggerClick(0);
    lock->LockReset();
    game.Wait(0.5s);
    EXPECT_EQ(lock->m_MyKey, key) << "solved, its dials stay put";
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
