// The tree house's sliding box: four pieces in two rows of five slots, and the disc that carries one across.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/chapters/ch4/layouts.h"
#include "game/chapters/ch4/tree_box.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch4Layouts;

// Builds the sliding-box lock as JSON from two rows of ten numbers, the start and the key, then
// plays it with drags and disc taps and reads the outcome from lock->Board(). TreeBox turns the
// start into piece nodes, and the bench opens the result and finds a piece by the slot it holds at
// that moment, so the tests speak in slots while the nodes keep their names. Slots 0 to 4 run
// along the upper row and 5 to 9 along the lower: SlotPoint puts slot 0 at (-204, 60) and slot 7
// at (0, -60), inside Box.
Vec2 SlotPoint(int slot) {
    return {102.0f * (slot % 5 - 2), slot < 5 ? 60.0f : -60.0f};
}

// The disc's centre lies between slots 2 and 7, so that a half turn takes the one to the other.
std::string TreeBox(const std::vector<int>& start, const std::vector<int>& key) {
    std::vector<std::string> pieces, names;
    for (int slot = 0; slot < 10; ++slot) {
        // Zero is an empty slot. Pieces are named in slot order and not by their value: {1, 0, 0,
        // 2, 3, 0, 4, 0, 0, 0} makes the 2 in slot 3 Piece1.
        if (start[slot] == 0) continue;
        const Vec2 at = SlotPoint(slot);
        const int piece = static_cast<int>(pieces.size());
        pieces.push_back(fmt::format(
            R"({{"name": "Piece{0}", "size": 80, "pos": [{1}, {2}], "Image": {{}},
                "C4TreeHGraphItem": {{"gameLock": "Lock", "m_itemPoint": [{1}, {2}]}}}})",
            piece, at.x, at.y));
        names.push_back(fmt::format(R"("Piece{}")", piece));
    }
    return fmt::format(
        R"({{"name": "Lock", "size": [640, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C4TreeHBoxLock": {{ "m_OpreationName": "Solved", "m_Triggers": ["Disc"], "m_graphImage": [{}],
            "m_graphActionImage": "Disc", "m_bgImage": "Box", "m_MyKey": [{}], "m_Key": [{}],
            "m_Sprites": ["marks/a", "marks/b", "marks/c", "marks/d"] }},
        "children": [
          {{ "name": "Box", "size": [560, 260], "Image": {{}}, "children": [{}] }},
          {{ "name": "Disc", "size": 30, "Image": {{}}, "Button": {{}} }} ] }})",
        fmt::join(names, ", "), fmt::join(start, ", "), fmt::join(key, ", "), fmt::join(pieces, ", "));
}

class TreeBoxBench : public Chapter4Bench {
protected:
    void Open(const std::vector<int>& start, const std::vector<int>& key) {
        OpenLock(TreeBox(start, key));
        lock = game.Get<C4TreeHBoxLock>("Lock");
    }
    void OpenShipped() {
        Open({Layouts::kTreeBoxStart.begin(), Layouts::kTreeBoxStart.end()},
             {Layouts::kTreeBoxKey.begin(), Layouts::kTreeBoxKey.end()});
    }
    // A piece keeps its node name wherever it goes, so its present slot is read from m_itemIndex.
    // With nothing in the slot the result is a path that names no node.
    std::string PieceAt(int slot) const {
        for (int piece = 0; piece < 4; ++piece) {
            const std::string path = fmt::format("Lock/Box/Piece{}", piece);
            if (game.TryFind(path) && game.Get<C4TreeHGraphItem>(path)->m_itemIndex == slot) return path;
        }
        return "no piece";
    }
    // The default wait lets the slide end; a shorter one leaves the piece on its way.
    void Swipe(int slot, Vec2 by, Seconds wait = 0.6s) {
        game.DragBy(PieceAt(slot), by);
        game.Wait(wait);
    }
    void Turn(Seconds wait = 0.9s) {
        game.Tap("Lock/Disc");
        game.Wait(wait);
    }
    void Play(const TreeBoxBoard::Move& move) { move.way == 0 ? Turn() : Swipe(move.slot, Vec2(40.0f * move.way, 0)); }
    std::vector<int> Slots() const { return lock->Board().slots; }

    C4TreeHBoxLock* lock = nullptr;
};

TEST_F(TreeBoxBench, TheShippedBoxOpensByTheSearchsSwipesAndTurnsAndItsPiecesThenTakeNoSwipes) {
    OpenShipped();
    ExpectProved(lock->Board(), "the sliding box");
    // The search runs on the board as opened. Each move names the slot a piece holds by then, so
    // the moves have to be played in order, each one settled before the next.
    const auto moves = Rules::Search(lock->Board());
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 25u);
    for (const TreeBoxBoard::Move& move : *moves) Play(move);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    for (int piece = 0; piece < 4; ++piece) EXPECT_FALSE(game.CanTap(fmt::format("Lock/Box/Piece{}", piece)));
}

TEST_F(TreeBoxBench, ASwipeSlidesAPieceOnlyIntoAFreeSlotOfItsRowAndTheDiscCarriesThePocketsPiece) {
    // The key swaps the 1 and the 2 between slots 0 and 3, an arrangement this test never reaches,
    // so the lock stays playable throughout.
    Open({1, 0, 0, 2, 3, 0, 4, 0, 0, 0}, {2, 0, 0, 1, 3, 0, 4, 0, 0, 0});
    const std::vector<int> start = Slots();
    Swipe(0, {-40, 0});  // the end of the row
    Swipe(3, {40, 0});   // an occupied slot
    Swipe(6, {40, 0});   // slot 7, which is not the pocket
    Swipe(6, {4, 0});    // too short
    Swipe(0, {0, 40});   // upright
    EXPECT_EQ(Slots(), start);
    Swipe(3, {-40, 0});
    EXPECT_EQ(game.Find(PieceAt(2))->LocalPosition(), SlotPoint(2));
    Turn();
    EXPECT_EQ(lock->Board().direction, 1);
    // The 2 went from slot 3 to the pocket at slot 2, and the half turn took it to slot 7, which
    // is now the pocket.
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 0, 3, 0, 4, 2, 0, 0}));
    EXPECT_EQ(game.Find("Lock/Box/Piece1")->Parent(), game.Find("Lock/Box"));
    // Now slot 2 is closed, and a turn with an empty pocket only turns the disc.
    Swipe(7, {40, 0});
    Swipe(4, {-40, 0});
    Swipe(3, {-40, 0});
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 3, 0, 0, 4, 0, 2, 0}));
    Turn();
    EXPECT_EQ(lock->Board().direction, 0);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 3, 0, 0, 4, 0, 2, 0}));
    Swipe(8, {-40, 0});
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 3, 0, 0, 4, 0, 2, 0}));
}

TEST_F(TreeBoxBench, AResetIsIgnoredDuringASlideOrATurnAndASkipMidTurnShowsTheAnswer) {
    OpenShipped();
    // After 0.2 s the piece is still sliding from slot 4 to slot 3, so the reset below has to
    // leave that slide to finish.
    Swipe(4, {-40, 0}, 0.2s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.5s);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 2, 0, 3, 0, 0, 0, 4}));
    EXPECT_EQ(game.Find(PieceAt(3))->LocalPosition(), SlotPoint(3));
    Swipe(3, {-40, 0});
    Turn(0.3s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.7s);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 0, 0, 3, 0, 2, 0, 4}));
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.1s);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 0, 2, 3, 0, 0, 0, 4}));

    Swipe(4, {-40, 0});
    Swipe(3, {-40, 0});
    Turn(0.3s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
    // The skip came 0.3 s into a turn, with a piece on the disc. An exact rotation of 0 shows that
    // no part of the half turn is left on it.
    for (int piece = 0; piece < 4; ++piece) {
        const std::string path = fmt::format("Lock/Box/Piece{}", piece);
        EXPECT_EQ(game.Find(path)->LocalPosition(), game.Get<C4TreeHGraphItem>(path)->m_itemPoint) << path;
        EXPECT_EQ(game.Find(path)->Rotation(), 0) << path;
    }
}

}  // namespace
}  // namespace Hollowmere
