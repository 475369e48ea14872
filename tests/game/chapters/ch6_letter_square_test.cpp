// The desk drawer: each slot's column and row of the letter square, and the letter where they meet.

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/letter_square.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

// Plays the drawer lock as a player would: reads two hints per slot, works out the letter where
// they cross and taps it in the panel. A letter is handled as its index in this square of five by
// five, which has no Z, and the same index names its button in the fixture. A slot must be
// selected before a letter counts, and each letter taken moves the selection on, so the tests
// depend on the order of their taps.
constexpr std::string_view kSquare = "ABCDEFGHIJKLMNOPQRSTUVWXY";

class DrawerBench : public Testing::Chapter6Bench {
protected:
    void Open(std::string_view waitsFor = "") {
        // The slot and hint grids take their count from the layout, but m_Texts, m_Key and the
        // empty entry expected in the first test are written out for four slots. A change of the
        // count has to be made in those places too.
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [900, 600], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6PenthousePasswordLock": {{ "m_OpreationName": "DeskDrawer", "m_completeLastOpreationNameComplete": "{}",
                "m_Triggers": "Slot*", "m_Texts": ["Slot0/Text", "Slot1/Text", "Slot2/Text", "Slot3/Text"], "m_TipsUp": "Column*", "m_TipsDown": "Row*",
                "m_WordImage": "Letter*", "m_ChooseImage": "Frame", "m_WordBg": "Panel", "m_Key": [0, 0, 0, 0] }},
            "children": [
              {{ "name": "Slot", "size": 60, "pos": [-150, 200], "Image": {{}}, "Button": {{}},
                 "grid": {{ "count": {}, "step": [100, 0] }},
                 "children": [ {{ "name": "Text", "size": 40, "Text": {{ "text": "" }} }} ] }},
              {{ "name": "Column", "size": 30, "pos": [-150, 260], "Text": {{ "text": "" }},
                 "grid": {{ "count": {}, "step": [100, 0] }} }},
              {{ "name": "Row", "size": 30, "pos": [-150, 140], "Text": {{ "text": "" }},
                 "grid": {{ "count": {}, "step": [100, 0] }} }},
              {{ "name": "Frame", "size": 70, "pos": [0, 0], "Image": {{ "alpha": 0 }} }},
              {{ "name": "Panel", "size": [400, 300], "pos": [0, -40], "Image": {{ "alpha": 0 }}, "children": [
                {{ "name": "Letter", "size": 40, "pos": [-120, 60], "Image": {{}}, "Button": {{}},
                   "grid": {{ "count": 25, "columns": 5, "step": [60, -50] }},
                   "children": [ {{ "name": "Text", "size": 30, "Text": {{ "text": "" }} }} ] }} ] }} ] }})",
                             waitsFor, Layouts::kDeskDrawerSlots, Layouts::kDeskDrawerSlots,
                             Layouts::kDeskDrawerSlots));
        lock = game.Get<C6PenthousePasswordLock>("Lock");
    }
    /// The letter that a slot's two hints name, as a player reads them off the square.
    int Clue(int slot) const {
        // A column hint C is index 2 and a row hint B is index 1, which gives 2 + 5 * 1 = 7, the
        // letter H. Both hints must be among the first five letters; a text that is not in the
        // square gives npos and fails the checks below.
        const auto column = kSquare.find(game.TextOf(fmt::format("Lock/Column{}", slot)));
        const auto row = kSquare.find(game.TextOf(fmt::format("Lock/Row{}", slot)));
        EXPECT_LT(column, 5u);
        EXPECT_LT(row, 5u);
        return static_cast<int>(column + 5 * row);
    }
    // Takes the letter's index in the square. The letter lands in whichever slot is selected at
    // that moment, not in one named here.
    void Letter(int letter) {
        game.Tap(fmt::format("Lock/Panel/Letter{}", letter));
        game.Wait(0.1s);
    }
    void Slot(int slot) {
        game.Tap(fmt::format("Lock/Slot{}", slot));
        game.Wait(0.6s);
    }
    /// A letter that is wrong for the slot.
    int Wrong(int slot) const { return (Clue(slot) + 1) % 25; }
    Vec2 FramePlace() const { return game.Find("Lock/Frame")->CanvasPosition(); }
    Vec2 SlotPlace(int slot) const { return game.Find(fmt::format("Lock/Slot{}", slot))->CanvasPosition(); }

    C6PenthousePasswordLock* lock = nullptr;
};

TEST_F(DrawerBench, TheHintsNameEachSlotsLetterAndTheSelectionWalksOnAndWrapsUntilTheDrawerOpensOnce) {
    Open();
    for (int slot = 0; slot < Layouts::kDeskDrawerSlots; ++slot) EXPECT_EQ(lock->Answer()[slot], Clue(slot));
    EXPECT_EQ(game.TextOf("Lock/Panel/Letter7/Text"), "H");

    Letter(3);  // nothing is selected yet
    EXPECT_EQ(lock->Entered(), std::vector<int>(4, 0));
    EXPECT_EQ(lock->Selected(), -1);

    Slot(1);
    EXPECT_EQ(FramePlace(), SlotPlace(1));
    EXPECT_TRUE(game.IsShown("Lock/Panel"));
    // Slot 1 gets a wrong letter, slot 2 its right one and slot 3 a wrong one, each tap moving the
    // selection on by one.
    Letter(Wrong(1));
    Letter(Clue(2));
    Letter(Wrong(3));
    EXPECT_EQ(lock->Selected(), 0) << "the selection wraps to the first slot after the last";
    EXPECT_EQ(FramePlace(), SlotPlace(0));
    EXPECT_EQ(game.TextOf("Lock/Slot2/Text"), std::string(1, kSquare[Clue(2)]));
    Letter(Clue(0));
    // Overwrites the wrong letter in slot 1. Slots 0 to 2 are now right and slot 3 alone is wrong,
    // which must keep the drawer shut.
    Letter(Clue(1));
    EXPECT_FALSE(game.IsDone("DeskDrawer"));
    // The selection has reached slot 2, so slot 3 must be picked by hand or its letter would go
    // into the wrong slot.
    Slot(3);
    Letter(Clue(3));
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("DeskDrawer"));
    EXPECT_EQ(openings, 1);

    // The drawer's letters and slots enter nothing more, and cannot open it again.
    const std::vector<int> solved = lock->Entered();
    // This letter differs from the one in slot 0, so if the solved lock still took it there, the
    // comparison with the saved entry would fail.
    Letter(Wrong(0));
    Letter(Clue(0));
    EXPECT_EQ(lock->Entered(), solved);
    EXPECT_EQ(openings, 1);
}

TEST_F(DrawerBench, ARightAnswerRefusedBeforeItsKeyOpensOnTheNextLetterOnceTheKeyIsDone) {
    Open("Lamp");
    Slot(0);
    // One slot tap is enough for all four letters, as the selection walks from slot 0 to 3 and
    // then wraps back to 0.
    for (int slot = 0; slot < Layouts::kDeskDrawerSlots; ++slot) Letter(Clue(slot));
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone("DeskDrawer"));
    lock->SaveDo("Lamp");
    // Enters the letter that slot 0 already holds. The entry stays the same, but the tap makes the
    // lock judge it again, now with its key done.
    Letter(Clue(0));
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("DeskDrawer"));
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
