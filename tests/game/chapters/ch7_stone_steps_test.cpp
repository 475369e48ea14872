// The chancel's steps: lit one by one in the order the floor's tiles show, drawn at every set-up.

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/stone_steps.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Ch7Layouts::kChancelSteps;

// Opens a lock of six steps from a scene written as text and plays it in the wrong order, in the
// right one and through a reset. The drawn order is a string of digits in m_Key; the tiles show
// it, and each step joins m_MyKey only when its lighting has run out, so the tests wait 1.1 s
// after a tap before counting on it. What the lock asks of the stage is read through Asked, which
// also empties the list.
std::string ChancelStepsScene() {
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C7CStonTerracesLock": {{"m_OpreationName": "C7ChancelStepsLock", "m_Triggers": "Stone*", "m_TriggersSound": "",
            "m_TipsImage": "Tile*", "m_TipsSprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f"]}},
        "children": [
          {{"name": "Stone", "size": 60, "pos": [-200, 0], "sprite": "marks/g", "Image": {{"alpha": 0}},
            "Button": {{}}, "grid": {{"count": {0}, "columns": {0}, "step": [80, 0]}}}},
          {{"name": "Tile", "size": 30, "pos": [-200, -100], "Image": {{"touch": false}},
            "grid": {{"count": {0}, "columns": {0}, "step": [80, 0]}}}}]}})",
                       kChancelSteps);
}

class ChancelSteps : public Testing::Chapter7Talk {
protected:
    void SetUp() override {
        Chapter7Talk::SetUp();
        OpenLock(ChancelStepsScene());
        lock = game.Get<C7CStonTerracesLock>("Lock");
        // Drops whatever opening the lock asked for, so that the tests see only what their own
        // taps cause.
        stage->Asked();
    }
    Image* Stone(int step) const { return game.Get<Image>(fmt::format("Lock/Stone{}", step)); }
    void Light(int step) {
        game.Tap(fmt::format("Lock/Stone{}", step));
        game.Wait(0.05s);
    }
    int Order(int at) const { return lock->m_Key[at] - '0'; }

    C7CStonTerracesLock* lock = nullptr;
};

TEST_F(ChancelSteps, TheOrderIsEveryStepOnceAndTheTilesShowIt) {
    ASSERT_EQ(Count(lock->m_Key), kChancelSteps);
    // Sorting a copy proves that no step is missing or doubled, whatever order was drawn.
    std::string sorted = lock->m_Key;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, "012345");
    for (int tile = 0; tile < kChancelSteps; ++tile) {
        // Tile 0 shows the first step to light, and so on: an order beginning 3, 0, 4 shows
        // marks/d, marks/a, marks/e.
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Tile{}", tile))->GetSprite()->name,
                  fmt::format("marks/{}", "abcdef"[Order(tile)]));
    }
}

TEST_F(ChancelSteps, AWrongOrderIsToldOnlyOnceEveryStepIsLitAndTheRightOneOpensItOnce) {
    // The right order with its first two steps swapped.
    std::string wrong = lock->m_Key;
    // As no step occurs twice, the swap is sure to give a different order: 304125 becomes 034125.
    std::swap(wrong[0], wrong[1]);
    for (const char step : wrong) {
        // Still silent before the sixth step, although the order was wrong from the first.
        EXPECT_EQ(stage->Asked(), std::vector<std::string>{});
        Light(step - '0');
        EXPECT_FALSE(Stone(step - '0')->TakesTouches()) << "a lit step takes no second tap";
        game.Wait(1.1s);
    }
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{"sound Error"});
    EXPECT_TRUE(lock->m_MyKey.empty());
    game.Wait(1.1s);
    for (int step = 0; step < kChancelSteps; ++step) {
        EXPECT_EQ(Stone(step)->Alpha(), 0) << step;
        EXPECT_TRUE(Stone(step)->TakesTouches()) << step;
    }

    for (int at = 0; at < kChancelSteps; ++at) {
        EXPECT_FALSE(game.IsDone("C7ChancelStepsLock"));
        Light(Order(at));
        game.Wait(1.1s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7ChancelStepsLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{"sound Unlocking"});
    // Called past the button, so the lock itself must refuse; the wait gives a lighting time to
    // append its step if one had started.
    lock->Btn_TriggerClick(Order(0));
    game.Wait(1.1s);
    EXPECT_EQ(lock->m_MyKey, lock->m_Key) << "solved, it takes no step";
}

TEST_F(ChancelSteps, AResetWhileAStepLightsPutsItOutAndItsLightingAddsNothing) {
    Light(Order(0));
    game.Wait(0.5s);
    lock->LockReset();
    // Runs past the moment when the interrupted lighting would have ended. A step appended then
    // would also spoil the full order played below.
    game.Wait(1.1s);
    EXPECT_TRUE(lock->m_MyKey.empty()) << "the stopped lighting appends no step";
    EXPECT_EQ(Stone(Order(0))->Alpha(), 0);
    EXPECT_TRUE(Stone(Order(0))->TakesTouches());
    for (int at = 0; at < kChancelSteps; ++at) {
        Light(Order(at));
        game.Wait(1.1s);
    }
    EXPECT_TRUE(game.IsDone("C7ChancelStepsLock"));
}

}  // namespace
}  // namespace Hollowmere
