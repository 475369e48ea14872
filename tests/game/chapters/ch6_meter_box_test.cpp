// The porch's meter box: digit strips rolled on by taps, and gears that jump to the one empty screw.

#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/meter_box.h"
#include "game/data/data_mgr.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

// Drives the meter box at two levels: the bare gear rules, played on a GearScrews value, and the
// whole lock, built from a layout with four strips, four screws and three gears. Both take their
// start and key from the chapter's own layout constants. In the lock, gears answer once "Lid" is
// saved as done, and it opens when digits and gears both match. This constant is the height of one
// digit, so a strip showing digit d rests at d * 40.
constexpr float kSpace = 40;

// Copies a layout constant into a vector, so that it can fill GearScrews and be compared with the
// lock's vectors.
std::vector<int> Values(const auto& values) {
    return {values.begin(), values.end()};
}

TEST(GearScrewRules, AGearJumpsToTheEmptyScrewFromAnyScrewAndTheLidsAnswerIsFound) {
    GearScrews box{Values(Layouts::kMeterBoxGearStart), Values(Layouts::kMeterBoxGearKey)};
    box.Play(1);  // from screw 3, two screws away
    // The index is the screw, the value its gear, and -1 the empty screw. Gear 1 leaves screw 3
    // for the empty screw 1, so screw 3 is the empty one that gear 2 takes next.
    EXPECT_EQ(box.screws, (std::vector<int>{2, 1, 0, -1}));
    box.Play(2);
    EXPECT_EQ(box.screws, (std::vector<int>{-1, 1, 0, 2}));

    // Back to the start, since the two plays above have moved the gears.
    box.screws = Values(Layouts::kMeterBoxGearStart);
    Testing::ExpectProved(box, "the meter box's gears");
    for (const int gear : Layouts::kMeterBoxGearAnswer) box.Play(gear);
    EXPECT_TRUE(box.IsSolved());
}

class MeterBoxBench : public Testing::Chapter6Bench {
protected:
    void SetUp() override {
        // The gears are given no position here, so they can match the spread-out screws below only
        // if the lock puts them there. Strips exist twice, on the lock and under Room, and both
        // sets are handed to it.
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "M6DFSwitchBox": {{ "m_OpreationName": "C6MeterBoxLock", "m_ContentTrans": "Strip*", "m_MainContentTrans": "Room/Strip*",
                "m_ItemSpace": {}, "m_Key": [{}], "m_GearImage": "Gear*", "m_ScrewTrans": "Screw*",
                "m_GearMyKey": [{}], "m_GearKey": [{}], "m_RotateGearTrans": "Gear*", "m_Triggers": "Strip*",
                "m_completeLastOpreationNameTouch": "Lid" }},
            "children": [
              {{ "name": "Strip", "size": 30, "pos": [-150, 0], "Image": {{}}, "Button": {{}}, "grid": {{ "count": 4, "step": [50, 0] }} }},
              {{ "name": "Room", "size": 10, "children": [ {{ "name": "Strip", "size": 5, "grid": {{ "count": 4 }} }} ] }},
              {{ "name": "Screw", "size": 10, "pos": [-150, -150], "grid": {{ "count": 4, "step": [100, 0] }} }},
              {{ "name": "Gear", "size": 60, "Image": {{}}, "grid": {{ "count": 3 }} }} ] }})",
                             kSpace, fmt::join(Layouts::kMeterBoxDigits, ", "),
                             fmt::join(Layouts::kMeterBoxGearStart, ", "), fmt::join(Layouts::kMeterBoxGearKey, ", ")));
        lock = game.Get<M6DFSwitchBox>("Lock");
    }
    void Strip(int strip, int taps) {
        // The taps follow each other with no wait between them, so each one has to count even
        // while the strip is still rolling.
        for (int tap = 0; tap < taps; ++tap) lock->Btn_TouchTriggerClick(strip);
        game.Wait(0.3s);
    }
    void Gear(int gear) {
        lock->Btn_GearClick(gear);
        game.Wait(0.4s);
    }
    /// Every gear stands on the screw that the lock has it on.
    void ExpectGearsOnTheirScrews() const {
        const std::vector<int> screws = lock->Puzzle().screws;
        for (int screw = 0; screw < std::ssize(screws); ++screw) {
            // The empty screw holds -1, which names no gear node to look up.
            if (screws[screw] < 0) continue;
            const Vec2 gear = game.Find(fmt::format("Lock/Gear{}", screws[screw]))->CanvasPosition();
            EXPECT_LT(Distance(gear, game.Find(fmt::format("Lock/Screw{}", screw))->CanvasPosition()), 1.f)
                << "screw " << screw;
        }
    }
    float StripY(const std::string& path) const { return game.Find(path)->AnchoredPosition().y; }

    M6DFSwitchBox* lock = nullptr;
};

TEST_F(MeterBoxBench, TheWatchsTimeAndTheLidsGearsOpenItOnceAndItsGearsSpinOn) {
    Gear(0);
    // This click comes before the lid is done and must leave the gears at their start.
    EXPECT_EQ(lock->Puzzle().screws, Values(Layouts::kMeterBoxGearStart)) << "the lid is still shut";
    DataMgr::SaveDo("Lid");
    ExpectGearsOnTheirScrews();
    for (const int gear : Layouts::kMeterBoxGearAnswer) Gear(gear);
    ExpectGearsOnTheirScrews();
    // Strip 2 goes round all ten digits: its last tap brings it up from below to 0.
    Strip(2, 9);
    EXPECT_FLOAT_EQ(StripY("Lock/Strip2"), 9 * kSpace);
    lock->Btn_TouchTriggerClick(2);
    game.Wait(0.05s);
    // Caught in mid-roll: the tenth tap wraps from 9 to 0, and the strip is below its resting
    // place, not travelling back down from 360.
    EXPECT_LT(StripY("Lock/Strip2"), 0.f);
    game.Wait(0.3s);
    EXPECT_FLOAT_EQ(StripY("Lock/Strip2"), 0.f);
    // With strip 2 back at 0, these taps make the digits 1, 1, 0, 2. The gears are already on
    // their key, so the last strip completes the lock.
    Strip(0, 1);
    Strip(1, 1);
    Strip(3, 2);
    EXPECT_FLOAT_EQ(StripY("Lock/Room/Strip3"), 2 * kSpace);
    EXPECT_EQ(openings, 0) << "not before the gears have turned a second";
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.Find("Lock/Gear0")->Rotation() != 0.f);
    // Solved, strips and gears take no more taps.
    lock->Btn_TriggerClick(0);
    lock->Btn_GearClick(0);
    game.Wait(0.5s);
    EXPECT_EQ(lock->Digits(), Values(Layouts::kMeterBoxDigits));
    EXPECT_EQ(lock->Puzzle().screws, Values(Layouts::kMeterBoxGearKey));
    EXPECT_EQ(openings, 1);
}

TEST_F(MeterBoxBench, ASkipWhileAGearMovesLeavesEveryGearOnItsKeyScrew) {
    DataMgr::SaveDo("Lid");
    Gear(0);
    Strip(0, 3);
    lock->LockReset();
    EXPECT_EQ(lock->Puzzle().screws, Values(Layouts::kMeterBoxGearStart));
    EXPECT_EQ(lock->Digits(), (std::vector<int>{3, 0, 0, 0})) << "the strips keep their digits";
    ExpectGearsOnTheirScrews();

    // After the reset, gear 2 sets off from screw 0. The wait of 0.1 s is shorter than the 0.4 s
    // that Gear allows for a move, so the skip comes during it.
    lock->Btn_GearClick(2);
    game.Wait(0.1s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(lock->Puzzle().screws, Values(Layouts::kMeterBoxGearKey));
    EXPECT_FALSE(lock->IsMoving());
    ExpectGearsOnTheirScrews();
    // Strip 3 was not tapped in this test, so its two digits of travel come from the skip alone.
    EXPECT_FLOAT_EQ(StripY("Lock/Strip3"), 2 * kSpace);
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
