// The campsite, the collapse and the house as they ship, with stand-ins for the lake behind them.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/chapters/ch4/campsite_ball_game.h"
#include "game/chapters/ch4/campsite_door.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/game_base.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

/// The rooms of the campsite's end of the chapter, entered at `first`, with a bare lake.
class CampRooms : public Chapter4Bench {
protected:
    void Open(const std::string& first, GameHarness::Values keys = {}) {
        keys.emplace_back("ExitPanelName4", first);
        game.PrepareSave("Hollowmere_Mission4", keys);
        OpenRooms(R"({"use": "chapters/ch4/part2/campsite"}, {"name": "C4Lake", "MPanelBase": {}},
            {"name": "C4Collapse", "MPanelBase": {}})");
        game.Wait(1.5s);
        if (!game.IsShown(first)) {
            game.Get<PanelBase>(first)->Btn_Open();
            game.Wait(1.5s);
        }
        ReadOn(game);
        game.Wait(0.5s);
    }
    void Give(const char* item) {
        GameBase::Bag()->GetItemId(item, false);
        game.Wait(1s);
    }
    /// Takes the item from the bag onto the node.
    void Use(const char* item, const std::string& path) {
        Give(item);
        game.Tap(GameBase::Bag()->GetItemByName(item)->m_Trigger);
        game.TapWhenReady(path);
        game.Wait(1.5s);
    }
    bool InBag(const char* item) const { return GameBase::Bag()->GetItemByName(item) != nullptr; }
    void Swipe(int direction) {
        const Vec2 ways[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};
        game.DragBy(game.Find("C4BallMaze")->CanvasBounds().Center() + Vec2(0, -150), ways[direction], 1);
        game.Wait(0.25s);
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }
};

TEST_F(CampRooms, EveryLayoutOfTheShippedMarbleBoardIsSolvable) {
    Open("C4Campsite");
    const auto deals = game.Get<C4CampsiteBallGameLock>("C4BallMaze")->Deals();
    ASSERT_EQ(deals.size(), 5u);
    for (const auto& [name, board] : deals) ExpectProved(board, name);
}

TEST_F(CampRooms, TheMarbleGoesInThenThreeTraysClearedLightTheLampsAndGiveTheMatches) {
    Open("C4Campsite");
    game.TapWhenReady("C4Campsite/Stump");
    game.Wait(1.5s);
    auto* board = game.Get<C4CampsiteBallGameLock>("C4BallMaze");
    game.TapWhenReady("C4BallMaze/MarbleIn");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_397"));
    EXPECT_FALSE(game.IsShown("C4BallMaze/Marker"));

    Use("QNW_4YD_Ball", "C4BallMaze/MarbleIn");
    EXPECT_TRUE(game.IsDone("UseQNW_4YD_Ball"));
    EXPECT_TRUE(game.IsShown("C4BallMaze/Marker"));
    for (int level = 0; level < C4CampsiteBallGameLock::kLevels; ++level) {
        EXPECT_TRUE(game.IsShown(fmt::format("C4BallMaze/Map{}", level)));
        const auto moves = Rules::Solve(board->Board());
        ASSERT_TRUE(moves) << "maze " << level + 1;
        for (const int move : *moves) Swipe(move);
        game.Wait(0.6s);
        EXPECT_EQ(game.Get<Image>(fmt::format("C4BallMaze/Lamp{}", level))->Alpha(), 1) << "maze " << level + 1;
    }
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C4BallMazeLock"));
    ASSERT_TRUE(game.IsShown("C4BallMaze/DrawerOpen")) << "the board stays open on its drawer";
    game.TapWhenReady("C4BallMaze/Matches");
    game.Wait(1.5s);
    EXPECT_TRUE(InBag("QNW_4YD_Matches"));

    game.Reload();
    game.TapWhenReady("C4Campsite/Stump");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4BallMaze/AllLit")) << "the lamps stay lit";
    EXPECT_FALSE(game.IsShown("C4BallMaze/Matches"));
}

// A player finds the hidden order as the bot does: a peg that stays out is the next one, one that springs back is not.
TEST_F(CampRooms, ThePegsWaitForTheTweezersAndPulledInTheirOrderOpenTheHutOnTheShovel) {
    Open("C4Campsite");
    game.TapWhenReady("C4Campsite/StoreDoor");
    game.Wait(1.5s);
    game.TapWhenReady("C4CampDoor/TweezersIn");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_393"));
    Use("QNW_4YD_Tweezers", "C4CampDoor/TweezersIn");
    EXPECT_TRUE(game.IsShown("C4CampDoor/Tweezers"));

    auto* door = game.Get<C4CampsiteDoorLock>("C4CampDoor");
    const auto pull = [&](int peg) {
        game.TapWhenReady(fmt::format("C4CampDoor/Peg{}", peg));
        game.Wait(1.5s);
    };
    std::string found;
    for (int round = 0; round < 5 && !game.IsDone("C4CampDoorLock"); ++round) {
        for (char peg = '0'; peg < '5'; ++peg) {
            if (found.find(peg) != std::string::npos) continue;
            pull(peg - '0');
            if (game.IsDone("C4CampDoorLock") || door->Pulled() == found + peg) {
                found += peg;
                break;
            }
            EXPECT_EQ(door->Pulled(), "") << "a wrong peg puts them all back";
            for (const char again : found) pull(again - '0');
        }
    }
    EXPECT_TRUE(game.IsDone("C4CampDoorLock"));
    EXPECT_EQ(found, door->Order());
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("C4CampDoor")) << "it closes";
    EXPECT_TRUE(game.IsShown("C4Campsite/StoreOpen"));
    EXPECT_FALSE(game.IsShown("C4Campsite/StoreDoor"));
    game.TapWhenReady("C4Campsite/Shovel");
    game.Wait(1.5s);
    EXPECT_TRUE(InBag("QNW_4YD_Shovel"));
}

}  // namespace
}  // namespace Hollowmere
