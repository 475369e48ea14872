/*
 * Plays through the title and the clinic's home: the opening story, the telephone, the basket, the
 * planner, sleep, and what is said after a case is stamped. HomeTest's helpers are the stations of
 * one day and depend on each other's order: AnswerCall and TakePaper on the first day of a case,
 * then PlanDay, StampCase on its last day, and Sleep. The calendar test chains them over the whole
 * game, while the others use EnterClinic to start on a chosen day and chapter. Several restart the
 * game or prepare a save to see what survives.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/content/mail_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/guide/guide.h"
#include "game/windows/home/window_mail.h"
#include "game/windows/home/window_start.h"
#include "tests/support/game_clinic.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// A single panel is enough for a chapter to open, and its name is how the tests see that the
// chapter was entered.
constexpr char kEmptyChapter[] = R"({"MissionBase": {}, "children": [{"name": "Room", "PanelBase": {}}]})";

class HomeTest : public ::testing::Test {
protected:
    void LeaveTitle() {
        game.TapWhenReady("TouchContinue");
        game.WaitForInput();
        game.Wait(1s);
    }

    /// Whether the tap made the doctor say that paragraph.
    bool Says(const Target& target, const std::string& paragraph) {
        // Compares the paragraph's first English line with the whole text of each running Text,
        // wherever in the tree it stands. The five seconds let the line appear, and the talk is
        // read to its end before returning, so that the next tap meets the home again. The
        // paragraph must be in the chat table, as its row is used without a check.
        game.Tap(target);
        game.Wait(5s);
        const std::string line = GameDataManager::ConfigChatText().GetChatTextById(paragraph + "_1")->En;
        const auto texts = Node::Root()->GetAllInChildren<Text>();
        const bool said =
            std::ranges::any_of(texts, [&](const Text* text) { return text->IsRunning() && text->GetText() == line; });
        ReadOn(game);
        return said;
    }

    // Returns only when the talk is over and input is free again, as the paper is delivered after
    // the call.
    void AnswerCall() {
        game.Tap("Telephone");
        game.WaitUntil([&] { return IsTalking(game); });
        ReadOn(game);
        game.WaitForInput();
    }

    void TakePaper() {
        game.TapWhenReady("Delivery");
        game.WaitUntil([&] { return !game.IsShown("Delivery"); });
    }

    // Plans the first activity on offer and lives through the day. The loop taps whenever the day
    // asks for it and gives up after sixty rounds, so a day that hangs fails at DayEnd instead of
    // running forever. It ends back at home, with Sleep ready to be tapped.
    void PlanDay() {
        game.TapWhenReady("Bar/Plan");
        game.Wait(1s);
        game.Tap(game.Find("Activities")->Child(0));
        game.Wait(1s);
        game.Tap("ConfirmPlan");
        for (int second = 0; second < 60 && !game.CanTap("DayEnd"); ++second) {
            if (game.CanTap("DayTap")) game.Tap("DayTap");
            game.Wait(1s);
        }
        game.Tap("DayEnd");
        game.Wait(1s);
        game.WaitUntil([&] { return game.CanTap("Bar/Sleep"); });
    }

    // The night may take up to fifteen seconds. Waiting for the calendar to go as well keeps the
    // next day's first tap from landing on it.
    void Sleep() {
        game.Tap("Bar/Sleep");
        game.WaitForInput(15s);
        game.WaitUntil([&] { return !game.IsShown("Window_CalendarAnim"); });
    }

    /// What a chapter does when its negotiation ends.
    void StampCase(int chapter) {
        Window_Start::FindWindow()->m_Window_Dossier->ShowConsciousness(chapter);
        game.WaitForInput();
        ReadOn(game);
        game.TapWhenReady("CloseDossier");
        game.WaitForInput();
    }

    /// Every paragraph said after the chapter's stamp, until the dossier is still.
    Strings StampAndListen(int chapter) {
        Window_Start::FindWindow()->m_Window_Dossier->ShowConsciousness(chapter);
        Strings heard;
        // The stamp comes some time after the call, so this polls: a silent tick waits a tenth of
        // a second, and a tick with talk taps it onwards. That allows about thirty seconds of
        // silence in all.
        for (int tick = 0; tick < 300; ++tick) {
            if (!IsTalking(game)) {
                game.Wait(0.1s);
                continue;
            }
            const std::string& paragraph = Window_Chat::FindWindow()->m_ParagraphId;
            // A paragraph can have several lines and be met on several ticks, so it is noted only
            // when it differs from the last one.
            if (heard.empty() || heard.back() != paragraph) heard.push_back(paragraph);
            game.TapWhenReady("Window_Chat/Tap");
        }
        return heard;
    }

    // Unlike the harness of the other window tests here, this one is created with its fixtures
    // switched off.
    GameHarness game{{.withFixtures = false}};
};

TEST_F(HomeTest, TheFirstStartTellsTheStoryOnceAndEntersTheFirstChapter) {
    game.SetTemplate("Mission0", kEmptyChapter);
    game.Boot();
    game.Wait(3s);
    EXPECT_FALSE(game.CanTap("TouchContinue"));
    game.TapWhenReady("TouchContinue");
    game.Tap("TouchContinue");  // An impatient second tap.
    game.WaitUntil([&] { return IsTalking(game); }, 30s);
    EXPECT_TRUE(game.IsShown("Opening"));
    // The story must not count as seen while it is still being told.
    EXPECT_FALSE(game.IsDoneInGame("CGBeginAnim"));
    ReadOn(game);
    game.WaitUntil([&] { return game.CurrentPanel() == "Room"; });

    // Coming back to the title and starting again must lead into the chapter within two seconds,
    // with no story in between.
    GameManager::Instance().BackToStart();
    game.TapWhenReady("TouchContinue");
    game.WaitUntil([&] { return game.CurrentPanel() == "Room"; }, 2s);
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST_F(HomeTest, ATapWhileTheTitleArrivesBeginsAtOnce) {
    game.SetTemplate("Mission0", kEmptyChapter);
    const auto tapTitleAsItAppears = [&] {
        game.Step();
        EXPECT_TRUE(UIRoot::Instance().m_Glow.enabled);
        // Taps a point on the canvas, since the prompt cannot be tapped by name this early.
        game.Tap(Vec2{0, -150});
        // The arrival ended at once, and the prompt went as the game began.
        EXPECT_FALSE(UIRoot::Instance().m_Glow.enabled);
        EXPECT_FALSE(game.IsShown("Title/Prompt"));
    };
    game.Boot();
    tapTitleAsItAppears();
    game.WaitUntil([&] { return game.IsShown("Opening"); }, 2s, "the story");

    // Once the story has been seen, the same tap goes straight back into the chapter.
    DataMgr::SaveDoGame("CGBeginAnim");
    game.Restart();
    tapTitleAsItAppears();
    game.WaitUntil([&] { return game.CurrentPanel() == "Room"; }, 3s, "the chapter");
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST_F(HomeTest, ARingingTelephoneComesBeforeEverythingAndBringsThePaper) {
    // Day 3 is the first day of chapter 2, so the telephone rings.
    EnterClinic(game, 3, 2);
    for (const char* target : {"Bar/Plan", "DossierButton", "Basket", "PhoneFirst"})
        EXPECT_TRUE(Says(target, "Dz_002")) << target;
    EXPECT_FALSE(game.CanTap("Bar/Continue"));
    EXPECT_FALSE(game.IsShown("DaysLeft"));
    // Clears the sounds first, so the nine seconds that follow must hold exactly two rings.
    Global<Mixer>().TakePlayed();
    game.Wait(9s);
    EXPECT_EQ(std::ranges::count(Global<Mixer>().TakePlayed(), "Telephone"), 2);

    AnswerCall();
    EXPECT_EQ(game.TextOf("Delivery/Name"), "Kit Farrow");
    EXPECT_TRUE(game.IsShown("HeadingEN"));
    EXPECT_FALSE(game.IsShown("HeadingCN"));
    TakePaper();
    EXPECT_EQ(game.TextOf("DaysLeft/Count"), "3");
    EXPECT_TRUE(game.IsShown("Window_CW")) << "the rating prompt";

    // The mark for the new patient has to outlast a restart and go only once the dossier has been
    // opened. The telephone no longer rings and answers a tap with a message.
    game.Restart();
    LeaveTitle();
    EXPECT_TRUE(game.IsShown("NewPatient"));
    game.Tap("DaysLeft");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("Home_DaysLeftTip"));
    game.Tap("Telephone");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("C_010"));
    game.Tap("DossierButton");
    game.WaitForInput();
    EXPECT_FALSE(game.IsShown("NewPatient"));
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST_F(HomeTest, TheBasketHoldsTheDaysLetter) {
    EnterClinic(game, 8, 3);
    game.Tap("Basket");
    // A second tap straight after the first must not keep the letter from opening.
    game.Tap("Basket");
    game.WaitUntil([&] { return game.IsShown("Window_Mail"); });
    EXPECT_EQ(game.TextOf("WordsBeside"), MailManager::Instance().GetMailWord("Mail_09"));
    EXPECT_EQ(game.Get<Image>("Letter/Picture")->GetSprite(), Assets::FindSprite("post/crayon_bus"));
    EXPECT_TRUE(game.IsDoneInGame("Mail_09"));

    // No picture is found for image type 9. The words must still appear, the picture stays hidden,
    // and one error is logged.
    Window_Mail::FindWindow()->SetContent({.Title = "", .Content = "Mail_03", .ImageType = 9});
    EXPECT_TRUE(game.IsShown("Letter/Words"));
    EXPECT_FALSE(game.IsShown("Letter/Picture"));
    EXPECT_EQ(game.Errors().size(), 1u);

    game.Wait(1s);
    game.Tap("Letter/Close");
    game.Wait(3s);
    // Day 0 has no letter, so the basket shows its notice at full size instead of the mail window.
    GameDataManager::SetCurrentDay(0);
    game.Tap("Basket");
    game.Wait(3.5s);
    EXPECT_EQ(game.Find("NoMail")->Scale().x, 1);
    EXPECT_FALSE(game.IsShown("Window_Mail"));
}

TEST_F(HomeTest, TheDoctorAndTheRecorderAnswerATap) {
    EnterClinic(game, 8, 3);
    std::set<std::string> said;
    for (int tap = 0; tap < 6; ++tap) {
        game.Tap("Window_Start/Doctor");
        said.insert(game.TopText());
    }
    // A set drops repeats, so six entries mean that six taps gave six different answers.
    EXPECT_EQ(said.size(), 6u);
    EXPECT_FALSE(said.contains(""));
    game.Tap("Window_Start/Recorder");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("Home_Recorder"));
}

TEST_F(HomeTest, TheClinicsGearOpensTheSettingsOverADialogue) {
    EnterClinic(game, 8, 3);
    Window_Chat::StartChat1("Dz_102");
    game.Wait(2s);
    const std::string line = game.TextOf("Window_Chat/Line");
    // It covers the dossier's own gear exactly, so that one gear is seen.
    const Engine::Rect ours = game.Find("Window_Chat/Settings")->CanvasBounds();
    const Engine::Rect theirs = game.Find("DossierSettings")->CanvasBounds();
    // Compares the two opposite corners, with one unit of tolerance for rounding.
    for (const auto& [a, b] : {std::pair{ours.min, theirs.min}, std::pair{ours.max, theirs.max}}) {
        EXPECT_NEAR(a.x, b.x, 1);
        EXPECT_NEAR(a.y, b.y, 1);
    }
    game.Tap("Window_Chat/Settings");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("CloseSettings"));
    EXPECT_FALSE(game.IsShown("GoHome"));
    game.Tap("CloseSettings");
    game.Wait(1s);
    EXPECT_TRUE(IsTalking(game));
    // The tap on the gear must not also have moved the dialogue on.
    EXPECT_EQ(game.TextOf("Window_Chat/Line"), line);
}

TEST_F(HomeTest, TheCalendarRunsFromTheFirstDayToTheTrailer) {
    // Indexed by day from 0: chapter 0 lasts one day, chapter 1 two and the others three, which
    // makes 24 days.
    const int chapterOfDay[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8};
    EnterClinic(game, 0, 0);
    // Counts the game as rated, so that the rating prompt does not come up among the daily steps.
    GameDataManager::SetIsAppraise(true);
    for (int day = 0; day < std::ssize(chapterOfDay); ++day) {
        SCOPED_TRACE(day);
        const int chapter = chapterOfDay[day];
        // Day 0 is ruled out first, which keeps the index day - 1 inside the array. Day 3 is a new
        // case, as it has chapter 2 after chapter 1.
        const bool isNewCase = day > 0 && chapter != chapterOfDay[day - 1];
        ASSERT_EQ(game.TextOf("Calendar/Date"), std::to_string(day + 1));
        ASSERT_EQ(GameDataManager::LastMaxMission(), chapter);
        ASSERT_EQ(Window_Start::IsRing(), isNewCase);
        if (isNewCase) {
            EXPECT_TRUE(game.IsDoneInGame(fmt::format("M{}P2Over", chapter - 1)));
            EXPECT_FALSE(game.IsShown("DaysLeft"));
            AnswerCall();
            TakePaper();
        }
        PlanDay();
        // Days 2, 5, 8 and so on up to 23 are the last of their chapters. Sleep is refused with
        // Dz_001 there until the case has been stamped.
        if (day % 3 == 2) {
            EXPECT_EQ(game.TextOf("DaysLeft/Count"), "1");
            ASSERT_TRUE(Says("Bar/Sleep", "Dz_001"));
            StampCase(chapter);
        }
        Sleep();
    }
    EXPECT_TRUE(game.IsShown("Window_Advance"));
    // The calendar stops at its last index; the night after it brings the trailer and no day 24.
    EXPECT_EQ(GameDataManager::GetCurrentDay(), 23);
    EXPECT_EQ(game.Errors(), Strings{});
}

// What the doctor says after the stamp follows how the talk ended: by the score, or by its last paragraph where a case
// has several ways to end.
TEST_F(HomeTest, TheFollowUpAfterAStampIsTheOneItsEndingCallsFor) {
    struct Case {
        int chapter, day, score;
        const char* ending;
        const char* followUp;
    };
    // Chapters 4 and 7 change at 80, with 79 on the other side. In chapter 2 a score of 85 leads
    // to D2_043 or D2_044 depending on the ending, and in chapter 3 each of the three endings has
    // its own follow-up.
    const Case cases[] = {{1, 1, 85, "", "D1_067"},       {1, 1, 60, "", ""},
                          {2, 3, 60, "", "D2_042"},       {2, 3, 85, "D2_040", "D2_043"},
                          {2, 3, 85, "D2_041", "D2_044"}, {3, 6, 85, "D3_050", "D3_042"},
                          {3, 6, 85, "D3_049", "D3_043"}, {3, 6, 60, "D3_048", "D3_044"},
                          {4, 9, 80, "", "D4_064"},       {4, 9, 79, "", "D4_065"},
                          {7, 18, 80, "", "D7_042"},      {7, 18, 79, "", "D7_043"}};
    // Other remarks may be heard too and are filtered out. A follow-up that belongs to another row
    // stays in the list, so hearing the wrong one, or two, fails.
    const Strings followUps{"D1_067", "D2_042", "D2_043", "D2_044", "D3_042", "D3_043",
                            "D3_044", "D4_064", "D4_065", "D7_042", "D7_043"};
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("chapter {} ending {} score {}", row.chapter, row.ending, row.score));
        // Empties the record of the last talk, so that the ending saved for one row cannot decide
        // the next.
        game.PrepareSave(GameDataManager::m_NegotiateName, {});
        EnterClinic(game, row.day, row.chapter);
        GameDataManager::SetNegotiateScore(row.chapter, row.score);
        if (*row.ending) DataMgr::SaveDoNegotiate(row.ending);
        Strings said;
        std::ranges::copy_if(StampAndListen(row.chapter), std::back_inserter(said),
                             [&](const std::string& id) { return std::ranges::count(followUps, id) > 0; });
        EXPECT_EQ(said, *row.followUp ? Strings{row.followUp} : Strings{});
    }
}

TEST_F(HomeTest, NewsAtTheTurnOfADayStandsClearOfTheHomesButtons) {
    EnterClinic(game, 0, 0);
    PlanDay();
    // Taps the button directly, as the Sleep helper would return only after the calendar has gone,
    // and the banner has to be measured while it is up.
    game.Tap("Bar/Sleep");
    game.WaitUntil([&] { return game.IsShown("Window_CalendarAnim"); });
    UIRoot::Instance().ShowAchievement("Hands Down", "");
    game.Wait(1.2s);
    ASSERT_TRUE(game.IsShown("Window_CalendarAnim"));
    EXPECT_FALSE(game.Find("Banner")->CanvasBounds().Overlaps(game.Find("Bar/Attributes")->CanvasBounds()));
}

TEST_F(HomeTest, TheTutorialResumesAfterARestartAndEndsWithTheFirstNight) {
    GameHarness::Values flags{{"CGBeginAnim", "1"}, {"NoviceGuide", "1"}, {"QNW_Negotiate0", "1"}};
    const std::tuple<const char*, const char*, const char*> steps[] = {{"Nothing", "PickUpDossier", "DossierButton"},
                                                                       {"PickupInM0P1", "PickUpArrange", "Bar/Plan"},
                                                                       {"IsArrange0", "PickUpRest", "Bar/Sleep"}};
    for (const auto& [done, step, target] : steps) {
        // The flags add up from round to round, so each restart resumes one stage further on than
        // the last.
        flags.emplace_back(done, "1");
        game.PrepareSave("Hollowmere_Game", flags);
        game.Restart();
        LeaveTitle();
        ReadOn(game);
        EXPECT_EQ(Guide::Instance().StepName(), step);
        game.WaitForInput();
        // Taps the middle of the button's bounds as a point, so the tap lands on whatever lies on
        // top there.
        game.Tap(game.Find(target)->CanvasBounds().Center());
        EXPECT_TRUE(game.IsDoneInGame(step));
    }
    // The last step sent the doctor to bed. That night must end the tutorial and move the game on
    // to chapter 1.
    game.WaitForInput(15s);
    EXPECT_TRUE(game.IsDoneInGame("NoviceGuide2"));
    EXPECT_EQ(GameDataManager::LastMission(), 1);
}

TEST_F(HomeTest, TheTitleDoesNotArriveOverACountUp) {
    EnterClinic(game, 2, 1);
    WindowManager::Instance().CloseWindow(WindowName::Window_Start);
    game.Step();
    // The title is called up and the count-up starts right behind it. Midway input must still be
    // blocked, and once the count is over the dossier has the screen and the title's prompt stays
    // inactive.
    GameManager::Instance().BackToStart();
    Window_Start::FindWindow()->m_Window_Dossier->ShowConsciousness(1);
    game.Wait(1.2s);
    EXPECT_TRUE(game.IsInputBlocked());
    EXPECT_FALSE(UIRoot::Instance().m_Artefact.enabled);
    game.Wait(6s);
    EXPECT_FALSE(game.Find("TouchContinue")->IsActive());
    EXPECT_TRUE(game.CanTap("CloseDossier"));
}

TEST_F(HomeTest, ContinueEntersTheLastChapterPlayedWhicheverCaseWasShown) {
    EnterClinic(game, 2, 1);
    // The last chapter played is 0 while the dossier is turned to case 1, so the two disagree and
    // Continue has to choose.
    GameDataManager::SetLastMission(0);
    Window_Start::FindWindow()->m_Window_Dossier->ChangeRole(1);
    game.Tap("Bar/Continue");
    game.WaitUntil([&] { return !game.CurrentPanel().empty(); });
    EXPECT_EQ(GameDataManager::NowChapter(), 0);
}

TEST_F(HomeTest, AChapterThatCannotBeOpenedLeadsBackHome) {
    // An empty template holds no MissionBase, so the chapter cannot be built. The player must land
    // on the title and be able to go on from there.
    game.SetTemplate("Mission1", "{}");
    EnterClinic(game, 2, 1);
    game.Tap("Bar/Continue");
    game.Wait(3s);
    EXPECT_EQ(game.CurrentPanel(), "");
    LeaveTitle();
    EXPECT_TRUE(game.CanTap("Bar/Plan"));
}

TEST_F(HomeTest, TheHundredthTapInTheCornerShowsTheDebugButton) {
    game.Boot();
    game.Wait(5s);
    // Counts from 1 to 99, which leaves the hundredth tap to the line after the check.
    for (int tap = 1; tap < 100; ++tap) game.Tap("DebugCorner");
    EXPECT_FALSE(game.IsShown("Title/Debug"));
    game.Tap("DebugCorner");
    EXPECT_TRUE(game.IsShown("Title/Debug"));
    EXPECT_TRUE(GameDataManager::IsDubug());
}

}  // namespace
}  // namespace Hollowmere
