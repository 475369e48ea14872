// Chapter 8's root and the pieces of its flow: the verdict after the talk and the ending it plays, the credits after
// the good one and the start window after the bad one, the rubbish and the mice, the front room's opening, and
// Linnet's bob on the landing.

#include <gtest/gtest.h>

#include "engine/base/lists.h"
#include "game/chapters/ch8/mission8.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/set_text_id.h"
#include "game/windows/ending/window_end.h"
#include "tests/game/chapters/ch8_bench.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The rooms are bare, but the save keys are real: the tests reach the rubbish and the mice through
// their m_OperationName, such as C8Can, and not through their nodes. Cg, Revenge and Wish start
// inactive, so finding one of them shown means that the chapter's code has turned it on.
constexpr char kChapter[] = R"({"name": "Mission8",
  "Mission8": {"m_P1Panel": ["Front", "Landing"], "RubbishItem": ["Front/Can", "Front/Box"],
    "m_MouseItem": ["Front/Mouse0", "Front/Mouse1"], "m_EndingObject": ["Revenge", "Wish"]},
  "children": [
    {"name": "Front", "M8Indoor": {"m_CgAnim": "Cg"}, "children": [
      {"name": "Bin", "pos": [300, 0]},
      {"name": "Can", "size": 40, "Image": {}, "OperationMoveItem": {"m_OperationName": "C8Can", "m_MoveTrans": "Bin", "m_Excursion": 20, "maxX": 310}},
      {"name": "Box", "size": 40, "Image": {}, "OperationMoveItem": {"m_OperationName": "C8Box", "m_MoveTrans": "Bin", "m_Excursion": 20, "maxX": 310}},
      {"name": "Mouse0", "size": 40, "Image": {}, "OperationItem": {"m_OperationName": "C8Mouse0"}},
      {"name": "Mouse1", "size": 40, "Image": {}, "OperationItem": {"m_OperationName": "C8Mouse1"}},
      {"name": "Cg", "active": false, "stretch": true, "Image": {"color": "#000000"}}]},
    {"name": "Landing", "M8NurseryPanel": {"m_WomanMoveTrans": "Linnet"}, "children": [
      {"name": "Linnet", "size": [80, 200], "Image": {}}]},
    {"name": "Revenge", "active": false, "stretch": true, "Image": {}},
    {"name": "Wish", "active": false, "stretch": true, "Image": {}}]})";

/// The chapter, resumed in `room`, with its opening seen unless `seen` is false.
void OpenChapter(GameHarness& game, const char* room, bool seen = true, const char* chapter = kChapter) {
    // The room to resume in is read from the save, so the values have to be in place before the
    // fixture opens.
    GameHarness::Values values{{"ExitPanelName8", room}};
    // These are the marks that the opening has played and that its words have been read. Without
    // them the front room starts its opening and changes both tune and HUD, which would mix with
    // what a test listens for.
    if (seen) values.insert(values.end(), {{"M8IndoorCG", "1"}, {"D8_023", "1"}});
    game.PrepareSave("Hollowmere_Mission8", values);
    game.OpenFixture(chapter, 8);
    game.Wait(1s);
}

// Runs the chapter against a stage that records requests for talk, music and screen fades as
// strings and keeps the callbacks, so a test decides when a talk is over.
class Mission8Talk : public Chapter7Talk {
protected:
    Mission8Talk() { chapter = 8; }

    Mission8* Open(const char* room = "Front", bool seen = true) {
        OpenChapter(game, room, seen);
        // Asked hands over the requests so far and empties the list. Dropping those of the opening
        // here lets a test's first check see only what the test itself caused.
        stage->Asked();
        return game.Get<Mission8>("Mission8");
    }
};

// Plays the flow by hand for each case: open the talk, report the paragraph it closed on, end the
// verdict's chat, then look at the ending. The bar lies at 100: D8_020 at 99 asks for D8_022 and
// ends in Revenge, while at 100 it asks for D8_021 and ends in Wish.
TEST_F(Mission8Talk, EitherClosingParagraphPlaysTheVerdictThatTheScoreChoosesAndThenItsEnding) {
    Mission8* mission = Open();
    ASSERT_TRUE(mission);
    struct Case {
        const char* paragraph;
        int score;  ///< none saved below 0
        const char* verdict;
        const char* ending;
    };
    // The order counts as well: the screen goes black before the tune changes and the HUD goes,
    // and clears last.
    const std::vector<std::string> bad{"black", "music Revenge", "ui off", "clear"};
    const std::vector<std::string> good{"black", "music Wish", "ui off", "clear"};
    // A score of 100 with D8_019 or D8_006 must still bring nothing, since only the two closing
    // paragraphs lead to a verdict.
    for (const Case& c : {Case{"D8_020", 100, "D8_021", "Wish"}, Case{"D8_038", 100, "D8_021", "Wish"},
                          Case{"D8_020", 99, "D8_022", "Revenge"}, Case{"D8_038", 80, "D8_022", "Revenge"},
                          Case{"D8_020", -1, "D8_022", "Revenge"}, Case{"D8_019", 100, nullptr, nullptr},
                          Case{"D8_006", 100, nullptr, nullptr}}) {
        SCOPED_TRACE(c.paragraph + std::string(" at ") + std::to_string(c.score));
        // The score of the case before would otherwise remain, and the case with -1, which saves
        // none, would run on the 99 or 80 left behind.
        DataMgr::DeleteData("NegotiateScore8");
        if (c.score >= 0) GameDataManager::SetNegotiateScore(8, c.score);
        mission->ShowNegotiation();
        ASSERT_EQ(stage->Asked(), std::vector<std::string>{"negotiation unsaved D8_006"});
        // Emptied so that the check for a callback further down can't pass on the one kept from
        // the previous case.
        stage->lastFinished = {};
        stage->negotiation({.ChatId = c.paragraph});
        if (!c.verdict) {
            EXPECT_EQ(stage->Asked(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(stage->Asked(), std::vector<std::string>{std::string("chat unsaved ") + c.verdict});
        EXPECT_FALSE(game.IsShown(c.ending)) << "not before the verdict has been read";
        ASSERT_TRUE(stage->lastFinished);
        stage->lastFinished();
        // The name is wrapped in a string because comparing two char pointers would compare
        // addresses and not letters.
        EXPECT_EQ(stage->Asked(), std::string(c.ending) == "Wish" ? good : bad);
        EXPECT_TRUE(game.IsShown(c.ending));
        EXPECT_FALSE(game.IsShown(std::string(c.ending) == "Wish" ? "Revenge" : "Wish"));
        // Put away by hand, as the next case may play the same ending and first expects it hidden.
        game.Find(c.ending)->SetActive(false);
    }
}

TEST_F(Mission8Talk, TheGoodEndingClosesOnTheCreditsAndTheBadOneGoesBackToTheStart) {
    Mission8* mission = Open();
    ASSERT_TRUE(mission);
    mission->GameOver(Mission8::kGoodEnding);
    stage->Asked();
    mission->GoodCGEnd();
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear"}));
    EXPECT_FALSE(game.IsShown("Wish"));
    EXPECT_TRUE(game.IsShown("Window_End"));
    // A second end for the same ending must do nothing, or the fade and the credits would run
    // twice.
    mission->GoodCGEnd();
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{}) << "the ending is over";
    // The credits are closed here so that the last check of the test can tell whether the bad
    // ending opened them.
    Window_End::FindWindow()->SetActive(false);

    mission->BadCGEnd();
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{}) << "no bad ending is playing";
    mission->GameOver(Mission8::kBadEnding);
    mission->BadCGEnd();
    game.Wait(2s);
    EXPECT_FALSE(game.TryFind("Mission8")) << "the chapter has closed";
    EXPECT_TRUE(game.IsShown("Window_Start"));
    EXPECT_FALSE(game.IsShown("Window_End")) << "no credits after the bad ending";
}

// Both completions follow one rule, so they run through the same steps by member pointer: nothing
// is saved while an item is still at 0, and calling again after the save changes nothing.
TEST_F(Mission8Talk, TheRubbishAndTheMiceAreSavedOnceEveryOneIsDone) {
    Mission8* mission = Open();
    ASSERT_TRUE(mission);
    struct Case {
        void (Mission8::*complete)();
        std::vector<std::string> keys;
        const char* saved;
    };
    for (const Case& c : {Case{&Mission8::CompleteRubbish, {"C8Can", "C8Box"}, "CompleteRubbish"},
                          Case{&Mission8::CompleteMouse, {"C8Mouse0", "C8Mouse1"}, "CompleteMouseMove"}}) {
        SCOPED_TRACE(c.saved);
        (mission->*c.complete)();
        EXPECT_FALSE(game.IsDone(c.saved)) << "none done";
        // The second item goes first, so a check that looked only at the last one would be caught.
        DataMgr::SaveDo(c.keys[1]);
        (mission->*c.complete)();
        EXPECT_FALSE(game.IsDone(c.saved)) << "the first still at 0";
        // A 2 instead of a 1 shows that the value is tested against 0 and not for equality with 1.
        DataMgr::SaveDo(c.keys[0], "2");
        (mission->*c.complete)();
        EXPECT_TRUE(game.IsDone(c.saved)) << "any value but 0 counts";
        (mission->*c.complete)();
        EXPECT_TRUE(game.IsDone(c.saved));
    }
}

TEST_F(Mission8Talk, TheFrontRoomsOpeningPlaysUntilSeenThenGivesBackTheRoomItsWordsTuneAndHud) {
    Open("Front", false);
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("Front/Cg"));

    // The end of the opening is called directly, without waiting for an animation. It saves
    // M8IndoorCG, which is what keeps the reopening below silent.
    game.Get<M8Indoor>("Front")->CGEnd();
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear", "chat D8_023", "music P8", "ui on"}));
    EXPECT_TRUE(game.IsDone("M8IndoorCG"));
    EXPECT_FALSE(game.IsShown("Front/Cg"));

    auto* room = game.Get<M8Indoor>("Front");
    room->Close();
    room->Open();
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Front/Cg"));
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{}) << "no tune, no HUD change, no words";
}

TEST_F(Mission8Talk, TheChapterStartsItsTuneAndAnUnseenOpeningReplacesItAMomentLater) {
    // Opened without the fixture's own Open, which would throw away the very requests this test
    // reads.
    OpenChapter(game, "Front", false);
    std::vector<std::string> tunes = stage->Asked();
    // Fades and chats are dropped, leaving the tunes and the hiding of the HUD in the order they
    // were asked for.
    std::erase_if(tunes, [](const std::string& asked) { return !asked.starts_with("music ") && asked != "ui off"; });
    EXPECT_EQ(tunes, (std::vector<std::string>{"music P8", "music P8_OP", "ui off"}));
}

// Has no recording stage, so these tests look at the music and windows that the game really ends
// up with.
class Mission8Bench : public Chapter8Bench {};

TEST_F(Mission8Bench, LinnetRisesToHerHeightAndBobsBelowItAndRisesAgainEachTimeTheLandingOpens) {
    OpenChapter(game, "Landing");
    Node* linnet = game.Find("Landing/Linnet");
    auto* landing = game.Get<M8NurseryPanel>("Landing");
    EXPECT_NEAR(linnet->AnchoredPosition().y, 72, 0.5f);
    // The limits start outside the range of the bob, so the first sample replaces both. Forty
    // steps of 0.05s watch two seconds of it, enough to meet both 65 and 72.
    float low = 100, high = -100;
    for (int frame = 0; frame < 40; ++frame) {
        game.Wait(0.05s);
        low = std::min(low, linnet->AnchoredPosition().y);
        high = std::max(high, linnet->AnchoredPosition().y);
    }
    EXPECT_NEAR(low, 65, 0.5f);
    EXPECT_NEAR(high, 72, 0.5f);

    // Opened again from lower down, she rises to her height first and bobs from there.
    linnet->SetAnchoredPosition({0, 0});
    landing->Close();
    landing->Open();
    // The rise ends on her height whatever the hover's pace of pictures.
    game.Wait(1.05s);
    // The bound is 70 and not 72 because the bob may already have begun to take her down by now.
    EXPECT_GT(linnet->AnchoredPosition().y, 70);
    game.Wait(0.6s);
    EXPECT_LT(linnet->AnchoredPosition().y, 72);
    EXPECT_GT(linnet->AnchoredPosition().y, 65);
}

TEST_F(Mission8Bench, WhatAnEndingWaitsForEndsWithTheChapter) {
    for (int ending : {Mission8::kBadEnding, Mission8::kGoodEnding}) {
        SCOPED_TRACE(ending);
        OpenChapter(game, "Front");
        game.Get<Mission8>("Mission8")->GameOver(ending);
        // Leaves while the ending is still being brought in; the long wait after it gives a
        // leftover step time to fire over the start window.
        game.Wait(0.3s);
        GameManager::Instance().BackToStart();
        game.Wait(3s);
        EXPECT_NE(game.Music(), "Wish");
        EXPECT_NE(game.Music(), "Revenge");
        EXPECT_TRUE(game.IsShown("Window_Start"));
        game.Restart();
        // The framework calls SetUp once per test, so after a restart the loop has to prepare the
        // bench again itself.
        SetUp();
    }

    OpenChapter(game, "Front");
    auto* mission = game.Get<Mission8>("Mission8");
    mission->GameOver(Mission8::kGoodEnding);
    // This time the ending is left to get under way, so that what gets interrupted is the step
    // from its end to the credits.
    game.Wait(2.5s);
    mission->GoodCGEnd();
    game.Wait(0.3s);
    GameManager::Instance().BackToStart();
    game.Wait(3s);
    EXPECT_FALSE(game.IsShown("Window_End")) << "no credits over the start window";
}

// The endings are the shipped ones, with a single plain room beneath them that has no opening of
// its own.
constexpr char kEndings[] =
    R"({"name": "Mission8", "Mission8": {"m_P1Panel": ["Front"], "m_EndingObject": ["Revenge", "Wish"]},
  "children": [{"name": "Front", "stretch": true, "MPanelBase": {}, "Image": {"color": "#203030"}},
    {"use": "chapters/ch8/endings/revenge"}, {"use": "chapters/ch8/endings/wish"}]})";

/// The caption on show, or empty.
std::string CaptionOf(GameHarness& game, const char* ending) {
    for (Node* caption : game.Find(ending)->Children()) {
        // The text id sits either on the caption itself or on its first child, so a caption
        // without its own must have a child that carries one.
        if (caption->Name().starts_with("Caption") && caption->IsActive())
            return caption->Get<SetTextId>() ? caption->Get<SetTextId>()->textId
                                             : caption->Children().front()->Get<SetTextId>()->textId;
    }
    return "";
}

TEST_F(Mission8Bench, EachEndingPlaysItsCaptionsInOrderWithItsTuneAndNoHudAndEndsOnTheCreditsOrAtTheStart) {
    struct Case {
        int ending;
        const char *name, *tune, *first, *last;
        int captions;
        bool credits;
    };
    for (const Case& c : {Case{Mission8::kGoodEnding, "Wish", "Wish", "8_601", "8_619", 19, true},
                          Case{Mission8::kBadEnding, "Revenge", "Revenge", "8_631", "8_637", 7, false}}) {
        SCOPED_TRACE(c.name);
        OpenChapter(game, "Front", true, kEndings);
        game.Get<Mission8>("Mission8")->GameOver(c.ending);
        game.Wait(1.2s);
        EXPECT_EQ(game.Music(), c.tune);
        EXPECT_TRUE(game.IsShown(c.name));
        const Node* room = game.Find("Front");
        const auto& layer = room->Parent()->Children();
        EXPECT_GT(IndexOf(layer, game.Find(c.name)), IndexOf(layer, room)) << "laid over the room, not under it";
        EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
        std::vector<std::string> seen;
        // Gives up after 400 steps of 0.2s, or 80 seconds. The node is looked up first because the
        // bad ending closes the chapter and takes its nodes along.
        for (int step = 0; step < 400 && game.TryFind(c.name) && game.IsShown(c.name); ++step) {
            const std::string caption = CaptionOf(game, c.name);
            // A caption stays up for several samples and is noted once; the gaps between captions
            // give an empty string and are passed over.
            if (!caption.empty() && (seen.empty() || seen.back() != caption)) seen.push_back(caption);
            game.Wait(0.2s);
        }
        // Has to hold before front and back are read, which an empty list doesn't allow. With the
        // sorting below it also rules out skips and repeats: 19 differing ids from 8_601 to 8_619
        // leave no gap.
        ASSERT_EQ(Count(seen), c.captions);
        EXPECT_EQ(seen.front(), c.first);
        EXPECT_EQ(seen.back(), c.last);
        EXPECT_TRUE(std::ranges::is_sorted(seen)) << "in the order of the story";
        game.Wait(3s);
        EXPECT_EQ(game.IsShown("Window_End"), c.credits);
        EXPECT_EQ(game.IsShown("Window_Start"), !c.credits);
        game.Restart();
        SetUp();
    }
}

}  // namespace
}  // namespace Hollowmere
