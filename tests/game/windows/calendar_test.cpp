/*
 * Opens the clinic's calendar and attribute chart and checks what they show and how they answer
 * taps. EnterClinic brings the game to a given point first; rows or saved values that a test
 * changes are put in before that call, so that the clinic starts with them.
 */
#include <gtest/gtest.h>

#include "engine/time/date.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "tests/support/game_clinic.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

TEST(CalendarTest, ItRingsThePatientsLastDayAndAnswersATapOnAnyDay) {
    GameHarness game;
    EnterClinic(game, 4, 2);
    game.Tap("Calendar");
    game.Wait(1s);
    game.Tap("Days/Day4");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("C_011"));
    game.Tap("Days/Day5");
    // Days are counted from 0, so Day5 is the sixth of the month.
    EXPECT_EQ(game.TopText(), "6 November " + std::to_string(DateTime::LocalNow().year));
    EXPECT_EQ(game.Find("LastDay")->CanvasPosition(), game.Find("Days/Day5")->CanvasPosition());
    EXPECT_TRUE(game.Get<Text>("Days/Day5/Text")->Style().bold);

    // Once the current day reaches the last day, a tap on it starts a talk instead of showing the
    // date.
    GameDataManager::SetCurrentDay(5);
    game.Tap("Days/Day5");
    EXPECT_TRUE(IsTalking(game));
}

TEST(CalendarTest, ALastDayBeyondTheMonthIsLoggedAndLeftUnmarked) {
    GameHarness game;
    // No month has a day 99, so the ring has nowhere to go. The calendar must still open and
    // close.
    game.AddRows(
        "RoleData",
        R"([{"ID": "Role04", "NameID": "Role04", "Gender": "Gender_Male", "Info": "Role04_Info", "EndDay": 99}])");
    EnterClinic(game, 0, 0);
    game.Tap("Calendar");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("LastDay"));
    EXPECT_EQ(game.Errors().size(), 1u);
    game.Tap("CloseCalendar");
    EXPECT_FALSE(game.IsShown("Window_Calendar"));
}

TEST(AttributesTest, TheChartShowsTheValuesAndTheDoctorsRemarkComesAndGoes) {
    GameHarness game;
    game.PrepareSave("Hollowmere_Setting", {{"Memory", "-2"}});
    EnterClinic(game, 4, 2);
    const auto bubble = [&] { return game.Find("Remark")->Scale().x; };
    // The second visit shows that a remark tapped away comes back when the window is opened again.
    for (int visit = 0; visit < 2; ++visit) {
        game.Tap("Bar/Attributes");
        game.TapWhenReady("AskDoctor");
        game.Wait(1s);
        EXPECT_EQ(game.TextOf("StatM/Value"), "-2");
        EXPECT_EQ(game.TextOf("StatR/Value"), "10");
        EXPECT_EQ(bubble(), 1);
        EXPECT_NE(game.TextOf("Remark"), "");
        game.Tap("Remark");
        EXPECT_EQ(bubble(), 0);
        game.Tap("CloseAttributes");
        game.Wait(1s);
        EXPECT_FALSE(game.IsShown("Window_CharacterAttributes"));
    }
}

}  // namespace
}  // namespace Hollowmere
