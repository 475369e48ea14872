// The balloon stall: the counts, the pace, the bombs, the blade and the game-over panel.

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/balloons.h"
#include "game/data/game_data_manager.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Lock = M7GFBalloonHitLock;

// Drives a balloon-popping lock through a small scene built in JSON, with a fixture that takes
// chance out of the play. The tests silence the lock's own spawn timer, place balloons by hand,
// move the blade, let game time run and then read the three counts, the panel and the gold. The
// lock's balloon list, its spawn timer and the blade's place are shared by the helpers, so a test
// that lets balloons come by themselves has to set the timer first. The cases cover popping, pace,
// bombs, the ways out of a lost run, drawing rate and play without the blade.
constexpr char kSolvedKey[] = "C7BalloonLock";
// Serves twice: as the save entry that Open writes, and as the operation name of the scene's
// UseKnife item, so the two have to stay the same string.
constexpr char kKnifeKey[] = "UseQNW_7KT_Knife";
// The blade starts at x 0 and is 80 wide, so a balloon 60 wide at x -400 stays clear of it through
// the small nudges of Slide.
constexpr Vec2 kAside{-400, 0};

// Builds the scene in two passes. The balloon templates are formatted first and handed to the
// second format call as an argument, so their braces are not read again as placeholders.
std::string Stall() {
    std::string templates;
    for (int kind = 0; kind < Lock::kKinds; ++kind) {
        // Two sprites at 0.1 s each, played once, make the pop last 0.2 s, and its end event calls
        // BombOver(true). The helpers' waits after a cut rest on these numbers. Each template ends
        // in a comma, which the Spare node after them makes valid JSON.
        templates += fmt::format(
            R"json({{"name": "Balloon{}", "size": 60, "active": false, "Image": {{}}, "BoxCollider": {{}},
                "PlayFrameBySprites": {{"m_SpriteList": ["marks/a", "marks/b"], "m_PlaySpd": 0.1, "m_RepeatTime": 1,
                                       "m_PlayOnEnable": false, "m_EndCallEvent": "BombOver(true)"}},
                "M7GFBalloon": {{"m_Type": {}, "m_BombImage": "BombPicture", "m_BombCore": "Core", "m_Bomb": "Boom"}},
                "children": [{{"name": "BombPicture", "size": 60, "Image": {{"color": "#ffffff00"}}}},
                             {{"name": "Core", "size": 20, "active": false, "Image": {{}}}},
                             {{"name": "Boom", "size": 120, "active": false, "Image": {{}}}}]}},)json",
            kind, kind);
    }
    return fmt::format(R"({{"name": "Lock", "size": [1136, 640], "ComponentSkip": {{}},
    "M7GFBalloonHitLock": {{"m_OpreationName": "C7BalloonLock", "m_Balloon": "Balloons/Balloon*",
        "m_BalloonParent": "Balloons", "m_NumberText": "Count*", "m_GameOver": "GameOver", "m_M7GFKnife": "Knife",
        "m_UseKnife": "UseKnife"}},
    "children": [
      {{"name": "Balloons", "size": [1136, 640], "children": [{}
        {{"name": "Spare", "size": 4}}]}},
      {{"name": "Count", "size": [40, 30], "pos": [-500, 280], "Text": {{"text": "0"}},
        "grid": {{"count": 3, "columns": 3, "step": [50, 0]}}}},
      {{"name": "UseKnife", "size": 40, "pos": [500, -250], "Image": {{}}, "OperationItem": {{"m_OperationName": "{}"}}}},
      {{"name": "Knife", "size": [80, 20], "pos": [0, 300], "Image": {{}}, "BoxCollider": {{}},
        "ImageBlink": {{"duration": 3, "blinks": 6, "m_PlayOnEnable": false, "m_EndCallEvent": "ResurgenceOver"}},
        "M7GFKnife": {{"m_Lock": "Lock", "m_KnifeBlink": "."}}}},
      {{"name": "GameOver", "size": [400, 300], "active": false, "Image": {{}}, "children": [
        {{"name": "Restart", "size": 80, "pos": [-120, 0], "Image": {{}}, "Button": {{"onClick": "Lock.ReseatGame"}}}},
        {{"name": "Continue", "size": 80, "pos": [0, 0], "Image": {{}}, "Button": {{"onClick": "Lock.ContinueGame"}}}},
        {{"name": "Skip", "size": 80, "pos": [120, 0], "Image": {{}}, "Button": {{"onClick": "Lock.SkipGame"}}}}]}}]}})",
                       templates, kKnifeKey);
}

// Opens the stall in a known state and offers helpers that make, cut and count balloons without
// depending on the lock's random choices.
class Balloons : public Testing::Chapter7Bench {
protected:
    void SetUp() override { Open(true); }
    // The blade's key has to be in the save before the lock opens, because the tests expect the
    // blade to be in place from the first balloon on.
    void Open(bool isKnifeIn) {
        if (isKnifeIn) game.PrepareSave("Hollowmere_Mission7", {{kKnifeKey, "1"}});
        OpenLock(Stall());
        lock = game.Get<Lock>("Lock");
        // The opening's balloon goes, and the next is a long way off.
        for (const Ref<M7GFBalloon>& balloon : std::vector(lock->Balloons())) balloon->BombOver(false);
        // Far longer than the waits in these tests, so new balloons come from Make and Next unless
        // a test sets the timer to 0 itself.
        lock->spawnTimer = 1000;
    }
    /// A still balloon of that colour, out of the blade's way.
    M7GFBalloon* Make(int kind, bool isBomb = false) const {
        // A new balloon is appended to the lock's list, so back() is the one just made. Its kind,
        // speed and place are then overwritten, which removes whatever the lock picked for it.
        lock->CrateBallon(false);
        M7GFBalloon* balloon = lock->Balloons().back();
        balloon->m_Type = kind;
        balloon->moveSpeed = 0;
        balloon->GetNode()->SetAnchoredPosition(kAside);
        // Sets both the flag and the core picture by hand, so the balloon is a bomb at once and
        // need not drift down to where it would turn.
        if (isBomb) {
            balloon->m_IsBomb = true;
            balloon->m_BombCore->SetActive(true);
        }
        return balloon;
    }
    /// Puts it under the blade and nudges the blade through it; a balloon pops in 0.2 s.
    void Cut(M7GFBalloon* balloon) const {
        // Lying under the blade is not enough to be cut; the slide of 2 that follows is what does
        // it. The blade's place is read anew each time because earlier cuts have moved it.
        balloon->GetNode()->SetAnchoredPosition(Knife()->AnchoredPosition());
        Slide(2);
    }
    // Calls the drag handler directly, with no press or release, so a cut takes no game time and
    // the blade does not count as held afterwards.
    void Slide(float by) const {
        PointerEvent nudge;
        nudge.delta = {by, 0};
        game.Get<M7GFKnife>("Lock/Knife")->OnDrag(nudge);
    }
    void Pop(int kind) {
        Cut(Make(kind));
        // Leaves 0.15 s beyond the pop's 0.2 s, so the count has changed by the time the helper
        // returns.
        game.Wait(0.35s);
    }
    Node* Knife() const { return game.Find("Lock/Knife"); }
    // Joins the three texts without a separator, which is readable while each count has one digit:
    // "342" means 3, 4 and 2 left.
    std::string Counts() const {
        return game.TextOf("Lock/Count0") + game.TextOf("Lock/Count1") + game.TextOf("Lock/Count2");
    }
    /// Spawns the next balloon now.
    M7GFBalloon* Next() {
        // An expired timer makes the lock spawn in the next frame and draw a fresh delay. That
        // delay is overwritten with 1000 afterwards, so one call brings one balloon.
        lock->spawnTimer = 0;
        game.Step();
        M7GFBalloon* balloon = lock->Balloons().back();
        lock->spawnTimer = 1000;
        return balloon;
    }

    Lock* lock = nullptr;
};

TEST_F(Balloons, EachPopCountsItsColourDownAndTheLastCountOpensItOnce) {
    EXPECT_EQ(Counts(), "342");
    for (int i = 0; i < 3; ++i) Pop(0);
    EXPECT_EQ(Counts(), "042");
    M7GFBalloon* extra = Make(0);
    Cut(extra);
    game.Wait(0.35s);
    EXPECT_EQ(Counts(), "042") << "a colour already at 0 counts no more";
    EXPECT_TRUE(extra->GetNode()->IsDestroyed());
    for (int i = 0; i < 4; ++i) Pop(1);
    Pop(2);
    EXPECT_FALSE(game.IsDone(kSolvedKey));
    // One balloon of another colour is left in the stall while the last count falls, so that
    // clearing the stall on a solve has something to clear.
    M7GFBalloon* left = Make(1);
    Pop(2);
    EXPECT_EQ(Counts(), "000");
    EXPECT_TRUE(game.IsDone(kSolvedKey));
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(left->GetNode()->IsDestroyed()) << "the solve clears the stall";
    EXPECT_TRUE(lock->Balloons().empty());

    // In an unsolved stall this would bring a balloon in the next frame, so an empty list after a
    // second shows that spawning has ended.
    lock->spawnTimer = 0;
    game.Wait(1s);
    EXPECT_TRUE(lock->Balloons().empty()) << "no more balloons come";
    const float at = Knife()->AnchoredPosition().x;
    game.DragBy("Lock/Knife", {200, 0});
    EXPECT_FLOAT_EQ(Knife()->AnchoredPosition().x, at) << "nor does the blade slide";
}

TEST_F(Balloons, ThePaceRisesAsTheCountsFall) {
    struct Case {
        std::vector<int> left;
        float leastDelay, mostDelay, leastSpeed, mostSpeed;
    };
    // Fixes the total at 10, so the cases below stand for 10, 5, 2 and 1 balloons left, whatever
    // counts the lock was set up with.
    lock->m_InitKey = {3, 5, 2};
    for (const Case& c : {Case{{3, 5, 2}, 1, 2, 0.6f, 1}, Case{{0, 5, 0}, 0.5f, 1, 1.2f, 2},
                          Case{{0, 2, 0}, 0.2f, 0.4f, 1.5f, 2.5f}, Case{{0, 1, 0}, 0.2f, 0.3f, 2, 2}}) {
        SCOPED_TRACE(fmt::format("{}", Count(c.left)));
        lock->m_MyKey = c.left;
        // Delay and speed are drawn at random within their ranges, so each case takes four draws.
        // In the last case the speed range has shrunk to the single value 2.
        for (int i = 0; i < 4; ++i) {
            lock->spawnTimer = 0;
            game.Step();
            // The frame that draws the delay may already have taken its own time off it, hence the
            // allowance of 0.02 below the least delay.
            EXPECT_GE(lock->spawnTimer, c.leastDelay - 0.02f);
            EXPECT_LE(lock->spawnTimer, c.mostDelay);
            const float speed = lock->Balloons().back()->moveSpeed;
            EXPECT_GE(speed, c.leastSpeed);
            EXPECT_LE(speed, c.mostSpeed);
        }
    }
}

TEST_F(Balloons, WithTheBladeInEveryFifthBalloonTurnsSoonerAndAPopAsItTurnsCountsAsAPop) {
    // Starts the count of balloons from a known point, so the fifth, tenth and fifteenth below are
    // the ones that differ.
    lock->m_BoomCount = 0;
    std::vector<bool> bombs;
    for (int i = 0; i < 15; ++i) {
        M7GFBalloon* balloon = Next();
        // A balloon that will turn early is known by its own turning height, which differs from
        // the common kBombLine, so the test need not wait for it to drift down.
        bombs.push_back(balloon->m_ChangeValue != Ch7Layouts::kBombLine);
        balloon->BombOver(false);
    }
    EXPECT_EQ(bombs, std::vector<bool>({false, false, false, false, true, false, false, false, false, true, false,
                                        false, false, false, true}));

    M7GFBalloon* turning = Make(1);
    turning->moveSpeed = 1;
    // From -399 two steps at speed 1 start the turn but do not finish it: m_IsChangeBomb is set
    // while m_IsBomb is still false. More steps here could let it become a real bomb.
    turning->GetNode()->SetAnchoredPosition({-400, -399});
    game.Step(2);
    ASSERT_TRUE(turning->m_IsChangeBomb);
    EXPECT_FALSE(turning->m_IsBomb);
    Cut(turning);
    game.Wait(0.5s);
    EXPECT_EQ(Counts(), "332");
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
}

TEST_F(Balloons, ABombEndsTheRunASecondLaterAndAContinueSetsTheOthersGoingPastABlinkingBlade) {
    M7GFBalloon* other = Make(0);
    other->moveSpeed = 1;
    game.Wait(0.5s);
    Cut(Make(0, true));
    // The place is read after two steps, when the hit has already halted the others; the
    // comparison after the panel is up needs the place where they stopped.
    game.Step(2);
    const Vec2 stopped = other->GetNode()->AnchoredPosition();
    // It began at y 0, so a negative y proves that it was drifting before the bomb stopped it.
    EXPECT_LT(stopped.y, 0);
    game.Wait(0.9s);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("Lock/GameOver"));
    EXPECT_EQ(other->GetNode()->AnchoredPosition(), stopped) << "the others wait where they stopped";
    EXPECT_EQ(Count(lock->Balloons()), 1) << "the bomb has gone";

    // Gives exactly the price of a continue, so the gold falls to 0 and the free restart later can
    // be told from a paid one.
    GameDataManager::SetGold(1);
    game.TapWhenReady("Lock/GameOver/Continue");
    game.Wait(2.5s);
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_LT(other->GetNode()->AnchoredPosition().y, stopped.y);
    EXPECT_TRUE(game.Get<M7GFKnife>("Lock/Knife")->IsResurgence());
    Cut(Make(2, true));
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("Lock/GameOver")) << "a blinking blade passes bombs by";
    EXPECT_EQ(Counts(), "342");

    // Lost again, the restart is free and starts the counts again.
    game.Wait(1s);
    // Moves the counts away from their starting values, since otherwise "342" after the restart
    // would prove nothing.
    Pop(1);
    EXPECT_EQ(Counts(), "332");
    game.Wait(1s);
    Cut(Make(0, true));
    game.Wait(3s);
    ASSERT_TRUE(game.IsShown("Lock/GameOver"));
    game.TapWhenReady("Lock/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_EQ(Counts(), "342");
    EXPECT_TRUE(lock->Balloons().empty());
    EXPECT_TRUE(lock->IsBalloonAnim());
    EXPECT_EQ(GameDataManager::Gold(), 0);
}

TEST_F(Balloons, ASkipForFourOpensItAndPutsThePanelAway) {
    Cut(Make(0, true));
    game.Wait(3s);
    // One short of the price of 4. The lock has to refuse, open the window and leave the panel up,
    // so that the same button works once the gold is there.
    GameDataManager::SetGold(3);
    game.TapWhenReady("Lock/GameOver/Skip");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "no skip with three gold";
    game.Tap("Window_CW/Ok");
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone(kSolvedKey));
    GameDataManager::SetGold(4);
    game.TapWhenReady("Lock/GameOver/Skip");
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone(kSolvedKey));
    // A skip bought on the panel marks the lock done but does not leave the separate record whose
    // name ends in UseSkip.
    EXPECT_FALSE(game.IsDone(std::string(kSolvedKey) + "UseSkip"));
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_EQ(openings, 1);
}

TEST_F(Balloons, ARunThatEndsDuringABombsSecondEndsThatSecondsGameOverToo) {
    // The closed case has to come last, because the lines after the loop reopen the stall that it
    // leaves unsolved.
    for (const bool isClosed : {false, true}) {
        SCOPED_TRACE(isClosed ? "closed" : "solved");
        if (isClosed) {
            game.Restart();
            SetUp();
            Cut(Make(0, true));
            game.Step(2);
            lock->Btn_Close();
        } else {
            lock->m_MyKey = {0, 0, 1};
            Cut(Make(2));
            // Two steps are well short of the 0.2 s pop, so the bomb is cut first and the solve
            // arrives during the bomb's second.
            game.Step(2);
            Cut(Make(0, true));
        }
        // Runs past the second after which a lost run would begin its fade; the further 2 s cover
        // the fade and the panel itself.
        game.Wait(1.3s);
        EXPECT_FALSE(game.IsInputBlocked()) << "no fade to the panel";
        game.Wait(2s);
        EXPECT_FALSE(game.IsShown("Lock/GameOver"));
        EXPECT_EQ(game.IsDone(kSolvedKey), !isClosed);
        EXPECT_EQ(GameDataManager::Gold(), 5);
    }
    // Reopened, the stall plays on with its counts.
    game.TapWhenReady("Opener");
    game.Wait(1.5s);
    EXPECT_TRUE(lock->IsBalloonAnim());
    EXPECT_EQ(Count(lock->Balloons()), 1);
    EXPECT_EQ(Counts(), "342");
}

// Only the player's slide cuts: balloons that drift down onto the blade at rest go by uncounted; one lying on it pops
// as soon as the blade moves.
TEST_F(Balloons, ABladeAtRestCutsNothingUntilItIsSlid) {
    M7GFBalloon* drifting = Make(0);
    drifting->moveSpeed = 1;
    // With heights of 60 and 20 the pictures meet when the centres are 40 apart, so at 60 the
    // balloon starts clear of the blade and has to drift through it.
    drifting->GetNode()->SetAnchoredPosition(Knife()->AnchoredPosition() + Vec2(0, 60));
    game.Wait(1.5s);
    EXPECT_FALSE(drifting->GetNode()->IsDestroyed()) << "it drifted past";
    EXPECT_LT(drifting->GetNode()->AnchoredPosition().y, Knife()->AnchoredPosition().y - 60);
    EXPECT_EQ(Counts(), "342");

    M7GFBalloon* lying = Make(1);
    lying->GetNode()->SetAnchoredPosition(Knife()->AnchoredPosition());
    game.Wait(0.5s);
    EXPECT_EQ(Counts(), "342");
    game.DragBy("Lock/Knife", {20, 0});
    game.Wait(0.35s);
    EXPECT_EQ(Counts(), "332");
    EXPECT_TRUE(lying->GetNode()->IsDestroyed());
}

// A stall left alone is never lost: bombs drift through the blade where the stall put it until the player slides it.
// From then on a bomb that the blade is slid into, or that comes down onto it at rest, ends the run; a restart puts the
// blade back in the middle, harmless again.
TEST_F(Balloons, BombsPassABladeNotYetSlidAndMeetOneThatWas) {
    const auto dropOntoTheBlade = [this] {
        M7GFBalloon* bomb = Make(2, true);
        bomb->moveSpeed = 1;
        bomb->GetNode()->SetAnchoredPosition(Knife()->AnchoredPosition() + Vec2(0, 60));
        return bomb;
    };
    M7GFBalloon* first = dropOntoTheBlade();
    // Lets the stall's own balloons come as well for the 30 s, so the blade is passed by more than
    // the one bomb placed here.
    lock->spawnTimer = 0;
    game.Wait(30s);
    EXPECT_FALSE(game.IsShown("Lock/GameOver")) << "lost before the blade was touched";
    EXPECT_TRUE(first->GetNode()->IsDestroyed()) << "it drifted through and out";
    EXPECT_EQ(Counts(), "342");

    for (const bool isSlidInto : {true, false}) {
        SCOPED_TRACE(isSlidInto ? "slid into a bomb" : "a bomb onto the blade at rest");
        lock->spawnTimer = 1000;
        for (const Ref<M7GFBalloon>& balloon : std::vector(lock->Balloons())) balloon->BombOver(false);
        if (isSlidInto) {
            // Half the blade's width of 80 and half the balloon's 60 make 70, so at 80 the bomb
            // starts 10 clear of the blade, and the drag of 40 carries the blade into it.
            Make(0, true)->GetNode()->SetAnchoredPosition(Knife()->AnchoredPosition() + Vec2(80, 0));
            game.Step(2);
            game.DragBy("Lock/Knife", {40, 0});
        } else {
            // This slide touches no bomb; it serves to end the blade's harmless state before one
            // drops onto it at rest.
            game.DragBy("Lock/Knife", {-20, 0});
            game.Wait(0.5s);
            dropOntoTheBlade();
        }
        game.Wait(3s);
        ASSERT_TRUE(game.IsShown("Lock/GameOver"));
        game.TapWhenReady("Lock/GameOver/Restart");
        game.Wait(2.5s);
    }
    lock->spawnTimer = 1000;
    dropOntoTheBlade();
    // Longer than the 3 s in which the same drop ended the run inside the loop, so a panel that
    // was coming would be up by now.
    game.Wait(3.5s);
    EXPECT_FALSE(game.IsShown("Lock/GameOver")) << "the restart put the blade back, not yet slid";
}

// Balloons that drift by themselves need a picture only in every third frame, though they move and meet the blade in
// every one; once the player has hold of the blade, they are drawn in every frame until it is let go.
TEST_F(Balloons, DriftingBalloonsAreDrawnAtAThirdOfTheRateUntilTheBladeIsHeld) {
    for (int kind = 0; kind < Lock::kKinds; ++kind) Make(kind)->moveSpeed = 1;
    game.Step();
    const std::vector<int> alone = game.FramesDrawn(60);
    // One picture in three frames gives about 20 in 60; the bound of 18 leaves room for where the
    // count starts while still proving that pictures are drawn.
    ASSERT_GE(alone.size(), 18U) << "they drift";
    EXPECT_GE(game.FewestFramesBetween(alone), 3);

    game.Press("Lock/Knife");
    game.MoveBy({30, 0}, 3);
    EXPECT_EQ(game.FramesDrawn(30).size(), 30U) << "held still, the blade may be slid at any moment";
    game.Release();
    game.Wait(0.2s);
    EXPECT_GE(game.FewestFramesBetween(game.FramesDrawn(30)), 3) << "let go";
}

TEST_F(Balloons, TheBladeSlidesSidewaysWithinTheScreen) {
    game.DragBy("Lock/Knife", {150, 80});
    EXPECT_GT(Knife()->AnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(Knife()->AnchoredPosition().y, 300);
    game.DragBy("Lock/Knife", {2000, 0});
    // The screen is 1136 wide with x 0 in the middle, so the blade's centre stops at 1136 / 2 =
    // 568.
    EXPECT_FLOAT_EQ(Knife()->AnchoredPosition().x, 568);
    lock->Btn_Close();
    game.Wait(1.5s);
    EXPECT_FLOAT_EQ(Knife()->AnchoredPosition().x, 0);
}

// Runs the same stall with no blade in the save, where the balloons follow another rule for
// turning into bombs.
class BalloonsWithoutTheBlade : public Balloons {
protected:
    void SetUp() override { Open(false); }
};

TEST_F(BalloonsWithoutTheBlade, NoBalloonComesAsABombYetEachTurnsBelowTheLine) {
    // Twelve balloons hold two full rounds of five, so an early turner would show up if the rule
    // for play with the blade applied here.
    for (int i = 0; i < 12; ++i) {
        M7GFBalloon* balloon = Next();
        EXPECT_FLOAT_EQ(balloon->m_ChangeValue, Ch7Layouts::kBombLine);
        balloon->BombOver(false);
    }
    M7GFBalloon* low = Make(0);
    low->moveSpeed = 1;
    low->GetNode()->SetAnchoredPosition({-400, -399});
    // Long enough to cross the line and also finish the turn, unlike the two steps used in the
    // test with the blade.
    game.Wait(0.5s);
    EXPECT_TRUE(low->m_IsBomb);
    EXPECT_TRUE(low->m_BombCore->IsActive());
}

}  // namespace
}  // namespace Hollowmere
