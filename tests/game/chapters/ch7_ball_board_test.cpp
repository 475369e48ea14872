// The square's ball board: six balls pushed together into the stored pattern, and the wall heads its animals steer.

#include <bit>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/ball_board.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/wall_head.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Lock = M7SMoveBallLock;

TEST(BallBoardRule, ALineMovesTogetherOnlyWhereItHasAnEmptyCellBeforeTheEdgeOrADrain) {
    struct Case {
        std::vector<int> balls;
        int direction;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{4}, 3, {4}},                    // column 4 does not go right
        {{1}, 1, {1}},                    // straight above a drain does not go down
        {{7, 8, 9}, 3, {7, 8, 9}},        // the line reaches the right edge
        {{15, 16, 17}, 3, {16, 17, 18}},  // a line with room in front moves as one
        {{15, 19}, 1, {15, 19}},          // the bottom row does not go down
        {{5, 7}, 3, {5, 8}},              // the drain on 6 stops the ball on 5, not the one beyond it
        {{0, 1, 3}, 2, {0, 1, 2}},        // the line stops at the edge; the ball behind its gap moves
    };
    for (const auto& [balls, direction, after] : cases) {
        EXPECT_EQ(BallBoard::Push(Lock::Bits(balls), direction), Lock::Bits(after))
            << fmt::format("{} pushed {}", fmt::join(balls, ","), direction);
    }
}

TEST(BallBoardRule, EveryStartOfTheDrawIsSolvedInElevenPushesAtMost) {
    const std::vector<std::uint32_t> starts = BallBoard::Starts();
    EXPECT_EQ(starts.size(), 18564u);
    int longest = 0;
    for (const std::uint32_t start : starts) {
        const auto pushes = BallBoard{start}.Solve();
        ASSERT_TRUE(pushes) << start;
        BallBoard board{start};
        for (const int direction : *pushes) board.Play(direction);
        ASSERT_TRUE(board.IsSolved()) << start;
        longest = std::max(longest, Count(*pushes));
    }
    EXPECT_LE(longest, 11);
    // The plain search agrees on the fewest pushes.
    for (int at = 0; at < Count(starts); at += 997) {
        const auto searched = Rules::Search(BallBoard{starts[at]});
        ASSERT_TRUE(searched);
        EXPECT_EQ(searched->size(), BallBoard{starts[at]}.Solve()->size()) << starts[at];
    }
}

std::string BallBoardScene() {
    return R"({"name": "Lock", "size": [700, 500], "ComponentSkip": {}, "ComponentReset": {},
        "M7SMoveBallLock": {"m_OpreationName": "C7BallBoardLock", "m_GridImage": "Cell*", "m_BallImage": "Ball*",
            "m_ObstacleImage": "Drain*", "m_AnimalImage": "Animal*", "m_HeadMoveItem": "Hotspot"},
        "children": [
          {"name": "Cell", "size": 50, "pos": [-120, 90], "Image": {"touch": false},
            "grid": {"count": 20, "columns": 5, "step": [60, -60]}},
          {"name": "Ball", "size": 40, "Image": {"touch": false}, "grid": {"count": 6, "columns": 6, "step": [1, 0]}},
          {"name": "Drain", "size": 40, "Image": {"touch": false}, "grid": {"count": 2, "columns": 2, "step": [1, 0]}},
          {"name": "Up", "size": 40, "pos": [250, 100], "Image": {}, "Button": {"onClick": "Lock.BtnArrowUp"}},
          {"name": "Right", "size": 40, "pos": [250, 0], "Image": {}, "Button": {"onClick": "Lock.BtnArrowRight"}},
          {"name": "Animal", "size": 30, "pos": [-250, 200], "Image": {"touch": false},
            "grid": {"count": 4, "columns": 4, "step": [100, 0]}},
          {"name": "Hotspot", "OperationItem": {"m_OperationName": "C7WallHeads"}}]})";
}

class BallBoardLock : public Testing::Chapter7Talk {
protected:
    void SetUp() override {
        Chapter7Talk::SetUp();
        OpenLock(BallBoardScene() + R"(, {"name": "Stag", "size": 200, "pos": [0, -150],
            "M7KTHeadWallPop": {"m_Index": 0, "m_M7SMoveBallLock": "Lock", "m_HeadTrans": "Stag/Head",
                "m_MainHeadTrans": "MainHead", "m_MainMoveInterval": 8},
            "children": [{"name": "Head", "size": 60, "Image": {}}]},
          {"name": "MainHead", "size": 10, "Image": {"touch": false}})");
        lock = game.Get<Lock>("Lock");
    }
    /// Lays the balls on `cells` as a start, the way a reset puts back the start drawn.
    void Lay(const std::vector<int>& cells) {
        lock->m_InitKey.assign(Ch7Layouts::kBallKey.begin(), Ch7Layouts::kBallKey.end());
        for (int& cell : lock->m_InitKey) cell = cell < 0 ? -1 : 0;
        for (const int cell : cells) lock->m_InitKey[cell] = 1;
        lock->LockReset();
    }
    void ExpectBallsOnTheirCells() const {
        for (int ball = 0; ball < Ch7Layouts::kBalls; ++ball) {
            EXPECT_EQ(
                game.Get<Image>(fmt::format("Lock/Ball{}", ball))->GetNode()->AnchoredPosition(),
                game.Get<Image>(fmt::format("Lock/Cell{}", lock->m_BallIndex[ball]))->GetNode()->AnchoredPosition())
                << ball;
        }
    }

    Lock* lock = nullptr;
};

TEST_F(BallBoardLock, ItNeverStartsSolvedAndOpensOnceAfterTheWholePushHasLanded) {
    EXPECT_NE(lock->m_MyKey, std::vector<int>(Ch7Layouts::kBallKey.begin(), Ch7Layouts::kBallKey.end()));
    EXPECT_EQ(std::popcount(Lock::Bits(lock->m_BallIndex)), Ch7Layouts::kBalls);
    ExpectBallsOnTheirCells();

    // Pushed right, balls 0, 2, 3, 8, 11, 12 pass through the pattern ball by ball, yet end on 1, 3, 4, 9, 11, 12.
    Lay({0, 2, 3, 8, 11, 12});
    game.Tap("Lock/Right");
    game.Wait(0.5s);
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(Lock::Bits(lock->m_BallIndex), Lock::Bits({1, 3, 4, 9, 11, 12}));

    Lay({0, 1, 2, 7, 10, 11});
    game.Tap("Lock/Right");
    game.Wait(0.1s);
    game.Tap("Lock/Right");  // counted and sounded while the balls roll, but it moves nothing
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, 2);
    game.Wait(0.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C7BallBoardLock"));
    const std::uint32_t solved = Lock::Bits(lock->m_BallIndex);
    EXPECT_EQ(solved, BallBoard::Key());
    lock->BtnArrow(1);
    game.Wait(0.5s);
    EXPECT_EQ(Lock::Bits(lock->m_BallIndex), solved) << "solved, its arrows move nothing";
    EXPECT_EQ(openings, 1);
}

TEST_F(BallBoardLock, APressInAnotherWayDuringAPushPutsNoTwoBallsOnOneCell) {
    Lay({1, 7, 15, 16, 17, 19});
    lock->BtnArrow(3);
    game.Wait(0.05s);
    lock->BtnArrow(0);  // cell 2 is free, but the ball on 1 cannot go up
    game.Wait(0.8s);
    EXPECT_EQ(Lock::Bits(lock->m_BallIndex), Lock::Bits({2, 8, 16, 17, 18, 19}));
    EXPECT_EQ(std::popcount(Lock::Bits(lock->m_BallIndex)), Ch7Layouts::kBalls);
    ExpectBallsOnTheirCells();
}

TEST_F(BallBoardLock, AResetOrASkipDuringAPushEndsItWithBallsAndBoardInAgreement) {
    Lay({0, 5, 10, 15, 16, 17});
    lock->BtnArrow(3);
    game.Wait(0.1s);
    lock->LockReset();
    game.Wait(0.5s);
    EXPECT_EQ(Lock::Bits(lock->m_BallIndex), Lock::Bits({0, 5, 10, 15, 16, 17}));
    EXPECT_FALSE(lock->IsAction());
    ExpectBallsOnTheirCells();

    lock->BtnArrow(3);
    game.Wait(0.1s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(0.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Lock::Bits(lock->m_BallIndex), Lock::Bits({1, 2, 3, 8, 11, 12}));
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(Ch7Layouts::kBallKey.begin(), Ch7Layouts::kBallKey.end()));
    ExpectBallsOnTheirCells();
}

TEST_F(BallBoardLock, TheHeadsAreDoneOnceEachLastWentTheWayItsAnimalStands) {
    // Each animal stands on a place of the frame, shuffled, and its picture is there.
    std::vector<int> places = lock->m_AnimalIndex;
    std::ranges::sort(places);
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3}));
    for (int animal = 0; animal < Lock::kAnimals; ++animal) {
        EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Animal{}", animal))->GetNode()->AnchoredPosition(),
                  lock->m_AnimalPoint[lock->m_AnimalIndex[animal]]);
    }
    lock->m_AnimalIndex = {2, 0, 3, 1};
    EXPECT_EQ(lock->GetLocationIndex(0), 1);

    // Before the board is solved a head will not go, each time it is pushed.
    auto* stag = game.Get<M7KTHeadWallPop>("Stag");
    const Node* head = game.Get<Image>("Stag/Head")->GetNode();
    stage->Asked();
    stag->Move(2);
    stag->Move(2);
    game.Wait(0.8s);
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"chat unsaved D1_001", "chat unsaved D1_001"}));
    EXPECT_EQ(head->AnchoredPosition(), Vec2(0, 0));
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);

    // A push while the head moves is ignored; the head comes back to the middle and goes out the new way.
    stag->Move(3);
    game.Wait(0.1s);
    stag->Move(0);
    game.Wait(0.8s);
    EXPECT_EQ(head->AnchoredPosition(), Vec2(80, 0));
    EXPECT_EQ(game.Get<Image>("MainHead")->GetNode()->AnchoredPosition(), Vec2(8, 0));
    EXPECT_EQ(lock->m_AnimalMoveIndex[0], 3);
    stag->Move(2);
    game.Wait(0.8s);
    EXPECT_EQ(head->AnchoredPosition(), Vec2(-80, 0));

    lock->SetHeadMove(0, 2);
    lock->SetHeadMove(1, 0);
    lock->SetHeadMove(2, 3);
    lock->SetHeadMove(3, 0);
    EXPECT_FALSE(game.IsDone("C7WallHeads"));
    lock->SetHeadMove(3, 1);  // only the last push counts
    EXPECT_TRUE(game.IsDone("C7WallHeads"));

    // Done, the heads take no push, and a head shows the way of the animal on its own place: animal 1, down.
    stag->Move(3);
    game.Wait(0.8s);
    EXPECT_EQ(head->AnchoredPosition(), Vec2(-80, 0));
    stag->Init({});
    EXPECT_EQ(head->AnchoredPosition(), Vec2(0, -80));
    EXPECT_EQ(game.Get<Image>("MainHead")->GetNode()->AnchoredPosition(), Vec2(0, -8));
}

// Once the board is solved its animals are the heads' clue: a later visit finds each where the solve left it.
TEST_F(BallBoardLock, SolvedItKeepsItsAnimalsWhereTheyStoodAfterAReload) {
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    const std::vector<int> solved = lock->m_AnimalIndex;
    for (int visit = 0; visit < 6; ++visit) {
        game.host.seed = 100 + visit;  // each visit's chance another
        game.Reload();
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
        lock = game.Get<Lock>("Lock");
        ASSERT_TRUE(lock->m_LockOpend);
        EXPECT_EQ(lock->m_AnimalIndex, solved) << "visit " << visit;
        for (int animal = 0; animal < Lock::kAnimals; ++animal) {
            EXPECT_EQ(game.Get<Image>(fmt::format("Lock/Animal{}", animal))->GetNode()->AnchoredPosition(),
                      lock->m_AnimalPoint[solved[animal]])
                << "visit " << visit << ", animal " << animal;
        }
    }
}

}  // namespace
}  // namespace Hollowmere
