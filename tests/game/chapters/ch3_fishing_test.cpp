// The fishing side game: the hook's swing and haul, and the lock's throws, game over, restart and skip.

#include "engine/tween/tweens.h"
#include "game/chapters/ch3/fishing_hook.h"
#include "game/data/game_data_manager.h"
#include "tests/game/chapters/ch2_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::RoomBench;

// Hanging 80 below a pivot near the top of a 1136 x 640 area, thrown at 700 units a second.
HookSwing Hanging(float rotation = 0) {
    // The rotation turns the hook about the pivot. At 0 it hangs at (0, 170), and at 30 it stands
    // 40 to the right and about 69 below, at roughly (40, 181).
    const Vec2 pivot{0, 250};
    return {.pivot = pivot, .hook = pivot + Rotated({0, -80}, rotation), .rotation = rotation, .moveSpeed = 700};
}

/// Steps of `seconds` until the hook is home, or `limit` steps.
int StepsHome(HookSwing& hook, float seconds, int limit = 2000) {
    // Steps count from 1, so any positive result means that the hook came home, and -1 means that
    // the limit ran out first.
    for (int step = 1; step <= limit; ++step) {
        if (hook.Advance(seconds) == HookSwing::Step::kArrived) return step;
    }
    return -1;
}

TEST(FishingHook, ComesHomeFromEveryThrowHoweverLongItsFrames) {
    struct Case {
        float rotation, frameSeconds;
        const char* what;
    };
    // A frame of a quarter second hauls it 50 units, past the window round its start: it went 525 out.
    for (const Case& c : {Case{0, 1 / 60.f, "straight down"}, Case{0, 0.25f, "down, in long frames"},
                          Case{30, 0.25f, "to the right"}, Case{180, 1 / 60.f, "upward, out at the top"}}) {
        HookSwing hook = Hanging(c.rotation);
        ASSERT_TRUE(hook.Throw());
        EXPECT_FALSE(hook.Throw()) << "a second throw while it is out";
        EXPECT_GT(StepsHome(hook, c.frameSeconds), 0) << c.what;
        // Compared exactly: the hook must be put back on its start, not merely near it, or small
        // errors would add up from throw to throw.
        EXPECT_EQ(hook.hook, hook.start) << c.what;
        EXPECT_FALSE(hook.IsOut()) << c.what;
    }
}

TEST(FishingHook, SwingsBelowItsPivotAndTurnsWithoutMovingAtEitherEnd) {
    HookSwing hook = Hanging();
    hook.turn = HookSwing::Turn::kRight;
    // Both bounds start where the first frame will replace them: the hook hangs below 0 and far
    // above -1000.
    float lowest = 0, highest = -1000;
    int turns = 0;
    // Twenty seconds at 60 frames a second, enough for the four turns asked for below.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        const HookSwing::Turn was = hook.turn;
        const Vec2 at = hook.hook;
        hook.Advance(1 / 60.f);
        if (hook.turn != was) {
            ++turns;
            EXPECT_EQ(hook.hook, at) << "the frame that turns it does not move it";
            // The hook turns back from the right once its angle is below 20, and from the other
            // side once it is above 160.
            EXPECT_TRUE(was == HookSwing::Turn::kRight ? hook.Angle() < 20 : hook.Angle() > 160);
        }
        lowest = std::min(lowest, hook.hook.y - hook.pivot.y);
        highest = std::max(highest, hook.hook.y - hook.pivot.y);
    }
    EXPECT_GE(turns, 4);
    EXPECT_LT(highest, 0) << "clockwise to the right, the hook never rises above its pivot";
    // At its lowest the hook is a full line's length under the pivot, so the swing neither
    // stretches nor shortens the line.
    EXPECT_NEAR(lowest, -80, 0.01f);
}

// The hook hangs still from the pier, so that a throw goes straight down, through the ingot's lane at y -264.
constexpr char kFishing[] = R"({"name": "Lock", "size": [1136, 640], "ComponentSkip": {},
    "APGoFishingLock": { "m_OpreationName": "Landed", "m_Triggers": "Sea", "m_fishhookPlayer": "Hook",
        "m_propScripts": ["Water/Weed", "Water/Tyre", "Water/Ingot"], "m_FishParentTrans": "Water",
        "m_FishMaxInterval": 1000, "m_GameOver": "GameOver", "m_CountText": "Count" },
    "children": [
      { "name": "Sea", "size": [1136, 640], "Image": {}, "Button": {} },
      { "name": "Water", "size": [1136, 640], "children": [
        { "name": "Weed", "size": 40, "pos": [0, -100], "Image": {}, "BoxCollider": {}, "active": false,
          "PropScript": { "nowType": "PropTypeAquaPlant" } },
        { "name": "Tyre", "size": 40, "pos": [0, -100], "Image": {}, "BoxCollider": {}, "active": false,
          "PropScript": { "nowType": "PropTypeAquaPlant" } },
        { "name": "Ingot", "size": 60, "pos": [0, -264], "Image": {}, "BoxCollider": {},
          "PropScript": { "nowType": "PropTypeIronIngot" } } ] },
      { "name": "Pivot", "size": 4, "pos": [0, 250] },
      { "name": "Line", "size": [2, 80], "Image": {} },
      { "name": "Hook", "size": 20, "pos": [0, 170], "Image": {}, "BoxCollider": {},
        "FishhookPlayer": { "startTrans": "Pivot", "angleSpeed": -0.001, "moveSpeed": 900, "lineRenderer": "Line",
                            "m_lock": "Lock" } },
      { "name": "Count", "size": [80, 40], "pos": [400, 250], "Text": { "text": "" } },
      { "name": "GameOver", "size": [400, 300], "active": false, "Image": {}, "children": [
        { "name": "Restart", "size": 80, "pos": [-100, 0], "Image": {}, "Button": { "onClick": "Lock.ReseatGame" } },
        { "name": "Skip", "size": 80, "pos": [100, 0], "Image": {}, "Button": { "onClick": "Lock.SkipGame" } } ] } ] })";

// Opens the lock with a hook that practically hangs still, and lets a test decide whether a throw
// hits or misses by placing the ingot.
class Fishing : public RoomBench {
protected:
    void SetUp() override {
        OpenLock(kFishing);
        lock = game.Get<APGoFishingLock>("Lock");
        ingot = game.Find("Lock/Water/Ingot");
    }

    /// Keeps the ingot where the hook goes, or out of its way.
    void PutIngot(bool underTheHook) {
        // The ingot rolls across by tween. Unless that is stopped first, it would move on from the
        // place set here.
        Tweens::Kill(ingot);
        ingot->SetActive(true);
        // A throw goes straight down at x 0. At x 700 the ingot lies outside the area, whose half
        // width is 568, so the hook cannot meet it.
        ingot->SetAnchoredPosition({underTheHook ? 0.f : 700.f, -264});
    }

    // Waits for the hook itself and not for a fixed time, since a throw that catches something and
    // one that misses need not take equally long. The check after the tap makes sure that there
    // was a throw to wait for.
    void ThrowAndWait() {
        game.Tap("Lock/Sea");
        EXPECT_TRUE(lock->Hook()->IsOut());
        game.WaitUntil([&] { return !lock->Hook()->IsOut(); }, 20s, "the hook to come home");
    }

    APGoFishingLock* lock = nullptr;
    Engine::Node* ingot = nullptr;
};

TEST_F(Fishing, TheIngotLandedOnTheLastThrowOpensItOnceWithoutGameOver) {
    EXPECT_EQ(game.TextOf("Lock/Count"), "x4");
    PutIngot(false);
    // Three misses bring the count from 4 to 1, so the catch that follows uses the last throw,
    // where winning and running out fall together.
    for (int miss = 0; miss < 3; ++miss) ThrowAndWait();
    EXPECT_EQ(game.TextOf("Lock/Count"), "x1");
    PutIngot(true);
    ThrowAndWait();
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("Landed"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(game.TextOf("Lock/Count"), "x0");
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_EQ(lock->Hook()->Carried()->nowType, PropScript::PropType::PropTypeIronIngot) << "it stays on the hook";
    EXPECT_LT(ingot->WorldScale().x, 1) << "it rolls smaller than drawn";
    // World scales are compared because a node's own scale is relative to its parent, so it says
    // nothing by itself about the size on screen.
    EXPECT_NEAR(lock->Hook()->Carried()->GetNode()->WorldScale().x, ingot->WorldScale().x, 1e-4f)
        << "it hangs as large as it rolled";
    EXPECT_FALSE(game.IsInputBlocked());
    // Solved, the pier throws no more.
    lock->Btn_TouchTriggerClick(0);
    EXPECT_FALSE(lock->Hook()->IsOut());
}

TEST_F(Fishing, FourMissesEndTheGameWhichRestartsFreeOrSkipsForFourGold) {
    PutIngot(false);
    for (int miss = 0; miss < APGoFishingLock::kThrows; ++miss) ThrowAndWait();
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsShown("Lock/GameOver"));
    game.Tap("Lock/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    // A restart gives back the full number of throws and leaves the five coins untouched.
    EXPECT_EQ(lock->Throws(), APGoFishingLock::kThrows);
    EXPECT_EQ(GameDataManager::Gold(), 5);

    for (int miss = 0; miss < APGoFishingLock::kThrows; ++miss) ThrowAndWait();
    game.Wait(2.5s);
    // One coin short of the price: the skip must neither open the lock nor take what there is.
    GameDataManager::SetGold(3);
    game.Tap("Lock/GameOver/Skip");
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsDone("Landed")) << "three coins are too few";
    EXPECT_EQ(GameDataManager::Gold(), 3);
    GameDataManager::SetGold(4);
    // The same method that the Skip button calls, now with exactly enough gold, which leaves 0.
    lock->SkipGame();
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("Landed"));
    // The skip bought on the game over panel opens the lock without writing the skip key.
    EXPECT_FALSE(game.IsDone("LandedUseSkip"));
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
}

TEST_F(Fishing, SkippedFromTheHudAfterTheLastMissItPutsThePanelAway) {
    PutIngot(false);
    for (int miss = 0; miss < APGoFishingLock::kThrows; ++miss) ThrowAndWait();
    game.Wait(2.5s);
    ASSERT_TRUE(game.IsShown("Lock/GameOver"));
    // The flag has to be set before the lock opens, so that the opening is taken as a skip. Both
    // results are checked with no wait, so they must be there when LockOpen returns.
    lock->SetIsSkip(true);
    lock->LockOpen();
    EXPECT_TRUE(game.IsDone("Landed"));
    EXPECT_FALSE(game.IsShown("Lock/GameOver")) << "its buttons would do nothing more";
}

TEST_F(Fishing, ASkipWhileTheHookIsOutBringsItHomeAndGivesTheScreenBack) {
    PutIngot(false);
    game.Tap("Lock/Sea");
    // At 900 units a second the hook has gone about 180 of the 434 units down to the ingot's lane,
    // so it is still on its way out.
    game.Wait(0.2s);
    ASSERT_TRUE(game.IsInputBlocked());
    lock->SetIsSkip(true);
    lock->LockOpen();
    EXPECT_FALSE(lock->Hook()->IsOut());
    // The small tolerance allows for the trace of swing that an angle speed of -0.001 still gives.
    EXPECT_LT(Distance(game.Find("Lock/Hook")->LocalPosition(), {0, 170}), 0.1f) << "back where it was thrown";
    game.Wait(2s);
    // The throw had blocked input. The skip cuts it short, so the block has to be lifted without
    // the usual homecoming.
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_EQ(lock->Throws(), APGoFishingLock::kThrows) << "no throw was used up";
    EXPECT_EQ(openings, 1);
}

// Left alone, what moves by itself (the swing, the ingot rolling across) asks for a picture in three frames at most;
// a throw goes out at one a frame, from the pose that the player last saw, and its haul comes home as quickly.
class FishingSwing : public Fishing {
protected:
    // Opens its own copy of the lock in place of the base class's SetUp, which would open the
    // still one.
    void SetUp() override {
        std::string swinging = kFishing;
        // Swaps the hook's angle speed for one that swings. This relies on the text -0.001
        // standing in kFishing: if that number is edited, find returns npos and replace throws.
        swinging.replace(swinging.find("-0.001"), 6, "-45");
        OpenLock(swinging);
        lock = game.Get<APGoFishingLock>("Lock");
        ingot = game.Find("Lock/Water/Ingot");
    }
};

TEST_F(FishingSwing, WaitingItSwingsAtItsOwnPaceAndAThrowLeavesFromThePoseShownAtOnePictureAFrame) {
    Engine::Node* hook = game.Find("Lock/Hook");
    game.Wait(0.5s);
    const Vec2 ingotWas = ingot->LocalPosition();
    const float swungFrom = hook->Rotation();
    // Collects the frames, out of 60, in which a picture was drawn. One picture in three frames
    // gives at most about 20, and the lower bound of 18 shows that the swing is not starved
    // either.
    const std::vector<int> waiting = game.FramesDrawn(60);
    EXPECT_GE(game.FewestFramesBetween(waiting), 3) << "frames between pictures";
    EXPECT_GE(waiting.size(), 18u);
    EXPECT_NE(hook->Rotation(), swungFrom) << "it swings";
    EXPECT_NE(ingot->LocalPosition(), ingotWas) << "the ingot rolls on";

    // Thrown in the frames after a step, in which its time runs on unshown.
    for (int frame = 0; frame < 3 && game.FramesDrawn(1).empty(); ++frame) {
    }
    // Read right after a frame that drew, so these values are the pose on screen. The swing's own
    // time may run ahead of it until the next picture.
    const Vec2 shown = hook->LocalPosition();
    const float aim = hook->Rotation();
    // Moved aside so that the hook meets nothing during the ten frames measured below.
    PutIngot(false);
    game.Tap("Lock/Sea");
    ASSERT_TRUE(lock->Hook()->IsOut());
    EXPECT_EQ(lock->Hook()->Swing().start, shown) << "thrown from where it was last drawn";
    const std::vector<int> out = game.FramesDrawn(10);
    EXPECT_EQ(out.size(), 10u) << "the throw is drawn in every frame";
    // The aim is frozen while the hook is out. If it went on swinging, the path would bend.
    EXPECT_EQ(hook->Rotation(), aim);
    const Vec2 gone = hook->LocalPosition() - shown;
    // The first axis is the aim's sideways direction, along which the hook must not drift.
    EXPECT_NEAR(Dot(gone, Rotated({1, 0}, aim)), 0, 0.01f) << "straight along the aim shown";
    // Ten frames at 900 units a second come to about 150 units, so 100 leaves room for a late
    // start.
    EXPECT_GT(Dot(gone, Rotated({0, -1}, aim)), 100) << "and away from the pivot, 15 units a frame";
}

}  // namespace
}  // namespace Hollowmere
