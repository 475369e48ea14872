// The house's gem board: four squares of two by two that turn nine gems of three colours.

#include <set>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch4/house_rotate.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Engine::Count;

// Checks the gem board's rules by walking through its arrangements, then plays the lock built by
// House. Target gives a board that already stands at its goal, from which the walk starts. The
// bench notes the colours dealt before a turn is made, and ExpectPicturesAgree later uses them to
// hold the gem pictures against the board's values. A turn is animated, so tests wait 0.6s for it
// to end and 0.2s to catch it halfway.
HouseGems Target() {
    HouseGems board{
        {.values = {kHouseTarget.begin(), kHouseTarget.end()}, .goal = {kHouseTarget.begin(), kHouseTarget.end()}}};
    for (const auto& circle : kHouseCircles) board.circles.circles.emplace_back(circle.begin(), circle.end());
    return board;
}

TEST(HouseGemRules, TheSquaresShareTheCentreAndReachEveryArrangement) {
    HouseGems board = Target();
    board.Play(0);
    EXPECT_EQ(board.circles.values, (std::vector<int>{2, 0, 1, 1, 0, 0, 2, 2, 1}))
        << "the centre takes place 1's colour";
    // Turns can be undone by turning on, so what the target reaches is what reaches the target: 9! / 3!^3.
    std::set<std::vector<int>> seen{Target().circles.values};
    std::vector<HouseGems> queue{Target()};
    // The queue grows while it is read, so it is walked by index: push_back may move the boards
    // and would leave iterators dangling. An arrangement is queued just when first seen, which
    // ends the walk.
    for (std::size_t at = 0; at < queue.size(); ++at) {
        for (const int circle : queue[at].Moves()) {
            HouseGems next = queue[at];
            next.Play(circle);
            if (seen.insert(next.circles.values).second) queue.push_back(next);
        }
    }
    EXPECT_EQ(seen.size(), 1680u);
}

std::string House() {
    std::string gems;
    for (int gem = 0; gem < 9; ++gem) {
        // Gem 5 stands at x = -100 + 100 * 2 = 100 and y = 100 - 100 * 1 = 0. The trailing comma
        // lets the squares follow in the list of children.
        gems += fmt::format(R"({{ "name": "Gem{}", "size": 60, "pos": [{}, {}], "Image": {{}} }}, )", gem,
                            -100 + 100 * (gem % 3), 100 - 100 * (gem / 3));
    }
    // The grid sets the four squares at (-50, 50), (50, 50), (-50, -50) and (50, -50), each in the
    // middle of the gems its array turns, and in the arrays' order. Square 0 lies between gems 0,
    // 1, 4 and 3; at 20 wide it touches none of them.
    return fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C4HouseRotateLock": {{ "m_OpreationName": "HouseGems", "m_RotateArrays": [{}], "m_Gem": "Gem*",
            "m_Key": [{}], "m_Triggers": "Square*", "m_InsectSprite": ["marks/a", "marks/b", "marks/c"],
            "m_InsectItem": "Hotspot", "m_GrooveImage": "Groove" }},
        "children": [ {{ "name": "Groove", "size": 30, "Image": {{}} }}, {}
          {{ "name": "Square", "size": 20, "pos": [-50, 50], "Image": {{}}, "Button": {{}},
             "grid": {{ "count": 4, "columns": 2, "step": [100, -100] }} }},
          {{ "name": "Hotspot", "OperationItem": {{ "m_OperationName": "UseC4Gem" }} }} ] }})",
                       "[0, 1, 4, 3], [1, 2, 5, 4], [3, 4, 7, 6], [4, 5, 8, 7]",
                       fmt::format("{}", fmt::join(kHouseTarget, ", ")), gems);
}

class HouseBoard : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(House());
        lock = game.Get<C4HouseRotateLock>("Lock");
        // Must be read before the first turn, while gem n still stands on place n.
        dealt = lock->Board().circles.values;
    }

    // Repeats the arithmetic of House, so the two must change together.
    Vec2 Place(int slot) const { return {-100.0f + 100 * (slot % 3), 100.0f - 100 * (slot / 3)}; }
    /// Every gem stands on a place, and the place's value is the colour the gem was dealt.
    void ExpectPicturesAgree() const {
        const std::vector<int> values = lock->Board().circles.values;
        for (int gem = 0; gem < 9; ++gem) {
            const Vec2 at = game.Find(fmt::format("Lock/Gem{}", gem))->LocalPosition();
            // Looks for the place within half a unit of the gem; 9 means there is none, and the
            // assertion then returns before values[9] is read.
            int slot = 0;
            while (slot < 9 && Distance(at, Place(slot)) > 0.5f) ++slot;
            ASSERT_LT(slot, 9) << "gem " << gem << " stands between places";
            EXPECT_EQ(values[slot], dealt[gem]) << "gem " << gem;
        }
    }

    C4HouseRotateLock* lock = nullptr;
    std::vector<int> dealt;
};

TEST_F(HouseBoard, EveryDealIsProvedAndTheGrooveLiesUnderTheLastGemOfColourTwo) {
    for (const auto& [name, board] : lock->Deals()) Testing::ExpectProved(board, name);
    // The search runs from the back. If the last 2 is at index 7, rend() lies 8 steps beyond it,
    // and taking off 1 gives 7.
    const int gem = static_cast<int>(dealt.rend() - std::ranges::find(dealt.rbegin(), dealt.rend(), 2)) - 1;
    EXPECT_EQ(game.Find("Lock/Groove")->LocalPosition(), Place(gem));
}

TEST_F(HouseBoard, TurnedToTheTargetItOpensOnceWithEveryGemOnAPlace) {
    const auto moves = Rules::Solve(lock->Board());
    ASSERT_TRUE(moves);
    for (const int circle : *moves) {
        game.Tap(fmt::format("Lock/Square{}", circle));
        game.Wait(0.6s);
    }
    EXPECT_TRUE(game.IsDone("HouseGems"));
    EXPECT_EQ(openings, 1);
    ExpectPicturesAgree();
}

TEST_F(HouseBoard, AResetDuringATurnIsIgnoredSoGemsAndValuesAgree) {
    // A copy of the board, turned by the rules alone, gives the values both taps should lead to.
    HouseGems turned = lock->Board();
    turned.Play(0);
    turned.Play(1);
    game.Tap("Lock/Square0");
    game.Wait(0.6s);
    game.Tap("Lock/Square1");
    // Leaves the second turn unfinished when the reset comes.
    game.Wait(0.2s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.6s);
    EXPECT_EQ(lock->Board().circles.values, turned.circles.values);
    ExpectPicturesAgree();
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.2s);
    EXPECT_EQ(lock->Board().circles.values, dealt) << "a reset at rest puts the deal back";
    ExpectPicturesAgree();
}

}  // namespace
}  // namespace Hollowmere
