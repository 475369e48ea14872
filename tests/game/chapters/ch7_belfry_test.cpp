// The belfry: a walk over twelve boards that crosses every board once and ends at the ladder.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/belfry.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;

// Checks a walking puzzle twice: first as a plain rule object, then as a lock in a scene built
// from the same layout tables. The rule tests compare the planned walks with what the searches
// find and show a walk that gets stuck. The lock tests tap boards, wait for the step and the
// fades, then compare the walker, the lights and the glows with the lock's own record. Sounds,
// messages and touch switching are read from the stage's log, which empties when it is read, so
// the order of those reads matters.
BelfryWalk Planned() {
    BelfryWalk walk{.next = {kBelfryNext.begin(), kBelfryNext.end()}, .at = kBelfryStart, .target = kBelfryLadder};
    walk.visited.assign(kBelfryBoards, false);
    walk.visited[kBelfryStart] = true;
    return walk;
}

TEST(BelfryRule, TheBoardsAreJoinedBothWaysAndASearchFindsThePlannedTwoWalksAndNoOther) {
    const BelfryWalk start = Planned();
    EXPECT_TRUE(BelfryWalk::IsSymmetric(start.next));
    EXPECT_EQ(start.Walks(), (std::vector<std::vector<int>>{kBelfryWalks.begin(), kBelfryWalks.end()}));
    const auto steps = Rules::Search(start);
    ASSERT_TRUE(steps);
    // The start counts as crossed from the beginning, so twelve boards take eleven steps.
    EXPECT_EQ(Count(*steps), kBelfryBoards - 1);

    std::vector<std::vector<int>> oneWay = start.next;
    // Board 0 still leads to 4 but 4 no longer leads back, which is the smallest break of the
    // two-way rule.
    std::erase(oneWay[4], 0);
    EXPECT_FALSE(BelfryWalk::IsSymmetric(oneWay));

    // Straight to the ladder by 10 and 7: four boards are left, and none can be reached.
    BelfryWalk early = start;
    // With the start at 0 this crosses eight boards and leaves 1, 2, 3 and 5. Standing on the
    // ladder is therefore not enough to be solved.
    for (const int board : {4, 8, 9, 10, 6, 7, 11}) {
        ASSERT_TRUE(early.Accepts(board)) << board;
        early.Play(board);
    }
    EXPECT_FALSE(early.IsSolved());
    EXPECT_TRUE(early.Moves().empty());
}

std::string BelfryScene() {
    std::vector<std::string> lists;
    // Turns each board's neighbours into a JSON array, so board 0, which leads to 4 alone, becomes
    // "[4]".
    for (const std::vector<int>& next : kBelfryNext) lists.push_back(fmt::format("[{}]", fmt::join(next, ", ")));
    // Boards, lights and glows share this grid and the same first position, so the three nodes
    // with one number lie on one spot. Board 5, for example, is in the second column and second
    // row, at (-50, 0).
    const char* grid = R"("grid": {{"count": {}, "columns": 4, "step": [100, -100]}})";
    const std::string boards = fmt::format(fmt::runtime(grid), kBelfryBoards);
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7MoveLock": {{"m_OpreationName": "C7BelfryLock", "m_Triggers": "Board*", "m_MoveArrays": [{}],
            "m_MyKey": {}, "m_Key": {}, "m_MoveTrans": "Walker", "m_LightImages": "Light*", "m_ShowTouch": "Glow*"}},
        "children": [
          {{"name": "Board", "size": 80, "pos": [-150, 100], "Image": {{}}, "Button": {{}}, {}}},
          {{"name": "Light", "size": 70, "pos": [-150, 100], "Image": {{"touch": false}}, {}}},
          {{"name": "Glow", "size": 60, "pos": [-150, 100], "Image": {{"touch": false}}, {}}},
          {{"name": "Walker", "size": 30, "Image": {{"touch": false}}}}]}})",
                       fmt::join(lists, ", "), kBelfryStart, kBelfryLadder, boards, boards, boards);
}

class Belfry : public Testing::Chapter7Talk {
protected:
    void SetUp() override {
        Chapter7Talk::SetUp();
        OpenLock(BelfryScene());
        lock = game.Get<M7MoveLock>("Lock");
        // Reading the log empties it, so what the opening asked for does not appear in a test's
        // first comparison.
        stage->Asked();
    }
    Vec2 Place(const std::string& node) const { return game.Find("Lock/" + node)->AnchoredPosition(); }
    float Alpha(const char* row, int board) const {
        return game.Get<Image>(fmt::format("Lock/{}{}", row, board))->Alpha();
    }
    void Step(int board) {
        game.Tap(fmt::format("Lock/Board{}", board));
        // Gives a step time to finish; a test that wants to interrupt one taps the board itself
        // and waits 0.1 s.
        game.Wait(0.4s);
    }
    /// The walker on `board`, the crossed boards lit, and only the boards one step on glowing.
    void ExpectStandingOn(int board, const std::vector<int>& glowing) {
        // The lights and glows fade, so their alphas are compared with 0 and 1 after the fades
        // have ended.
        game.Wait(1.1s);
        EXPECT_EQ(lock->m_MyKey, board);
        EXPECT_EQ(Place("Walker"), Place(fmt::format("Board{}", board)));
        for (int at = 0; at < kBelfryBoards; ++at) {
            EXPECT_FLOAT_EQ(Alpha("Light", at), lock->m_IsMove[at] ? 1 : 0) << at;
            EXPECT_FLOAT_EQ(Alpha("Glow", at), Has(glowing, at) ? 1 : 0) << at;
        }
    }

    M7MoveLock* lock = nullptr;
};

TEST_F(Belfry, ThePlannedWalkOpensItOnceAndEveryRefusedStepSaysSoAndMovesNothing) {
    ExpectStandingOn(0, {4});
    // The board underfoot, one beside it on the grid and one diagonal to it: being close is not
    // enough, the two boards have to be joined.
    for (const int refused : {0, 1, 5}) {
        Step(refused);
        EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"sound TouchButton", "top 3_00_2"})) << refused;
    }
    Step(4);
    // Touch is off while the walker moves and back on when it arrives, whereas a refused step
    // never switches it.
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"sound TouchButton", "touch off", "touch on"}));
    ExpectStandingOn(4, {5, 8});
    Step(0);
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"sound TouchButton", "top 3_00_2"})) << "crossed already";

    // Skips the first two entries of the walk, the start and board 4, which has just been crossed.
    for (const int board : std::span(kBelfryWalks[0]).subspan(2)) {
        // Checked before each step, so an opening ahead of the last board would be caught.
        EXPECT_EQ(openings, 0);
        Step(board);
    }
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C7BelfryLock"));
    ExpectStandingOn(kBelfryLadder, {});
    lock->Btn_TriggerClick(10);
    lock->LockReset();
    game.Wait(0.5s);
    EXPECT_EQ(lock->m_MyKey, kBelfryLadder) << "solved, it takes no step and no reset";
}

TEST_F(Belfry, AtTheLadderTooSoonOnlyTheResetHelpsAndAResetDropsTheStepAndTheLightUnderWay) {
    for (const int board : {4, 8, 9, 10, 6, 7, 11}) Step(board);
    ExpectStandingOn(kBelfryLadder, {});
    EXPECT_EQ(openings, 0);
    Step(3);
    EXPECT_EQ(lock->m_MyKey, kBelfryLadder);

    lock->LockReset();
    ExpectStandingOn(0, {4});
    Step(4);
    game.Tap("Lock/Board8");
    game.Wait(0.1s);
    lock->LockReset();
    // The reset cuts the step short, so it has to give touch back itself; otherwise the board
    // would take no more taps.
    EXPECT_EQ(stage->Asked().back(), "touch on");
    ExpectStandingOn(0, {4});
    // Reset while the light of the board just reached is still fading in.
    Step(4);
    lock->LockReset();
    ExpectStandingOn(0, {4});

    // Solves from the state the lock reports after the resets, so a crossed mark left over from a
    // dropped step would make the search or the taps fail.
    const auto taps = Rules::Solve(lock->Board());
    ASSERT_TRUE(taps);
    for (const int board : *taps) Step(board);
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
}

TEST_F(Belfry, ASkipDuringAStepStandsTheWalkerOnTheLadderWithEveryBoardLit) {
    Step(4);
    game.Tap("Lock/Board5");
    game.Wait(0.1s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    // The next check compares the lights with the lock's own marks, so the marks have to be known
    // to be all set for it to prove that all the boards are lit.
    EXPECT_TRUE(lock->IsMoveAll());
    ExpectStandingOn(kBelfryLadder, {});
    // The step to board 5 was under way when the skip came; were it still running, it could carry
    // the walker off the ladder.
    EXPECT_FALSE(lock->IsWalking());
}

}  // namespace
}  // namespace Hollowmere
