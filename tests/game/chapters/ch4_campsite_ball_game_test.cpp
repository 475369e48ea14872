// The campsite's ball maze: three mazes of balls open on one side, a small one to be nested in a big one.

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch4/campsite_ball_game.h"
#include "game/chapters/ch4/campsite_ball_mazes.h"
#include "game/data/data_mgr.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Engine::Count;
// These are the values Play takes and the moves the search returns. They also index the `ways`
// tables below and the four flags of a cell, so the order is shared by all of them.
constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;

// Three cells by two: cells 0, 1, 3 and 4 open to each other, and cell 1's gate leads right to the exit, cell 2.
CampsiteBallMaze Yard(std::vector<CampsiteBall> balls, int at) {
    // Each cell's flags say whether it is open up, down, left and right: cell 0 opens down to 3
    // and right to 1. A step down adds the three columns to the cell number. Cell 1's flag to the
    // right is false, so that way is shut until the gate opens. A ball is given as type (1 small,
    // 2 big), the side it opens on, its cell, and whether it belongs to the correct pair.
    CampsiteBallMaze board{.maze = {3,
                                    {{false, true, false, true},
                                     {false, true, true, false},
                                     {},
                                     {true, false, false, true},
                                     {true, false, true, false},
                                     {}}},
                           .gate = 1,
                           .finish = 2,
                           .at = at,
                           .balls = std::move(balls)};
    return board;
}

TEST(CampsiteBallRules, BallsAreEnteredThroughTheirOpeningAndNestedSmallInBig) {
    // The correct small ball in cell 3 opens down, the correct big one in cell 1 opens left; the marker starts in 0.
    CampsiteBallMaze board = Yard({{1, kDown, 3, true}, {2, kLeft, 1, true}}, 0);
    // Played on a copy, so `board` keeps its state for the next case. A ball is entered on the
    // side the marker comes from: moving down from cell 0 meets the top of the ball in cell 3,
    // which opens at the bottom.
    EXPECT_FALSE(CampsiteBallMaze(board).Play(kDown)) << "entered from above, its closed side";
    board.at = 4;
    // Moving left from cell 4 meets the right side of the same ball, so Play refuses here too.
    EXPECT_FALSE(CampsiteBallMaze(board).Play(kLeft)) << "entered from the right, also closed";
    board.at = 0;
    ASSERT_TRUE(board.Play(kRight)) << "into the big ball through its opening";
    // `big` and `small` hold an index into `balls`, with -1 for none; here ball 1 also happens to
    // lie in cell 1.
    EXPECT_EQ(board.big, 1);
    // Moving out by the open side leaves the ball where it is, while a move against a closed side
    // takes it along, as the next test shows.
    ASSERT_TRUE(board.Play(kLeft)) << "out through its opening drops it";
    EXPECT_EQ(board.big, -1);
    EXPECT_EQ(board.balls[1].cell, 1);
}

TEST(CampsiteBallRules, CarryingTheCorrectPairOpensTheGateAndTheBigOneLeavesAlone) {
    // The small ball in cell 0 opens left (the border); the big one in cell 1 opens left, towards it.
    CampsiteBallMaze board = Yard({{1, kDown, 0, true}, {2, kLeft, 1, true}}, 3);
    // Moving up from cell 3 enters cell 0 from below, which is the side the small ball opens on.
    ASSERT_TRUE(board.Play(kUp)) << "into the small ball from below";
    EXPECT_EQ(board.small, 0);
    // The small ball is closed on its right, so it travels with the marker, and together they
    // enter the big one by its left side.
    ASSERT_TRUE(board.Play(kRight)) << "carried into the big one";
    EXPECT_EQ(board.small, 0);
    EXPECT_EQ(board.big, 1);
    // Both balls are of the correct pair and now lie one in the other, which is what opens the
    // gate.
    EXPECT_TRUE(board.isGateOpen);
    // The move left goes out through the big ball's opening but against the small one's closed
    // side, so the big ball stays in cell 1 and the small one comes along to cell 0, its `cell`
    // following the marker.
    ASSERT_TRUE(board.Play(kLeft)) << "out through the big one's opening, with the small one";
    EXPECT_EQ(board.big, -1);
    EXPECT_EQ(board.small, 0);
    EXPECT_EQ(board.balls[0].cell, 0);
    EXPECT_EQ(board.balls[1].cell, 1);
    // The first move goes back into cell 1, the second through the gate to the finish in cell 2.
    // The && keeps them in that order and stops if the first is refused.
    ASSERT_TRUE(board.Play(kRight) && board.Play(kRight));
    EXPECT_TRUE(board.IsSolved()) << "the gate stays open";
}

TEST(CampsiteBallRules, ANestedPairIsPickedUpAsItLies) {
    // A wrong pair nested in cell 4, entered from cell 3; the correct pair lies apart and must stay there.
    CampsiteBallMaze board =
        Yard({{1, kUp, 0, true}, {2, kUp, 1, true}, {2, kLeft, 4, false}, {1, kRight, 4, false}}, 3);
    // The marker enters cell 4 from the left, where the big ball opens. The small one inside opens
    // right and would refuse this entry if it lay alone; nested, it is taken with the big one.
    ASSERT_TRUE(board.Play(kRight));
    EXPECT_EQ(board.small, 3);
    EXPECT_EQ(board.big, 2);
    EXPECT_EQ(board.balls[0].cell, 0);
    EXPECT_EQ(board.balls[1].cell, 1);
    // Nesting alone is not enough: this pair is marked as not correct, so the gate stays shut.
    EXPECT_FALSE(board.isGateOpen);
}

// Each maze's cells 60 apart, the first at the top left; balls are children of their maze's picture.
std::string BallMaze() {
    // One entry per maze for the balls and cells, whose lists the lock keeps apart, and one
    // running text each for the start, finish and column numbers, which it takes as lists indexed
    // by level.
    std::string balls[3], mazes[3], starts, finishes, columns, maps;
    for (int level = 0; level < 3; ++level) {
        const CampsiteBallLayout& maze = kCampsiteBallMazes[level];
        std::string items;
        for (int ball = 0; ball < Count(maze.balls); ++ball) {
            const CampsiteBallSpot& spot = maze.balls[ball];
            // Doubled braces are fmt's way of writing a single one, so the JSON's own braces are
            // doubled throughout.
            items += fmt::format(R"(, {{ "name": "Ball{}", "size": 50, "Image": {{}}, "C4CampsiteBallItem": {{
                "m_ballType": {}, "m_isCorrect": {}, "m_exitIndex": {}, "m_PosX": {}, "m_PosY": {} }} }})",
                                 ball, spot.type, spot.isCorrect, spot.exit, spot.column, spot.row);
            // The comma goes before each entry but the first, giving "Map0/Ball0", "Map0/Ball1"
            // and so on.
            balls[level] += fmt::format(R"({}"Map{}/Ball{}")", ball ? ", " : "", level, ball);
        }
        for (const std::string_view cell : maze.cells)
            mazes[level] += fmt::format(R"({}"{}")", mazes[level].empty() ? "" : ", ", cell);
        const char* comma = level ? ", " : "";
        starts += fmt::format("{}{}", comma, maze.start);
        finishes += fmt::format("{}{}", comma, maze.finish);
        columns += fmt::format("{}{}", comma, maze.columns);
        // The gates stand at x 0, 100 and 200 and the lamps at -100, 0 and 100. Lamps start at
        // alpha 0, so a reading of 1 later means the lock has lit them. The text ends in a comma
        // because the marker always follows as the last child.
        maps += fmt::format(R"({{ "name": "Map{}", "size": [700, 500], "children": [
            {{ "name": "Floor", "size": 10, "Image": {{}} }} {} ] }},
            {{ "name": "Gate{}", "size": [6, 60], "pos": [{}, 0], "Image": {{}} }},
            {{ "name": "Lamp{}", "size": 20, "pos": [{}, 220], "Image": {{ "alpha": 0 }} }}, )",
                            level, items, level, 100 * level, level, 100 * level - 100);
    }
    // The arguments fill the braces from left to right, so they must stay in the order in which
    // the fields below use them.
    return fmt::format(
        R"({{"name": "Lock", "size": [700, 500], "Image": {{}}, "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C4CampsiteBallGameLock": {{ "m_OpreationName": "BallMaze", "m_ItemImage": "Marker", "m_ColDount": 5,
            "m_OffsetDis": [60, 60], "m_allBallItem": [{}], "m_allBallItem2": [{}], "m_allBallItem3": [{}],
            "m_MazeInfos1": [{}], "m_MazeInfos2": [{}], "m_MazeInfos3": [{}],
            "m_ballInitIndex": [{}], "m_finishIndexs": [{}], "m_ColDounts": [{}],
            "m_ballDeflectionPoint": [[-150, 120], [-120, 120], [-180, 120]],
            "lineImage": "Gate*", "m_mapImages": "Map*", "m_lightImage": "Lamp*" }},
        "children": [ {} {{ "name": "Marker", "size": 20, "Image": {{}} }} ] }})",
        balls[0], balls[1], balls[2], mazes[0], mazes[1], mazes[2], starts, finishes, columns, maps);
}

class BallMazeLock : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(BallMaze());
        lock = game.Get<C4CampsiteBallGameLock>("Lock");
    }

    // The lock is 500 high, so a start 200 below its middle is still 50 inside its edge. A drag of
    // 40 is long enough to count as a swipe.
    void Swipe(int direction) {
        const Vec2 ways[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};
        game.DragBy(game.Find("Lock")->CanvasBounds().Center() + Vec2(0, -200), ways[direction], 1);
        game.Wait(0.2s);
    }
    float Lamp(int level) const { return game.Get<Image>(fmt::format("Lock/Lamp{}", level))->Alpha(); }

    C4CampsiteBallGameLock* lock = nullptr;
};

TEST_F(BallMazeLock, EveryLayoutOfEveryMazeIsSolvable) {
    const auto deals = lock->Deals();
    // Five deals for three mazes, so there is more than one layout for some of them; the count
    // also keeps the loop from passing on an empty list.
    ASSERT_EQ(deals.size(), 5u);
    for (const auto& [name, board] : deals) Testing::ExpectProved(board, name);
}

TEST_F(BallMazeLock, SwipesWaitForTheBallAndForALongEnoughGesture) {
    const int start = lock->Board().at;
    const auto moves = Rules::Solve(lock->Board());
    ASSERT_TRUE(moves);
    // The solver's first move is known to be legal, so if the marker stays put it is the missing
    // ball that holds it, not a wall.
    Swipe(moves->front());
    EXPECT_EQ(lock->Board().at, start) << "the ball is not in yet";
    DataMgr::SaveDo("UseQNW_4YD_Ball");
    // Six units each way is too short to be taken as a swipe, even with the ball in.
    game.DragBy(game.Find("Lock")->CanvasBounds().Center(), {6, -6}, 1);
    game.Wait(0.2s);
    EXPECT_EQ(lock->Board().at, start);
    // The same swipe that was ignored above now moves the marker, which shows that both refusals
    // came from their own conditions.
    Swipe(moves->front());
    EXPECT_NE(lock->Board().at, start);
}

TEST_F(BallMazeLock, ASwipeSlowOrFastMovesTheBallOneCellHoweverLongItGoesOn) {
    DataMgr::SaveDo("UseQNW_4YD_Ball");
    const Vec2 ways[] = {{0, 160}, {0, -160}, {-160, 0}, {160, 0}};
    int direction = 0;
    // Looks for a direction with two free steps in a row, since one step followed by a wall could
    // not show a swipe that runs too far. `twice` is copied afresh from the lock for each
    // direction; if none fits, `direction` ends at 4.
    for (CampsiteBallMaze twice = lock->Board(); direction < 4; ++direction, twice = lock->Board()) {
        if (twice.Play(direction) && twice.Play(direction)) break;
    }
    ASSERT_LT(direction, 4) << "the start has no way with two free cells";
    // The 160 units are spread over 40 frames and then 10, so 4 or 16 a frame, and both must give
    // a single step.
    for (const int frames : {40, 10}) {
        SCOPED_TRACE(frames);
        // The rules are played once on a copy to say where the marker should be, and the lock is
        // compared with that.
        CampsiteBallMaze once = lock->Board();
        ASSERT_TRUE(once.Play(direction));
        game.DragBy(game.Find("Lock")->CanvasBounds().Center() + Vec2(0, -200), ways[direction], frames);
        game.Wait(0.3s);
        EXPECT_EQ(lock->Board().at, once.at);
        // Back to the start for the second speed, because the direction was chosen for that cell.
        UIRoot::Instance().Btn_Reset();
        game.Wait(0.3s);
    }
}

TEST_F(BallMazeLock, ThreeMazesPlayedLightThreeLampsAndOpenItOnceAndLaterSwipesAreIgnored) {
    DataMgr::SaveDo("UseQNW_4YD_Ball");
    for (int level = 0; level < 3; ++level) {
        // Level() counts the mazes done so far, so it is the index of the one in play and reaches
        // 3 after the last.
        ASSERT_EQ(lock->Level(), level);
        EXPECT_TRUE(game.IsShown(fmt::format("Lock/Map{}", level)));
        const auto moves = Rules::Solve(lock->Board());
        ASSERT_TRUE(moves) << "maze " << level;
        for (const int direction : *moves) Swipe(direction);
        game.Wait(0.6s);
        EXPECT_EQ(Lamp(level), 1);
    }
    EXPECT_TRUE(game.IsDone("BallMaze"));
    EXPECT_EQ(openings, 1);
    // One swipe each way, so at least one would be legal on a board that still listened.
    for (const int direction : {kUp, kDown, kLeft, kRight}) Swipe(direction);
    EXPECT_EQ(lock->Level(), 3);
}

TEST_F(BallMazeLock, AResetPutsTheBallsBackClosesTheGateAndEndsTheStepUnderWay) {
    DataMgr::SaveDo("UseQNW_4YD_Ball");
    const CampsiteBallMaze start = lock->Board();
    const auto moves = Rules::Solve(start);
    ASSERT_TRUE(moves);
    // Play up to the gate's opening, then reset in the middle of the next step.
    CampsiteBallMaze played = start;
    // The copy and the lock are played side by side, and the copy tells when the gate opens.
    // `step` is raised after both have used it, so it ends on the first move past the opening.
    std::size_t step = 0;
    while (!played.isGateOpen) {
        played.Play((*moves)[step]);
        Swipe((*moves)[step++]);
    }
    ASSERT_TRUE(lock->Board().isGateOpen);
    // Move is called directly and nothing waits after it, so the reset falls while the step is
    // under way.
    game.Find("Lock")->Get<C4CampsiteBallGameLock>()->Move((*moves)[step]);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.5s);
    // Compares the whole board, the gate and each ball's cell included, with the copy taken at the
    // start.
    EXPECT_EQ(lock->Board(), start);
    EXPECT_FALSE(lock->IsMoving());
    // The rules' state could be right while a picture stayed behind, so each ball's drawn place is
    // compared with its cell's as well.
    for (int ball = 0; ball < Count(start.balls); ++ball) {
        EXPECT_EQ(game.Find(fmt::format("Lock/Map0/Ball{}", ball))->AnchoredPosition(),
                  lock->PlaceOf(start.balls[ball].cell))
            << "ball " << ball;
    }
    Swipe((*moves)[0]);
    EXPECT_NE(lock->Board().at, start.at) << "the maze plays on";
}

}  // namespace
}  // namespace Hollowmere
