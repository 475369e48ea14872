// The back room's close-ups as they ship, each on the chapter's room bench.

#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "game/chapters/ch2/cable_maze.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/order_locks.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/chat/window_chat.h"
#include "tests/game/chapters/ch2_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The shipped cables close-up, alone in a RoomBench room. Moves are made as touches through the
// harness, and the lock's own Puzzle() then tells where the cables lie.
class CablesBench : public RoomBench {
protected:
    void SetUp() override {
        // Set before OpenLock, because the room is opened with whatever `chapter` holds at that
        // moment.
        chapter = 2;
        // Several nodes go in as one text, since OpenLock only appends it to the room's children.
        // The close-up is renamed "Lock" because the opener's onClick and OpenLock's own lookup
        // use that name.
        OpenLock(R"({"name": "FuseBoxSlot", "OperationItem": {"m_OperationName": "UseQNW_2Coffeenet_Fuse"}},
                    {"name": "NetworkUp", "OperationMeltConditions": {"m_OperationName": "NetUp"}},
                    {"name": "CableKnot"}, {"name": "CablesTidy"}, {"use": "chapters/ch2/part1/cables", "name": "Lock"})");
        cables = game.Get<APA2C2BallLock>("Lock");
    }

    /// Drags the end ball that the move pulls into its next cell, and lets it settle.
    void Pull(const ChainMaze::Move& move) {
        // The lock itself turns a move into what to grip and how far to drag it. A failed ASSERT
        // leaves only this helper, so the calling test goes on with its next move.
        const auto pull = cables->Pull(move);
        ASSERT_TRUE(pull) << "the move is refused";
        game.DragBy(pull->first, pull->second);
        game.Wait(0.3s);
    }

    /// Starts a step of the violet cable's last ball, to the left, and leaves the finger down while it runs.
    void StartStep() {
        // The finger stays down on return, so the caller has to release it. The assertion matters:
        // if no step were running, the reset and skip tests would pass without testing anything.
        game.Press("Lock/Violet3");
        game.MoveBy({-50, 0}, 3);
        ASSERT_TRUE(cables->IsMoving());
    }

    APA2C2BallLock* cables = nullptr;
};

// The violet cable's tail, one cell to the left: from cell 15 to 14. The other balls follow, each
// into the cell of the ball after it, so the chain then reads 22, 16, 15, 14.
constexpr ChainMaze::Move kVioletLeft{.chain = 3, .isHead = false, .direction = 2};

TEST_F(CablesBench, TheSearchsWayDraggedEndByEndUntiesThemOnceAndForAll) {
    const std::vector<BoardProof> proofs = FindBoard("APA2C2BallLock")(*cables);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    ASSERT_TRUE(proofs[0].moves);
    EXPECT_TRUE(game.IsShown("Lock/NoPower")) << "the router's lamp is red until the fuse is in";

    // The whole way is found from the starting position before the first drag, so each pull must
    // land exactly where the rules say or a later move no longer fits.
    const auto moves = Rules::Search(cables->Puzzle());
    for (const ChainMaze::Move& move : *moves) Pull(move);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C2CableLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_NE(game.Find("Lock/PlugTeal")->Rotation(), 0) << "a cable in place spins its plug";
    // It spins on by itself, and the solved board asks for a picture at most fifteen times a second.
    game.Wait(3s);  // the words on the solve are gone
    // At sixty frames a second, four frames between pictures make fifteen a second, or at most
    // about 30 in these 120 frames. The lower bound of 20 keeps a board that has stopped spinning
    // from passing.
    const std::vector<int> drawn = game.FramesDrawn(120);
    ASSERT_GE(drawn.size(), 20U) << "the plugs spin";
    EXPECT_GE(game.FewestFramesBetween(drawn), 4) << "frames between pictures";

    // Solved, the cables lie still.
    const ChainMaze solved = cables->Puzzle();
    // These are the moves that the rules still allow from the solved position, so if nothing moves
    // it is the lock that holds the cables, not a wall or another ball.
    for (const ChainMaze::Move& move : solved.Moves()) {
        game.DragBy(cables->Pull(move)->first, cables->Pull(move)->second);
        game.Wait(0.3s);
    }
    EXPECT_EQ(cables->Puzzle().chains, solved.chains);
    EXPECT_EQ(openings, 1);
}

TEST_F(CablesBench, TheEmptyClipSaysWhyItIsThere) {
    game.TapWhenReady("Lock/Clip");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("2_273"));
}

TEST_F(CablesBench, AResetDuringAStepPutsTheCablesBackAndTheNextDragMoves) {
    const ChainMaze start = cables->Puzzle();
    StartStep();
    // The reset comes while the finger is still down and the ball is between two cells; the
    // release reaches the lock only afterwards and must not finish the old step.
    UIRoot::Instance().Btn_Reset();
    game.Release();
    game.Wait(0.5s);
    EXPECT_FALSE(cables->IsMoving());
    EXPECT_EQ(cables->Puzzle().chains, start.chains);
    // The chains hold only cell numbers, so the ball's position on screen is checked apart from
    // them.
    EXPECT_EQ(game.Find("Lock/Violet3")->AnchoredPosition(), cables->PlaceOf(15));

    // A step cut short must not leave the lock believing that it is still moving, or it would
    // refuse this drag.
    Pull(kVioletLeft);
    EXPECT_EQ(cables->Puzzle().chains[3], (std::vector<int>{22, 16, 15, 14}));
}

TEST_F(CablesBench, ASkipDuringAStepLaysEveryBallOnItsSolvedCell) {
    StartStep();
    // The flag is set before LockOpen so that the opening runs as a skip, here in the middle of a
    // step.
    cables->SetIsSkip(true);
    cables->LockOpen();
    game.Release();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    for (int chain = 0; chain < APA2C2BallLock::kChains; ++chain) {
        for (const APA2C2BallInfo* ball : cables->Chain(chain)) {
            // Cell number and screen position are both compared, since an interrupted step could
            // leave one right and the other not.
            EXPECT_EQ(ball->m_gridIndex, ball->m_completeIndex) << ball->GetNode()->Name();
            EXPECT_EQ(ball->GetNode()->AnchoredPosition(), cables->PlaceOf(ball->m_completeIndex))
                << ball->GetNode()->Name();
        }
    }
    EXPECT_TRUE(cables->Puzzle().IsSolved());
}

// The back room and its close-ups as they ship, with a stand-in for the cafe it leads back to.
class BackRoom : public testing::Test {
protected:
    void SetUp() override {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.OpenFixture(R"({"MissionBase": {"m_P1Panel": ["BackRoom"]}, "children": [
            {"use": "chapters/ch2/part1/back_room"}, {"use": "chapters/ch2/part1/fuse_box"},
            {"use": "chapters/ch2/part1/router"}, {"use": "chapters/ch2/part1/cables"},
            {"use": "chapters/ch2/part1/locker"},
            {"name": "Cybercafe", "stretch": true, "MPanelBase": {"m_OperationName": "C2Cybercafe"}}]})",
                         2);
        game.Wait(1.5s);
        // Any talk is read through first, so that it cannot take the taps of the test.
        ReadOn(game);
        router = game.Get<LockRandomSpriteBase>("Router");
    }

    /// Opens a close-up of the room and taps one of its things with an item from the bag.
    void Use(const char* item, const char* opener, const std::string& thing) {
        Window_Bag& bag = *GameBase::Bag();
        // The item goes straight into the bag, without being found in the game. The close-up is
        // left open at the end, so a caller that needs the room again has to close it.
        bag.GetItemId(item, false);
        game.TapWhenReady(opener);
        game.Wait(1.2s);
        game.Tap(bag.GetItemByName(item)->m_Trigger);
        game.Tap(thing);
        game.Wait(1.5s);
        ReadOn(game);
    }

    void TapLamps(const std::vector<int>& lamps) {
        for (const int lamp : lamps) {
            game.Tap(fmt::format("Router/Lamp{}", lamp));
            game.Wait(0.2s);
        }
    }

    /// Each lamp of the close-up, and of the room's router, as "d" dark, "s" solved or "l" lit.
    std::string Lamps(const char* prefix) const {
        std::string looks;
        for (int lamp = 0; lamp < 6; ++lamp) {
            // The look is read from the end of the sprite's name, and any other name counts as
            // dark. The letters stand in lamp order, not in the order of the key, so a lamp's
            // number is its index in the result.
            const std::string name = game.Get<Image>(fmt::format("{}{}", prefix, lamp))->GetSprite()->name;
            looks += name.ends_with("_lit") ? 'l' : name.ends_with("_solved") ? 's' : 'd';
        }
        return looks;
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    // Without the fixtures, the game sees the chapter's own rows and pictures.
    GameHarness game{{.withFixtures = false}};
    LockRandomSpriteBase* router = nullptr;
};

TEST_F(BackRoom, TheRouterWaitsForTheFuseAndAWrongLampPutsThemAllOut) {
    game.TapWhenReady("BackRoom/RouterBox");
    game.Wait(1.2s);
    // The right first lamp is tapped on purpose: it can be refused only for the missing fuse, not
    // for a wrong order.
    TapLamps({router->m_Key[0]});
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("2_270"));
    EXPECT_EQ(Lamps("Router/Lamp"), "dddddd");
    router->Btn_Close();
    game.Wait(1s);

    Use("QNW_2Coffeenet_Fuse", "BackRoom/FuseBox", "FuseBoxPop/FuseBoxSlot");
    EXPECT_TRUE(game.IsDone("UseQNW_2Coffeenet_Fuse"));
    EXPECT_TRUE(game.IsShown("BackRoom/FuseIn"));
    game.Get<PopBase>("FuseBoxPop")->Btn_Close();
    game.Wait(1s);

    game.TapWhenReady("BackRoom/RouterBox");
    game.Wait(1.2s);
    const std::vector<int> order = router->m_Key;
    TapLamps({order[0], order[1]});
    EXPECT_EQ(Lamps("RouterLamp")[order[1]], 'l') << "the room's router follows";
    // The third tap should be order[2], so repeating order[1] breaks the order.
    TapLamps({order[1]});
    game.Wait(1.2s);
    EXPECT_EQ(Lamps("Router/Lamp"), "dddddd") << "a lamp already lit is wrong too";
    EXPECT_EQ(Lamps("RouterLamp"), "dddddd");

    // The wrong lamp has cleared the progress, so the order is tapped again from its first lamp.
    TapLamps(order);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C2RouterLock"));
    EXPECT_EQ(Lamps("RouterLamp"), "llllll");
    EXPECT_TRUE(game.Find("Cables/RouterLit")->IsActive()) << "and so does the router seen behind the cables";
    EXPECT_FALSE(game.IsDone("C2NetworkUp")) << "the cables are still knotted";
}

TEST_F(BackRoom, ARouterSkippedWhileItsLampsBlinkShowsThemAllSolved) {
    // The fuse is saved as used instead of being put in by hand, before the router is opened.
    DataMgr::SaveDo("UseQNW_2Coffeenet_Fuse");
    game.TapWhenReady("BackRoom/RouterBox");
    game.Wait(1.2s);
    // The key's third lamp in second place is wrong, so the skip below arrives while the lamps are
    // blinking. The wait after it is long enough for a leftover blink to put them out again, if it
    // were not stopped.
    TapLamps({router->m_Key[0], router->m_Key[2]});
    router->SetIsSkip(true);
    router->LockOpen();
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C2RouterLock"));
    EXPECT_EQ(Lamps("Router/Lamp"), "ssssss");
    EXPECT_EQ(Lamps("RouterLamp"), "ssssss");
}

TEST_F(BackRoom, TheLockerGivesTheTicketAndTheSecondLockBringsTheNetworkUp) {
    Use("QNW_2Coffeenet_LockerKey", "BackRoom/LockerShut", "Locker/Door");
    EXPECT_TRUE(game.IsDone("UseQNW_2Coffeenet_LockerKey"));
    EXPECT_TRUE(game.IsShown("BackRoom/LockerOpen"));
    game.Tap("Locker/Ticket");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("GetC2_Ticket"));
    EXPECT_TRUE(IsTalking(game)) << "the doctor knows the pencil";
    EXPECT_EQ(game.TextOf("Pencil"), LanguageManager::GetText("2_243"));
    // The ticket's talk has to be over, or the check for talk at the end could be met by this one.
    ReadOn(game);

    // With the router saved as done, the cables are the second of the two locks. The router alone
    // does not bring the network up, as the test of the lamps shows.
    DataMgr::SaveDo("C2RouterLock");
    auto* cables = game.Get<APA2C2BallLock>("Cables");
    cables->SetIsSkip(true);
    cables->LockOpen();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C2NetworkUp"));
    EXPECT_TRUE(game.IsShown("BackRoom/CablesTidy")) << "the room's knot is untied too";
    EXPECT_FALSE(game.IsShown("BackRoom/CableKnot"));
    ASSERT_TRUE(IsTalking(game));
    EXPECT_EQ(Window_Chat::FindWindow()->m_ParagraphId, "D2_106");
}

}  // namespace
}  // namespace Hollowmere
