// The crawl through the duct: the held button, the warnings and the look-ups, the goal and the failure panel.

#include "game/chapters/ch5/duct_crawl.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Pop = M5MRPipelinePop;

// The figure starts at x 300 and crawls to the goal at 0 in ten seconds.
constexpr char kDuct[] = R"({"name": "Lock", "size": [1136, 640], "ComponentSkip": {},
    "M5MRPipelinePop": { "m_OpreationName": "Crawled", "m_GameOver": "GameOver", "m_MovePoint": ["Start", "Goal"],
        "m_PlayerTrans": "Figure", "m_MouthObject": ["MouthLeft", "MouthRight"], "m_ComeUp": ["LookUp"],
        "m_ExclamationMark": "Mark" },
    "children": [
      { "name": "Start", "size": 4, "pos": [300, 100] }, { "name": "Goal", "size": 4, "pos": [0, 100] },
      { "name": "Figure", "size": 60, "pos": [300, 100], "Image": {},
        "PlayFrameBySprites": { "m_SpriteList": ["marks/a", "marks/b"], "m_PlayOnEnable": false } },
      { "name": "MouthLeft", "size": 20, "pos": [-200, -100], "active": false, "Image": {} },
      { "name": "MouthRight", "size": 20, "pos": [200, -100], "active": false, "Image": {} },
      { "name": "LookUp", "size": 200, "pos": [0, -150], "active": false, "Image": {} },
      { "name": "Mark", "size": 40, "pos": [0, 200], "scale": 0, "Image": {} },
      { "name": "Hold", "size": 100, "pos": [-400, -200], "Image": {},
        "RepeatButton": { "onClickDown": "Lock.OnClickBegin", "onRelease": "Lock.OnClickUp" } },
      { "name": "GameOver", "size": [400, 300], "active": false, "Image": {}, "children": [
        { "name": "Restart", "size": 80, "pos": [-120, 0], "Image": {}, "Button": { "onClick": "Lock.ReseatGame" } },
        { "name": "Continue", "size": 80, "pos": [0, 0], "Image": {}, "Button": { "onClick": "Lock.ContinueGame" } },
        { "name": "Skip", "size": 80, "pos": [120, 0], "Image": {}, "Button": { "onClick": "Lock.SkipGame" } } ] } ] })";

class DuctCrawl : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        OpenLock(kDuct);
        lock = game.Get<Pop>("Lock");
    }
    // The goal lies at x 0 and the figure comes from the right, so this is also the distance left
    // to crawl. It falls by 30 a second while the button is held.
    float FigureX() const { return game.Find("Lock/Figure")->AnchoredPosition().x; }
    void PlaceFigure(float x) const { game.Find("Lock/Figure")->SetAnchoredPosition({x, 100}); }
    /// Seconds until the state is `state`.
    float WaitFor(Pop::GameType state, Testing::Seconds limit = 5s) {
        const double from = Time::Now();
        game.WaitUntil([&] { return lock->State() == state; }, limit, "the state");
        return static_cast<float>(Time::Now() - from);
    }
    /// Holds the button, and brings the warning on at once.
    void HoldUntilTheyLookUp() {
        // A test may already hold the button, by a press or by calling the lock directly, and a
        // second press is then left out. The step lets the press take effect before the timer is
        // cut to zero; the mark still has to grow before the look-up begins.
        if (!lock->IsHeld()) game.Press("Lock/Hold");
        game.Step();
        lock->timer = 0;
        WaitFor(Pop::GameTypeShowLookUp);
    }
    void Fall() {
        HoldUntilTheyLookUp();
        // It is the release during a look-up that loses, and at once: the state is checked without
        // a wait. The panel comes later, after the fade, which the 2.5 seconds cover.
        game.Release();
        ASSERT_EQ(lock->State(), Pop::GameTypeGameOver);
        game.Wait(2.5s);
        ASSERT_TRUE(game.IsShown("Lock/GameOver"));
    }

    Pop* lock = nullptr;
};

TEST_F(DuctCrawl, HeldThroughEveryWarningTheFigureReachesTheGoalWhichOpensItOnceAndStopsTheGame) {
    game.Press("Lock/Hold");
    const float firstWait = WaitFor(Pop::GameTypeShowExclamation);
    // The margin of 0.05 s on both sides allows for the frames between a timer running out and the
    // state being seen.
    EXPECT_GE(firstWait, 1.5f - 0.05f);
    EXPECT_LE(firstWait, 2.f + 0.05f) << "at the start the waits are 1.5 to 2 s";
    WaitFor(Pop::GameTypeShowLookUp);
    EXPECT_TRUE(game.IsShown("Lock/LookUp"));
    EXPECT_NEAR(WaitFor(Pop::GameTypeMove), 1, 0.05) << "the first look-up lasts 1 s";
    EXPECT_FALSE(game.IsShown("Lock/LookUp"));
    WaitFor(Pop::GameTypeShowLookUp);
    EXPECT_NEAR(WaitFor(Pop::GameTypeMove), 2, 0.05) << "later ones 2 s";

    game.WaitUntil([&] { return game.IsDone("Crawled"); }, 10s, "the goal");
    // The crawl ends by passing the goal, so the figure stops a little below 0. A skip instead
    // sets it on the goal exactly, as the later tests check.
    EXPECT_LT(FigureX(), 0);
    EXPECT_EQ(lock->State(), Pop::GameTypeOver);
    game.Release();
    game.Wait(3s);
    // A press and release after the end must neither crawl on, nor open the lock a second time,
    // nor count as a fall.
    game.Press("Lock/Hold");
    game.Wait(3s);
    game.Release();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->State(), Pop::GameTypeOver);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
}

TEST_F(DuctCrawl, LeftAloneItAsksForNoFramesAndBetweenPressesOnlyForTheTeachersNextTurn) {
    game.Wait(1s);
    EXPECT_EQ(lock->SecondsUntilDue(), Time::kNeverDue) << "waiting for the first press";
    game.Press("Lock/Hold");
    game.Step();
    // Zero asks for the very next frame, as the figure moves in each one while the button is held.
    EXPECT_EQ(lock->SecondsUntilDue(), 0) << "crawling";
    game.Release();
    game.Step();
    // Letting go between the look-ups costs nothing: the state stays at the move and only the
    // crawling stops. The timer runs on, and its remaining time is what the lock asks to be woken
    // after.
    ASSERT_EQ(lock->State(), Pop::GameTypeMove);
    EXPECT_GT(lock->SecondsUntilDue(), 0) << "let go while they talk, it wakes for the warning";
    EXPECT_NEAR(lock->SecondsUntilDue(), lock->timer, 1e-6);
    lock->timer = 0;
    WaitFor(Pop::GameTypeShowLookUp);
    EXPECT_NEAR(lock->SecondsUntilDue(), lock->m_ComeupTimer, 1e-6) << "and while they look up, for their look down";
    // The button has been up since before this look-up began, and it passes without a fall.
    WaitFor(Pop::GameTypeMove);
    EXPECT_NEAR(lock->SecondsUntilDue(), lock->timer, 1e-6);
}

TEST_F(DuctCrawl, TheWaitBeforeAWarningShortensAsTheGoalNears) {
    struct Case {
        float x, least, most;
    };
    // Each case places the figure at x and gives the range its next wait must fall in. At 290
    // nearly the whole way is left and the wait is 1.5 to 2 s; at 90, with less than a third left,
    // it is 0.3 to 0.6 s.
    for (const Case& near : {Case{290, 1.5f, 2}, Case{200, 1, 1.5f}, Case{120, 0.6f, 1}, Case{90, 0.3f, 0.6f}}) {
        PlaceFigure(near.x);
        // Closing and opening again draws a new wait from where the figure now is. No press
        // follows, so the timer has not started to run down when it is read.
        lock->Btn_Close();
        game.Wait(1s);
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
        EXPECT_GE(lock->timer, near.least) << near.x;
        EXPECT_LE(lock->timer, near.most) << near.x;
    }
}

TEST_F(DuctCrawl, AFallOffersAFreeRestartAContinueForOneGoldAndASkipForFourButNotOnCredit) {
    Fall();
    EXPECT_FALSE(game.IsInputBlocked());
    game.Tap("Lock/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_FLOAT_EQ(FigureX(), 300);
    EXPECT_EQ(lock->State(), Pop::GameTypeNone);
    // The test has set no gold yet, so this is the amount it began with: the restart took nothing.
    EXPECT_EQ(GameDataManager::Gold(), 5);

    Fall();
    const float fellAt = FigureX();
    // Exactly the price of a continue, so that the payment leaves 0 and the next fall finds
    // nothing to pay with.
    GameDataManager::SetGold(1);
    game.Tap("Lock/GameOver/Continue");
    game.Wait(2.5s);
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FLOAT_EQ(FigureX(), fellAt) << "a continue keeps the way crawled";
    EXPECT_FALSE(lock->IsHeld());
    game.Wait(1s);
    EXPECT_FLOAT_EQ(FigureX(), fellAt) << "and the figure waits for the button";

    Fall();
    game.Tap("Lock/GameOver/Continue");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "no continue with no gold";
    game.Tap("Window_CW/Ok");
    game.Wait(1s);
    // Refusing the continue must leave the panel up, or the player would have no way on from the
    // fall.
    EXPECT_TRUE(game.IsShown("Lock/GameOver"));
    // One short of the price of a skip. The refusal must take none of it and must not open the
    // lock.
    GameDataManager::SetGold(3);
    game.Tap("Lock/GameOver/Skip");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "no skip with three gold";
    game.Tap("Window_CW/Ok");
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone("Crawled"));
    EXPECT_EQ(GameDataManager::Gold(), 3);
}

TEST_F(DuctCrawl, ASkipForFourOpensItOnceAndLeavesTheFigureAtTheGoalWithTheButtonDead) {
    Fall();
    GameDataManager::SetGold(4);
    game.Tap("Lock/GameOver/Skip");
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("Crawled"));
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_FLOAT_EQ(FigureX(), 0);
    EXPECT_EQ(lock->State(), Pop::GameTypeOver);
    // Called on the lock itself, so it is the finished state that has to refuse the press and not
    // the button on the screen.
    lock->OnClickBegin();
    game.Wait(1s);
    EXPECT_FLOAT_EQ(FigureX(), 0) << "a press after the skip crawls no further";
    EXPECT_EQ(openings, 1);
}

TEST_F(DuctCrawl, TheGoalReachedWhileTheMarkGrowsEndsTheGameAndNobodyLooksUpAfter) {
    game.Press("Lock/Hold");
    game.Step();
    // At 30 a second the last 2 units take under a tenth of a second, so the goal is reached while
    // the mark is still growing. The zero timer below starts that mark.
    PlaceFigure(2);
    lock->timer = 0;
    game.Step(10);
    EXPECT_TRUE(game.IsDone("Crawled"));
    game.Wait(3s);
    EXPECT_EQ(lock->State(), Pop::GameTypeOver) << "the mark's end would start a look-up over the finished game";
    EXPECT_FALSE(game.IsShown("Lock/LookUp"));
    // The button was held all through the win, so its release comes after the end and must not be
    // taken for a fall.
    game.Release();
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
}

TEST_F(DuctCrawl, AFigureStillHeldThatReachesTheGoalDuringTheFallsFadeWinsAndNoPanelAsksForGold) {
    // Held by a binding that hears no release when the fade covers the button.
    lock->OnClickBegin();
    // The lock already counts as held, so this makes no press on the button, and no release will
    // come from it either.
    HoldUntilTheyLookUp();
    // This loses the game during a look-up just as a release does, but leaves the button held, so
    // the figure goes on crawling under the fade.
    lock->OnClickMove();
    ASSERT_EQ(lock->State(), Pop::GameTypeGameOver);
    ASSERT_TRUE(lock->IsHeld());
    PlaceFigure(2);
    game.Wait(3s);
    EXPECT_TRUE(game.IsDone("Crawled"));
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    // The win cuts across the fall's fade, which must still give the input back even though its
    // panel is never shown.
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_EQ(GameDataManager::Gold(), 5);
}

TEST_F(DuctCrawl, SkippedFromTheHudDuringALookUpTheGameEndsWithTheFigureAtTheGoal) {
    HoldUntilTheyLookUp();
    UIRoot::Instance().Btn_Skip();
    game.Wait(3s);
    EXPECT_TRUE(game.IsDone("Crawled"));
    EXPECT_EQ(lock->State(), Pop::GameTypeOver);
    EXPECT_FALSE(game.IsShown("Lock/LookUp"));
    // Exactly 0, with no crawl past it: the skip places the figure.
    EXPECT_FLOAT_EQ(FigureX(), 0);
}

}  // namespace
}  // namespace Hollowmere
