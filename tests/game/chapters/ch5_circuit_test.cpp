// The fuse box's circuit: pieces slid and turned until every terminal meets its like.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "game/chapters/ch5/circuit.h"
#include "game/chapters/ch5/layouts.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch5Layouts;
using Layout = std::array<Layouts::CircuitPieceLayout, 10>;

// The step and the origin go both into the scene's lock and into `CellPoint`, so the expected
// places and the lock's own come from the same numbers.
constexpr float kGrid = 100;
constexpr Vec2 kOrigin{-150, 100};

Vec2 CellPoint(int x, int y) {
    // Rows count downwards while positions grow upwards, hence the minus: cell (3, 1) is at (150,
    // 0).
    return {kOrigin.x + kGrid * x, kOrigin.y - kGrid * y};
}

// Cells 100 apart from (-150, 100); each turnable piece has a button below the board.
std::string Circuit(const Layout& layout) {
    std::vector<std::string> nodes, pieces;
    for (int y = 0; y < Layouts::kCircuitHeight; ++y) {
        for (int x = 0; x < Layouts::kCircuitWidth; ++x) {
            const Vec2 at = CellPoint(x, y);
            // The number follows the rows of four, x + 4 * y, so cell (2, 1) is `Cell6`.
            nodes.push_back(fmt::format(R"({{"name": "Cell{}", "size": 4, "pos": [{}, {}]}})", x + 4 * y, at.x, at.y));
        }
    }
    for (int i = 0; i < 10; ++i) {
        const auto& piece = layout[i];
        // A piece's four sides are listed in the order up, down, left, right, and the terminal
        // pictures must be named in that same order. The piece gets no position here, so where it
        // stands is the lock's doing.
        nodes.push_back(fmt::format(
            R"({{"name": "Piece{}", "size": 90, "Image": {{}},
                "M5C3KlotskiItem": {{"m_PosX": {}, "m_PosY": {}, "m_MoveType": {}, "m_DirectionIndex": [{}],
                  "m_DirectionImage": ["Up", "Down", "Left", "Right"], "m_MovePosX": {}, "m_MovePosY": {}, "m_MoveRoate": {}}},
                "children": [ {{"name": "arrow", "size": 20, "Image": {{}}}},
                  {{"name": "Up", "size": 10, "pos": [0, 40], "Image": {{}}}}, {{"name": "Down", "size": 10, "pos": [0, -40], "Image": {{}}}},
                  {{"name": "Left", "size": 10, "pos": [-40, 0], "Image": {{}}}}, {{"name": "Right", "size": 10, "pos": [40, 0], "Image": {{}}}} ]}})",
            i, piece.x, piece.y, piece.moveType, fmt::join(piece.sides, ", "), piece.solvedX, piece.solvedY,
            piece.solvedTurn));
        pieces.push_back(fmt::format(R"("Piece{}")", i));
    }
    for (const int piece : Layouts::kCircuitTurnable) {
        // The raw string needs the longer delimiter because its text holds a closing bracket
        // followed by a quote, which would end a plain one. The button passes its piece's number
        // on; the one for piece 9 is at x = -200 + 360 = 160.
        nodes.push_back(fmt::format(
            R"#({{"name": "Turn{0}", "size": 30, "pos": [{1}, -200], "Image": {{}}, "Button": {{"onClick": "Lock.OnClickRotate({0})"}}}})#",
            piece, -200 + 40 * piece));
    }
    // The pieces are named in the order of the layout, so index i of the lock's board is `Piece` i
    // throughout the tests.
    return fmt::format(
        R"({{"name": "Lock", "size": [700, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M5C3KlotskiLock": {{ "m_OpreationName": "Circuit", "m_SizeX": 4, "m_SizeY": 3, "m_GridSize": {}, "m_ExcursionPoint": [{}, {}],
            "m_PointTrans": "Cell*", "m_AllItems": [{}], "m_LineSprite": ["marks/a", "marks/b"],
            "m_TypeSprite": ["marks/c", "marks/d"], "m_TurnPieces": [{}] }},
        "children": [{}] }})",
        kGrid, kOrigin.x, kOrigin.y, fmt::join(pieces, ", "), fmt::join(Layouts::kCircuitTurnable, ", "),
        fmt::join(nodes, ", "));
}

class CircuitBench : public Testing::Chapter5Bench {
protected:
    void Open(const Layout& layout = Layouts::kCircuit) {
        OpenLock(Circuit(layout));
        lock = game.Get<M5C3KlotskiLock>("Lock");
    }
    static std::string Piece(int piece) { return fmt::format("Lock/Piece{}", piece); }
    // Indexed by the board's way of moving: up, down, left, right. A turn has no entry, so `Play`
    // must sort turns out before it asks for a swipe.
    static Vec2 Swipe(int way) {
        constexpr Vec2 kSwipes[] = {{0, 30}, {0, -30}, {-30, 0}, {30, 0}};
        return kSwipes[way];
    }
    // The drag is only a gesture of 30, not the 100 to the next cell: the lock picks the direction
    // and slides the piece itself. The default wait lets the slide end.
    void Slide(int piece, Vec2 by, Testing::Seconds wait = 0.6s) {
        game.DragBy(Piece(piece), by, 1);
        game.Wait(wait);
    }
    void Play(const CircuitBoard::Move& move) {
        if (move.way != CircuitBoard::kTurn) return Slide(move.piece, Swipe(move.way));
        game.Tap(fmt::format("Lock/Turn{}", move.piece));
        game.Wait(0.4s);
    }
    Int2 Cell(int piece) const { return {lock->Board().pieces[piece].x, lock->Board().pieces[piece].y}; }
    Vec2 Shown(int piece) const { return game.Find(Piece(piece))->AnchoredPosition(); }
    float Turn(int piece) const { return game.Find(Piece(piece))->Rotation(); }
    /// Every piece stands where the board has it.
    void ExpectPicturesAgree() const {
        for (int piece = 0; piece < 10; ++piece) {
            const Int2 cell = Cell(piece);
            EXPECT_EQ(Shown(piece), CellPoint(cell.x, cell.y)) << piece;
            // The lock's table of taken cells is indexed by x first, then y. It has to agree with
            // the pieces, as must the pictures.
            EXPECT_EQ(lock->CheckBoard()[cell.x][cell.y], 1) << piece;
        }
    }

    M5C3KlotskiLock* lock = nullptr;
};

TEST_F(CircuitBench, ThePlansBoardLeadsBackToSolvedAndPlayedSoItOpensOnceAndThenNothingMovesOrTurns) {
    Open();
    Testing::ExpectProved(lock->Board(), "the circuit");
    EXPECT_TRUE(lock->SolvedBoard().IsSolved());
    const auto moves = Rules::Search(lock->Board());
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 7u) << "two turns, a slide and three turns, and the end slid back";
    // The moves found by the search are made through real drags and taps, so this also shows that
    // the scene's buttons and gestures do what the rules say.
    for (const CircuitBoard::Move& move : *moves) Play(move);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Circuit"));
    EXPECT_EQ(openings, 1);
    ExpectPicturesAgree();

    const float turned = Turn(0);
    game.Tap("Lock/Turn0");
    game.Wait(0.5s);
    // Piece 1 must stay at (1, 0): a solved board takes neither the drag nor the tap on the turn
    // button before it.
    Slide(1, Swipe(CircuitBoard::kDown));
    EXPECT_FLOAT_EQ(Turn(0), turned) << "a solved circuit's pieces turn no more";
    EXPECT_EQ(Cell(1), Int2(1, 0));
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(game.IsInputBlocked());
}

TEST_F(CircuitBench, ASlideNeedsItsWayAFreeCellInsideTheGridAndNoSlideUnderWay) {
    Layout layout = Layouts::kCircuit;
    layout[9].moveType = 0;  // the corner at (3, 2) slides across only
    Open(layout);
    const CircuitBoard start = lock->Board();
    Slide(9, {-30, 10});  // mostly across, but the rise is tested first: no left slide
    Slide(6, {0, 30});    // off the grid
    Slide(6, {-30, 0});   // onto (2, 0)
    Slide(4, {0, -30});   // the source is fixed
    Slide(6, {2, -4});    // too short
    // One comparison covers all five refused drags, since any that was taken would have left its
    // mark on the board.
    EXPECT_EQ(lock->Board(), start);

    // The same drag with a rise of 2 instead of 10 counts as going left, and the corner moves from
    // (3, 2) to (2, 2).
    Slide(9, {-30, 2});
    EXPECT_EQ(Cell(9), Int2(2, 2));
    Slide(6, {0, -30}, 0.2s);
    // The corner has just left (3, 2), so this second slide would have room. If it were taken, the
    // piece would end there and not at (3, 1).
    Slide(6, {0, -30}, 0.6s);  // during the slide: ignored
    EXPECT_EQ(Cell(6), Int2(3, 1));
    ExpectPicturesAgree();
}

TEST_F(CircuitBench, AResetWaitsForNoSlideOrTurnButIsIgnoredWhileOneRunsAndASkipMidTurnShowsTheAnswer) {
    Open();
    const CircuitBoard start = lock->Board();
    Slide(6, {0, -30}, 0.2s);
    // Pressed 0.2s into the slide. Had the reset been obeyed, the piece would be back at (3, 0)
    // instead of (3, 1).
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.6s);
    EXPECT_EQ(Cell(6), Int2(3, 1)) << "the slide ends on its own cell";
    ExpectPicturesAgree();
    Slide(6, {0, 30});
    EXPECT_EQ(Cell(6), Int2(3, 0)) << "and the next slide is taken";

    game.Tap("Lock/Turn9");
    game.Wait(0.1s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.4s);
    EXPECT_FLOAT_EQ(Turn(9), -90);
    // A turn of -90 is clockwise and carries up to right and right to down. Terminals at up and
    // right therefore end at down and right, which reads 0, 1, 0, 1 in the order up, down, left,
    // right.
    EXPECT_EQ(lock->Board().pieces[9].sides, (std::array<int, 4>{0, 1, 0, 1})) << "the turn and the terminals agree";

    // With nothing moving, the reset is obeyed at once: no wait comes before the checks, which
    // cover the board, the places and the angle.
    UIRoot::Instance().Btn_Reset();
    EXPECT_EQ(lock->Board(), start);
    ExpectPicturesAgree();
    EXPECT_FLOAT_EQ(Turn(9), 0);

    game.Tap("Lock/Turn0");
    // Short enough for the skip to land in the middle of the turn.
    game.Wait(0.1s);
    UIRoot::Instance().Btn_Skip();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Circuit"));
    EXPECT_EQ(lock->Board(), lock->SolvedBoard());
    EXPECT_TRUE(lock->Board().IsSolved());
    ExpectPicturesAgree();
    // The solved board has piece 0 two quarter turns round and piece 9 three. A turn that went on
    // after the skip would leave piece 0 at some other angle, although the board itself compared
    // equal.
    EXPECT_FLOAT_EQ(Turn(0), -180) << "the turn under way is dropped for the solved one";
    EXPECT_FLOAT_EQ(Turn(9), -270);
    EXPECT_FALSE(game.IsInputBlocked());
}

}  // namespace
}  // namespace Hollowmere
