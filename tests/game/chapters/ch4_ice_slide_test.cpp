// The ice slide on the lake: a puck that slides until stopped, freezing its trail, over the shipped map.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/chapters/ch4/ice_slide.h"
#include "game/chapters/ch4/layouts.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch4Layouts;
using Board = IceSlideBoard;
using Move = IceSlideBoard::Move;

// Plays the ice slide by swipes on a lock built from JSON, and checks its arrow rule on a bare
// board. Cells are numbered along rows of eight, so 51 is column 3 of the bottom row, where the
// puck starts, and 3 is the shore above it in the top row. The lock refuses to move the puck until
// UseItems has run. Tests then read the board's map and undo list beside the puck's picture and
// the trail. These swipes stand in the order of Move, up, down, left, right, because Swipe indexes
// them by its value.
constexpr Vec2 kSwipes[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};

// Cells 50 apart, row 0 at the top. The pad behind them takes the swipes.
std::string IceSlide() {
    std::vector<std::string> cells, names;
    for (int cell = 0; cell < static_cast<int>(Layouts::kIceSlide.size()); ++cell) {
        // Cell 51 is column 3, row 6, so it stands at x = -175 + 150 = -25 and y = 150 - 300 =
        // -150.
        cells.push_back(fmt::format(R"({{"name": "Cell{}", "size": 48, "pos": [{}, {}], "Image": {{}}}})", cell,
                                    -175 + 50 * (cell % 8), 150 - 50 * (cell / 8)));
        names.push_back(fmt::format(R"("Cell{}")", cell));
    }
    return fmt::format(
        R"({{"name": "Lock", "size": [440, 400], "Image": {{}}, "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M4BigIceCubeLock": {{ "m_OpreationName": "Solved", "m_Triggers": [{}], "m_Key": [{}], "m_Row": 8,
            "m_Column": 7, "m_CubeSprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f"],
            "m_BlockImage": "Puck", "m_LineObject": "Segment", "m_Parent": "Trail", "m_showTips": "Tip" }},
        "children": [{}, {{"name": "Trail", "size": 10}},
          {{"name": "Segment", "active": false, "size": [50, 6], "pivot": [0, 0.5], "Image": {{}}}},
          {{"name": "Puck", "size": 30, "Image": {{}}}}, {{"name": "Tip", "size": 30, "pos": [0, 190], "Image": {{}}}}] }})",
        fmt::join(names, ", "), fmt::join(Layouts::kIceSlide, ", "), fmt::join(cells, ", "));
}

class IceSlideBench : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(IceSlide());
        lock = game.Get<M4BigIceCubeLock>("Lock");
    }
    // Needed before a swipe that should move the puck. The tip is refreshed after each item, and
    // its alpha is 0 once both are used.
    void UseItems() {
        lock->SaveDo("UseQNW_4XW_Slider");
        lock->SetShowTips();
        lock->SaveDo("UseQNW_4XW_CircularArrow");
        lock->SetShowTips();
    }
    void Swipe(Vec2 by, Seconds wait = 0.6s) {
        game.DragBy("Lock", by, 2);
        game.Wait(wait);
    }
    void Swipe(Move move, Seconds wait = 0.6s) { Swipe(kSwipes[static_cast<int>(move)], wait); }
    void Swipes(const std::string& ways) {
        // The letter's index in UDLR is the value of its Move. Other letters must not be passed,
        // as find gives npos for them.
        for (const char way : ways) Swipe(static_cast<Move>(std::string("UDLR").find(way)));
    }
    // Asks both the board and the picture, so it is false while the puck slides. Puck and cells
    // are children of the same node, which lets their local positions be compared.
    bool IsPuckOn(int cell) const {
        return lock->Board().block == cell &&
               game.Find("Lock/Puck")->LocalPosition() == game.Find(fmt::format("Lock/Cell{}", cell))->LocalPosition();
    }

    M4BigIceCubeLock* lock = nullptr;
};

TEST_F(IceSlideBench, TheShippedSlideIsCrossedByTheSearchsSwipesOnceBothItemsAreUsed) {
    ExpectProved(lock->Board(), "the ice slide");
    const auto swipes = Rules::Search(lock->Board());
    ASSERT_TRUE(swipes);
    // A swipe that does move the puck later in these tests, so its failure here is due to the
    // unused items.
    Swipe(Move::Right);
    EXPECT_TRUE(IsPuckOn(51)) << "the items are not used yet";
    EXPECT_EQ(game.Get<Image>("Lock/Tip")->GetColor().a, 1);
    UseItems();
    EXPECT_EQ(game.Get<Image>("Lock/Tip")->GetColor().a, 0);
    for (const Move move : *swipes) Swipe(move);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    Swipe(Move::Down);
    EXPECT_TRUE(IsPuckOn(3));
}

TEST_F(IceSlideBench, ADragHeldOnAfterThePuckReachesTheShoreMovesItNoMore) {
    UseItems();
    const auto swipes = Rules::Search(lock->Board());
    ASSERT_TRUE(swipes && !swipes->empty());
    // Stops one short of the end. The assertion above keeps back() from being called on an empty
    // list.
    for (std::size_t move = 0; move + 1 < swipes->size(); ++move) Swipe((*swipes)[move]);
    // The last swipe reaches the shore; the finger stays down and goes on, every way.
    game.Press("Lock");
    game.MoveBy(kSwipes[static_cast<int>(swipes->back())], 2);
    // The finger is still down here, so the lock must act on the movement itself and not on the
    // release.
    game.Wait(0.6s);
    ASSERT_TRUE(game.IsDone("Solved"));
    for (const Vec2 by : kSwipes) {
        game.MoveBy(by, 2);
        game.Wait(0.6s);
    }
    game.Release();
    EXPECT_TRUE(IsPuckOn(3));
    EXPECT_EQ(openings, 1);
}

TEST_F(IceSlideBench, ASwipeAgainstTheLastMoveUndoesItAndOneThatMovesNothingRecordsNothing) {
    UseItems();
    Swipes("RD");  // right to 52, then down against the edge
    EXPECT_TRUE(IsPuckOn(52));
    EXPECT_EQ(lock->Board().undo.size(), 1u);
    EXPECT_EQ(lock->TrailSegments(), 1);
    Swipe(Move::Left);
    EXPECT_TRUE(IsPuckOn(51));
    EXPECT_EQ(lock->TrailSegments(), 0);
    EXPECT_TRUE(lock->Board().undo.empty());
    EXPECT_EQ(lock->Board().map[52], Board::kIce);
    EXPECT_EQ(lock->Board().map[51], Board::kTrail) << "the cell a move began on stays frozen";
    // Equal parts up and right: the sideways part wins, and the puck goes to 52.
    Swipe(Vec2(40, 40));
    EXPECT_TRUE(IsPuckOn(52)) << "a swipe both ways at once goes sideways";
}

TEST_F(IceSlideBench, AThawFreesTheTrailAndTheStartForGoodAndClearsTheUndos) {
    UseItems();
    Swipes("RURDLUR");
    EXPECT_TRUE(IsPuckOn(23));
    EXPECT_EQ(lock->TrailSegments(), 1);
    ASSERT_EQ(lock->Board().undo.size(), 1u);
    // The record begins with the cell the move left, so two cells make one trail segment.
    EXPECT_EQ(lock->Board().undo[0].cells, (std::vector<int>{22, 23}));
    // After an undo the start stays frozen; after a thaw it is ice again.
    EXPECT_EQ(lock->Board().map[51], Board::kIce);
    EXPECT_EQ(lock->Board().map[52], Board::kIce);
    // The thaw's own move can be undone, back onto the hole, which stays frozen; nothing before it.
    Swipe(Move::Left);
    EXPECT_TRUE(IsPuckOn(22));
    EXPECT_TRUE(lock->Board().undo.empty());
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.1s);
    EXPECT_TRUE(IsPuckOn(51));
    EXPECT_EQ(lock->Board().map, std::vector<int>(Layouts::kIceSlide.begin(), Layouts::kIceSlide.end()));
}

TEST_F(IceSlideBench, AResetMidSlideIsIgnoredAndASkipMidSlideLeavesThePuckOnTheShore) {
    UseItems();
    Swipes("R");
    // With no wait the slide is still under way, which the assertion confirms before the reset is
    // tried.
    Swipe(Move::Up, 0s);
    ASSERT_TRUE(lock->IsMoving());
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.6s);
    EXPECT_TRUE(IsPuckOn(14));
    // One segment for the step from 51 to 52, then seven from 52 to 14, which lies five rows up
    // and two columns to the right.
    EXPECT_EQ(lock->TrailSegments(), 8);
    EXPECT_EQ(lock->Board().undo.size(), 2u);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.1s);
    EXPECT_TRUE(IsPuckOn(51));
    EXPECT_EQ(lock->TrailSegments(), 0);

    Swipes("R");
    Swipe(Move::Up, 0s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
    // The wait outlasts the interrupted slide, which must not carry the picture off the shore
    // after the skip.
    EXPECT_EQ(game.Find("Lock/Puck")->LocalPosition(), game.Find("Lock/Cell3")->LocalPosition());
}

TEST(IceSlideRules, AnArrowTurnsTheMoveAndItsUndoIsAgainstTheWayItEnded) {
    // Going up from 51, the puck meets the arrow on 43, turns right through 44 and stops on 45
    // against the rock on 46.
    std::vector<int> map(56, Board::kIce);
    map[51] = Board::kTrail;
    map[43] = Board::kTurnRight;
    map[46] = Board::kRock;
    Board board{map, map, 8};
    board.Play(Move::Up);
    EXPECT_EQ(board.block, 45);
    // Ways are numbered as in Move: 2 is left, against the right it ended on, though the swipe was
    // up.
    EXPECT_TRUE(board.IsUndo(2)) << "it ended going right";
    // Stopped on the arrow itself, the move keeps the way it was swiped.
    map[44] = Board::kRock;
    board = {map, map, 8};
    board.Play(Move::Up);
    EXPECT_EQ(board.block, 43);
    EXPECT_TRUE(board.IsUndo(1));
    board.Play(Move::Down);
    EXPECT_EQ(board.block, 51);
    // The undo must leave the arrow on 43 and not turn the cell into plain ice.
    EXPECT_EQ(board.map[43], Board::kTurnRight);
}

}  // namespace
}  // namespace Hollowmere
