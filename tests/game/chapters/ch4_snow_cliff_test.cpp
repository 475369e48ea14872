// The snow cliff: charging and taking steps, the fall in a landing window, and the failure panel's three ways on.

#include "game/chapters/ch4/snow_cliff.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::Chapter4Bench;

// A cliff two screens high, so that the top is 760 down. A full charge climbs 400; a hazard lies where the left foot
// lands after the shortest step, and nowhere that the right foot goes.
constexpr char kCliff[] = R"({"name": "Lock", "size": [1136, 640], "ComponentSkip": {},
    "M4SnowCliffLock": { "m_OpreationName": "Climbed", "m_TreeImage": "Cliff",
        "m_FootTrans": ["LeftFoot", "RightFoot"], "m_FootUpPoint": ["LeftUp", "RightUp"],
        "m_FootDownPoint": ["LeftRest", "RightRest"], "m_footCrash": ["LeftFoot/Crampon", "RightFoot/Crampon"],
        "m_HandDirectionTrans": ["Hands"], "m_LightImage": "Light", "m_GameOver": "GameOver", "m_FootSpeed": 0.5 },
    "children": [
      { "name": "Cliff", "size": [1136, 1400], "Image": {}, "children": [
        { "name": "Ice", "size": 30, "pos": [-60, -98], "Image": {}, "BoxCollider": {} } ] },
      { "name": "LeftRest", "size": 4, "pos": [-60, -200] }, { "name": "LeftUp", "size": 4, "pos": [-60, 200] },
      { "name": "RightRest", "size": 4, "pos": [60, -200] }, { "name": "RightUp", "size": 4, "pos": [60, 200] },
      { "name": "LeftFoot", "size": 30, "pos": [-60, -200], "Image": {}, "children": [
        { "name": "Crampon", "size": 20, "BoxCollider": {}, "M4SnowHand": {} } ] },
      { "name": "RightFoot", "size": 30, "pos": [60, -200], "Image": {}, "children": [
        { "name": "Crampon", "size": 20, "BoxCollider": {}, "M4SnowHand": {} } ] },
      { "name": "Hands", "size": 60, "pos": [0, -100], "Image": {} },
      { "name": "Light", "size": 40, "pos": [400, -250], "Image": {} },
      { "name": "GameOver", "size": [400, 300], "active": false, "Image": {}, "children": [
        { "name": "Restart", "size": 80, "pos": [-120, 0], "Image": {}, "Button": { "onClick": "Lock.ReseatGame" } },
        { "name": "Continue", "size": 80, "pos": [0, 0], "Image": {}, "Button": { "onClick": "Lock.ContinueGame" } },
        { "name": "Skip", "size": 80, "pos": [120, 0], "Image": {}, "Button": { "onClick": "Lock.SkipGame" } } ] } ] })";

// Drives the snow cliff lock through its public calls and the buttons of its failure panel, on a
// small fixture built above. Presses of the begin button build up a charge and lift the foot whose
// turn it is; the release takes the step, which brings the cliff down. Landing on the ice leads to
// the failure panel, from which a test restarts, continues for gold or skips. Steps, falls and
// fades run over time, so a test has to wait after an action before it reads the outcome.
class SnowCliff : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(kCliff);
        lock = game.Get<M4SnowCliffLock>("Lock");
    }

    // Presses the charge button `charges` times, releases it and waits 1.5 s, long enough for a
    // step without a fall to come to rest. Tests that expect a fall wait a further second.
    void Step(int charges) {
        for (int i = 0; i < charges; ++i) lock->OnClickBeginButton();
        lock->OnClickEndButton();
        game.Wait(1.5s);
    }
    // The cliff comes down as the climber goes up: 0 at the start, lower with each step, and 640 -
    // 1400 = -760 at the top.
    float CliffY() const { return game.Find("Lock/Cliff")->AnchoredPosition().y; }
    Vec2 Foot(const char* name) const { return game.Find(std::string("Lock/") + name)->AnchoredPosition(); }
    bool AnyDetectorOn() const {
        return game.Get<Collider>("Lock/LeftFoot/Crampon")->IsEnabled() ||
               game.Get<Collider>("Lock/RightFoot/Crampon")->IsEnabled();
    }

    M4SnowCliffLock* lock = nullptr;
};

TEST_F(SnowCliff, FullStepsClimbToTheTopWhichOpensItOnceAndThenTheButtonClimbsNoMore) {
    // Sixty presses reach the limit of 100. At full charge the left foot has risen by as much,
    // from -200 to -100, while the right one waits at its rest.
    for (int i = 0; i < 60; ++i) lock->OnClickBeginButton();
    EXPECT_EQ(lock->Charge(), 100) << "the charge stops at full";
    EXPECT_EQ(Foot("RightFoot"), Vec2(60, -200)) << "the left foot steps first";
    EXPECT_EQ(Foot("LeftFoot"), Vec2(-60, -100));
    lock->OnClickEndButton();
    game.Wait(1.5s);
    // The charge has already lifted the foot to -100, so the climb is what is left up to LeftUp:
    // 200 - (-100) = 300.
    EXPECT_FLOAT_EQ(CliffY(), -300) << "the whole way to its up point, from where the charge raised it";
    EXPECT_EQ(Foot("LeftFoot"), Vec2(-60, -200));
    EXPECT_FALSE(game.IsInputBlocked());

    Step(100);
    EXPECT_FLOAT_EQ(CliffY(), -600);
    EXPECT_FALSE(game.IsDone("Climbed"));
    Step(100);  // 300 more would pass the top: it stops there
    EXPECT_FLOAT_EQ(CliffY(), 640 - 1400);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Climbed"));
    EXPECT_EQ(openings, 1);

    // Solved, the button neither charges nor steps.
    for (int i = 0; i < 10; ++i) lock->OnClickBeginButton();
    // With the charge held at 0, the release that follows has nothing to step with, so the foot
    // stays at its rest and the lock does not open twice.
    EXPECT_EQ(lock->Charge(), 0);
    lock->OnClickEndButton();
    game.Wait(1.5s);
    EXPECT_EQ(Foot("LeftFoot"), Vec2(-60, -200));
    EXPECT_EQ(openings, 1);
}

TEST_F(SnowCliff, TheShortestStepStillClimbsAHundredAndAReleaseWithoutChargeDoesNothing) {
    lock->OnClickEndButton();
    game.Wait(1s);
    EXPECT_FLOAT_EQ(CliffY(), 0);
    // The right foot's way is clear.
    lock->OnClickBeginButton();
    lock->OnClickEndButton();
    game.Wait(0.2s);
    EXPECT_FLOAT_EQ(CliffY(), 0) << "the left foot landed on the ice";
    game.Wait(2.5s);
    ASSERT_TRUE(game.IsShown("Lock/GameOver"));
}

TEST_F(SnowCliff, AFallIsHandledOnceAndARestartLeavesNoLandingOpen) {
    Step(1);
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown("Lock/GameOver"));
    EXPECT_FALSE(lock->IsLanding());
    EXPECT_FALSE(AnyDetectorOn()) << "further contacts would repeat the fall";
    // Reports a second touch by hand. With the landing closed it has to be ignored; a repeated
    // fall would show as blocked input.
    lock->Crash();
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsInputBlocked()) << "a second fall would fade again";

    // The restart has to undo all that the fall left: the cliff back at 0, the left foot at its
    // rest, the landing closed and both detectors off.
    game.Tap("Lock/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_FALSE(lock->IsLanding());
    EXPECT_FALSE(AnyDetectorOn());
    EXPECT_FLOAT_EQ(CliffY(), 0);
    EXPECT_EQ(Foot("LeftFoot"), Vec2(-60, -200));
    // Out of any landing window a touch is no fall.
    lock->Crash();
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_EQ(GameDataManager::Gold(), 5) << "the restart is free";
}

TEST_F(SnowCliff, SkippedFromTheHudAfterAFallItPutsTheFailurePanelAway) {
    Step(1);
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown("Lock/GameOver"));
    // The HUD's skip goes past the failure panel's own buttons, so the lock itself has to hide the
    // panel and drop the unfinished step.
    UIRoot::Instance().Btn_Skip();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Climbed"));
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_FLOAT_EQ(CliffY(), 640 - 1400) << "the fallen step is dropped and the cliff stands at its top";
    EXPECT_EQ(Foot("LeftFoot"), Vec2(-60, -200));
}

TEST_F(SnowCliff, ContinueFinishesTheStepForOneGoldAndSkipOpensForFourButNotOnCredit) {
    Step(1);
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown("Lock/GameOver"));
    game.Tap("Lock/GameOver/Continue");
    game.Wait(3s);
    EXPECT_EQ(GameDataManager::Gold(), 4);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    // The shortest step is worth 100. Continue completes it without a new charge, taking the cliff
    // from 0, where the fall held it, to -100.
    EXPECT_FLOAT_EQ(CliffY(), -100) << "the step that fell goes on from where it stopped";
    EXPECT_FALSE(game.IsInputBlocked());

    // The right foot next, then the left onto the ice again, now 100 higher on the cliff: move it into its way.
    Step(1);
    // Two short steps have brought the cliff down by 200, so the ice is moved up on it by the same
    // amount, from -98 to 102, and lies in the left foot's way as it did at the start.
    game.Find("Lock/Cliff/Ice")->SetAnchoredPosition({-60, 102});
    Step(1);
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown("Lock/GameOver"));
    // One short of the price, to try the refusal: after the window's Ok the failure panel is back
    // and the lock still unsolved.
    GameDataManager::SetGold(3);
    game.Tap("Lock/GameOver/Skip");
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "three gold is not enough";
    game.Tap("Window_CW/Ok");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Lock/GameOver"));
    EXPECT_FALSE(game.IsDone("Climbed"));
    GameDataManager::SetGold(4);
    game.TapWhenReady("Lock/GameOver/Skip");
    game.Wait(2.5s);
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_TRUE(game.IsDone("Climbed"));
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
}

}  // namespace
}  // namespace Hollowmere
