// The cliff as it ships, climbed with its own button, and snowfield 3 at its top: the sweet tin, the ski rack, the
// lift hut with its levers and the start gate.

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/chapters/ch4/snow_cliff.h"
#include "game/chapters/ch4/tilt_box.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/wheel_locks.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch4_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The climb is entered by the button in the field below, as a player does it, and the lock is
// fetched after that. The two snowfields are bare panels, there to be left and arrived at.
class Cliff : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"name": "C4SnowField2", "MPanelBase": {}, "children": [
            {"name": "ToC4SnowCliff", "size": 60, "Image": {}, "Button": {"onClick": "C4SnowCliff.Btn_Open"}}]},
            {"use": "chapters/ch4/part1/snow_cliff"}, {"name": "C4_雪地3", "MPanelBase": {}})");
        game.Wait(1.5s);
        game.Tap("C4SnowField2/ToC4SnowCliff");
        game.Wait(1.5s);
        lock = game.Get<M4SnowCliffLock>("C4SnowCliff");
    }
    /// Holds the climb button until the charge has reached `charge`, lets go and waits out the step.
    void Climb(int charge) {
        game.Press("C4SnowCliff/Climb");
        // A full charge takes at most 60 frames, as the first test checks, so 120 is ample and
        // keeps the loop from running on if the charge never gets there. Letting go is what starts
        // the step.
        for (int frame = 0; frame < 120 && lock->Charge() < charge; ++frame) game.Step();
        game.Release();
        game.Wait(2s);
    }
    // 0 with the cliff at its foot, and further below zero the higher the climber is, since it is
    // the cliff that moves down.
    float CliffY() const { return game.Find("C4SnowCliff/Cliff")->AnchoredPosition().y; }
    // The crampons' colliders are what can report a hazard; with both off, a touch causes no fall.
    bool AnyDetectorOn() const {
        return game.Get<Collider>("C4SnowCliff/LeftFoot/Crampon")->IsEnabled() ||
               game.Get<Collider>("C4SnowCliff/RightFoot/Crampon")->IsEnabled();
    }

    M4SnowCliffLock* lock = nullptr;
};

TEST_F(Cliff, TheButtonChargesAFullStepInUnderASecondAndAFullFirstStepLandsOnTheGlazedLedge) {
    game.Press("C4SnowCliff/Climb");
    // Thirty frames take the charge past half and sixty to exactly 100, the value the other tests
    // call a full step.
    game.Step(30);
    EXPECT_GT(lock->Charge(), 50);
    game.Step(30);
    EXPECT_EQ(lock->Charge(), 100);
    game.Release();
    game.Wait(3s);
    ASSERT_TRUE(game.IsShown("C4SnowCliff/GameOver"));
    EXPECT_FLOAT_EQ(CliffY(), 0) << "the fall came before the cliff scrolled";
    // Off as soon as the climber has fallen, and still off after the restart below, so the fall is
    // not reported again from the same touch.
    EXPECT_FALSE(AnyDetectorOn());

    // Restart: free, the cliff at its foot, and a touch now is no fall.
    game.Tap("C4SnowCliff/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("C4SnowCliff/GameOver"));
    EXPECT_FALSE(lock->IsLanding());
    EXPECT_FALSE(AnyDetectorOn());
    // The five gold are untouched, where going on would have left four.
    EXPECT_EQ(GameDataManager::Gold(), 5);
}

TEST_F(Cliff, WhileTheButtonIsHeldAMarkShowsWhereTheFootWillLandAndTheLegsStayOnTheBoots) {
    Node* mark = game.Find("C4SnowCliff/LandMark");
    EXPECT_FALSE(mark->IsActiveInTree()) << "no mark before a charge";
    game.Press("C4SnowCliff/Climb");
    while (lock->Charge() < 20) game.Step();
    ASSERT_TRUE(mark->IsActiveInTree());
    // The mark is read at two charges to show that it moves with the charge, and the second
    // reading is kept because the mark goes out of sight on release.
    const Vec2 shortReach = mark->AnchoredPosition();
    while (lock->Charge() < 40) game.Step();
    const Vec2 reach = mark->AnchoredPosition();
    EXPECT_GT(reach.y, shortReach.y) << "the mark climbs with the charge";
    game.Release();
    EXPECT_FALSE(mark->IsActiveInTree()) << "let go, the mark goes";

    Node* foot = game.Find("C4SnowCliff/LeftFoot");
    // Stepped frame by frame so that the foot is compared on the first frame of its landing; the
    // fixed wait in Climb would run past it.
    for (int frame = 0; frame < 120 && !lock->IsLanding(); ++frame) game.Step();
    ASSERT_TRUE(lock->IsLanding());
    EXPECT_NEAR(foot->AnchoredPosition().x, reach.x, 0.5f);
    EXPECT_NEAR(foot->AnchoredPosition().y, reach.y, 0.5f) << "the foot lands on its mark";
    // One more frame before the leg's points are read, so that they are those drawn for the boot's
    // new place.
    game.Step();
    const auto& leg = game.Get<Polyline>("C4SnowCliff/LeftLeg")->Points();
    // The boot's own position is not where the leg ends; m_Ankle is the offset from it to the
    // ankle.
    const Vec2 ankle = foot->AnchoredPosition() + game.Get<M4ClimberLeg>("C4SnowCliff/LeftLeg")->m_Ankle;
    EXPECT_NEAR(Length(leg.back() - ankle), 0, 0.5f) << "the leg reaches the raised boot";
    // The points run from the top of the leg over the knee to the ankle, and two halves of equal
    // length mean neither was stretched to reach.
    EXPECT_NEAR(Length(leg[1] - leg[0]), Length(leg[2] - leg[1]), 0.5f) << "bent at the knee, not stretched";
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("C4SnowCliff/GameOver"));
}

TEST_F(Cliff, ShorterStepsPastTheHazardsReachTheTopWhereTheButtonGoesAndTheWayOnOpens) {
    // The left foot short of the glaze, then full steps past the stone, the icicles and the stone on the ledge.
    for (const int charge : {70, 100, 100, 100}) {
        Climb(charge);
        ASSERT_FALSE(game.IsShown("C4SnowCliff/GameOver")) << "slipped at charge " << charge;
    }
    // The stage is 640 high, so at the top the cliff has moved down by all of its height but that:
    // one 2000 high would stand at -1360.
    EXPECT_FLOAT_EQ(CliffY(), 640 - game.Find("C4SnowCliff/Cliff")->Size().y);
    EXPECT_TRUE(game.IsDone("C4SnowCliffLock"));
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("C4SnowCliff/Climb"));
    EXPECT_TRUE(game.IsShown("C4SnowCliff/ToC4_雪地3"));
    EXPECT_TRUE(IsTalking(game)) << "the top's first words";
    ReadOn(game);

    // Opened again after a reload, the cliff stands climbed.
    game.Reload();
    game.Wait(1.5s);
    game.Tap("C4SnowField2/ToC4SnowCliff");
    game.Wait(1.5s);
    // No step is taken after the reload, so the height comes from the lock being done, not from
    // play.
    EXPECT_FLOAT_EQ(CliffY(), 640 - game.Find("C4SnowCliff/Cliff")->Size().y);
    EXPECT_FALSE(game.IsShown("Window_Bag")) << "the climb takes the whole stage";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_203")) << "and, as a room, shows its title on arrival";
    game.Tap("C4SnowCliff/ToC4_雪地3");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4_雪地3"));
    EXPECT_TRUE(game.IsShown("Window_Bag"));
}

TEST_F(Cliff, GoingOnAfterAFallCostsOneGoldAndSkippingFour) {
    // A full first step is the sure way to fall, and the gold then goes from 5 to 4 for going on
    // and from 4 to 0 for skipping.
    Climb(100);
    ASSERT_TRUE(game.IsShown("C4SnowCliff/GameOver"));
    game.TapWhenReady("C4SnowCliff/GameOver/Continue");
    game.Wait(3s);
    EXPECT_EQ(GameDataManager::Gold(), 4);
    EXPECT_FALSE(game.IsShown("C4SnowCliff/GameOver"));
    // The fall came before the cliff had scrolled; going on finishes that same step, so the cliff
    // ends one full step down.
    EXPECT_FLOAT_EQ(CliffY(), -lock->StepHeight(0, 100)) << "the step goes on from where it slipped";

    Climb(50);  // the right foot onto the lower icicles
    ASSERT_TRUE(game.IsShown("C4SnowCliff/GameOver"));
    game.TapWhenReady("C4SnowCliff/GameOver/Skip");
    game.Wait(3s);
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_TRUE(game.IsDone("C4SnowCliffLock"));
    EXPECT_FALSE(game.IsShown("C4SnowCliff/GameOver"));
    EXPECT_TRUE(game.IsShown("C4SnowCliff/ToC4_雪地3"));
    EXPECT_FLOAT_EQ(CliffY(), 640 - game.Find("C4SnowCliff/Cliff")->Size().y) << "skipped, the climber is at the top";
}

// Snowfield 3 and the lift hut as they ship, with bare panels for the field before and the run
// after. The talk on arrival is read through first, so that the tests' taps reach the room.
class SnowField3 : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch4/part1/snowfield3"}, {"use": "chapters/ch4/part1/ski_lift"},
            {"name": "C4SnowField2", "MPanelBase": {}}, {"name": "C4SkiRun", "MPanelBase": {}})");
        game.Wait(1.5s);
        ReadOn(game);
    }
    void Tap(const std::string& path, Seconds wait = 1.2s) {
        game.Tap(path);
        game.Wait(wait);
    }
};

TEST_F(SnowField3, TheTinsTiltsFromTheSearchLetOutTheRackKeyWhichFreesTheSkis) {
    Tap("C4_雪地3/SweetTin");
    auto* tin = game.Get<C4SF3BoxLock>("C4TiltBox");
    const auto tilts = Rules::Search(tin->Board());
    ASSERT_TRUE(tilts);
    // In the order of the search's directions, 0 to 3, so a move picks its arrow by index.
    const char* const arrows[] = {"Up", "Down", "Left", "Right"};
    for (const int direction : *tilts) {
        game.Tap(fmt::format("C4TiltBox/{}", arrows[direction]));
        // How long a slide lasts depends on how far it goes, so the test waits for its end instead
        // of a fixed time.
        game.WaitUntil([&] { return !tin->IsSliding(); });
    }
    EXPECT_TRUE(game.IsDone("C4TiltBoxLock"));
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("C4TiltBox/Lid"));
    Tap("C4TiltBox/RackKey", 0.6s);
    ASSERT_TRUE(game.HasItem("QNW_4SF3_RackKey"));
    PopMgr::Instance().ClosePop();
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("C4_雪地3/SweetTinOpen"));

    // The skis can be seen before the rack is unlocked, so it is whether they can be tapped that
    // is checked.
    EXPECT_FALSE(game.CanTap("C4_雪地3/Skis")) << "behind the chain";
    game.UseItem("QNW_4SF3_RackKey", "C4_雪地3/Rack");
    EXPECT_TRUE(game.IsShown("C4_雪地3/RackOpen"));
    Tap("C4_雪地3/Skis", 0.6s);
    EXPECT_TRUE(game.HasItem("QNW_4SF3_Skis"));

    game.Reload();
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("C4_雪地3/RackOpen"));
    EXPECT_FALSE(game.IsShown("C4_雪地3/Skis")) << "taken skis stay taken when the open rack is set up again";
}

TEST_F(SnowField3, TheGateWaitsForTheLiftWhichTheHutsLeversStartAsTheChartHasThemAndThenForTheSkis) {
    // The gate has a refusal for each thing still lacking, and the test meets them in order: the
    // lift, the two moments on the snowfields, then the skis.
    Tap("C4_雪地3/StartGate", 0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_226"));

    game.UseItem("QNW_4SF2_LiftKey", "C4_雪地3/HutDoor");
    ASSERT_TRUE(game.IsShown("C4_雪地3/ToC4SkiLift"));
    Tap("C4_雪地3/ToC4SkiLift", 2s);
    ASSERT_TRUE(game.IsShown("C4LiftLevers")) << "the levers open with the hut";
    EXPECT_TRUE(game.IsShown("C4SkiLift/Glass/ChairsStill")) << "the lift stands until the levers are set";
    EXPECT_FALSE(game.IsShown("C4SkiLift/Glass/Chairs"));
    EXPECT_FALSE(game.IsShown("Window_Bag"));
    EXPECT_TRUE(game.IsShown("Window_Common")) << "the levers' hint and skip stay at hand";
    // Notches 2, 0, 3 and 1, one up a tap; a fourth tap takes a lever back to the bottom.
    for (const auto& [lever, taps] : {std::pair{3, 5}, {0, 2}, {2, 3}}) {
        // A lever has four notches and starts at the bottom, so five taps on lever 3 end at notch
        // 1, two on lever 0 at 2 and three on lever 2 at 3. Lever 1 is right where it stands.
        for (int tap = 0; tap < taps; ++tap) Tap(fmt::format("C4LiftLevers/Slot{}", lever), 0.4s);
    }
    EXPECT_TRUE(game.IsDone("C4LiftLeversLock"));
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("C4LiftLevers/Lamp"));
    EXPECT_TRUE(IsTalking(game));
    ReadOn(game);
    PopMgr::Instance().ClosePop();
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("C4SkiLift/KnobsSet"));
    // Running, the chairs ride up the cable through the window.
    EXPECT_FALSE(game.IsShown("C4SkiLift/Glass/ChairsStill"));
    ASSERT_TRUE(game.IsShown("C4SkiLift/Glass/Chairs"));
    const Vec2 chairs = game.Find("C4SkiLift/Glass/Chairs")->AnchoredPosition();
    // Two readings three seconds apart show the movement. Twelve up in 180 along is one in
    // fifteen, so chairs that went 30 to the right must have risen by 2.
    game.Wait(3s);
    const Vec2 ridden = game.Find("C4SkiLift/Glass/Chairs")->AnchoredPosition() - chairs;
    EXPECT_GT(ridden.x, 20);
    EXPECT_NEAR(ridden.y, ridden.x / 15, 1) << "up the cable, which rises a twelve in each pitch of 180";
    Tap("C4SkiLift/ToC4_雪地3", 2s);
    EXPECT_TRUE(game.IsShown("Window_Bag"));
    EXPECT_TRUE(game.IsShown("C4_雪地3/GateBarUp"));
    EXPECT_FALSE(game.IsShown("C4_雪地3/GateBar"));

    // No way leads back up from the run: the snowfields' two moments are seen first.
    for (const auto& [moment, refusal] : {std::pair{"C4_BusStopPole", "4_546"}, {"C4_BearBreath", "4_547"}}) {
        // Each pass first meets the refusal and then saves the moment it asks for, so the second
        // text can show only once the first moment is done.
        Tap("C4_雪地3/StartGate", 0.5s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(refusal));
        DataMgr::SaveDo(moment);
    }
    Tap("C4_雪地3/StartGate", 0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_232")) << "the skis go on here";
    EXPECT_FALSE(game.IsShown("C4_雪地3/ToC4SkiRun"));
    game.UseItem("QNW_4SF3_Skis", "C4_雪地3/StartGate");
    EXPECT_TRUE(game.IsDone("UseQNW_4SF3_Skis"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_544")) << "the skis are told on";
    EXPECT_TRUE(game.IsShown("C4_雪地3/GateSkis")) << "and stand in the gate";
    Tap("C4_雪地3/ToC4SkiRun", 2s);
    EXPECT_TRUE(game.IsShown("C4SkiRun"));

    // The run is where the chapter goes on after a reload, and the top of it stays as it was left.
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4SkiRun"));
    // The run is on show now, not the field, so these nodes are asked whether they are active
    // rather than whether they are shown.
    EXPECT_TRUE(game.Find("C4_雪地3/GateBarUp")->IsActive());
    EXPECT_TRUE(game.Find("C4_雪地3/ToC4SkiRun")->IsActive());
    EXPECT_TRUE(game.Find("C4_雪地3/GateSkis")->IsActive());
}

TEST_F(SnowField3, ALeverPulledUpOrDownFollowsTheHandANotchAtATimeAndStopsAtItsEnds) {
    game.UseItem("QNW_4SF2_LiftKey", "C4_雪地3/HutDoor");
    Tap("C4_雪地3/ToC4SkiLift", 2s);
    ASSERT_TRUE(game.IsShown("C4LiftLevers"));
    const auto* levers = game.Get<LockMoveBase>("C4LiftLevers");
    const float bottom = game.Find("C4LiftLevers/Lever0")->AnchoredPosition().y;
    // Holds the lever's slot through each of the moves and lets go after the last, then returns
    // the notch it settled on. Moves of opposite sign are thus one pull, not two.
    const auto pull = [&](int lever, std::initializer_list<float> moves) {
        game.Press(fmt::format("C4LiftLevers/Slot{}", lever));
        for (const float move : moves) game.MoveBy({0, move}, 6);
        game.Release();
        game.Wait(0.5s);
        return levers->m_MyKey[lever];
    };
    // The notches are 60 apart, so 125 is a little over two. The lever is counted at notch 2 and
    // its knob drawn at 120, not left at 125.
    EXPECT_EQ(pull(0, {125}), 2) << "two notches' pull is two notches, not one tap";
    EXPECT_FLOAT_EQ(game.Find("C4LiftLevers/Lever0")->AnchoredPosition().y, bottom + 120) << "the knob on its notch";
    EXPECT_EQ(pull(1, {40, -40}), 0) << "up and back leaves it, and the letting go is no tap";
    EXPECT_EQ(pull(1, {-100}), 0) << "no wrapping from the bottom to the top";
    // 300 would be five notches, but the top is notch 3 and the lever stops there.
    EXPECT_EQ(pull(2, {300}), 3) << "nor from the top to the bottom";
    Tap("C4LiftLevers/Slot1", 0.4s);
    EXPECT_EQ(levers->m_MyKey[1], 1) << "a tap still steps a lever";
    EXPECT_EQ(pull(1, {-60}), 0);
    // The levers now stand at 2, 0, 3 and 0. Three of the four are right, which must not be
    // enough.
    EXPECT_FALSE(game.IsDone("C4LiftLeversLock"));
    EXPECT_EQ(pull(3, {65}), 1);
    EXPECT_EQ(levers->m_MyKey, levers->m_Key);
    EXPECT_TRUE(game.IsDone("C4LiftLeversLock")) << "the last lever pulled to its notch starts the lift";
}

}  // namespace
}  // namespace Hollowmere
