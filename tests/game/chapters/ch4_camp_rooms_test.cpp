// The campsite, the collapse and the house as they ship, with stand-ins for the lake behind them.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/chapters/ch4/campsite_ball_game.h"
#include "game/chapters/ch4/campsite_door.h"
#include "game/chapters/ch4/collapse.h"
#include "game/chapters/ch4/house_door.h"
#include "game/chapters/ch4/house_rotate.h"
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

/// The campsite, the collapse and the house under the chapter's root, entered at `first`, with a bare lake.
class CampRooms : public Chapter4Bench {
protected:
    // The saves are written before the fixture is opened: `first` goes in as the room the chapter
    // was left in, and the purse holds five gold. `keys` is taken by value, so a test can pass
    // extra save entries and the append here does not reach the caller's own list.
    void Open(const std::string& first, GameHarness::Values keys = {}) {
        keys.emplace_back("ExitPanelName4", first);
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission4", keys);
        game.OpenFixture(R"({"name": "Mission4", "Mission4": {}, "children": [
            {"use": "chapters/ch4/part2/campsite"}, {"use": "chapters/ch4/part2/collapse"},
            {"use": "chapters/ch4/part2/house"}, {"name": "C4Lake", "MPanelBase": {}}]})",
                         chapter);
        game.Wait(1.5s);
        // When the saved room name alone has not brought the room up, its own Btn_Open does, so
        // each test starts in `first` whichever way it got there.
        if (!game.IsShown(first)) {
            game.Get<PanelBase>(first)->Btn_Open();
            game.Wait(1.5s);
        }
        ReadOn(game);
        game.Wait(0.5s);
    }
    // `direction` is a move as the solver gives it: 0 up, 1 down, 2 left, 3 right, and the table
    // must keep that order. The drag starts 150 below the middle of the board and is done in one
    // frame; the wait after it lets the marble finish its step before the next swipe.
    void Swipe(int direction) {
        const Vec2 ways[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};
        game.DragBy(game.Find("C4BallMaze")->CanvasBounds().Center() + Vec2(0, -150), ways[direction], 1);
        game.Wait(0.25s);
    }

    // Runs after each test here, so an error reported at any point fails the test even when its
    // own expectations held.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }
};

TEST_F(CampRooms, EveryLayoutOfTheShippedMarbleBoardIsSolvable) {
    Open("C4Campsite");
    const auto deals = game.Get<C4CampsiteBallGameLock>("C4BallMaze")->Deals();
    // The count is checked first because the loop below would pass without proving anything if
    // there were no deals.
    ASSERT_EQ(deals.size(), 5u);
    for (const auto& [name, board] : deals) ExpectProved(board, name);
}

// Plays the whole stump: refused without the ball, then three mazes solved by the search, the
// drawer and its matches, and last a reload to see what the save keeps.
TEST_F(CampRooms, TheMarbleGoesInThenThreeTraysClearedLightTheLampsAndGiveTheMatches) {
    Open("C4Campsite");
    game.TapWhenReady("C4Campsite/Stump");
    game.Wait(1.5s);
    auto* board = game.Get<C4CampsiteBallGameLock>("C4BallMaze");
    // Tapped empty-handed first: the refusal text shows and the marker stays hidden, so its
    // appearance below can be put down to the ball.
    game.TapWhenReady("C4BallMaze/MarbleIn");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_397"));
    EXPECT_FALSE(game.IsShown("C4BallMaze/Marker"));

    // Using an item is recorded under "Use" followed by the item's name, which is the key checked
    // next.
    game.UseItem("QNW_4YD_Ball", "C4BallMaze/MarbleIn");
    EXPECT_TRUE(game.IsDone("UseQNW_4YD_Ball"));
    EXPECT_TRUE(game.IsShown("C4BallMaze/Marker"));
    for (int level = 0; level < C4CampsiteBallGameLock::kLevels; ++level) {
        EXPECT_TRUE(game.IsShown(fmt::format("C4BallMaze/Map{}", level)));
        // Solved afresh from the board as it stands on each level, so the test holds for whichever
        // layout was dealt. The result may be empty, hence the assertion before it is
        // dereferenced.
        const auto moves = Rules::Solve(board->Board());
        ASSERT_TRUE(moves) << "maze " << level + 1;
        for (const int move : *moves) Swipe(move);
        // The last swipe ends the maze; this extra time is for the lamp to reach full alpha and
        // the next tray to come up before the loop looks for it.
        game.Wait(0.6s);
        EXPECT_EQ(game.Get<Image>(fmt::format("C4BallMaze/Lamp{}", level))->Alpha(), 1) << "maze " << level + 1;
    }
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C4BallMazeLock"));
    ASSERT_TRUE(game.IsShown("C4BallMaze/DrawerOpen")) << "the board stays open on its drawer";
    game.TapWhenReady("C4BallMaze/Matches");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_4YD_Matches"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_395"));

    // The lamps and the taken matches are checked again from the save alone: the lit board must
    // come back, and the matches must not be there to take twice.
    game.Reload();
    game.TapWhenReady("C4Campsite/Stump");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4BallMaze/AllLit")) << "the lamps stay lit";
    EXPECT_FALSE(game.IsShown("C4BallMaze/Matches"));
}

// A skip while the marble rolls out of the first tray leaves that tray on the open board, rather than bringing up
// the second on a solved lock when the marble arrives.
TEST_F(CampRooms, ASkipAsTheMarbleRollsOutLeavesTheBoardAsItWas) {
    Open("C4Campsite");
    game.TapWhenReady("C4Campsite/Stump");
    game.Wait(1.5s);
    game.UseItem("QNW_4YD_Ball", "C4BallMaze/MarbleIn");
    auto* board = game.Get<C4CampsiteBallGameLock>("C4BallMaze");
    const auto moves = Rules::Solve(board->Board());
    ASSERT_TRUE(moves);
    // Plays all moves but the last. Writing the bound as `move + 1 < size` avoids subtracting from
    // an unsigned size.
    for (std::size_t move = 0; move + 1 < moves->size(); ++move) Swipe((*moves)[move]);
    const Vec2 ways[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};
    // The last move is dragged by hand rather than through Swipe, whose wait would let the marble
    // arrive before the skip.
    game.DragBy(game.Find("C4BallMaze")->CanvasBounds().Center() + Vec2(0, -150), ways[moves->back()], 1);
    // Without this the test could pass on a board already at rest, which is not the case it is
    // about.
    ASSERT_TRUE(board->IsMoving());
    // The skip flag is set before the lock is opened, so the opening already runs as a skip; the
    // peg test below does it in the same order.
    board->SetIsSkip(true);
    board->LockOpen();
    // Long enough for the interrupted roll to have arrived. Looking sooner would find the second
    // tray hidden whether or not the arrival still brought it up.
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C4BallMazeLock"));
    EXPECT_TRUE(game.IsShown("C4BallMaze/Map0"));
    EXPECT_FALSE(game.IsShown("C4BallMaze/Map1"));
    EXPECT_TRUE(game.IsShown("C4BallMaze/DrawerOpen"));
}

TEST_F(CampRooms, ASkipMidPullLeavesEveryPegOut) {
    Open("C4Campsite");
    game.TapWhenReady("C4Campsite/StoreDoor");
    game.Wait(1.5s);
    game.UseItem("QNW_4YD_Tweezers", "C4CampDoor/TweezersIn");
    auto* door = game.Get<C4CampsiteDoorLock>("C4CampDoor");
    // The order holds each peg once, so its second peg is sure to be wrong as a first pull: with
    // an order of 30412 this pulls peg 0 while peg 3 is due.
    const char wrong = door->Order()[1];
    game.TapWhenReady(fmt::format("C4CampDoor/Peg{}", wrong));
    // A pull is given 1.5 seconds in the next test; after a tenth of a second the peg is still on
    // its way, which the assertion confirms.
    game.Wait(0.1s);
    ASSERT_TRUE(door->IsMoving());
    door->SetIsSkip(true);
    door->LockOpen();
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C4CampDoorLock"));
    // All five must stand at the pulled height of 100, including the wrong one, which would have
    // sprung back had its pull run to the end.
    for (int peg = 0; peg < 5; ++peg) {
        EXPECT_EQ(game.Find(fmt::format("C4CampDoor/Peg{}", peg))->AnchoredPosition().y, 100) << peg;
    }
}

// A player finds the hidden order as the bot does: a peg that stays out is the next one, one that springs back is not.
TEST_F(CampRooms, ThePegsWaitForTheTweezersAndPulledInTheirOrderOpenTheHutOnTheShovel) {
    Open("C4Campsite");
    game.TapWhenReady("C4Campsite/StoreDoor");
    game.Wait(1.5s);
    game.TapWhenReady("C4CampDoor/TweezersIn");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_393"));
    game.UseItem("QNW_4YD_Tweezers", "C4CampDoor/TweezersIn");
    EXPECT_TRUE(game.IsShown("C4CampDoor/Tweezers"));

    auto* door = game.Get<C4CampsiteDoorLock>("C4CampDoor");
    // The wait covers both outcomes, the peg staying out or all of them springing back, so
    // Pulled() is read at rest.
    const auto pull = [&](int peg) {
        game.TapWhenReady(fmt::format("C4CampDoor/Peg{}", peg));
        game.Wait(1.5s);
    };
    std::string found;
    // Each round finds one more peg, so five rounds are enough. With the order 20413, round one
    // tries 0 and 1 in vain and keeps 2; round two keeps 0 at once; round three tries 1 and 3,
    // pulling 2 and 0 again after each miss, and keeps 4.
    for (int round = 0; round < 5 && !game.IsDone("C4CampDoorLock"); ++round) {
        for (char peg = '0'; peg < '5'; ++peg) {
            if (found.find(peg) != std::string::npos) continue;
            pull(peg - '0');
            // The fifth right peg opens the lock, so IsDone is asked first and the answer does not
            // hang on what Pulled() holds once the lock is open.
            if (game.IsDone("C4CampDoorLock") || door->Pulled() == found + peg) {
                found += peg;
                break;
            }
            EXPECT_EQ(door->Pulled(), "") << "a wrong peg puts them all back";
            // A miss loses the pegs already found as well, so they are pulled again in order
            // before the next candidate is tried.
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
    EXPECT_TRUE(game.HasItem("QNW_4YD_Shovel"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_396"));
}

// The shovel stays in the bag until the third drift; the door says so while snow is left, and opens on the house door.
TEST_F(CampRooms, ThreeDriftsDugFreeTheDoorOnTheHouseDoorAndTheShovelGoesWithTheLast) {
    Open("C4Collapse");
    game.TapWhenReady("C4Collapse/CollapseDoor");
    game.Wait(1.5s);
    // A drift without the shovel, the door with nothing dug and the planks each have a line of
    // their own, so three different texts are expected in turn.
    game.TapWhenReady("C4CollapseDoor/Drift2");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_492"));
    game.TapWhenReady("C4CollapseDoor/DoorStuck");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_403")) << "nothing dug yet";
    game.Tap(Vec2(-290, 180));  // the planks above the handle
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_401"));

    game.Give("QNW_4YD_Shovel");
    // The shovel is picked in the bag once, and the three drifts are then tapped without picking
    // it again, so it has to stay in hand between them.
    game.Tap(GameBase::Bag()->GetItemByName("QNW_4YD_Shovel")->m_Trigger);
    // Dug out of number order on purpose of the list alone: 3 comes last, and the check that the
    // shovel is gone compares with 3, so the two must change together.
    for (const int drift : {2, 1, 3}) {
        game.TapWhenReady(fmt::format("C4CollapseDoor/Drift{}", drift));
        game.Wait(1.5s);
        EXPECT_TRUE(game.IsDone(fmt::format("UseQNW_4YD_Shovel{}", drift)));
        EXPECT_EQ(game.HasItem("QNW_4YD_Shovel"), drift != 3) << "after drift " << drift;
        // Looked at after the first drift, while two are left: the door's answer has changed from
        // 4_403 to 4_907, but it still must not lead to the house door.
        if (drift == 2) {
            EXPECT_FALSE(game.IsShown("C4CollapseDoor/DoorLook")) << "its three drifts are three no more";
            game.TapWhenReady("C4CollapseDoor/DoorStuck");
            EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_907")) << "partly dug";
            EXPECT_FALSE(game.IsShown("C4HouseDoor"));
        }
    }
    EXPECT_TRUE(game.IsDone("C4CollapseDug"));
    EXPECT_FALSE(game.IsShown("C4Collapse/RoomDrift1")) << "the room's drifts are gone too";
    EXPECT_TRUE(game.IsShown("C4CollapseDoor/DoorOpen")) << "the close-up shows the door swung back, as the room does";
    game.TapWhenReady("C4CollapseDoor/DoorFree");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C4HouseDoor"));

    // Both tracks swapped by the search's taps, across and down, open the house.
    auto* door = game.Get<C4NHDoorLock>("C4HouseDoor");
    // The search answers with indexes into the door's m_Triggers, so each move is one tap on that
    // trigger.
    const auto taps = Rules::Solve(door->Board());
    ASSERT_TRUE(taps);
    for (const int trigger : *taps) {
        game.Tap(door->m_Triggers[trigger]);
        game.Wait(0.3s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C4HouseDoorLock"));
    EXPECT_TRUE(game.IsShown("C4Collapse/ToC4House"));
    EXPECT_FALSE(game.IsShown("C4Collapse/HouseDoorShut"));
    EXPECT_TRUE(game.IsShown("C4CollapseDoor/HouseOpen")) << "and the house door open behind it";
    PopMgr::Instance().ClosePop();  // the outer door's close-up, under the house door's
    game.Wait(1s);
    game.TapWhenReady("C4Collapse/ToC4House");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C4House");
}

TEST_F(CampRooms, ABeamTouchedShakesAndSaysSo) {
    Open("C4Collapse");
    game.TapWhenReady("C4Collapse/Beams");
    game.Wait(1.5s);
    // Read before the tap, since the slab starts to fall with it.
    const float rest = game.Find("C4CollapseWood/Slabs/Slab1")->AnchoredPosition().y;
    game.TapWhenReady("C4CollapseWood/Beam1");
    // The slab of snow that the words speak of comes down from that beam, and is gone when they come.
    game.Wait(0.3s);
    EXPECT_TRUE(game.IsShown("C4CollapseWood/Slabs/Slab1"));
    EXPECT_LT(game.Find("C4CollapseWood/Slabs/Slab1")->AnchoredPosition().y, rest - 10) << "falling";
    // Beam 1 brings down slab 1; its neighbour must not come with it.
    EXPECT_FALSE(game.IsShown("C4CollapseWood/Slabs/Slab0"));
    game.Wait(1.2s);
    EXPECT_FALSE(game.IsShown("C4CollapseWood/Slabs/Slab1"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_908"));
}

// The quilt's nine patches are the board's answer, colour 0 red, 1 green and 2 blue.
TEST_F(CampRooms, TheGemBoardWaitsForTheStarGemAndTurnedToTheQuiltOpensTheStoveWhoseFireBringsSunnivaRound) {
    Open("C4House");
    // Read with those colours, the answer goes red, red, green, blue, green, red, blue, blue,
    // green. The literal is kept here so that a change to the board's target shows up as a
    // mismatch with the quilt.
    EXPECT_EQ(std::vector<int>(kHouseTarget.begin(), kHouseTarget.end()),
              (std::vector<int>{0, 0, 1, 2, 1, 0, 2, 2, 1}));
    game.TapWhenReady("C4House/SunnivaCold");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_416"));
    game.TapWhenReady("C4House/GemBoard");
    game.Wait(1.5s);
    auto* board = game.Get<C4HouseRotateLock>("C4HouseGems");
    for (const auto& [name, deal] : board->Deals()) ExpectProved(deal, name);
    game.TapWhenReady("C4HouseGems/StarIn");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_413"));
    game.UseItem("QNW_4SH_StarGem", "C4HouseGems/StarIn");
    EXPECT_TRUE(game.IsDone("UseQNW_4SH_StarGem"));
    EXPECT_FALSE(game.IsShown("C4HouseGems/Groove"));

    // Solved after the gem is in, from the board as dealt. Each move is the number of a square to
    // tap, with time for its turn to end before the next.
    const auto moves = Rules::Solve(board->Board());
    ASSERT_TRUE(moves);
    for (const int square : *moves) {
        game.TapWhenReady(fmt::format("C4HouseGems/Square{}", square));
        game.Wait(0.7s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C4HouseGemsLock"));
    EXPECT_TRUE(game.IsShown("C4House/StoveOpen"));
    EXPECT_FALSE(game.IsShown("C4House/GemBoard"));

    // The stove can be tapped once the board is gone, but without the matches it only answers with
    // a text.
    game.TapWhenReady("C4House/Stove");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("4_414"));
    game.UseItem("QNW_4YD_Matches", "C4House/Stove");
    // The talk begins some time after the matches are used, so the test waits for it, up to five
    // seconds, and reads on after that rather than trusting a fixed delay.
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the fire taking");
    ReadOn(game);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("UseQNW_4YD_Matches"));
    EXPECT_TRUE(game.IsShown("C4House/StoveGlow"));
    EXPECT_FALSE(game.IsShown("C4House/SunnivaCold"));
    game.TapWhenReady("C4House/Sunniva");
    game.WaitUntil([&] { return game.IsShown("Window_Negotiate"); }, 5s, "the negotiation");
    // No negotiation is played here, so the key is seen to be set with the window's opening, not
    // with its outcome.
    EXPECT_TRUE(game.IsDone("C4Negotiate"));
    EXPECT_TRUE(game.IsShown("C4House/SunnivaAgain")) << "she can be asked again after a quit";
}

}  // namespace
}  // namespace Hollowmere
