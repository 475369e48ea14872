// The nursery's quilt: a sudoku of irregular patches, one of three stored boards drawn at each set-up.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/text.h"
#include "game/chapters/ch6/jigsaw_sudoku.h"
#include "game/chapters/ch6/layouts.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Builds a quilt of 81 cells and nine number buttons, with a second copy under Main that mirrors
// it, and plays whichever stored board the lock has drawn. The tests ask the lock for its board
// and solution as they go, so none depends on which board that is. FreeCell finds the cells still
// to fill, Tap chooses or steps a cell, and Press writes into the chosen one, so a cell must be
// tapped before a digit is pressed.
constexpr char kCell[] =
    R"({{"name": "{0}", "size": 24, "pos": [{1}, {4}], "Image": {{}}, {2}
    "grid": {{"count": {3}, "columns": 9, "step": [26, -26]}},
    "children": [{{"name": "Text", "size": 20, "Text": {{}}, "Outline": {{}}}}]}})";

// The rows of cells are formatted first and passed in as arguments, whose braces are not read
// again; that is why the Button argument has single braces where the templates double theirs. It
// also brings its own trailing comma, so the empty string used for the Main rows still leaves
// valid JSON.
std::string QuiltScene() {
    return fmt::format(R"({{"name": "Lock", "size": [700, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
    "C6BSudokuLock": {{"m_OpreationName": "C6QuiltLock", "m_Triggers": "Cell*", "m_MainTriggers": "Main/Cell*",
        "m_NumberButton": "Number*", "m_MainNumberButton": "Main/Number*", "m_ChooseImage": "Frame",
        "m_BgImage": "Patches", "m_MainBgImage": "Main/Patches", "m_BgSprite": ["marks/a", "marks/b", "marks/c"],
        "m_TextColor": ["#202020", "#a03020"]}},
    "children": [
      {{"name": "Patches", "size": 240, "Image": {{"touch": false}}}},
      {0}, {1},
      {{"name": "Frame", "size": 26, "Image": {{"color": "#ffffff00", "touch": false}}}},
      {{"name": "Main", "pos": [0, -300], "children": [{{"name": "Patches", "size": 240, "Image": {{}}}}, {2}, {3}]}}]}})",
                       fmt::format(kCell, "Cell", -104, R"("Button": {},)", 81, 120),
                       fmt::format(kCell, "Number", -104, R"("Button": {},)", 9, -150),
                       fmt::format(kCell, "Cell", 200, "", 81, 120), fmt::format(kCell, "Number", 200, "", 9, -150));
}

class Quilt : public Testing::Chapter6Talk {
protected:
    void SetUp() override {
        Chapter6Talk::SetUp();
        OpenLock(QuiltScene());
        lock = game.Get<C6BSudokuLock>("Lock");
        // The result is dropped on purpose: requests made during set-up must not turn up in the
        // list that a test later compares whole.
        stage->Asked();
    }

    void Tap(int cell) { game.Tap(fmt::format("Lock/Cell{}", cell)); }
    // Digits run from 1 but the buttons are numbered from 0, so digit 7 taps Number6.
    void Press(int digit) { game.Tap(fmt::format("Lock/Number{}", digit - 1)); }
    std::string Shown(int cell) const { return game.TextOf(fmt::format("Lock/Cell{}/Text", cell)); }
    std::string ShownBehind(int cell) const { return game.TextOf(fmt::format("Lock/Main/Cell{}/Text", cell)); }
    const std::array<int, 81>& Solution() const { return Ch6Layouts::kQuiltSolutions[lock->KeyIndex()]; }
    /// A cell that the player fills.
    int FreeCell(int nth = 0) const {
        for (int cell = 0; cell < 81; ++cell) {
            // The zero test comes first, so nth counts down on empty cells only. It counts cells
            // empty at this moment: once a cell is filled, the later ones move up by one.
            if (lock->Board().cells[cell] == 0 && nth-- == 0) return cell;
        }
        // Fewer than nth + 1 cells are empty; the filling loops take this as their end.
        return -1;
    }
    float FrameAlpha() const { return game.Get<Image>("Lock/Frame")->Alpha(); }

    C6BSudokuLock* lock = nullptr;
};

TEST_F(Quilt, EveryStoredBoardIsWellFormedAndItsGivensLeadToItsSolutionAlone) {
    for (const auto& [name, board] : lock->Deals()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(board.IsWellFormed());
        Testing::ExpectProved(board, name);
    }
    // Ordinary boxes of three by three do not fit these solutions: the patches are needed to reason them out.
    std::string boxes;
    // Letters the nine plain boxes A to I: cell 40 is in row 4, column 4, giving 1 * 3 + 1 = 4,
    // which is E, the middle box.
    for (int cell = 0; cell < 81; ++cell) boxes += static_cast<char>('A' + cell / 27 * 3 + cell % 9 / 3);
    for (auto [name, board] : lock->Deals()) {
        // The loop takes each board by value, so the patches are replaced in a copy.
        board.patches = boxes;
        EXPECT_FALSE(board.IsWellFormed()) << name;
    }
}

TEST_F(Quilt, TheDrawnBoardShowsItsGivensOnBothQuiltsAndTheyTakeNoTaps) {
    const std::array<int, 81>& solution = Solution();
    const std::vector<int> cells = lock->Board().cells;
    for (int cell = 0; cell < 81; ++cell) {
        // The expected text comes from the stored solution, so a given that disagreed with it
        // would fail here.
        const std::string given = cells[cell] ? std::to_string(solution[cell]) : "";
        EXPECT_EQ(Shown(cell), given) << "cell " << cell;
        EXPECT_EQ(ShownBehind(cell), given) << "cell " << cell;
        EXPECT_EQ(game.CanTap(fmt::format("Lock/Cell{}", cell)), !cells[cell]) << "cell " << cell;
    }
    const int given =
        static_cast<int>(std::ranges::find_if(cells, [](int digit) { return digit != 0; }) - cells.begin());
    // Calls the handler directly, since a given takes no tap; even so it must not become the
    // chosen cell.
    lock->Btn_TriggerClick(given);
    EXPECT_EQ(lock->ChooseIndex(), -1);
    for (int digit = 1; digit <= 9; ++digit) {
        EXPECT_EQ(game.TextOf(fmt::format("Lock/Number{}/Text", digit - 1)), std::to_string(digit));
        EXPECT_EQ(game.TextOf(fmt::format("Lock/Main/Number{}/Text", digit - 1)), std::to_string(digit));
    }
}

TEST_F(Quilt, ATapOnTheChosenCellStepsItRoundOneToNineAndANumberWritesItsDigit) {
    const int cell = FreeCell();
    // No cell is chosen yet, so the press is answered with a sound and a message and writes
    // nothing.
    Press(4);
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"sound TouchButton", "top 6_1017"}));
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, 1) << "a refused press still counts";
    EXPECT_EQ(lock->Board().cells[cell], 0);

    Tap(cell);
    game.Wait(0.6s);
    EXPECT_EQ(lock->ChooseIndex(), cell);
    EXPECT_EQ(FrameAlpha(), 1);
    EXPECT_EQ(game.Find("Lock/Frame")->CanvasPosition(), game.Find(fmt::format("Lock/Cell{}", cell))->CanvasPosition());
    EXPECT_EQ(Shown(cell), "") << "the first tap only chooses";
    // Ten taps, one more than the digits, to show that 9 is followed by 1 and not by a blank.
    for (const char* shown : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1"}) {
        Tap(cell);
        EXPECT_EQ(Shown(cell), shown);
        EXPECT_EQ(ShownBehind(cell), shown);
    }
    Press(7);
    EXPECT_EQ(Shown(cell), "7");
    EXPECT_EQ(lock->ChooseIndex(), cell) << "the choice stays";

    // The first cell now holds 7 and no longer counts, so this is the second of those still empty.
    const int other = FreeCell(1);
    Tap(other);
    EXPECT_EQ(lock->ChooseIndex(), other);
    EXPECT_EQ(Shown(other), "");
}

TEST_F(Quilt, TheSolutionOpensItOnTheLastEntryOnceAndThenNothingWritesMore) {
    const std::array<int, 81>& solution = Solution();
    // Half by number buttons, half by taps.
    for (int nth = 0, cell; (cell = FreeCell()) >= 0; ++nth) {
        Tap(cell);
        if (nth % 2) {
            Press(solution[cell]);
        } else {
            // The tap above only chose the cell, so the digit itself is the number of further
            // taps: a 4 takes four, from blank through 1, 2 and 3.
            for (int digit = 0; digit < solution[cell]; ++digit) Tap(cell);
        }
        // Skipped after the last entry, when the lock is due to open.
        if (FreeCell() >= 0) {
            EXPECT_FALSE(game.IsDone("C6QuiltLock"));
        }
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6QuiltLock"));
    EXPECT_EQ(openings, 1);

    const int touches = lock->m_TouchNumber.m_TouchCount;
    const std::vector<int> solved = lock->Board().cells;
    for (int digit = 1; digit <= 9; ++digit) {
        Press(digit);
        // Calls the handler as well as tapping the button, so the solved board must hold still
        // whether or not the tap gets through.
        lock->Btn_NumberClick(digit);
    }
    lock->Btn_TriggerClick(lock->ChooseIndex());
    game.Wait(1.5s);
    EXPECT_EQ(lock->Board().cells, solved);
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, touches);
    EXPECT_EQ(openings, 1);
}

TEST_F(Quilt, AWrongLastDigitKeepsItShutUntilPutRight) {
    const std::array<int, 81>& solution = Solution();
    const int last = FreeCell();
    // The cell kept for last stays the first empty one, so index 1 is the next to fill, and -1
    // comes when only the last is left.
    for (int nth = 1, cell; (cell = FreeCell(nth)) >= 0;) {
        Tap(cell);
        Press(solution[cell]);
    }
    Tap(last);
    // Always a different digit from 1 to 9: 4 becomes 5, and 9 becomes 1.
    Press(solution[last] % 9 + 1);
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone("C6QuiltLock"));
    // The cell is still chosen, so no tap is needed; another tap would step the digit instead.
    Press(solution[last]);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6QuiltLock"));
}

TEST_F(Quilt, AResetClearsThePlayersDigitsKeepsTheGivensAndDropsTheChoiceEvenWhileTheFrameFadesIn) {
    const JigsawSudoku dealt = lock->Board();
    const int cell = FreeCell();
    Tap(cell);
    Press(5);
    Tap(FreeCell(1));
    // Lets the frame finish fading in, so this reset starts from a frame fully shown; the next one
    // catches it midway.
    game.Wait(0.6s);
    lock->LockReset();
    game.Wait(0.6s);
    EXPECT_EQ(lock->Board(), dealt);
    EXPECT_EQ(lock->ChooseIndex(), -1);
    EXPECT_EQ(FrameAlpha(), 0);
    EXPECT_EQ(Shown(cell), "");
    EXPECT_EQ(ShownBehind(cell), "");

    // Reset just after the frame began to fade in: it ends hidden.
    Tap(cell);
    game.Wait(0.1s);
    lock->LockReset();
    // Long enough for a fade still running after the reset to bring the frame back, which would
    // fail the check.
    game.Wait(0.8s);
    EXPECT_EQ(FrameAlpha(), 0);
    Press(3);
    EXPECT_EQ(lock->Board(), dealt) << "no cell is chosen after the reset";
}

TEST_F(Quilt, ASkipWritesTheSolutionIntoEveryCellOfTheCloseUp) {
    // Nothing has been entered, so every digit beyond the givens must come from the skip.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(Shown(cell), std::to_string(Solution()[cell])) << "cell " << cell;
}

}  // namespace
}  // namespace Hollowmere
