// The house door: pegs on a track across and a track down that share their cell 3.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/chapters/ch4/house_door.h"
#include "game/chapters/ch4/layouts.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch4Layouts;
using Board = CrossingTracksBoard;

// Checks the crossing-tracks puzzle as a bare board and as a lock built from JSON and played by
// taps. HouseDoor writes the node tree round the layouts in Ch4Layouts, the bench opens it, and
// the tests compare the board's cell lists, and in places the peg pictures, with what the taps
// should give. Triggers are numbered through both tracks, 0 to 6 across and 7 to 13 down, so 7 + 3
// is the lower half of the crossing. Moves take time, so a test waits before reading a result, or
// looks early to catch a peg on its way.
template <class Array>
std::vector<int> Cells(const Array& cells) {
    return {cells.begin(), cells.end()};
}

// Cells 80 apart; at the crossing the trigger across takes the upper half and the one down the lower half, so that
// both can be tapped.
std::string HouseDoor() {
    std::vector<std::string> nodes, triggers, across, down;
    for (int cell = 0; cell < 7; ++cell) {
        const bool isCrossing = cell == Board::kCrossing;
        // Cell 0 stands at x = 80 * (0 - 3) = -240 and cell 6 at 240. The crossing's two triggers
        // are 30 high and centred at 18 and -18, so they cover 3 to 33 and -33 to -3 and do not
        // overlap.
        nodes.push_back(fmt::format(R"({{"name": "A{}", "size": {}, "pos": [{}, {}], "Image": {{}}, "Button": {{}}}})",
                                    cell, isCrossing ? "[70, 30]" : "70", 80 * (cell - 3), isCrossing ? 18 : 0));
        triggers.push_back(fmt::format(R"("A{}")", cell));
        across.push_back(fmt::format(R"("PegA{}")", cell));
    }
    // These triggers must follow the seven across: their place in m_Triggers makes cell 3 of this
    // track trigger 7 + 3 = 10.
    for (int cell = 0; cell < 7; ++cell) {
        const bool isCrossing = cell == Board::kCrossing;
        nodes.push_back(fmt::format(R"({{"name": "D{}", "size": {}, "pos": [0, {}], "Image": {{}}, "Button": {{}}}})",
                                    cell, isCrossing ? "[70, 30]" : "70", isCrossing ? -18 : 80 * (3 - cell)));
        triggers.push_back(fmt::format(R"("D{}")", cell));
        down.push_back(fmt::format(R"("PegD{}")", cell));
    }
    // The names already carry their JSON quotes, so they go in bare here. The pegs get no
    // position, as the lock sets them on their cells.
    for (const auto& name : across) nodes.push_back(fmt::format(R"({{"name": {}, "size": 30, "Image": {{}}}})", name));
    for (const auto& name : down) nodes.push_back(fmt::format(R"({{"name": {}, "size": 30, "Image": {{}}}})", name));
    return fmt::format(
        R"({{"name": "Lock", "size": [640, 640], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C4NHDoorLock": {{ "m_OpreationName": "Solved", "m_Triggers": [{}], "m_spriteTrigger": [{}],
            "m_spriteTrigger2": [{}], "m_Sprites": ["marks/a", "marks/b", "marks/c", "marks/d"],
            "m_MyKey": [{}], "m_Key": [{}], "m_MyKey2": [{}], "m_Key2": [{}] }},
        "children": [{}] }})",
        fmt::join(triggers, ", "), fmt::join(across, ", "), fmt::join(down, ", "),
        fmt::join(Layouts::kHouseDoorAcross, ", "), fmt::join(Layouts::kHouseDoorAcrossKey, ", "),
        fmt::join(Layouts::kHouseDoorDown, ", "), fmt::join(Layouts::kHouseDoorDownKey, ", "), fmt::join(nodes, ", "));
}

class HouseDoorBench : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(HouseDoor());
        lock = game.Get<C4NHDoorLock>("Lock");
    }
    // Trigger 10 taps Lock/D3. The default wait outlasts a move; a test that wants the peg still
    // moving passes a shorter one.
    void Tap(int trigger, Seconds wait = 0.3s) {
        game.Tap(trigger < 7 ? fmt::format("Lock/A{}", trigger) : fmt::format("Lock/D{}", trigger - 7));
        game.Wait(wait);
    }
    // A peg node belongs to a cell, not to a travelling peg: an empty cell's node has alpha 0 and
    // an occupied one alpha 1.
    float Alpha(const std::string& peg) const { return game.Get<Image>("Lock/" + peg)->GetColor().a; }

    C4NHDoorLock* lock = nullptr;
};

TEST_F(HouseDoorBench, BothTracksReachTheirAnswersByTheSearchsTapsAndTheOpenDoorTakesNoMore) {
    ExpectProved(lock->Board(), "the house door");
    // The search answers in trigger numbers, so its result can be tapped as it stands.
    const auto taps = Rules::Search(lock->Board());
    ASSERT_TRUE(taps);
    for (const int trigger : *taps) Tap(trigger);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->Board().across, Cells(Layouts::kHouseDoorAcrossKey));

    // Calls the handler directly, so the refusal has to come from the lock and not from a button
    // that takes no tap.
    lock->Btn_TriggerClick(2);
    game.Wait(0.3s);
    EXPECT_EQ(lock->Board().across, Cells(Layouts::kHouseDoorAcrossKey));
}

TEST(CrossingTracks, PegsStepOrJumpOneOfEitherTrackAndTheCrossingIsOneCell) {
    // Values 0 and 1 are pegs across, moving to higher and lower cells; 3 and 2 do the same on the
    // track down; -1 is empty. The peg on cell 6 has value 0 and no cell ahead, and the one on
    // cell 0 faces pegs on both 1 and 2.
    Board board{{0, 1, 0, -1, 1, -1, 0}, {3, -1, 3, -1, -1, 2, 3}, {}, {}};
    EXPECT_EQ(board.TargetOf(6), -1) << "facing the end of its track";
    EXPECT_EQ(board.TargetOf(0), -1) << "facing two pegs";
    board.Play(2);
    EXPECT_EQ(board.down[Board::kCrossing], 0) << "a peg across on the crossing stands on the track down too";
    EXPECT_EQ(board.TargetOf(7 + 3), -1) << "the trigger down of the crossing moves no peg across";
    // The peg down on cell 2 finds cell 3 taken by the peg across and cell 4 free, so it lands on
    // 4.
    board.Play(7 + 2);
    EXPECT_EQ(board.down, (std::vector<int>{3, -1, -1, 0, 3, 2, 3})) << "a peg down jumps the peg across";
    board.Play(3);
    EXPECT_EQ(board.across, (std::vector<int>{0, 1, -1, -1, 1, 0, 0}));
    EXPECT_EQ(board.down[Board::kCrossing], -1) << "and the crossing is left on both tracks";

    // Now a peg down, value 2, holds the crossing, and both lists must say so from the start.
    board = {{0, 1, -1, 2, 1, -1, 0}, {3, 3, -1, 2, 2, -1, 3}, {}, {}};
    EXPECT_EQ(board.TargetOf(3), -1) << "the trigger across of the crossing moves no peg down";
    board.Play(7 + 3);
    EXPECT_EQ(board.across, (std::vector<int>{0, 1, -1, -1, 1, -1, 0}));
    EXPECT_EQ(board.down, (std::vector<int>{3, 3, 2, -1, 2, -1, 3}));
}

TEST_F(HouseDoorBench, EitherHalfOfTheCrossingMovesThePegThatStandsOnIt) {
    // From 0 0 0 - 1 1 1 the peg on 2 steps to 3, the one on 4 jumps it to 2, and the one on 5
    // steps to 4. That leaves cell 5 free for the jump from the crossing.
    for (const int trigger : {2, 4, 5}) Tap(trigger);
    ASSERT_EQ(lock->Board().across, (std::vector<int>{0, 0, 1, 0, 1, -1, 1}));
    // The bare board refuses this trigger for a peg across, so it is the lock that passes the tap
    // on to the other track.
    Tap(7 + 3);
    EXPECT_EQ(lock->Board().across, (std::vector<int>{0, 0, 1, -1, 1, 0, 1})) << "the half down moves a peg across";

    for (const int trigger : {7 + 2, 7 + 4, 7 + 5}) Tap(trigger);
    ASSERT_EQ(lock->Board().down, (std::vector<int>{3, 3, 2, 3, 2, -1, 2}));
    Tap(3);
    EXPECT_EQ(lock->Board().down, (std::vector<int>{3, 3, 2, -1, 2, 3, 2})) << "the half across moves a peg down";
}

TEST_F(HouseDoorBench, AResetMidMoveIsIgnoredAndASkipMidMoveShowsTheAnswer) {
    Tap(2, 0.05s);
    EXPECT_TRUE(lock->IsMoving());
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.3s);
    EXPECT_EQ(lock->Board().across, (std::vector<int>{0, 0, -1, 0, 1, 1, 1}));
    EXPECT_EQ(lock->Board().down, (std::vector<int>{3, 3, 3, 0, 2, 2, 2}));
    // The move ends as if no reset had come: the picture on cell 2 is hidden, and the one on cell
    // 3 shows, at its own trigger's place.
    EXPECT_EQ(Alpha("PegA2"), 0);
    EXPECT_EQ(Alpha("PegA3"), 1);
    EXPECT_EQ(game.Find("Lock/PegA3")->LocalPosition(), game.Find("Lock/A3")->LocalPosition());
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.1s);
    EXPECT_EQ(lock->Board().across, Cells(Layouts::kHouseDoorAcross));

    Tap(2, 0.05s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(0.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->Board().across, Cells(Layouts::kHouseDoorAcrossKey));
    EXPECT_EQ(lock->Board().down, Cells(Layouts::kHouseDoorDownKey));
    // The picture caught in flight must be back on its own cell, or the answer would show a peg
    // between cells.
    EXPECT_EQ(game.Find("Lock/PegA2")->LocalPosition(), game.Find("Lock/A2")->LocalPosition());
    for (int cell = 0; cell < 7; ++cell) EXPECT_EQ(Alpha(fmt::format("PegA{}", cell)), cell == 3 ? 0 : 1);
}

}  // namespace
}  // namespace Hollowmere
