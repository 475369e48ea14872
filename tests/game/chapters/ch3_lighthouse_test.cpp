// The lighthouse's ground floor: the stair gate's three stages of gears, and the signal pins that light its lamps.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/chapters/ch3/lighthouse_gears.h"
#include "game/data/data_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch3_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Builds a gate of three gear stages from a table and plays it through real taps, then does the
// same with the signal pins as they ship. Gate turns the table into JSON, and StairGate opens it
// and keeps a pointer to the lock. SolveStage asks the search for taps on the lock's current board
// and TapGear plays them one by one, so stages have to be solved in order. The pins have no
// search: their tests push known sums and compare the lock's own count with the lamps that are
// visibly lit.
struct StageData {
    int columns, rows;
    std::vector<int> start, key, reverse;
};
// Two by two, three by two and four by two; every target arrow points off its grid.
const StageData kStages[] = {{2, 2, {0, 3, 1, 1}, {0, 1, 3, 2}, {}},
                             {3, 2, {2, 2, 3, 0, 0, 1}, {0, 0, 1, 2, 2, 1}, {1, 4}},
                             {4, 2, {1, 2, 3, 0, 2, 3, 0, 1}, {0, 0, 0, 1, 3, 2, 2, 2}, {2, 5}}};

// Nodes count stages from 0 and the lock's fields from 1, so Gear0_0 belongs to m_RotateTrans1.
// Gears are laid out row by row: Gear1_4 in the stage three wide is column 1, row 1, at x = -300 +
// 220 + 50 = -30 and y = 100 - 50 = 50.
std::string Gate() {
    std::vector<std::string> fields, children;
    for (int stage = 0; stage < 3; ++stage) {
        const StageData& data = kStages[stage];
        std::vector<std::string> gears;
        for (int gear = 0; gear < data.columns * data.rows; ++gear) {
            gears.push_back(fmt::format(R"("Gear{}_{}")", stage, gear));
            children.push_back(fmt::format(
                R"({{"name": "Gear{}_{}", "size": 40, "pos": [{}, {}], "Image": {{}}, "Button": {{}}}})", stage, gear,
                -300 + 220 * stage + 50 * (gear % data.columns), 100 - 50 * (gear / data.columns)));
        }
        fields.push_back(
            fmt::format(R"("m_MyKey{0}": [{1}], "m_Key{0}": [{2}], "m_Reverse{0}": [{3}], "m_RotateTrans{0}": [{4}])",
                        stage + 1, fmt::join(data.start, ", "), fmt::join(data.key, ", "),
                        fmt::join(data.reverse, ", "), fmt::join(gears, ", ")));
        children.push_back(fmt::format(
            R"({{"name": "Cover{}", "size": 10, "pos": [{}, -150], "children": [
                {{"name": "leftDoor", "size": 20, "Image": {{}}}}, {{"name": "rightDoor", "size": 20, "pos": [30, 0], "Image": {{}}}}]}})",
            stage, -300 + 220 * stage));
    }
    // m_Row takes the number of gears in a row, which is the table's columns, and m_List the
    // number of rows. Both are written out here, so a change of grid size in the table has to be
    // made here too.
    return fmt::format(
        R"({{"name": "Lock", "size": [760, 440], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M3LighthouseGearLock": {{ "m_OpreationName": "Solved", {}, "m_Row": [2, 3, 4], "m_List": [2, 2, 2],
            "m_CustomsObject": ["Cover0", "Cover1", "Cover2"] }},
        "children": [{}] }})",
        fmt::join(fields, ", "), fmt::join(children, ", "));
}

class StairGate : public Chapter3Bench {
protected:
    void SetUp() override { Open(Gate()); }
    // The pointer is fetched anew on each opening, because a restart leaves the old one pointing
    // into the previous game.
    void Open(const std::string& gate) {
        OpenLock(gate);
        lock = game.Get<M3LighthouseGearLock>("Lock");
    }
    // The stage must be the lock's current one: the solution is for the current board, while the
    // number only picks which nodes are tapped. The wait at the end gives the cover time to open.
    void SolveStage(int stage) {
        const auto taps = Rules::Solve(lock->Board());
        ASSERT_TRUE(taps);
        for (const int gear : *taps) TapGear(stage, gear);
        game.Wait(1.1s);
    }
    // One tap can set off a chain of gears of varying length, so this waits for the lock to come
    // to rest instead of for a fixed time.
    void TapGear(int stage, int gear) {
        game.Tap(fmt::format("Lock/Gear{}_{}", stage, gear));
        game.WaitUntil([this] { return !lock->IsTurning(); }, 30s, "the chain's end");
        game.Wait(0.1s);
    }

    M3LighthouseGearLock* lock = nullptr;
};

TEST_F(StairGate, EachStageSolvedByTheSearchOpensItsCoverAndTheLastOpensTheGate) {
    for (const BoardProof& proof : FindBoard("M3LighthouseGearLock")(*lock)) {
        EXPECT_FALSE(proof.isSolvedAtStart) << proof.start;
        EXPECT_TRUE(proof.moves) << proof.start;
    }
    for (int stage = 0; stage < 3; ++stage) {
        ASSERT_EQ(lock->Stage(), stage);
        SolveStage(stage);
        // The right door starts at x 30 in the fixture, so 500 shows that it has slid away.
        EXPECT_FLOAT_EQ(game.Find(fmt::format("Lock/Cover{}/rightDoor", stage))->LocalPosition().x, 500);
    }
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
}

TEST_F(StairGate, AGearOutsideTheCurrentStageOrAfterTheLastTakesNoTap) {
    const GearGrid start = lock->Board();
    TapGear(2, 7);  // stage 3's last gear, while stage 1 has four
    EXPECT_EQ(lock->Board(), start);
    EXPECT_FALSE(lock->IsTurning());

    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
    // Called on the lock directly, so that the refusal must come from the lock and not from a gear
    // that can no longer be tapped.
    lock->Btn_TriggerClick(0);
    EXPECT_FALSE(lock->IsTurning());
}

TEST_F(StairGate, AResetMidChainStopsItAndPutsTheStageBack) {
    const GearGrid start = lock->Board();
    game.Tap("Lock/Gear0_0");
    // Gear 0 goes from 0, up, to 1, right, where gear 1 stands. The reset has to fall while gear 1
    // is still turning.
    game.Wait(0.7s);
    ASSERT_TRUE(lock->IsTurning()) << "gear 0 turns to point at gear 1, which turns on";
    UIRoot::Instance().Btn_Reset();
    game.Wait(1.5s);
    EXPECT_FALSE(lock->IsTurning());
    EXPECT_EQ(lock->Board(), start);
    // Gear 1 starts at 3, three quarter turns clockwise, which is a rotation of -270. The picture
    // has to go back along with the board.
    EXPECT_FLOAT_EQ(game.Find("Lock/Gear0_1")->Rotation(), -270);
}

TEST_F(StairGate, ALastStageRefusedUntilAnotherStepIsDoneCanBeSolvedAgain) {
    std::string gate = Gate();
    // The new field goes in before m_Row and brings its own comma, which keeps the text valid
    // JSON. SetUp has already opened the plain gate, hence the restart.
    gate.insert(gate.find("\"m_Row\""), R"("m_completeLastOpreationNameComplete": "Later", )");
    game.Restart();
    Open(gate);
    for (int stage = 0; stage < 3; ++stage) SolveStage(stage);
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(lock->Stage(), 2) << "the last stage is to be solved again";
    DataMgr::SaveDo("Later");
    // The search starts from the board as the refusal left it, so this works only if the stage can
    // be played again.
    SolveStage(2);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
}

// The signal pins as they ship: pins lighting 4, 2, 1 and 7 of the fourteen lamps; eleven open them.
class SignalPins : public Chapter3Bench {
protected:
    void SetUp() override {
        // The lamp room's lamps, which the open pins light.
        OpenLock(
            R"({"name": "SignalLampsOn", "active": false}, {"use": "chapters/ch3/part2/signal_pins", "name": "Lock"})");
        lock = game.Get<M3LighthouseGearStarLock>("Lock");
    }
    void Push(int pin, Seconds wait = 0.8s) {
        game.Tap(fmt::format("Lock/Pin{}", pin));
        game.Wait(wait);
    }
    // Counts what the player sees, apart from the lock's own Lit, so that a lamp out of step with
    // the count is noticed.
    int LitLamps() const {
        int lit = 0;
        for (int lamp = 0; lamp < 14; ++lamp)
            lit += game.Find(fmt::format("Lock/Lamp{}", lamp))->Get<Image>()->Alpha() > 0.5f;
        return lit;
    }

    M3LighthouseGearStarLock* lock = nullptr;
};

TEST_F(SignalPins, ElevenLampsOpenThemAndTooManyPutsEverythingBack) {
    // The sums below rest on this goal: 7 + 2 + 1 = 10 stays short, 4 more makes 14 and goes over,
    // and 4 + 7 = 11 opens.
    ASSERT_EQ(lock->m_Key, 11);
    const Vec2 pinAtRest = game.Find("Lock/Pin1")->AnchoredPosition();
    Push(3);
    Push(1);
    Push(2);
    EXPECT_EQ(lock->Lit(), 10);
    EXPECT_EQ(LitLamps(), 10);
    Push(0);
    EXPECT_EQ(lock->Lit(), 0) << "fourteen is three too many";
    EXPECT_EQ(LitLamps(), 0);
    EXPECT_EQ(game.Find("Lock/Pin1")->AnchoredPosition(), pinAtRest);

    // The second push comes a tenth of a second after the first, before the usual wait for a push
    // is over.
    Push(0, 0.1s);
    Push(3, 1.2s);
    EXPECT_TRUE(game.IsDone("C3SignalLock"));
    EXPECT_EQ(openings, 1) << "two quick pushes open the pins once";
    EXPECT_EQ(LitLamps(), 11);
}

TEST_F(SignalPins, AResetAfterTwoQuickPushesLeavesEveryLampOut) {
    Push(0, 0.05s);
    Push(1, 0.05s);
    UIRoot::Instance().Btn_Reset();
    // Long enough for lamps still due from the two pushes, 4 + 2 = 6 of them, to show up if the
    // reset had not called them off.
    game.Wait(1s);
    EXPECT_EQ(lock->Lit(), 0);
    EXPECT_EQ(LitLamps(), 0) << "an earlier push lit lamps after the reset";
}

}  // namespace
}  // namespace Hollowmere
