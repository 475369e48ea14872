// The ski run from snowfield 3 to the wood: a run to the end of the bar, lanes, a crash and what follows it.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "game/chapters/ch4/ski_run.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/panel_mgr.h"
#include "tests/game/chapters/ch4_bench.h"
#include "tests/game/chapters/ch4_ski_hands.h"
#include "tests/support/contrast.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The obstacles come down towards the top of the screen, clear of the skier, so that only a test's own contact
// makes it crash.
constexpr char kRun[] = R"j(
{ "name": "C4SkiRun", "stretch": true,
  "C4SF3SkiingLock": { "m_OperationName": "C4SkiRun", "isExitSave": false,
    "m_TreeImage": ["Road/TreeL", "Road/TreeR"], "m_RoadTrans": "Road", "m_TreeMovePoint": ["Road/TreeEndL", "Road/TreeEndR"],
    "m_LeftTrees": ["Road/StandL"], "m_RightTrees": ["Road/StandR"],
    "m_GuidepostImage": ["Posts/PostL", "Posts/PostR"], "m_GuidepostTrans": "Posts",
    "m_GuidepostMovePoint": ["Posts/PostEndL", "Posts/PostEndR"], "m_LeftGuidepost": [], "m_RightGuidepost": [],
    "m_ObstacleImage": "Obstacles/Rock", "m_ObstacleTrans": "Obstacles",
    "m_ObstacleMovePoint": ["Obstacles/End0", "Obstacles/End1", "Obstacles/End2"], "m_ObstacleSprite": ["marks/a", "marks/b"],
    "m_TransformationImage": "Obstacles/Glove变形物", "m_PlayerImage": "Skier",
    "m_PlayerSprite": ["marks/c", "marks/d", "marks/e"], "m_HeadTrans": "Head", "m_HeadLifebarTrans": "Bar",
    "m_BgeinButton": "Start", "m_NumberText": ["Count3", "Count2", "Count1"], "m_Pop": "Fail" },
  "children": [
    { "name": "Road", "size": 10, "children": [
      { "name": "TreeL", "size": 40, "pos": [-20, 200], "Image": {}, "active": false },
      { "name": "TreeR", "size": 40, "pos": [20, 200], "Image": {}, "active": false },
      { "name": "TreeEndL", "size": 10, "pos": [-600, 300] }, { "name": "TreeEndR", "size": 10, "pos": [600, 300] },
      { "name": "StandL", "size": 40, "pos": [-200, 250], "Image": {} },
      { "name": "StandR", "size": 40, "pos": [200, 250], "Image": {} } ] },
    { "name": "Posts", "size": 10, "children": [
      { "name": "PostL", "size": 20, "pos": [-10, 200], "Image": {}, "active": false },
      { "name": "PostR", "size": 20, "pos": [10, 200], "Image": {}, "active": false },
      { "name": "PostEndL", "size": 10, "pos": [-500, 300] }, { "name": "PostEndR", "size": 10, "pos": [500, 300] } ] },
    { "name": "Obstacles", "size": 10, "children": [
      { "name": "Rock", "size": 40, "pos": [0, 200], "Image": {}, "BoxCollider": {}, "active": false },
      { "name": "Glove变形物", "size": 40, "pos": [0, 200], "Image": {}, "BoxCollider": {}, "active": false },
      { "name": "End0", "size": 10, "pos": [-380, 320] }, { "name": "End1", "size": 10, "pos": [0, 320] },
      { "name": "End2", "size": 10, "pos": [380, 320] } ] },
    { "name": "Skier", "size": 60, "pos": [0, -250], "Image": {}, "BoxCollider": {},
      "PlayFrameBySprites": { "m_SpriteList": ["marks/c", "marks/d"], "m_PlayOnEnable": false },
      "ImageBlink": { "duration": 1, "blinks": 4, "m_PlayOnEnable": false, "m_EndCallEvent": "C4SkiRun.PlayerFlickerEnd" },
      "C4SF3SkiingPlayer": { "m_Lock": "C4SkiRun" } },
    { "name": "Head", "size": 10, "pos": [0, 0] }, { "name": "Bar", "size": [0, 10] },
    { "name": "Start", "size": 60, "pos": [0, -100], "Image": {}, "Button": { "onClick": "C4SkiRun.OnClickBeginGame" } },
    { "name": "Left", "size": 60, "pos": [-400, -100], "Image": {}, "Button": { "onClick": "C4SkiRun.OnClickDirection(0)" } },
    { "name": "Right", "size": 60, "pos": [400, -100], "Image": {}, "Button": { "onClick": "C4SkiRun.OnClickDirection(1)" } },
    { "name": "Count3", "size": 40, "Text": { "text": "3" }, "active": false },
    { "name": "Count2", "size": 40, "Text": { "text": "2" }, "active": false },
    { "name": "Count1", "size": 40, "Text": { "text": "1" }, "active": false },
    { "name": "Fail", "size": [400, 200], "Image": {}, "active": false, "children": [
      { "name": "Restart", "size": 50, "pos": [-120, 0], "Image": {}, "Button": { "onClick": "C4SkiRun.OnClickResest" } },
      { "name": "Continue", "size": 50, "pos": [0, 0], "Image": {}, "Button": { "onClick": "C4SkiRun.OnClickContinue" } },
      { "name": "Skip", "size": 50, "pos": [120, 0], "Image": {}, "Button": { "onClick": "C4SkiRun.OnClickSkip" } } ] },
    { "name": "SkiFail", "size": [400, 200], "Image": {}, "active": false, "C4SF3SkiingPop": { "m_Lock": "C4SkiRun" },
      "children": [
      { "name": "Continue", "size": 50, "pos": [0, 0], "Image": {}, "Button": { "onClick": "SkiFail.OnClickContinue" } },
      { "name": "Skip", "size": 50, "pos": [120, 0], "Image": {}, "Button": { "onClick": "SkiFail.OnClickSkip" } } ] } ] },
{ "name": "C4SkiLift", "stretch": true, "C4SF3SkiingPanel": { "m_OperationName": "C4SkiLift", "m_skiingBase": "Levers" },
  "children": [ { "name": "Levers", "size": [400, 300], "Image": {}, "active": false, "PopBase": {} } ] },
{ "name": "C4_树林", "stretch": true, "MPanelBase": { "m_OperationName": "C4Wood" } })j";

class SkiRunBench : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenRooms(kRun);
        run = game.Get<C4SF3SkiingLock>("C4SkiRun");
        game.Wait(0.5s);
    }
    // Leaves the run going past the count-down, which 3.2 seconds outlast. The ASSERT ends only
    // this helper when it fails; the test that called it goes on.
    void Start() {
        game.TapWhenReady("C4SkiRun/Start");
        game.Wait(3.2s);
        ASSERT_TRUE(run->IsRunning());
    }
    // Reports a contact to the skier without any real overlap. In this layout the obstacles travel
    // from y 200 up to 320 while the skier stands at -250, so a test decides exactly when
    // something is met.
    void Contact(const char* with) {
        game.Get<C4SF3SkiingPlayer>("C4SkiRun/Skier")->OnTriggerEnter(*game.Get<Collider>(with));
    }
    // Uses the hidden pattern of the rock, which is there whether or not a copy is on the road. It
    // needs a run under way with the skier's collider on, and ends with the fail board up.
    void Crash() {
        Contact("C4SkiRun/Obstacles/Rock");
        game.Wait(1.2s);
        ASSERT_TRUE(game.IsShown("C4SkiRun/Fail"));
    }
    // The collider is what lets the skier meet things: it goes off with a crash, stays off while
    // the skier blinks, and has to be on again for play to count.
    bool HasCollider() const { return game.Get<Collider>("C4SkiRun/Skier")->IsEnabled(); }
    // The bar shows progress by its width, which the layout starts at 0.
    float Bar() const { return game.Find("C4SkiRun/Bar")->Size().x; }

    C4SF3SkiingLock* run = nullptr;
};

TEST_F(SkiRunBench, ARunFillsTheBarInAboutAMinuteThenOpensTheWoodAndComingBackGivesARunThatStartsAgain) {
    Start();
    // Taken after Start() has waited out the count-down, so the length measured below is that of
    // the run itself.
    const double start = Time::Now();
    // Also stops when the run ends, so a run that never sends the collectible fails at the next
    // line instead of using up the 70 seconds.
    game.WaitUntil([this] { return run->HasCollectible() || !run->IsRunning(); }, 70s, "the collectible");
    ASSERT_TRUE(run->HasCollectible());
    Contact("C4SkiRun/Obstacles/Glove变形物");
    EXPECT_TRUE(game.IsDone(C4SF3SkiingLock::kCollectibleKey));
    // Fails only if the lock still reports a collectible while the glove is still shown.
    EXPECT_FALSE(run->HasCollectible() && game.IsShown("C4SkiRun/Obstacles/Glove变形物"));
    // Taking the glove must not count as a crash.
    EXPECT_TRUE(run->IsRunning());
    game.WaitUntil([this] { return !run->IsRunning(); }, 70s, "the end of the run");
    // Accepts 54 to 60 seconds of the engine's time.
    EXPECT_NEAR(Time::Now() - start, 57, 3);
    game.Wait(2.5s);
    EXPECT_EQ(game.CurrentPanel(), C4SF3SkiingLock::kWood);
    EXPECT_EQ(DataMgr::ExitPanelP1Name(), C4SF3SkiingLock::kSnowfield);

    // Opens the run a second time in the same session, where anything left over from the finished
    // run would show: a disabled collider, obstacles still counted or a bar that is not empty.
    PanelMgr::Instance().OpenPanelByNameNoAnim("C4SkiRun");
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("C4SkiRun/Start"));
    EXPECT_TRUE(HasCollider());
    EXPECT_EQ(run->Obstacles(), 0);
    EXPECT_EQ(Bar(), 0);
    // The trees that the last run left standing on the road move on with the new one.
    std::vector<std::pair<Engine::Ref<Node>, Vec2>> left;
    // Notes where each visible left-hand tree stands. The pattern has the same name but is
    // inactive, so it is passed over; it never moves and would fail the check below.
    for (Node* tree : game.Find("C4SkiRun/Road")->Children()) {
        if (tree->IsActiveInTree() && tree->Name() == "TreeL") left.emplace_back(tree, tree->LocalPosition());
    }
    ASSERT_FALSE(left.empty());
    Start();
    int seen = 0;
    for (const auto& [tree, was] : left) {
        // A tree may have left the road and been removed since it was noted, and its reference is
        // then empty.
        if (!tree) continue;
        ++seen;
        EXPECT_NE(tree->LocalPosition(), was) << "a tree stood still on the road";
    }
    // If every noted tree had gone, the loop would have compared nothing, so at least one must
    // still be there.
    EXPECT_GT(seen, 0);
}

TEST_F(SkiRunBench, LanesChangeOneAtATimeAndACrashOffersAContinueForGoldAndAFreeRestart) {
    Start();
    // The second tap comes while the skis are still moving and must be dropped. Were it obeyed or
    // kept for later, the skier would end in the middle lane, 0, instead of -1.
    game.Tap("C4SkiRun/Left");
    game.Tap("C4SkiRun/Right");  // during the move
    game.Wait(0.3s);
    EXPECT_EQ(run->Lane(), -1);
    // Lane -1 is the outermost on this side, so another tap to the left changes nothing.
    game.Tap("C4SkiRun/Left");
    game.Wait(0.3s);
    EXPECT_EQ(run->Lane(), -1);
    // The same x as End0, the point the left lane's obstacles head for.
    EXPECT_EQ(game.Find("C4SkiRun/Skier")->LocalPosition().x, -380);

    // Gives obstacles time to come onto the road, so that the number noted after the crash is
    // above zero and the restart has something to clear.
    game.Wait(5s);
    Crash();
    EXPECT_FALSE(run->IsRunning());
    EXPECT_FALSE(HasCollider());
    const int obstacles = run->Obstacles();
    EXPECT_GT(obstacles, 0);
    GameDataManager::SetGold(0);
    game.Tap("C4SkiRun/Fail/Continue");
    game.Wait(1.5s);
    // The wait is longer than a paid continue needs, so a run that resumed without payment would
    // be seen.
    EXPECT_FALSE(run->IsRunning()) << "a continue wants gold";
    EXPECT_TRUE(game.IsShown("Window_CW"));
    game.Tap("Window_CW/Ok");
    game.Wait(0.5s);
    // Closing the offer of gold returns to the choice, so the player can still restart or pay.
    EXPECT_TRUE(game.IsShown("C4SkiRun/Fail"));
    // Two coins instead of one, so that a balance of 1 shows a price of one and not a purse that
    // was emptied.
    GameDataManager::SetGold(2);
    game.TapWhenReady("C4SkiRun/Fail/Continue");
    game.Wait(1.2s);
    EXPECT_TRUE(run->IsRunning());
    EXPECT_EQ(GameDataManager::Gold(), 1);
    // The blink lasts one second in this layout and its end event gives the collider back, so the
    // run is already going here while the skier still cannot be hit. One more second is enough for
    // the blink to end.
    EXPECT_FALSE(HasCollider()) << "the skier passes through while it blinks";
    game.Wait(1s);
    EXPECT_TRUE(HasCollider());

    // The collider has to be back by now: this second crash shows that a continued run can still
    // be lost.
    Crash();
    game.Tap("C4SkiRun/Fail/Restart");
    game.Wait(1.2s);
    // Running after 1.2 seconds, less than Start() waits, so a restart does not sit through the
    // full count-down again.
    EXPECT_TRUE(run->IsRunning());
    EXPECT_EQ(GameDataManager::Gold(), 1);
    EXPECT_TRUE(HasCollider());
    // A restart empties the bar and the road, unlike a continue, but leaves the skier in its lane.
    // The limits are loose because the new run has already been going for a moment.
    EXPECT_LT(Bar(), 20);
    EXPECT_LT(run->Obstacles(), obstacles);
    EXPECT_EQ(run->Lane(), -1);
}

TEST_F(SkiRunBench, ThePopUpsSkipPaysAtOnceAndLeavesForTheWoodAndTheLiftHutOpensItsPopUpOnEntry) {
    Start();
    // Opens the separate pop-up directly, with no crash before it; its buttons call their own
    // handlers and not those of the run's fail board.
    game.Get<C4SF3SkiingPop>("SkiFail")->Btn_Open();
    game.Wait(0.5s);
    GameDataManager::SetGold(3);
    game.Tap("SkiFail/Skip");
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "three gold is not enough";
    game.Tap("Window_CW/Ok");
    game.Wait(0.5s);
    // Exactly the price of a skip, so the purse must end at 0.
    GameDataManager::SetGold(4);
    game.Tap("SkiFail/Skip");
    // Read with no wait after the tap: the gold goes at once, and only the change of panel takes
    // the seconds that follow.
    EXPECT_EQ(GameDataManager::Gold(), 0);
    game.Wait(2.5s);
    EXPECT_EQ(game.CurrentPanel(), C4SF3SkiingLock::kWood);
    EXPECT_EQ(DataMgr::ExitPanelP1Name(), C4SF3SkiingLock::kSnowfield);

    PanelMgr::Instance().OpenPanelByNameNoAnim("C4SkiLift");
    game.Wait(1s);
    // The levers are inactive in the layout and nothing here taps anything, so the panel itself
    // must have opened them on entry.
    EXPECT_TRUE(game.IsShown("Levers"));
}

// The run as it ships, between snowfield 3 and a bare wood, played from what is on the road.
class ShippedSkiRun : public Chapter4Bench {
protected:
    // Loads the shipped layout with two bare panels beside it, the snowfield and the wood, so that
    // the ways out of the run have somewhere to lead without their real rooms.
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch4/part1/ski_run"},
            {"name": "C4_雪地3", "stretch": true, "MPanelBase": {"m_OperationName": "C4SnowField3"}},
            {"name": "C4_树林", "stretch": true, "MPanelBase": {"m_OperationName": "C4Wood"}})");
        run = game.Get<C4SF3SkiingLock>("C4SkiRun");
        game.Wait(1.5s);
    }
    bool HasCollider() const { return game.Get<Collider>("C4SkiRun/Skier")->IsEnabled(); }
    /// Stays in the middle lane until something comes down it.
    void Spill() {
        // Nobody steers, so the time limit is what fails if nothing comes down the middle. It is
        // longer than a whole run, which takes about 57 seconds.
        game.WaitUntil([this] { return game.IsShown("C4SkiRun/C4SkiFail"); }, 70s, "a spill");
        game.Wait(0.2s);
    }
    /// A paid choice with too little gold offers more and leaves the board up.
    void Refused(const std::string& choice) {
        // The choice is the name of a button on the fail board, which must already be up. The
        // caller sets the gold first, below the price of that choice.
        game.Tap("C4SkiRun/C4SkiFail/" + choice);
        game.Wait(1.5s);
        ASSERT_TRUE(game.IsShown("Window_CW")) << choice << " with " << GameDataManager::Gold() << " gold";
        game.Tap("Window_CW/Ok");
        game.Wait(0.5s);
        EXPECT_TRUE(game.IsShown("C4SkiRun/C4SkiFail"));
        EXPECT_FALSE(run->IsRunning());
    }
    void Start() {
        // Waits for the run to report itself running instead of for a fixed time, so the length of
        // the shipped count-down does not matter up to five seconds.
        game.TapWhenReady("C4SkiRun/Ready/Start");
        game.WaitUntil([this] { return run->IsRunning(); }, 5s, "the count-down");
    }

    C4SF3SkiingLock* run = nullptr;
};

TEST_F(ShippedSkiRun, ARunRiddenToTheEndTakesTheGloveAndOpensTheWoodWithPartOneLeftOnSnowfield3) {
    EXPECT_TRUE(game.CanTap("C4SkiRun/Ready/Start"));
    EXPECT_EQ(game.TextOf("C4SkiRun/Ready/Rules"), LanguageManager::GetText("4_422"));
    EXPECT_TRUE(game.IsShown("Window_Common")) << "the HUD keeps its buttons, with the rules among them";
    EXPECT_FALSE(game.IsShown("Window_Bag"));
    // Measured within their own card, not across the HUD's captions in the same band.
    const std::vector<DrawnText> drawn = MeasureTexts();
    // The result points into the list of drawn texts, so that list has to live as long as it is
    // used. The end of the path is enough to pick out the card's own words.
    const auto rules =
        std::ranges::find_if(drawn, [](const DrawnText& text) { return text.path.ends_with("Rules/Words"); });
    // Must stop the test here, since the next line reads through the iterator.
    ASSERT_NE(rules, drawn.end());
    EXPECT_GE(rules->contrast, 4.5);
    // Zero before the ride, so that the count of one afterwards can only come from the glove taken
    // on the way.
    EXPECT_EQ(TransformationManager::Instance().GetTransformationCompleteCountForMission(4), 0);
    SkiRider rider(game, *run, [this](const Target& target) { game.Tap(target); });
    // Returns once the run is no longer the current panel, and throws if that takes more than 600
    // seconds of engine time.
    rider.Ride();
    // The rider starts again after a spill and would still reach the wood, so only this count
    // shows one. It also spills on purpose when the glove has got past, so zero means the glove
    // was caught in the first run too.
    EXPECT_EQ(rider.Spills(), 0) << "one lane was not always free";
    EXPECT_TRUE(game.IsDone(C4SF3SkiingLock::kCollectibleKey));
    EXPECT_EQ(TransformationManager::Instance().GetTransformationCompleteCountForMission(4), 1);
    // The ride ends as soon as the panel changes; the music and the bag are read only after the
    // wood has had time to open.
    game.Wait(1.5s);
    EXPECT_EQ(game.CurrentPanel(), C4SF3SkiingLock::kWood);
    EXPECT_TRUE(game.IsDone("OpenC4Wood"));
    EXPECT_EQ(DataMgr::ExitPanelP1Name(), C4SF3SkiingLock::kSnowfield);
    EXPECT_EQ(game.Music(), "P4_2");
    EXPECT_TRUE(game.IsShown("Window_Bag"));
}

TEST_F(ShippedSkiRun, ASpillOffersAgainForNothingOnForACoinAndASkipForFourAndTheRunIsReadyAgainAfterASkip) {
    Start();
    Spill();
    // Off from the spill on, so nothing else can hit the skier while the board is up.
    EXPECT_FALSE(HasCollider());
    GameDataManager::SetGold(0);
    Refused("Continue");

    game.Tap("C4SkiRun/C4SkiFail/Restart");
    game.Wait(1.5s);
    EXPECT_TRUE(run->IsRunning());
    EXPECT_FALSE(game.IsShown("C4SkiRun/C4SkiFail"));
    EXPECT_TRUE(HasCollider());
    // The restart has begun the bar again; a continue would have kept its width.
    EXPECT_LT(game.Find("C4SkiRun/Progress/Bar")->Size().x, 20);

    Spill();
    // Just the price of a continue, which leaves nothing.
    GameDataManager::SetGold(1);
    game.Tap("C4SkiRun/C4SkiFail/Continue");
    game.Wait(1.5s);
    EXPECT_TRUE(run->IsRunning());
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(HasCollider()) << "the skier blinks through what is on the road";
    // Outlasts the blink, and the skier must be able to spill again for the next step.
    game.Wait(2s);
    EXPECT_TRUE(HasCollider());

    Spill();
    // One coin short of a skip, though enough for a continue, so the two prices are checked apart.
    GameDataManager::SetGold(3);
    Refused("Skip");
    // Five less the price of four leaves one, which tells a price taken off from a purse set to
    // zero.
    GameDataManager::SetGold(5);
    game.TapWhenReady("C4SkiRun/C4SkiFail/Skip");
    game.Wait(3s);
    EXPECT_EQ(GameDataManager::Gold(), 1);
    EXPECT_EQ(game.CurrentPanel(), C4SF3SkiingLock::kWood);
    EXPECT_EQ(DataMgr::ExitPanelP1Name(), C4SF3SkiingLock::kSnowfield);
    EXPECT_EQ(game.Music(), "P4_2");

    // The skip left from a spill, when the collider was off and the board was up. Opening the run
    // again must undo both, or the next player would pass through everything.
    PanelMgr::Instance().OpenPanelByNameNoAnim("C4SkiRun");
    game.Wait(1.5s);
    EXPECT_TRUE(game.CanTap("C4SkiRun/Ready/Start"));
    EXPECT_TRUE(game.CanTap("C4SkiRun/Ready/ToC4_雪地3"));
    EXPECT_FALSE(game.IsShown("C4SkiRun/C4SkiFail"));
    EXPECT_TRUE(HasCollider()) << "a skipped run left the skier unable to meet anything";
    EXPECT_EQ(run->Obstacles(), 0);
    // Plays the reopened run as far as another spill, which shows that the skier really meets
    // obstacles again and not only that the collider says it is on.
    Start();
    Spill();
}

}  // namespace
}  // namespace Hollowmere
