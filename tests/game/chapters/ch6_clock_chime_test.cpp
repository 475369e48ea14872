// The porch clock says so when a stage has rung, for a player who has the sound off and would miss the pendulum.

#include <algorithm>

#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/porch_clock.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

class ClockChimeBench : public Testing::Chapter6Talk {
protected:
    void Open() {
        // Writes a table as JSON arrays parted by commas, so rows {3, 9} and {6, 0} become `[3,
        // 9], [6, 0]`. The outer brackets stand in the scene text below.
        const auto stages = [](const auto& table) {
            std::vector<std::string> arrays;
            for (const auto& stage : table) arrays.push_back(fmt::format("[{}]", fmt::join(stage, ", ")));
            return fmt::format("{}", fmt::join(arrays, ", "));
        };
        OpenLock(fmt::format(R"json({{"name": "Lock", "size": [500, 400],
            "M6DFClockLock": {{ "m_OpreationName": "C6PorchClockLock", "m_moveTrans": "Hand*", "m_MaxKey": {},
                "m_initKey": [{}], "m_Key": [{}], "m_ClockImage": "Pendulum", "m_StageTip": "Chimed",
                "m_Triggers": "Hand*", "m_CompleteCall": "ShowTopTip('Opened')" }},
            "children": [
              {{ "name": "Hand", "size": 60, "pos": [-80, 0], "Image": {{}}, "Button": {{}}, "grid": {{ "count": 2, "step": [160, 0] }} }},
              {{ "name": "Pendulum", "size": 30, "pos": [0, -150], "Image": {{}} }} ] }})json",
                             Layouts::kClockPositions, stages(Layouts::kClockStarts), stages(Layouts::kClockTargets)));
        lock = game.Get<M6DFClockLock>("Lock");
        // Asked hands over the lines gathered so far and starts afresh, so whatever opening the
        // room asked for is dropped here and can't turn up in the first Solve.
        stage->Asked();
    }

    /// Sets the stage's time and waits out the pendulum; returns the messages shown meanwhile.
    std::vector<std::string> Solve(int level) {
        for (int hand = 0; hand < 2; ++hand) {
            // Taps step a hand forward round the dial, so the way is taken modulo the positions.
            // Adding them first keeps the dividend from going below zero: with 12 positions, a
            // hand on 10 and a time of 2, (2 - 10 + 12) % 12 gives 4 taps.
            const int taps = (Layouts::kClockTargets[level][hand] - lock->Hands()[hand] + Layouts::kClockPositions) %
                             Layouts::kClockPositions;
            for (int tap = 0; tap < taps; ++tap) lock->Btn_TouchTriggerClick(hand);
        }
        // Gives the pendulum time to start; without it the wait below could find it still at rest
        // and end at once.
        game.Wait(0.2s);
        game.WaitUntil([this] { return !lock->IsSwinging(); }, 10s, "the pendulum to stop");
        std::vector<std::string> shown;
        std::ranges::copy_if(stage->Asked(), std::back_inserter(shown),
                             [](const std::string& line) { return line.starts_with("top "); });
        return shown;
    }

    M6DFClockLock* lock = nullptr;
};

TEST_F(ClockChimeBench, EachStageButTheLastSaysItRangAndTheLastOpens) {
    Open();
    EXPECT_EQ(Solve(0), std::vector<std::string>{"top Chimed"});
    // A hand moved off the time says nothing.
    lock->Btn_TouchTriggerClick(0);
    game.Wait(0.5s);
    EXPECT_TRUE(std::ranges::none_of(stage->Asked(), [](const std::string& line) { return line.starts_with("top "); }));
    // The reset has to keep the second stage, since Solve(1) next dials that stage's time. Solve
    // counts its taps from where the hands stand, so it doesn't matter where the reset leaves
    // them.
    lock->LockReset();
    EXPECT_EQ(Solve(1), std::vector<std::string>{"top Chimed"});
    EXPECT_EQ(Solve(2), std::vector<std::string>{"top Opened"});
}

}  // namespace
}  // namespace Hollowmere
