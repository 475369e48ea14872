// The back room's close-ups as they ship, each on the chapter's room bench.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/chapters/ch2/cable_maze.h"
#include "game/flow/ui_root.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch2_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class CablesBench : public RoomBench {
protected:
    void SetUp() override {
        chapter = 2;
        OpenLock(R"({"name": "FuseBoxSlot", "OperationItem": {"m_OperationName": "UseQNW_2Coffeenet_Fuse"}},
                    {"use": "chapters/ch2/part1/cables", "name": "Lock"})");
        cables = game.Get<APA2C2BallLock>("Lock");
    }

    /// Drags the end ball that the move pulls into its next cell, and lets it settle.
    void Pull(const ChainMaze::Move& move) {
        const auto pull = cables->Pull(move);
        ASSERT_TRUE(pull) << "the move is refused";
        game.DragBy(pull->first, pull->second);
        game.Wait(0.3s);
    }

    /// Starts a step of the violet cable's last ball, to the left, and leaves the finger down while it runs.
    void StartStep() {
        game.Press("Lock/Violet3");
        game.MoveBy({-30, 0}, 3);
        ASSERT_TRUE(cables->IsMoving());
    }

    APA2C2BallLock* cables = nullptr;
};

constexpr ChainMaze::Move kVioletLeft{.chain = 3, .isHead = false, .direction = 2};

TEST_F(CablesBench, TheSearchsWayDraggedEndByEndUntiesThemOnceAndForAll) {
    const std::vector<BoardProof> proofs = FindBoard("APA2C2BallLock")(*cables);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    ASSERT_TRUE(proofs[0].moves);
    EXPECT_TRUE(game.IsShown("Lock/NoPower")) << "the router's lamp is red until the fuse is in";

    const auto moves = Rules::Search(cables->Puzzle());
    for (const ChainMaze::Move& move : *moves) Pull(move);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C2CableLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_NE(game.Find("Lock/PlugTeal")->Rotation(), 0) << "a cable in place spins its plug";

    // Solved, the cables lie still.
    const ChainMaze solved = cables->Puzzle();
    for (const ChainMaze::Move& move : solved.Moves()) {
        game.DragBy(cables->Pull(move)->first, cables->Pull(move)->second);
        game.Wait(0.3s);
    }
    EXPECT_EQ(cables->Puzzle().chains, solved.chains);
    EXPECT_EQ(openings, 1);
}

TEST_F(CablesBench, AResetDuringAStepPutsTheCablesBackAndTheNextDragMoves) {
    const ChainMaze start = cables->Puzzle();
    StartStep();
    UIRoot::Instance().Btn_Reset();
    game.Release();
    game.Wait(0.5s);
    EXPECT_FALSE(cables->IsMoving());
    EXPECT_EQ(cables->Puzzle().chains, start.chains);
    EXPECT_EQ(game.Find("Lock/Violet3")->AnchoredPosition(), cables->PlaceOf(15));

    Pull(kVioletLeft);
    EXPECT_EQ(cables->Puzzle().chains[3], (std::vector<int>{22, 16, 15, 14}));
}

TEST_F(CablesBench, ASkipDuringAStepLaysEveryBallOnItsSolvedCell) {
    StartStep();
    cables->SetIsSkip(true);
    cables->LockOpen();
    game.Release();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    for (int chain = 0; chain < APA2C2BallLock::kChains; ++chain) {
        for (const APA2C2BallInfo* ball : cables->Chain(chain)) {
            EXPECT_EQ(ball->m_gridIndex, ball->m_completeIndex) << ball->GetNode()->Name();
            EXPECT_EQ(ball->GetNode()->AnchoredPosition(), cables->PlaceOf(ball->m_completeIndex))
                << ball->GetNode()->Name();
        }
    }
    EXPECT_TRUE(cables->Puzzle().IsSolved());
}

}  // namespace
}  // namespace Hollowmere
