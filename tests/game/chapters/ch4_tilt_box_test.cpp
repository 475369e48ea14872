// Snowfield 3's tilt box: three candies in the twelve by six maze, tilted by four buttons.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/chapters/ch4/layouts.h"
#include "game/chapters/ch4/tilt_box.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch4Layouts;

constexpr const char* kButtons[] = {"Up", "Down", "Left", "Right"};

// Cells 40 apart, row 0 at the top; the candies lie apart from the cells, to be placed by the lock.
std::string TiltBox(const std::vector<int>& starts, const std::vector<int>& targets) {
    std::vector<std::string> cells, candies, candyNames;
    for (int cell = 0; cell < TiltBoxBoard::kWidth * TiltBoxBoard::kHeight; ++cell) {
        cells.push_back(fmt::format(R"({{"name": "Cell{}", "size": 38, "pos": [{}, {}], "Image": {{}}}})", cell,
                                    -220 + 40 * (cell % 12), 100 - 40 * (cell / 12)));
    }
    for (int candy = 0; candy < static_cast<int>(starts.size()); ++candy) {
        candies.push_back(fmt::format(
            R"({{"name": "Candy{0}", "size": 30, "Image": {{}},
                "C4SF3BoxChunk": {{"m_candiesImage": "Candy{0}", "m_index": {1}, "m_cadiesType": {2}, "m_Key": {3}}}}})",
            candy, starts[candy], candy + 1, targets[candy]));
        candyNames.push_back(fmt::format(R"("Candy{}")", candy));
    }
    std::vector<std::string> buttons;
    for (int direction = 0; direction < 4; ++direction) {
        buttons.push_back(
            fmt::format(R"({{"name": "{}", "size": 40, "pos": [{}, -200], "Image": {{}}, "Button": {{}}}})",
                        kButtons[direction], -150 + 100 * direction));
    }
    return fmt::format(
        R"({{"name": "Lock", "size": [560, 480], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C4SF3BoxLock": {{ "m_OpreationName": "Solved", "m_Triggers": ["Up", "Down", "Left", "Right"],
            "m_ChunkImage": "Cell*", "m_chunkInfo": [{}] }},
        "children": [{}, {}, {}] }})",
        fmt::join(candyNames, ", "), fmt::join(cells, ", "), fmt::join(candies, ", "), fmt::join(buttons, ", "));
}

class TiltBoxBench : public Chapter4Bench {
protected:
    void Open(const std::vector<int>& starts, const std::vector<int>& targets) {
        OpenLock(TiltBox(starts, targets));
        lock = game.Get<C4SF3BoxLock>("Lock");
    }
    void Tilt(int direction, Seconds wait = 2s) {
        game.Tap(fmt::format("Lock/{}", kButtons[direction]));
        game.Wait(wait);
    }
    std::vector<int> Cells() const { return lock->Board().cells; }
    bool IsOnCell(int candy, int cell) const {
        return game.Find(fmt::format("Lock/Candy{}", candy))->LocalPosition() ==
               game.Find(fmt::format("Lock/Cell{}", cell))->LocalPosition();
    }

    C4SF3BoxLock* lock = nullptr;
};

TEST_F(TiltBoxBench, TheShippedCandiesReachTheirTargetsByTheSearchsTiltsAndTheOpenBoxTakesNoMore) {
    Open({Layouts::kTiltBoxStarts.begin(), Layouts::kTiltBoxStarts.end()},
         {Layouts::kTiltBoxTargets.begin(), Layouts::kTiltBoxTargets.end()});
    ExpectProved(lock->Board(), "the tilt box");
    const auto tilts = Rules::Search(lock->Board());
    ASSERT_TRUE(tilts);
    for (const int direction : *tilts) Tilt(direction);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    for (int candy = 0; candy < 3; ++candy) EXPECT_TRUE(IsOnCell(candy, Layouts::kTiltBoxTargets[candy]));

    // Its buttons no longer take touches, and a tilt called for all the same moves nothing.
    const std::vector<int> map = lock->Map();
    EXPECT_FALSE(game.CanTap("Lock/Up"));
    lock->OnClickDirections(0);
    game.Wait(1s);
    EXPECT_EQ(lock->Map(), map);
    EXPECT_EQ(openings, 1);
}

TEST_F(TiltBoxBench, CandiesStepTogetherEndTheirStepsInListOrderAndStayOnTheirTargets) {
    Open({55, 57, 4, 5}, {71, 10, 1, 8});
    // Candy 0 stops short behind candy 1, which has not yet left the cell it wants; candy 2 lies right behind candy 3,
    // so it does not move at all, even once candy 3 moves on to its target.
    Tilt(3);
    EXPECT_EQ(Cells(), (std::vector<int>{56, 59, 4, 8}));
    for (const auto& [candy, cell] : {std::pair{0, 56}, {1, 59}, {2, 4}, {3, 8}}) EXPECT_TRUE(IsOnCell(candy, cell));
    // A candy on its target is a wall to the others.
    Tilt(3);
    EXPECT_EQ(Cells(), (std::vector<int>{58, 59, 7, 8}));
    Tilt(0);
    EXPECT_EQ(Cells(), (std::vector<int>{58, 11, 7, 8}));
    // At the edge of the box a candy stops, though the next number is a free cell of the row below.
    Tilt(3);
    EXPECT_EQ(Cells(), (std::vector<int>{59, 11, 7, 8}));
    Tilt(2);
    EXPECT_EQ(Cells(), (std::vector<int>{55, 10, 4, 8}));
}

TEST_F(TiltBoxBench, ResetIsIgnoredMidSlideAndASkipMidSlideLeavesEveryCandyOnItsTarget) {
    Open({0, 36, 4}, {10, 71, 55});
    Tilt(3, 0.2s);
    EXPECT_TRUE(lock->IsSliding());
    UIRoot::Instance().Btn_Reset();
    game.Wait(2s);
    EXPECT_EQ(Cells(), (std::vector<int>{2, 39, 8}));
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.2s);
    EXPECT_EQ(Cells(), (std::vector<int>{0, 36, 4}));

    Tilt(3, 0.2s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(lock->IsSliding());
    for (int candy = 0; candy < 3; ++candy) EXPECT_TRUE(IsOnCell(candy, Layouts::kTiltBoxTargets[candy]));
}

}  // namespace
}  // namespace Hollowmere
