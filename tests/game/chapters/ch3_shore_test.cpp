// The seashore as it ships: the bait bucket's fish, the tide gauges and the pharmacy key they give, the buoy that
// turns into the flask, and the doors to the pharmacy and the lighthouse, with stand-ins for the rooms behind them.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/chapters/ch3/fishing_hook.h"
#include "game/chapters/ch3/sea_door_lock.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/wheel_locks.h"
#include "game/framework/pop_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch3_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class Shore : public Chapter3Bench {
protected:
    void SetUp() override {
        // Past the cut scene with which the drive arrives.
        game.PrepareSave("Hollowmere_Mission3", {{"M3ShoreCG", "1"}});
        OpenRooms(R"({"use": "chapters/ch3/part2/shore"},
            {"name": "C3Pharmacy", "stretch": true, "MPanelBase": {"m_OperationName": "C3Pharmacy"}},
            {"name": "C3Lighthouse1", "stretch": true, "MPanelBase": {"m_OperationName": "C3Lighthouse1"}})");
        game.Wait(1.5s);
        ReadOn(game);
    }

    bool InBag(const char* item) const { return GameBase::Bag()->GetItemByName(item) != nullptr; }
};

TEST_F(Shore, TheBaitBucketGivesItsFishOnce) {
    EXPECT_EQ(game.CurrentPanel(), "C3_海岸");
    game.TapWhenReady("C3_海岸/Fish");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("GetQNW_3Shore_Fish"));
    EXPECT_TRUE(InBag("QNW_3Shore_Fish"));
    EXPECT_FALSE(game.IsShown("C3_海岸/Fish"));
}

// Floats go up a step a tap until one is pushed past the top, which sends them all down.
TEST_F(Shore, TheGaugesSetAtTheirMarksGiveThePharmacyKeyWhichOpensTheDoor) {
    game.TapWhenReady("C3_海岸/PharmacyDoor");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_308")) << "locked, with nothing chosen";
    EXPECT_FALSE(game.IsShown("C3_海岸/PharmacyDoorOpen"));

    game.TapWhenReady("C3_海岸/Gauges");
    game.Wait(1.2s);
    auto* gauges = game.Get<LockMoveBackBase>("TideGauges");
    const float foot = game.Find("TideGauges/Float1")->AnchoredPosition().y;
    // The wall in the room shows each float where the close-up has it, a fifth of a gauge a step.
    std::vector<float> roomFeet;
    for (int i = 0; i < 4; ++i)
        roomFeet.push_back(game.Find("C3_海岸/GaugeFloat" + std::to_string(i))->AnchoredPosition().y);
    const auto roomSteps = [&] {
        std::vector<int> steps;
        for (int i = 0; i < 4; ++i) {
            const float y = game.Find("C3_海岸/GaugeFloat" + std::to_string(i))->AnchoredPosition().y;
            steps.push_back(static_cast<int>(std::lround((y - roomFeet[i]) / 20)));
        }
        return steps;
    };
    // Gauge 2 past its top and back down to its mark, then the others down from the top and up again: every tap of
    // a float at an end turns all of them round.
    for (int tap = 0; tap < 6; ++tap) game.Tap("TideGauges/Gauge1");
    EXPECT_EQ(gauges->m_MyKey, (std::vector<int>{0, 4, 0, 0}));
    EXPECT_EQ(gauges->UpOrDown, -1);
    game.Wait(0.3s);
    EXPECT_EQ(roomSteps(), gauges->m_MyKey);
    game.Tap("TideGauges/Gauge0");
    EXPECT_EQ(gauges->m_MyKey[0], 1) << "pushed below its foot, it rises and turns them all back up";
    for (int tap = 0; tap < 2; ++tap) game.Tap("TideGauges/Gauge0");
    game.Tap("TideGauges/Gauge2");
    game.Tap("TideGauges/Gauge3");
    game.Wait(0.3s);
    EXPECT_FALSE(game.IsDone("C3TideGaugeLock"));
    game.Tap("TideGauges/Gauge3");
    game.Wait(0.3s);
    EXPECT_TRUE(game.IsDone("C3TideGaugeLock"));
    EXPECT_NEAR(game.Find("TideGauges/Float1")->AnchoredPosition().y - foot, 4 * 56, 0.5f);
    game.Wait(1.5s);
    EXPECT_EQ(roomSteps(), (std::vector<int>{3, 4, 1, 2})) << "the wall in the room shows them set";
    EXPECT_TRUE(game.IsShown("C3_海岸/GaugeBoxOpen"));
    game.TapWhenReady("TideGauges/Key");
    game.Wait(1.5s);
    EXPECT_TRUE(InBag("QNW_3Shore_PharmacyKey"));
    game.CloseCloseUp();
    // Loaded again, the box stands open and empty.
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.Find("TideGauges/BoxOpen")->IsActive());
    EXPECT_FALSE(game.Find("TideGauges/Key")->IsActive());
    EXPECT_EQ(roomSteps(), (std::vector<int>{3, 4, 1, 2}));

    Window_Bag& bag = *GameBase::Bag();
    game.Tap(bag.GetItemByName("QNW_3Shore_PharmacyKey")->m_Trigger);
    game.TapWhenReady("C3_海岸/PharmacyDoor");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("UseQNW_3Shore_PharmacyKey"));
    EXPECT_FALSE(InBag("QNW_3Shore_PharmacyKey"));
    game.TapWhenReady("C3_海岸/PharmacyOpen");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_344")) << "the building no longer says its door is locked";
    EXPECT_FALSE(game.IsShown("C3_海岸/Pharmacy"));
    game.TapWhenReady("C3_海岸/PharmacyDoorOpen");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C3Pharmacy");
}

TEST_F(Shore, TheBuoyIsCaughtAsTheFlaskAndStaysIt) {
    const auto* buoy = game.Get<OperationTransformation>("C3_海岸/Buoy");
    game.WaitUntil([buoy] { return buoy->IsTransformed(); }, 20s, "the buoy to turn");
    game.Tap("C3_海岸/Buoy");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C3_Buoy"));
    EXPECT_TRUE(game.IsDone("D3_206")) << "with its line";
    game.Wait(10s);
    EXPECT_TRUE(buoy->IsTransformed()) << "the cycle has ended";
    EXPECT_EQ(game.Get<Image>("C3_海岸/Buoy/buoy")->Alpha(), 0);
    EXPECT_EQ(game.Get<Image>("C3_海岸/Buoy/buoy_flask")->Alpha(), 1);
}

// The wheel played by its buttons and tokens along the rules' own way, as the bot plays it: the door lights every
// number, closes the close-up and opens the way into the lighthouse.
TEST_F(Shore, TheSeaDoorSortedByTapsAndTurnsOpensTheWayIn) {
    game.TapWhenReady("C3_海岸/SeaDoorShut");
    game.Wait(1.2s);
    auto* door = game.Get<M3SeaboardDoorLock>("SeaDoor");
    ASSERT_FALSE(door->Board().IsSolved());
    const auto moves = Rules::Solve(door->Board());
    ASSERT_TRUE(moves);
    for (const SeaDoorBoard::Move move : *moves) {
        if (move == SeaDoorBoard::kTurnLeft || move == SeaDoorBoard::kTurnRight) {
            game.Tap(move == SeaDoorBoard::kTurnLeft ? "SeaDoor/TurnLeft" : "SeaDoor/TurnRight");
            game.Wait(0.35s);
        } else {
            game.Tap(door->m_Triggers[move]);
            game.Wait(0.55s);
        }
    }
    EXPECT_TRUE(game.IsDone("C3SeaDoorLock"));
    for (int token = 0; token < SeaDoorBoard::kTokens; ++token) EXPECT_TRUE(door->IsLit(token)) << token;
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("SeaDoor")) << "it closes itself";
    EXPECT_FALSE(game.IsShown("C3_海岸/SeaDoorShut"));
    game.TapWhenReady("C3_海岸/SeaDoorOpen");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C3Lighthouse1");
}

// The shipped pier, thrown as the hook swings through the bottom of its arc, straight down through the ingot's lane.
class Pier : public Shore {
protected:
    void SetUp() override {
        Shore::SetUp();
        game.TapWhenReady("C3_海岸/Rod");
        game.Wait(1.2s);
        lock = game.Get<APGoFishingLock>("Fishing");
        ingot = game.Find("Fishing/Ingot");
    }

    /// Where the hook goes straight down, or out of its way.
    void PutIngot(bool underTheHook) {
        Tweens::Kill(ingot);
        ingot->SetActive(true);
        ingot->SetAnchoredPosition({underTheHook ? 0.f : 500.f, -264});
    }

    /// Thrown as it hangs straight down, and back home.
    void ThrowAndWait() {
        game.WaitUntil([this] { return std::abs(lock->Hook()->Swing().rotation) < 1; }, 10s, "the hook to hang down");
        game.Tap("Fishing/Sea");
        ASSERT_TRUE(lock->Hook()->IsOut());
        game.WaitUntil([this] { return !lock->Hook()->IsOut(); }, 20s, "the hook to come home");
    }

    APGoFishingLock* lock = nullptr;
    Node* ingot = nullptr;
};

TEST_F(Pier, TheHookReachesTheIngotsLaneAndLandsItForTheBag) {
    PutIngot(true);
    ThrowAndWait();
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C3FishingLock"));
    EXPECT_EQ(game.TextOf("Fishing/Count"), "x3");
    EXPECT_TRUE(InBag("QNW_3Shore_Ingot"));
    EXPECT_FALSE(game.IsShown("C3_海岸/Rod")) << "the pier is fished out";
    EXPECT_TRUE(game.IsShown("C3_海岸/RodDone"));
}

// A player throws when the hook points at the ingot where it is seen, without leading it. At the pace the ingot has in
// the middle of the frame on its quickest crossing (1540 units in 12 s, easing out: 180 a second), going either way
// and under the hook or well to the side, and however it has turned as it rolls, that lands it.
TEST_F(Pier, AThrowAtTheIngotWhereItIsSeenLandsItAsItRolls) {
    struct Case {
        float from, to, rotation;
    };
    for (const Case c : {Case{-400, 700, 0}, Case{400, -700, 90}, Case{-100, 1000, 45}, Case{100, -1000, 90}}) {
        SCOPED_TRACE(c.from);
        Tweens::Kill(ingot);
        ingot->SetActive(true);
        ingot->SetAnchoredPosition({c.from, -264});
        ingot->SetRotation(c.rotation);
        Tweens::MoveX(ingot, c.to, std::abs(c.to - c.from) / 180).SetEase(Ease::Linear);
        game.WaitUntil(
            [this] {
                const HookSwing& swing = lock->Hook()->Swing();
                const Vec2 down = Rotated({0, -1}, swing.rotation);
                const float atX = swing.hook.x + down.x * (swing.hook.y + 264) / -down.y;
                // The swing moves on in steps, some 17 units a step at the ingot's lane.
                return std::abs(atX - ingot->AnchoredPosition().x) < 15;
            },
            10s, "the hook to point at the ingot");
        // Weed in the way would catch the hook first.
        for (Node* clutter : game.Find("Fishing/Play/Water")->Children()) {
            if (clutter != ingot) clutter->SetActive(false);
        }
        game.Tap("Fishing/Sea");
        ASSERT_TRUE(lock->Hook()->IsOut());
        game.WaitUntil([this] { return !ingot->IsActiveInTree() || !lock->Hook()->IsOut(); }, 20s, "a catch or a miss");
        EXPECT_FALSE(ingot->IsActiveInTree()) << "the hook missed the ingot";
        // Called back before it is home, so that the next throw has the lock still to open.
        lock->LockReset();
        game.Wait(0.5s);
    }
}

TEST_F(Pier, FourMissesShowTheGameOverPanelWhoseRestartIsFree) {
    for (int miss = 0; miss < APGoFishingLock::kThrows; ++miss) {
        PutIngot(false);
        ThrowAndWait();
    }
    game.Wait(2.5s);
    ASSERT_TRUE(game.IsShown("Fishing/GameOver"));
    EXPECT_EQ(game.TextOf("Fishing/GameOver/Words"), LanguageManager::GetText("3_340"));
    ASSERT_TRUE(game.CanTap("Fishing/GameOver/Skip")) << "the skip is there to be paid";
    game.Tap("Fishing/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("Fishing/GameOver"));
    EXPECT_EQ(game.TextOf("Fishing/Count"), "x4");
    EXPECT_EQ(GameDataManager::Gold(), 5);
    EXPECT_FALSE(game.IsDone("C3FishingLock"));
}

}  // namespace
}  // namespace Hollowmere
