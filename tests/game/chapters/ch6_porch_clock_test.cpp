// The porch clock: two hands set by taps in three stages, each solved stage swinging the pendulum and ringing.

#include <algorithm>

#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/porch_clock.h"
#include "game/data/data_mgr.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

// Drives a two-handed clock lock through three stages and checks its hands, sounds, saved keys and
// single opening. Stages turns the layout tables into the JSON arrays that the lock is built from,
// and the same tables tell the bench how many taps a target needs. There is no common set-up: a
// test calls Open itself, after choosing saved keys and heldBy. Solve taps the hands round and
// ends in Settle, which fills heard, and Said counts in that.
std::string Stages(const auto& stages) {
    std::vector<std::string> arrays;
    for (const auto& stage : stages) arrays.push_back(fmt::format("[{}]", fmt::join(stage, ", ")));
    return fmt::format("{}", fmt::join(arrays, ", "));
}

class PorchClockBench : public Testing::Chapter6Talk {
protected:
    void Open(Testing::GameHarness::Values saved = {}) {
        // Saved keys go in before the lock is opened, because it picks its stage from them.
        if (!saved.empty()) game.PrepareSave("Hollowmere_Mission6", saved);
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [500, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "M6DFClockLock": {{ "m_OpreationName": "C6PorchClockLock", "m_moveTrans": "Hand*", "m_MainMoveTrans": "Room/Hand*",
                "m_MaxKey": {}, "m_initKey": [{}], "m_Key": [{}], "m_ClockImage": "Pendulum", "m_Triggers": "Hand*",
                "m_completeLastOpreationNameComplete": "{}" }},
            "children": [
              {{ "name": "Hand", "size": 60, "pos": [-80, 0], "Image": {{}}, "Button": {{}}, "grid": {{ "count": 2, "step": [160, 0] }} }},
              {{ "name": "Room", "size": 10, "children": [ {{ "name": "Hand", "size": 10, "Image": {{}}, "grid": {{ "count": 2 }} }} ] }},
              {{ "name": "Pendulum", "size": 30, "pos": [0, -150], "Image": {{}} }} ] }})",
                             Layouts::kClockPositions, Stages(Layouts::kClockStarts), Stages(Layouts::kClockTargets),
                             heldBy));
        lock = game.Get<M6DFClockLock>("Lock");
        stage->Asked();
    }
    /// Taps each hand on to the stage's target, then waits out the pendulum.
    void Solve(int level) {
        for (int hand = 0; hand < 2; ++hand) {
            // Adding 12 keeps the remainder from going negative when the target lies past the
            // wrap. On the last stage, from 8 and 6 to 11 and 0, this gives (11 - 8 + 12) % 12 = 3
            // taps and (0 - 6 + 12) % 12 = 6.
            const int taps = (Layouts::kClockTargets[level][hand] - lock->Hands()[hand] + 12) % 12;
            for (int tap = 0; tap < taps; ++tap) lock->Btn_TouchTriggerClick(hand);
        }
        Settle();
    }
    /// Waits out the pendulum and takes down what was heard.
    void Settle() {
        // The swing starts after the last hand has turned, so polling at once could find the
        // pendulum still and return too early.
        game.Wait(0.2s);
        game.WaitUntil([this] { return !lock->IsSwinging(); }, 10s, "the pendulum to stop");
        // Reading empties the record, so heard covers one stage at a time.
        heard = stage->Asked();
    }
    int Said(std::string_view sound) const {
        // Compares whole entries, so counting Pendule leaves out PenduleRingBell.
        return static_cast<int>(std::ranges::count(heard, "sound " + std::string(sound)));
    }
    float Angle(const char* hand) const { return game.Find(hand)->Rotation(); }

    // Takes effect only if set before Open, which writes it into the layout.
    std::string heldBy;
    std::vector<std::string> heard;
    M6DFClockLock* lock = nullptr;
};

TEST_F(PorchClockBench, EachStageSwingsOnceMoreThanTheLastAndTheThirdBellOpensIt) {
    Open();
    for (int level = 0; level < M6DFClockLock::kStages; ++level) {
        EXPECT_EQ(lock->Stage(), level);
        Solve(level);
        // Two sounds to a swing: 2, 4 and 6 over the three stages.
        EXPECT_EQ(Said("Pendule"), 2 * (level + 1)) << "stage " << level;
        EXPECT_EQ(Said("PenduleRingBell"), 1);
        EXPECT_TRUE(game.IsDone(fmt::format("C6PorchClockLock{}", level)));
        EXPECT_EQ(openings, level == 2 ? 1 : 0);
    }
    // A position is 30 degrees clockwise, and the angle is not wrapped: 11 reads as -330, not 30.
    EXPECT_FLOAT_EQ(Angle("Lock/Hand0"), -30.f * 11);
    EXPECT_FLOAT_EQ(Angle("Lock/Room/Hand0"), -30.f * 11);
    // Solved, a tap turns no hand.
    lock->Btn_TouchTriggerClick(0);
    game.Wait(0.3s);
    EXPECT_FLOAT_EQ(Angle("Lock/Hand0"), -30.f * 11);
}

TEST_F(PorchClockBench, TwoHandsReachingTheTargetTogetherSwingTheStageOnce) {
    Open();
    // Both hands to one short of the first target, then the last tap of both within one turn's tenth of a second.
    const auto tapsTo = [](int hand) {
        return (Layouts::kClockTargets[0][hand] - Layouts::kClockStarts[0][hand] + Layouts::kClockPositions) %
               Layouts::kClockPositions;
    };
    // Counting from 1 makes one tap fewer than needed, which leaves the hand one short of its
    // target.
    for (int tap = 1; tap < tapsTo(0); ++tap) lock->Btn_TouchTriggerClick(0);
    for (int tap = 1; tap < tapsTo(1); ++tap) lock->Btn_TouchTriggerClick(1);
    game.Wait(0.2s);
    // Both turns are under way together, so each may end with both hands on target; the stage must
    // still advance by one, not two.
    lock->Btn_TouchTriggerClick(1);
    lock->Btn_TouchTriggerClick(0);
    Settle();
    EXPECT_EQ(lock->Stage(), 1) << "stage 1 not skipped";
    EXPECT_EQ(Said("PenduleRingBell"), 1);
    EXPECT_FALSE(game.IsDone("C6PorchClockLock1"));
}

TEST_F(PorchClockBench, AReopenedChapterStartsAtTheNextStageAndAResetGoesBackToItsStart) {
    Open({{"C6PorchClockLock0", "1"}, {"C6PorchClockLock1", "1"}});
    EXPECT_EQ(lock->Stage(), 2);
    EXPECT_EQ(lock->Hands(), (std::vector<int>{8, 6}));
    lock->Btn_TouchTriggerClick(0);
    lock->LockReset();
    game.Wait(0.3s);
    EXPECT_EQ(lock->Hands(), (std::vector<int>{8, 6}));
    // The tap was turning the hand towards 9, or -270; the reset has to win over that turn's end.
    EXPECT_FLOAT_EQ(Angle("Lock/Hand0"), -30.f * 8) << "the turn under way ended where the reset put it";
}

TEST_F(PorchClockBench, EveryStageSavedButTheLockHeldBackWaitsOnItsLastStageAndOpensWhenItCan) {
    heldBy = "Permit";
    Open({{"C6PorchClockLock0", "1"}, {"C6PorchClockLock1", "1"}, {"C6PorchClockLock2", "1"}});
    // With three stages saved the number stays at 2, the last valid stage, and the hands stand on
    // its target, not its start.
    EXPECT_EQ(lock->Stage(), 2);
    EXPECT_EQ(lock->Hands(), (std::vector<int>{11, 0}));
    lock->Btn_TouchTriggerClick(1);
    lock->LockReset();
    game.Wait(0.3s);
    // The reset goes to the stage's start, not to the solved position the lock came up in.
    EXPECT_EQ(lock->Hands(), (std::vector<int>{8, 6}));
    EXPECT_EQ(openings, 0);

    DataMgr::SaveDo("Permit");
    lock->Btn_Close();
    game.Wait(1.2s);
    // Reopening is what opens the lock now: the saved stages and the permit suffice, though the
    // hands were reset to 8 and 6.
    lock->Btn_Open();
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
