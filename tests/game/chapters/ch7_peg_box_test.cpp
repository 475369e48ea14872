// The tower's peg box: sliders stepped hole by hole to the holes of the ringers' card.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/peg_box.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;

// The first slider stands at x -150 and each next one 100 further right, so slider 3 is at x 150.
// A slider in hole 0 stands at y 60.
constexpr float kFirstHoleY = 60;
constexpr float kSliderX = -150, kSliderGap = 100;

// Only the start varies between tests; step, key and hole count come from the layout constants.
// Doubled braces are fmt's escape for the JSON's own, and the single pairs take the arguments in
// order.
std::string PegBoxScene(const std::array<int, kPegBoxSliders>& start) {
    return fmt::format(R"({{"name": "Lock", "size": [500, 300], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7SmallBoxLock": {{"m_OpreationName": "C7PegBoxLock", "m_Triggers": "Slider*", "m_MoveTrans": "Slider*",
            "m_MaxKey": {}, "m_Distance": [{}], "m_MyKey": [{}], "m_Key": [{}]}},
        "children": [{{"name": "Slider", "size": 60, "pos": [{}, {}], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {}, "step": [{}, 0]}}}}]}})",
                       kPegBoxHoles, fmt::join(kPegBoxStep, ", "), fmt::join(start, ", "), fmt::join(kPegBoxKey, ", "),
                       kSliderX, kFirstHoleY, kPegBoxSliders, kSliderGap);
}

class PegBox : public Testing::Chapter7Bench {
protected:
    void Open(const std::array<int, kPegBoxSliders>& start) {
        OpenLock(PegBoxScene(start));
        lock = game.Get<M7SmallBoxLock>("Lock");
    }
    void Tap(int slider) {
        game.Tap(fmt::format("Lock/Slider{}", slider));
        // Positions are compared exactly, so this wait has to outlast a slider's whole step.
        game.Wait(0.2s);
    }
    /// Every slider stands in the hole the lock has it in.
    void ExpectSlidersInTheirHoles() const {
        for (int slider = 0; slider < kPegBoxSliders; ++slider) {
            const Vec2 at = game.Find(fmt::format("Lock/Slider{}", slider))->AnchoredPosition();
            // The height is worked out from m_MyKey, so a slider that moves without its value, or
            // a value that changes without its slider, fails here. Hole 2 lies two kPegBoxStep[1]
            // from the first.
            EXPECT_EQ(at, Vec2(kSliderX + kSliderGap * slider, kFirstHoleY + kPegBoxStep[1] * lock->m_MyKey[slider]))
                << slider;
        }
    }

    M7SmallBoxLock* lock = nullptr;
};

TEST_F(PegBox, EachTapStepsASliderOneHoleDownAndBackToTheTopAndTheCardsHolesOpenItOnce) {
    Open(kPegBoxStart);
    ExpectSlidersInTheirHoles();
    // Slider 1 starts in hole 0 and its third tap wraps it from 2 to 0. The board is then back at
    // its start, from which the five taps below are counted.
    for (const int expected : {1, 2, 0}) {
        Tap(1);
        EXPECT_EQ(lock->m_MyKey[1], expected);
        ExpectSlidersInTheirHoles();
    }
    const auto taps = Rules::Solve(lock->Board());
    ASSERT_TRUE(taps);
    EXPECT_EQ(Count(*taps), 5);
    for (const int slider : *taps) {
        // Checked before each tap, the last included, so the lock may not open on a shorter run of
        // taps.
        EXPECT_EQ(openings, 0);
        Tap(slider);
    }
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C7PegBoxLock"));
    EXPECT_FALSE(game.Get<Image>("Lock/Slider1")->TakesTouches()) << "solved, it takes no tap";
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(kPegBoxKey.begin(), kPegBoxKey.end()));
    ExpectSlidersInTheirHoles();
}

TEST_F(PegBox, SlidersStartInTheScenesHolesAndAResetOrASkipLeavesThemThere) {
    Open({1, 0, 2, 0});
    ExpectSlidersInTheirHoles();
    Tap(3);
    lock->LockReset();
    game.Wait(0.2s);
    // Slider 3 was tapped from hole 0 to 1, and the reset neither puts it back nor moves another.
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{1, 0, 2, 1}));
    ExpectSlidersInTheirHoles();
    Tap(0);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    // The tap took slider 0 from hole 1 to 2, and the skip adds no step of its own.
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{2, 0, 2, 1}));
    ExpectSlidersInTheirHoles();
}

}  // namespace
}  // namespace Hollowmere
