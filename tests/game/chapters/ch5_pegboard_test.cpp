// The science room's pegboard: pegs that meet the counts dealt round its edge.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "game/chapters/ch5/pegboard.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Holes in three states: empty, a peg, and a cross that is no peg.
const std::string kPegboard =
    fmt::format(R"({{"name": "Lock", "size": [700, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
    "M5C2ConcealedLock": {{ "m_OpreationName": "Pegged", "m_Triggers": "Hole*", "m_MyKey": [{}],
        "m_CircleSprite": ["marks/a", "marks/b", "marks/c"], "m_RowImage": "Column*", "m_ListImage": "Row*" }},
    "children": [
      {{ "name": "Hole", "size": 40, "pos": [-150, 150], "Image": {{}}, "Button": {{}},
        "grid": {{ "count": 49, "columns": 7, "step": [50, -50] }}, "children": [ {{ "name": "circle", "size": 30, "Image": {{}} }} ] }},
      {{ "name": "Column", "size": 40, "pos": [-150, 210], "Image": {{}}, "grid": {{ "count": 7, "step": [50, 0] }},
        "children": [ {{ "name": "circle", "size": 30, "Image": {{}} }}, {{ "name": "Text", "size": 30, "Text": {{}} }} ] }},
      {{ "name": "Row", "size": 40, "pos": [-210, 150], "Image": {{}}, "grid": {{ "count": 7, "step": [0, -50] }},
        "children": [ {{ "name": "circle", "size": 30, "Image": {{}} }}, {{ "name": "Text", "size": 30, "Text": {{}} }} ] }} ] }})",
                fmt::join(std::vector<int>(49, 0), ", "));

// Each test gets a newly opened lock and checks it from two sides: the board the lock keeps, and
// the numbers and discs drawn beside it. Holes are numbered along the rows, seven to a row, so
// hole 9 lies in row 1, column 2.
class Pegboard : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        OpenLock(kPegboard);
        lock = game.Get<M5C2ConcealedLock>("Lock");
    }
    void Tap(int hole) { game.Tap(fmt::format("Lock/Hole{}", hole)); }
    // The text is the number of pegs the line still wants: "0" once it is met, and empty once it
    // has too many.
    std::string Count(const char* line, int index) const {
        return game.TextOf(fmt::format("Lock/{}{}/Text", line, index));
    }
    // White stands for a line that is still short, green for one that is met and red for one with
    // too many pegs.
    Color Disc(const char* line, int index) const {
        return game.Get<Image>(fmt::format("Lock/{}{}/circle", line, index))->GetColor();
    }

    M5C2ConcealedLock* lock = nullptr;
};

TEST_F(Pegboard, EveryDealtPairOfCountsCanBeMetAndTheDealIsAShuffleOfTheSevenCounts) {
    // The counts of the columns in every order, the rows' in the opposite order: every margin the set-up can deal.
    std::vector<int> counts(std::begin(M5C2ConcealedLock::kCounts), std::end(M5C2ConcealedLock::kCounts));
    // next_permutation climbs through the orders and reports none found after the highest, so the
    // walk reaches them all only from the sorted order.
    std::ranges::sort(counts);
    int deals = 0;
    do {
        // Columns 1 2 3 3 4 5 6 are paired with rows 6 5 4 3 3 2 1. Both sides add up to 24, as
        // they must, because a peg counts once in its column and once in its row.
        const PegBoard board{std::vector<int>(49, 0), 3, counts, {counts.rbegin(), counts.rend()}};
        Testing::ExpectProved(board, fmt::format("columns {}", fmt::join(counts, " ")));
        ++deals;
    } while (std::ranges::next_permutation(counts).found);
    // Seven counts have 7! = 5040 orders; swapping the two 3s changes nothing, which leaves 2520.
    EXPECT_EQ(deals, 2520);
    Testing::ExpectProved(lock->Board(), "the board as dealt");
    // These are sorted copies, so they tell which counts were dealt but not where. The labels are
    // then compared with the lock's own order.
    std::vector<int> columns = lock->ColumnCounts(), rows = lock->RowCounts();
    std::ranges::sort(columns);
    std::ranges::sort(rows);
    EXPECT_EQ(columns, (std::vector<int>{1, 2, 3, 3, 4, 5, 6}));
    EXPECT_EQ(rows, columns);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Count("Column", i), std::to_string(lock->ColumnCounts()[i]));
}

TEST_F(Pegboard, PeggedAsTheSolutionSaysItOpensOnTheLastPegAndThenTakesNoTaps) {
    const auto taps = Rules::Solve(lock->Board());
    ASSERT_TRUE(taps);
    // One tap pegs an empty hole, so the solution is as long as the counts' sum: 1 + 2 + 3 + 3 + 4
    // + 5 + 6.
    ASSERT_EQ(taps->size(), 24u);
    for (size_t i = 0; i + 1 < taps->size(); ++i) Tap((*taps)[i]);
    EXPECT_FALSE(game.IsDone("Pegged")) << "one count is still short";
    Tap(taps->back());
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Pegged"));
    EXPECT_EQ(openings, 1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Count("Column", i), "0");
        EXPECT_EQ(Disc("Row", i), (Color{0, 1, 0, 1}));
    }
    // This calls the handler directly, so it is the lock itself that must refuse. One more turn
    // would make the peg a cross and leave its row and column one short.
    lock->Btn_TouchTriggerClick(taps->back());
    EXPECT_TRUE(lock->Board().IsSolved()) << "a solved board's holes change no more";
}

TEST_F(Pegboard, ALineWithTooManyPegsTurnsRedWithNoNumberAndACrossIsNoPeg) {
    // Row 0 wants at most 6: peg all seven of its holes, then cross the first.
    const int wanted = lock->RowCounts()[0];
    for (int hole = 0; hole < 7; ++hole) Tap(hole);
    EXPECT_EQ(Count("Row", 0), "");
    EXPECT_EQ(Disc("Row", 0), (Color{1, 0, 0, 1}));
    // A second tap turns the peg into a cross, leaving six pegs in the row. A row that wants 6 is
    // now met; one that wants 5 or fewer still has too many and shows no number. Column 0 loses
    // its only peg and wants its full count again.
    Tap(0);
    EXPECT_EQ(Count("Row", 0), wanted == 6 ? "0" : "");
    EXPECT_EQ(Count("Column", 0), std::to_string(lock->ColumnCounts()[0])) << "a cross is no peg";
    EXPECT_EQ(Disc("Column", 0), (Color{1, 1, 1, 1}));

    UIRoot::Instance().Btn_Reset();
    EXPECT_EQ(lock->Board().holes, std::vector<int>(49, 0));
    EXPECT_EQ(Count("Row", 0), std::to_string(wanted));
    EXPECT_EQ(game.Get<Image>("Lock/Hole0/circle")->GetSprite()->name, "marks/a");
}

}  // namespace
}  // namespace Hollowmere
