// The barbecue on the corner: the skewers laid, three stages of stopping the pointer, a burn, and the HUD's skip.

#include <gtest/gtest.h>

#include "game/chapters/ch3/barbecue_lock.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "tests/game/chapters/ch3_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

TEST(BarbecueHeat, IsTenNearTheTargetLessFurtherOffAndElevenPast55Degrees) {
    struct Case {
        float angle, target;
        int heat;
    };
    // Up to 4 degrees above the target or 5 below gives 10. Further above, the heat drops by one
    // every ten degrees: 5 to 14 gives 9, 15 gives 8 and 35 gives 6. Further below, it counts up
    // from 1: 6 to 14 gives 1, 15 gives 2 and 25 gives 3. Past 55 degrees on either side the
    // target no longer matters and the result is 11.
    const Case cases[] = {
        {-16, -20, 10}, {-25, -20, 10}, {-15, -20, 9}, {-6, -20, 9}, {-5, -20, 8},   {-26, -20, 1},
        {-34, -20, 1},  {-35, -20, 2},  {-45, -20, 3}, {56, 20, 11}, {-56, -40, 11}, {55, 20, 6},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(BarbecueHeat(test.angle, test.target, 10), test.heat) << test.angle << " for " << test.target;
    }
}

// Fire, Paste, Start and Gauge begin inactive, so at first only the tray can be worked. `Stop` is
// a child of the gauge and can be tapped only while that is shown. The names ending in `*` gather
// the three copies that each grid makes.
constexpr char kBarbecue[] = R"({"name": "Lock", "size": [700, 440], "ComponentSkip": {},
    "M3SBBQLock": { "m_OpreationName": "M3SBBQLock", "m_PointerImage": "Gauge/Pointer", "m_RawImages": "Tray/Raw*",
        "m_BarbecueImage": "Grill/Skewer*", "m_CircleImage": "Gauge/Target", "m_GridironTrans": "Grill",
        "m_FireObject": "Fire", "m_HaemalImage": "Bar", "m_RoastObject": "Gauge",
        "m_BarbecueSprite": ["marks/a", "marks/b", "marks/c"], "m_throwTrans": "Throw", "m_PasteObject": "Paste",
        "m_BiginBarbecueButton": "Start" },
    "children": [
      { "name": "Tray", "size": [200, 60], "pos": [-200, -150], "Image": {}, "Button": { "onClick": "Lock.OnClickRaw" },
        "children": [ { "name": "Raw", "size": [40, 10], "Image": {}, "grid": { "count": 3, "step": [50, 0] } } ] },
      { "name": "Grill", "size": [200, 100], "pos": [0, 50],
        "children": [ { "name": "Skewer", "size": [40, 10], "Image": {}, "grid": { "count": 3, "step": [50, 0] } } ] },
      { "name": "Fire", "size": 40, "pos": [0, -20], "Image": {}, "active": false },
      { "name": "Bar", "size": [20, 0], "pos": [300, 0], "Image": {} },
      { "name": "Throw", "size": 10, "pos": [300, -200] },
      { "name": "Paste", "size": 40, "pos": [0, 50], "Image": {}, "active": false },
      { "name": "Start", "size": 60, "pos": [200, -150], "Image": {}, "Button": { "onClick": "Lock.OnClickRoast" }, "active": false },
      { "name": "Gauge", "size": [300, 150], "pos": [0, 150], "active": false, "children": [
          { "name": "Target", "size": [4, 100], "Image": {} },
          { "name": "Pointer", "size": [4, 100], "Image": {} },
          { "name": "Stop", "size": 50, "pos": [120, -40], "Image": {}, "Button": { "onClick": "Lock.OnClickPointer" } } ] } ] })";

class Barbecue : public Chapter3Bench {
protected:
    // `WaitingBarbecue` overrides this to open the same room with changed JSON, which is why
    // `Open` takes the text as a parameter.
    void SetUp() override { Open(kBarbecue); }
    void Open(const std::string& barbecue) {
        OpenLock(barbecue);
        lock = game.Get<M3SBBQLock>("Lock");
    }
    void Lay() {
        game.Tap("Lock/Tray");
        game.Wait(1.2s);
    }
    /// Starts the swing and stops it `off` degrees from the stage's target, then lets the stage play out.
    void Stop(float off) {
        game.Tap("Lock/Start");
        game.Wait(0.1s);
        // The target is picked by the current stage, so `Stop(-10)` in stage 1 sets the pointer to
        // 10 degrees. The stage must be 0 to 2 here. The tap follows `SetAngle` with no wait, as
        // the swing would otherwise carry the pointer on.
        const int targets[] = {-20, 20, -40};
        lock->SetAngle(static_cast<float>(targets[lock->Stage()]) + off);
        game.Tap("Lock/Gauge/Stop");
        game.Wait(5.5s);
    }

    M3SBBQLock* lock = nullptr;
};

TEST_F(Barbecue, ThreeStopsOnTheMarkGrillTheSkewersAndTheDoneGrillIgnoresItsButtons) {
    Lay();
    EXPECT_TRUE(game.IsDone("TouchQNW_3Street3_RawKebabs"));
    EXPECT_TRUE(game.IsShown("Lock/Fire"));
    Stop(1);
    EXPECT_EQ(lock->Stage(), 1);
    // Short of 10, the stage waits for another stop.
    Stop(6);
    EXPECT_EQ(lock->Heat(), 9);
    // Heat adds up within a stage. Six degrees above the target gave 9, and ten below gives 1,
    // which makes exactly 10 and moves on to the next stage.
    Stop(-10);
    EXPECT_EQ(lock->Stage(), 2);
    Stop(0.5f);
    EXPECT_TRUE(game.IsDone("M3SBBQLock"));
    EXPECT_EQ(openings, 1);

    game.Tap("Lock/Tray");
    // Called directly, so it is the finished lock itself that must refuse, whether or not its
    // button could still be tapped.
    lock->OnClickRoast();
    game.Wait(0.5s);
    EXPECT_FALSE(lock->IsSwinging());
    EXPECT_EQ(lock->SecondsUntilDue(), Time::kNeverDue) << "a still gauge asks for no frames";
    EXPECT_FALSE(game.IsShown("Lock/Gauge"));
}

TEST_F(Barbecue, TooMuchHeatBurnsTheSkewersAndStartsOverFromTheRawOnes) {
    Lay();
    Stop(1);
    Stop(6);
    // The second 9 brings this stage to 18, past the 10 it needs, so the skewers burn and the lock
    // falls back to stage 0.
    Stop(6);
    EXPECT_TRUE(IsTalking(game)) << "Bram says they are burnt";
    EXPECT_EQ(lock->Stage(), 0);
    EXPECT_TRUE(game.IsShown("Lock/Paste"));
    EXPECT_FALSE(game.IsShown("Lock/Fire"));
    ReadOn(game);
    // The raw skewers must be laid again before the fire starts.
    lock->OnClickRoast();
    EXPECT_FALSE(lock->IsSwinging());
    Lay();
    game.Tap("Lock/Start");
    EXPECT_TRUE(lock->IsSwinging());
}

TEST_F(Barbecue, ASkipPaidMidSwingStopsThePointerAndIsNotOfferedAgain) {
    Lay();
    game.Tap("Lock/Start");
    game.Wait(0.2s);
    ASSERT_TRUE(game.IsShown("Window_Common/Skip"));
    game.Tap("Window_Common/Skip");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("M3SBBQLock"));
    EXPECT_EQ(GameDataManager::Gold(), 2);
    EXPECT_FALSE(lock->IsSwinging());

    // The barbecue is closed and opened again to see that the solved state holds: no skip is
    // offered, `openings` stays at 1 and the gold does not change a second time.
    lock->Btn_Close();
    game.Wait(1s);
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_FALSE(game.IsShown("Window_Common/Skip")) << "a solved barbecue offers its skip again";
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(GameDataManager::Gold(), 2);
}

class WaitingBarbecue : public Barbecue {
protected:
    void SetUp() override {
        std::string barbecue = kBarbecue;
        // The new property goes in front of an existing one inside the lock's object, and its
        // trailing comma keeps the JSON valid. It has to be there before `Open`, since the lock is
        // built from this text.
        barbecue.insert(barbecue.find("\"m_PointerImage\""), R"("m_completeLastOpreationNameComplete": "Later", )");
        Open(barbecue);
    }
};

TEST_F(WaitingBarbecue, AFinishRefusedUntilAnotherStepIsDoneCanBeGrilledAgain) {
    // In round 0 `Later` is not saved yet, so three full stages leave `openings` at 0 and the lock
    // at stage 0. The flag is saved at the end of that round, and the same play in round 1 then
    // counts as one opening.
    for (int round = 0; round < 2; ++round) {
        Lay();
        for (int stage = 0; stage < 3; ++stage) Stop(1);
        game.Wait(1s);
        EXPECT_EQ(openings, round);
        if (round == 0) {
            EXPECT_EQ(lock->Stage(), 0) << "the raw skewers are to be laid again";
        }
        DataMgr::SaveDo("Later");
    }
    EXPECT_TRUE(game.IsDone("M3SBBQLock"));
}

}  // namespace
}  // namespace Hollowmere
