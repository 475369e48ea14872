/*
 * Plays the day planner from picking activities to the attributes they pay out. A test enters the
 * clinic, opens the planner from the bar, picks cards into a morning and an afternoon slot,
 * confirms, and taps through the two halves of the day. The table set in the constructor replaces
 * random results with fixed ones, so totals can be worked out by hand. Saved values must be
 * prepared before EnterClinic.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "tests/support/game_clinic.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Data = GameDataManager;

/// The second day of chapter 2, on which nobody calls.
constexpr int kDay = 4, kChapter = 2;

class PlannerTest : public ::testing::Test {
protected:
    // The values are child indexes under "Activities", in the order of the table rows with ID 2,
    // 3, 4 and 99. The rows with ID 0 and 1 have no card, so reordering the table means reordering
    // this enum.
    enum Card { kRounds, kBirds, kNotes, kBroken };

    // Every roll takes its first tier, so rounds give +7 and -1, birds +3 and -3, notes +7 and -3.
    PlannerTest() {
        // In Property the letter picks the attribute and the number picks the range of the change:
        // T ends up in Communication and M in Memory. The last row is wrong on purpose and depends
        // on the saved value "Broken".
        game.SetTable("scheduleData", R"({"scheduleData": [
            {"ID": 0, "TitleName": "Plan_Idle", "PlusRandom": "0,0"}, {"ID": 1, "TitleName": "Plan_Night", "PlusRandom": "0,0"},
            {"ID": 2, "ImageType": 2, "TitleName": "Plan_Rounds", "Property": "T_1,M_2", "PlusRandom": "10,0"},
            {"ID": 3, "ImageType": 3, "TitleName": "Plan_Birds", "Property": "L_0,T_3", "PlusRandom": "10,0"},
            {"ID": 4, "ImageType": 4, "TitleName": "Plan_Notes", "Property": "M_1,L_3", "PlusRandom": "10,0"},
            {"ID": 99, "ImageType": -1, "TitleName": "Plan_Tea", "Property": "T_9,L_0,M_0,R_0,R_0", "PlusRandom": "10,0", "Condition": "Broken"}]})");
    }

    // The pause after the tap lets the planner settle before the next step. Tests that need to act
    // during a transition call game.Tap directly.
    void Tap(const Target& target) {
        game.TapWhenReady(target);
        game.Wait(0.6s);
    }
    void Pick(Card card) { Tap(game.Find("Activities")->Child(card)); }
    // Gives an empty string for a slot whose card is not shown, so an empty slot can be compared
    // like a title.
    std::string Slot(int slot) const {
        const std::string card = "Planned" + std::to_string(slot);
        return game.IsShown(card) ? game.TextOf(card + "/Title") : "";
    }

    /// Waits for the day to halt with that prompt, and gives the numbers shown.
    Strings AwaitHalt(std::string_view prompt) {
        // Both halves end on the same prompt, so matching text alone does not tell which half has
        // halted. Some time has to pass before the comparison.
        game.Wait(1s);
        game.WaitUntil([&] { return game.TextOf("DaySubtitle") == LanguageManager::GetText(prompt); });
        Strings numbers;
        for (const Text* number : game.Find("Results")->GetAllInChildren<Text>()) {
            // Number texts that are not running are left out, so the list holds just the changes
            // on display.
            if (number->IsRunning()) numbers.push_back(number->GetText());
        }
        return numbers;
    }

    // Needs an open planner with at least one pick. It taps once after each half, also when that
    // half is empty, and then leaves the day, which is when the results are paid.
    void RunDay() {
        Tap("ConfirmPlan");
        for (int slot = 0; slot < 2; ++slot) {
            game.Wait(4s);
            game.Tap("DayTap");
        }
        Tap("DayEnd");
        game.WaitForInput();
    }

    // The order matters to the expected lists: Communication, Observe, Memory, Inference.
    static std::vector<int> Attributes() {
        return {Data::Communication(), Data::Observe(), Data::Memory(), Data::Inference()};
    }

    GameHarness game;
};

TEST_F(PlannerTest, PicksFillTheMorningThenTheAfternoonUnlessASlotIsSelected) {
    EnterClinic(game, kDay, kChapter);
    Tap("Bar/Plan");
    // Confirming with both slots empty gives a message instead of starting the day.
    Tap("ConfirmPlan");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("C_008"));

    // Three picks for two slots: rounds take the morning, birds the afternoon, and notes then
    // replace birds.
    for (const Card card : {kRounds, kBirds, kNotes}) Pick(card);
    EXPECT_EQ(Slot(0), "House calls");
    EXPECT_EQ(Slot(1), "Read case notes");
    // A selected slot keeps receiving the picks, so notes and then birds both land in the morning
    // and the afternoon stays as it was.
    Tap("Slot0");
    for (const Card card : {kNotes, kBirds}) Pick(card);

    // A plan that is being put away cannot be confirmed, and is still there next time.
    game.Tap("ClosePlanner");
    game.Tap("ConfirmPlan");
    Tap("Bar/Plan");
    EXPECT_FALSE(game.IsShown("DayRun"));
    EXPECT_EQ(Slot(0), "Watch birds");
    EXPECT_EQ(Slot(1), "Read case notes");
    Tap("ResetPlan");
    EXPECT_EQ(Slot(0) + Slot(1), "");
}

TEST_F(PlannerTest, ADayHaltsAfterEachHalfAndPaysItsTotalsWhenItIsLeft) {
    EnterClinic(game, kDay, kChapter);
    Tap("Bar/Plan");
    Pick(kBirds);
    Pick(kNotes);
    Tap("ConfirmPlan");
    EXPECT_EQ(AwaitHalt("618"), (Strings{"+3", "-3"}));
    // The day waits for a tap however long it takes: ten seconds later the title is still that of
    // the first half.
    game.Wait(10s);
    EXPECT_EQ(game.TextOf("DayTitle"), "Watch birds");
    game.Tap("DayTap");
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("DayTitle"), "Read case notes");
    game.Wait(2s);
    EXPECT_EQ(AwaitHalt("618"), (Strings{"+7", "-3"}));
    game.Tap("DayTap");
    EXPECT_EQ(AwaitHalt("619"), (Strings{"-3", "+7"})) << "changes that cancel out are not shown";
    EXPECT_FALSE(Data::IsArrange(kDay));

    Tap("DayEnd");
    game.WaitForInput();
    // From 10 each: Communication loses 3 to birds, Memory gains 7 from notes, and the +3 and -3
    // that share an attribute cancel out.
    EXPECT_EQ(Attributes(), (std::vector{7, 10, 17, 10}));
    EXPECT_TRUE(Data::IsArrange(kDay));
    EXPECT_EQ(DataMgr::GetGameInt("Daze"), 0);
    EXPECT_TRUE(game.CanTap("Bar/Sleep"));
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST_F(PlannerTest, TheFourthDayWithAnEmptyHalfIsRemembered) {
    // Starting at 2, the first half-empty day raises the count to 3 and the second is the fourth
    // such day. That one sets "Daze3" while the count stays at 3.
    game.PrepareSave("Hollowmere_Game", {{"Daze", "2"}});
    EnterClinic(game, kDay, kChapter);
    for (const bool isFourth : {false, true}) {
        if (isFourth) {
            Tap("Bar/Sleep");
            game.WaitForInput(15s);
        }
        Tap("Bar/Plan");
        Pick(kRounds);
        RunDay();
        EXPECT_EQ(game.IsDone("Daze3"), isFourth);
        EXPECT_EQ(DataMgr::GetGameInt("Daze"), 3);
    }
    // Two days of rounds: 10 + 7 + 7 = 24 and 10 - 1 - 1 = 8.
    EXPECT_EQ(Attributes(), (std::vector{24, 10, 8, 10}));
}

TEST_F(PlannerTest, AnActivityWithUnknownPicturesAndTooManyChangesIsLoggedOnceAndStillRuns) {
    game.PrepareSave("Hollowmere_Game", {{"Broken", "1"}});
    EnterClinic(game, kDay, kChapter);
    // Opening the planner twice would log the faulty row twice if it were reported at each
    // opening.
    for (const char* target : {"Bar/Plan", "ClosePlanner", "Bar/Plan"}) Tap(target);
    Pick(kBroken);
    EXPECT_FALSE(game.Get<Image>("Planned0/Picture")->IsEnabled());
    RunDay();
    EXPECT_EQ(game.Errors(),
              Strings{"The activity Plan_Tea has no scene 99, no picture -1, too many changes, no tier 9"});
    // T_9 has no tier and changes nothing, L_0, M_0 and the first R_0 add 3 each, and the second
    // R_0 is dropped.
    EXPECT_EQ(Attributes(), (std::vector{10, 13, 13, 13}));
    EXPECT_TRUE(game.CanTap("Bar/Sleep"));
}

}  // namespace
}  // namespace Hollowmere
