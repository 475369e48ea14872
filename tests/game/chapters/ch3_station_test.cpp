// The station's key cabinet, whose dials swing back and forth, and its evidence box of sliding blocks.

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/chapters/ch3/station_locks.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/game_base.h"
#include "game/framework/locks/board_search.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch3_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Checks the rule the cabinet's dials follow, apart from the lock. With a limit of 3 the value
// turns round at 2 and at -2, one short of the limit either way, so eight taps make a full round
// and bring it back to 0.
TEST(SwingDials, SwingToEitherEndAndBack) {
    std::vector<int> values;
    int value = 0;
    bool isLowering = false;
    for (int tap = 0; tap < 8; ++tap) {
        // Swing returns the new value and the new way together, and both have to go into the next
        // call. A value of 1 alone does not say whether 2 or 0 follows.
        std::tie(value, isLowering) = SwingDials::Swing(value, isLowering, 3);
        values.push_back(value);
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 1, 0, -1, -2, -1, 0}));
}

// Four dials 45 degrees a notch, from 0 to 2, -1, 1, -2.
constexpr char kCabinet[] = R"({"name": "Lock", "size": [600, 300], "ComponentSkip": {}, "ComponentReset": {},
    "M3CSChildLock": { "m_OpreationName": "Solved", "m_Triggers": "Dial*", "m_moveTrans": "Dial*", "m_MaxKey": 3,
        "m_Key": [2, -1, 1, -2], "m_initKey": [0, 0, 0, 0] },
    "children": [ { "name": "Dial", "size": 80, "pos": [-210, 0], "Image": {}, "Button": {}, "grid": { "count": 4, "step": [140, 0] } } ] })";

// Opens the small cabinet afresh for a test. The layout's one Dial is repeated by its grid as
// Dial0 to Dial3, which are the names the helpers build from a dial's number.
class Cabinet : public Chapter3Bench {
protected:
    void SetUp() override {
        OpenLock(kCabinet);
        lock = game.Get<M3CSChildLock>("Lock");
    }
    // The default wait lets the dial finish turning before the next tap or angle check; a shorter
    // one leaves it caught mid-turn.
    void TapDial(int dial, Seconds wait = 0.2s) {
        game.Tap(fmt::format("Lock/Dial{}", dial));
        game.Wait(wait);
    }
    float Angle(int dial) const { return game.Find(fmt::format("Lock/Dial{}", dial))->Rotation(); }

    M3CSChildLock* lock = nullptr;
};

TEST_F(Cabinet, TheSearchsTapsSetEveryArmAndOpenTheCabinetOnce) {
    // The search gives the dials in the order to tap them, a dial's number once for each tap. From
    // 0, dial 0 needs two taps to reach 2, while dial 1 needs five to reach -1: 1, 2, 1, 0, -1.
    const auto taps = Rules::Solve(lock->Board());
    ASSERT_TRUE(taps);
    for (const int dial : *taps) TapDial(dial);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    // Dials 0 and 2 turn one way, 1 and 3 the other.
    EXPECT_FLOAT_EQ(Angle(0), -90);
    // The value is -1, yet the arm turns the same way as dial 0 at 2. An even dial's angle is -45
    // times its value and an odd dial's is 45 times it, so 45 * -1 gives -45.
    EXPECT_FLOAT_EQ(Angle(1), -45);
    EXPECT_FLOAT_EQ(Angle(2), -45);
    EXPECT_FLOAT_EQ(Angle(3), -90);
}

// A dial's value and its way are separate state: the reset clears the first and keeps the second.
// The dial has to be taken past its top before the reset, or it would still be rising and the last
// tap would give 1.
TEST_F(Cabinet, AResetMidTurnPutsTheDialsBackAndEachKeepsItsWay) {
    TapDial(0);
    TapDial(0);
    TapDial(0, 0.03s);  // from the top, on the way down
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.3s);
    EXPECT_EQ(lock->Board().values, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(Angle(0), 0);
    TapDial(0);
    EXPECT_EQ(lock->Board().values[0], -1) << "a reset leaves the dial lowering";
    // The value -1 on an even dial is 45 degrees the other way, so the arm has followed the way
    // that was kept.
    EXPECT_FLOAT_EQ(Angle(0), 45);
}

/// Drags a block as far as the search's move takes it, on cells of `cell` units. Rows count downward.
void SlideBlock(GameHarness& game, const Target& block, const Rules::SlidingPuzzle::Move& move, float cell) {
    // The vertical part is negated because rows grow downward while positions grow upward. A move
    // of two cells down, on cells of 60, becomes a drag of (0, -120).
    const Vec2 way(static_cast<float>(Rules::kDirections[move.direction].x),
                   -static_cast<float>(Rules::kDirections[move.direction].y));
    game.DragBy(block, way * (cell * static_cast<float>(move.cells)));
    game.Wait(0.2s);
}

// Four by three cells of 60: the book (trigger 0) must reach the left edge of the middle row.
constexpr char kEvidenceBox[] = R"({"name": "Lock", "size": [600, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M3CSKlotskiLock": { "m_OpreationName": "Solved", "m_Triggers": ["Book", "A", "B", "C", "Fixed"],
        "m_SizeX": 4, "m_SizeY": 3, "m_GridSize": 60, "m_ExcursionPoint": [-90, 60], "m_TargetItem": "Book",
        "m_TargetX": 0, "m_TargetY": 1 },
    "children": [
      { "name": "Book", "size": [116, 56], "Image": {}, "M3CSKlotskiItem": { "m_PosX": 2, "m_PosY": 1, "m_SizeX": 2, "m_MoveType": 0 } },
      { "name": "A", "size": 56, "Image": {}, "M3CSKlotskiItem": { "m_PosX": 1, "m_PosY": 1, "m_MoveType": 1 } },
      { "name": "B", "size": 56, "Image": {}, "M3CSKlotskiItem": { "m_PosX": 0, "m_PosY": 1, "m_MoveType": 1 } },
      { "name": "C", "size": [116, 56], "Image": {}, "M3CSKlotskiItem": { "m_PosX": 0, "m_PosY": 2, "m_SizeX": 2, "m_MoveType": 0 } },
      { "name": "Fixed", "size": 56, "Image": {}, "M3CSKlotskiItem": { "m_PosX": 0, "m_PosY": 0, "m_MoveType": 2 } } ] })";

// In the same order as m_Triggers in the box above, since a move names its block by index: 1 is A
// in both.
const char* const kBlocks[] = {"Lock/Book", "Lock/A", "Lock/B", "Lock/C", "Lock/Fixed"};

// Each test passes its own box to Open, so nothing is open, and lock is null, until it does.
class EvidenceBox : public Chapter3Bench {
protected:
    void Open(const std::string& box) {
        OpenLock(box);
        lock = game.Get<M3CSKlotskiLock>("Lock");
    }
    void Slide(const Rules::SlidingPuzzle::Move& move) { SlideBlock(game, kBlocks[move.block], move, 60); }

    M3CSKlotskiLock* lock = nullptr;
};

// B stands on the book's target cell, held between Fixed above and C below, and A stands next to
// it. C must slide right before B can go down, A must leave the row, and then the book can slide
// two cells left.
TEST_F(EvidenceBox, TheSearchsSlidesFreeTheBookWhichSlidesOutAndTheFixedBoxNeverMoves) {
    Open(kEvidenceBox);
    const std::vector<BoardProof> proofs = FindBoard("M3CSKlotskiLock")(*lock);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    ASSERT_TRUE(proofs[0].moves);

    const Vec2 fixed = game.Find("Lock/Fixed")->AnchoredPosition();
    game.DragBy("Lock/Fixed", {0, -60});
    EXPECT_EQ(game.Find("Lock/Fixed")->AnchoredPosition(), fixed);
    // Under 10 units is no move at all.
    const Vec2 a = game.Find("Lock/A")->AnchoredPosition();
    // The cell above A is empty, so no neighbour stops it here; the drag is refused for its length
    // alone.
    game.DragBy("Lock/A", {0, 8});
    EXPECT_EQ(game.Find("Lock/A")->AnchoredPosition(), a);

    const auto moves = Rules::Search(lock->Puzzle());
    for (const auto& move : *moves) Slide(move);
    game.Wait(1.2s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    // Resting on its target cells the book would be centred at -90 + 30 = -60. The lower value
    // shows that it went on past the left edge after the lock opened, which is what the wait above
    // leaves time for.
    EXPECT_FLOAT_EQ(game.Find("Lock/Book")->LocalPosition().x, -178);
}

// A cell of 33.3 from -333.3: a block dragged to its limit two cells on lands a hair past two cells' width.
constexpr char kOddBox[] = R"({"name": "Lock", "size": [760, 200], "ComponentSkip": {}, "ComponentReset": {},
    "M3CSKlotskiLock": { "m_OpreationName": "Solved", "m_Triggers": ["Book", "Wall"],
        "m_SizeX": 8, "m_SizeY": 1, "m_GridSize": 33.3, "m_ExcursionPoint": [-333.3, 0], "m_TargetItem": "Book",
        "m_TargetX": 7, "m_TargetY": 0 },
    "children": [
      { "name": "Book", "size": 30, "Image": {}, "M3CSKlotskiItem": { "m_PosX": 0, "m_PosY": 0, "m_MoveType": 0 } },
      { "name": "Wall", "size": 30, "Image": {}, "M3CSKlotskiItem": { "m_PosX": 3, "m_PosY": 0, "m_MoveType": 2 } } ] })";

TEST_F(EvidenceBox, ABlockDraggedToItsLimitStopsShortOfTheNextBlock) {
    Open(kOddBox);
    // Some nine cells' worth of drag, so the limit and not the pointer decides where the book
    // stops. The wall on cell 3 leaves it cell 2 at the furthest, short of the target on 7, so the
    // lock stays shut.
    game.DragBy("Lock/Book", {300, 0});
    game.Wait(0.2s);
    EXPECT_TRUE(lock->Puzzle().board.IsLegal()) << "the book was put on the wall's cell";
    EXPECT_EQ(lock->Puzzle().board.blocks[0].cell, Int2(2, 0));
}

TEST_F(EvidenceBox, AResetPutsTheBlocksBackAndASkipLeavesThemWhereTheyAre) {
    Open(kEvidenceBox);
    const Rules::SlidingPuzzle start = lock->Puzzle();
    game.DragBy("Lock/A", {0, 60});
    game.Wait(0.2s);
    UIRoot::Instance().Btn_Reset();
    // Checked with no wait: the reset puts back both the board's cell and the block's position at
    // once.
    EXPECT_EQ(lock->Puzzle().board.blocks[1].cell, start.board.blocks[1].cell);
    // Cell (1, 1) counted from the first cell's centre at (-90, 60): -90 + 60 across, 60 - 60
    // down.
    EXPECT_EQ(game.Find("Lock/A")->AnchoredPosition(), Vec2(-30, 0));

    game.DragBy("Lock/A", {0, 60});
    // The skip flag has to be set before LockOpen, which is then called with the puzzle unsolved.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(game.Find("Lock/A")->AnchoredPosition(), Vec2(-30, 60));
    // Still centred over its starting cells 2 and 3, at -90 + 120 + 30. After a skip the book does
    // not slide out as it does when solved, even with the same wait.
    EXPECT_EQ(game.Find("Lock/Book")->AnchoredPosition(), Vec2(60, 0));
}

// The station as it ships, with its two close-ups; the street is a bare room.
class Station : public Chapter3Bench {
protected:
    void SetUp() override { Open(); }
    void Open() {
        OpenRooms(R"({"use": "chapters/ch3/part1/station"}, {"name": "C3Street", "MPanelBase": {}},
            {"use": "chapters/ch3/part1/key_cabinet"}, {"use": "chapters/ch3/part1/evidence_box"})");
        game.Wait(1.5s);
        ReadOn(game);
    }
    void OpenCloseUp(const char* thing) {
        game.Tap(thing);
        game.Wait(1.2s);
    }
    bool HasItem(const std::string& item) const {
        const std::vector<std::string> bag = game.BagItems();
        return std::ranges::find(bag, item) != bag.end();
    }
};

TEST_F(Station, TheArmsSetAsTheChartDrawsThemOpenTheCabinetAndItsCarKeyComesAway) {
    OpenCloseUp("C3Station/Cabinet");
    // The chart: across, up and across, up and across, across, all to the right. Dials 1 and 3 first swing the
    // other way, so they come round to the right only on the way back.
    for (const auto& [dial, taps] : {std::pair{0, 2}, {1, 5}, {2, 1}, {3, 6}}) {
        // The counts follow the swing from 0: dial 1 passes 1, 2, 1, 0 to reach -1 on its fifth
        // tap, and dial 3 needs a sixth to reach -2.
        for (int tap = 0; tap < taps; ++tap) {
            game.Tap(fmt::format("KeyCabinet/Dial{}", dial));
            game.Wait(0.2s);
        }
    }
    EXPECT_TRUE(game.IsDone("C3KeyCabinetLock"));
    // Two, one, one and two notches of 45 degrees. Rotation counts counterclockwise as positive,
    // hence the minus in the check.
    const float clockwise[] = {90, 45, 45, 90};
    for (int dial = 0; dial < 4; ++dial)
        EXPECT_FLOAT_EQ(game.Find(fmt::format("KeyCabinet/Arm{}", dial))->Rotation(), -clockwise[dial]) << dial;
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C3Station/CabinetOpen"));
    EXPECT_TRUE(game.IsShown("C3Station/CarKeyHanging"));
    game.Tap("KeyCabinet/CarKey");
    game.Wait(0.5s);
    EXPECT_TRUE(HasItem("QNW_3CS_CarKey"));
    EXPECT_FALSE(game.IsShown("C3Station/CarKeyHanging"));

    // The reload shows that the open cabinet and the missing key are both restored from the save,
    // with the key not hung up again.
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C3Station/CabinetOpen"));
    EXPECT_FALSE(game.IsShown("C3Station/CarKeyHanging"));
}

TEST_F(Station, TheEvidenceBoxIsSolvableFromItsStartAndLetsOutTheBeatBookAndItsMap) {
    OpenCloseUp("C3Station/Box");
    auto* lock = game.Get<M3CSKlotskiLock>("EvidenceBox");
    const std::vector<BoardProof> proofs = FindBoard("M3CSKlotskiLock")(*lock);
    ASSERT_EQ(proofs.size(), 1u);
    EXPECT_FALSE(proofs[0].isSolvedAtStart);
    ASSERT_TRUE(proofs[0].moves);
    EXPECT_GE(*proofs[0].moves, 8) << "too easy to be worth a box";

    const auto moves = Rules::Search(lock->Puzzle());
    ASSERT_TRUE(moves);
    // The blocks are looked up through the lock's own triggers, by the index the search uses, and
    // dragged on cells of 64 where the small box has 60.
    for (const auto& move : *moves) SlideBlock(game, lock->m_Triggers[move.block], move, 64);
    game.Wait(1.2s);
    EXPECT_TRUE(game.IsDone("C3EvidenceBoxLock"));
    EXPECT_FLOAT_EQ(game.Find("EvidenceBox/Book")->LocalPosition().x, -178) << "out through the slot";
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C3Station/BookOut"));
    game.Tap("EvidenceBox/BeatBook");
    game.Wait(0.5s);
    ASSERT_TRUE(HasItem("QNW_3CS_BeatBook"));
    EXPECT_FALSE(game.IsShown("C3Station/BookOut"));

    // In the bag it opens on the map, and says what it is once.
    PopMgr::Instance().ClosePop();
    game.Wait(1s);
    game.Tap(GameBase::Bag()->GetItemByName("QNW_3CS_BeatBook")->m_Trigger);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("QNW_3CS_BeatBook(Clone)"));
    // The flag is already set while the talk is still running, so it does not wait for the player
    // to finish reading.
    EXPECT_TRUE(game.IsDone("C3SawBeatBook"));
    EXPECT_TRUE(IsTalking(game));
}

}  // namespace
}  // namespace Hollowmere
