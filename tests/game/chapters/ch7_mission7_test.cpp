// Chapter 7's root and the pieces of its flow: the tunes of its two parts, the verdict after the talk, the bats, the
// pulleys and the badge; the square's opening cut scene; the case history's two views; and the chapter as it ships.

#include <gtest/gtest.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/case_history.h"
#include "game/chapters/ch7/mission7.h"
#include "game/chapters/ch7/square.h"
#include "game/data/data_mgr.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Drives chapter 7's root and two of its windows through the game harness, first on small chapters
// written as JSON and at the end on the shipped one. A test writes the save, opens a chapter and
// waits, then calls the root's methods or taps the screen, and reads the outcome from saved keys,
// node positions and the stage's list of requests. In this fixture Square is named in m_P1Panel
// and Room is not, so the saved room decides which part the root is in. Only Room has something to
// turn it over.
constexpr char kChapter[] = R"({"name": "Mission7",
  "Mission7": {"m_P1Panel": ["Square"], "m_BatItem": "Bat*", "m_PulleyRect": "Pulley*"},
  "children": [
    {"name": "Square", "MPanelBase": {}, "children": [
      {"name": "Bat", "size": 40, "OperationItem": {"m_OperationName": "C7Bat"}, "Image": {},
        "grid": {"count": 3, "columns": 3, "step": [60, 0]}},
      {"name": "Pulley", "size": 40, "pos": [-100, 200], "Image": {}, "grid": {"count": 2, "columns": 2, "step": [200, 0]}}]},
    {"name": "Room", "MPanelBase": {"m_OperationName": "C7Church", "m_OverturnBase": "TurnOver"},
      "Image": {}, "children": [{"use": "common/turn_over"}]}]})";

class Mission7Bench : public Chapter7Talk {
protected:
    // The save has to be written before the chapter opens, because ExitPanelName7 picks the room
    // it starts in. The wait lets the opening run before a test looks at anything. Callers that
    // use the result assert it first.
    Mission7* Open(const char* panel) {
        game.PrepareSave("Hollowmere_Mission7", {{"ExitPanelName7", panel}});
        game.OpenFixture(kChapter, chapter);
        game.Wait(1s);
        return game.Get<Mission7>("Mission7");
    }
};

TEST_F(Mission7Bench, TheFirstPartsRoomsPlayTheirTuneAndTheSecondPartTheOther) {
    for (const auto& [panel, tune] : {std::pair{"Square", "music P7_1"}, {"Room", "music P7_2"}}) {
        SCOPED_TRACE(panel);
        Open(panel);
        std::vector<std::string> tunes = stage->Asked();
        // Opening a room may ask the stage for other things too, so only the music requests are
        // kept. The comparison then fails on a wrong tune, on a second one and on none.
        std::erase_if(tunes, [](const std::string& asked) { return !asked.starts_with("music "); });
        EXPECT_EQ(tunes, std::vector<std::string>{tune});
        // gtest runs SetUp once per test, so a test that opens a second chapter has to call it
        // again by hand after the restart.
        game.Restart();
        SetUp();
    }
}

TEST_F(Mission7Bench, OnlyTheClosingParagraphGivesAVerdictWhichTheScoreChoosesAndWhichLeadsHome) {
    Mission7* mission = Open("Room");
    ASSERT_TRUE(mission);
    // Each row gives the paragraph that ended, the score and the request expected. The bound is
    // inclusive: after D7_015 a score of 79 leads to D7_017 and 80 to D7_016. The two rows with 95
    // expect nothing, since a high score does not count after another paragraph.
    CheckVerdicts([mission] { mission->ShowNegotiation(); }, "D7_001",
                  {{"D7_015", -1, "chat unsaved D7_017"},
                   {"D7_015", 80, "chat unsaved D7_016"},
                   {"D7_015", 79, "chat unsaved D7_017"},
                   {"D7_014", 95, nullptr},
                   {"D7_001", 95, nullptr},
                   {"D7_015", 100, "chat unsaved D7_016"}},
                  "Mission7");
}

TEST_F(Mission7Bench, TheBatsAreSavedOnceAllHaveMovedAndTheBadgeOnlyBeforeTheLurkerWasFound) {
    Mission7* mission = Open("Square");
    ASSERT_TRUE(mission);
    // The loops below index three bats, so a pattern that matched fewer has to stop the test here.
    ASSERT_EQ(Count(mission->m_BatItem), 3);
    // The bats share one key in the fixture: give each its own, and move them one by one.
    for (int bat = 0; bat < 3; ++bat) mission->m_BatItem[bat]->m_OperationName = "C7Bat" + std::to_string(bat);
    // The root is asked before each bat is saved, so it sees 0, 1 and 2 moved bats and must not
    // write 3BatMove. Only the call after the loop finds all three.
    for (int bat = 0; bat < 3; ++bat) {
        mission->BatMoveOver();
        EXPECT_FALSE(game.IsDone("3BatMove")) << bat << " of 3 moved";
        DataMgr::SaveDo("C7Bat" + std::to_string(bat));
    }
    mission->BatMoveOver();
    EXPECT_TRUE(game.IsDone("3BatMove"));

    mission->GetBadge();
    EXPECT_TRUE(game.IsDone("GetBadgeNoLurker"));
    game.Restart();
    SetUp();
    // Open saves nothing but the room, so this second chapter is prepared by hand to add
    // TouchC7CLurker. The final check also relies on the key written in the first half being gone.
    game.PrepareSave("Hollowmere_Mission7", {{"ExitPanelName7", "Square"}, {"TouchC7CLurker", "1"}});
    game.OpenFixture(kChapter, chapter);
    game.Wait(1s);
    game.Get<Mission7>("Mission7")->GetBadge();
    EXPECT_FALSE(game.IsDone("GetBadgeNoLurker"));
}

TEST_F(Mission7Bench, ThePulleysGoBackASecondLaterToWhereTheChapterLaidThem) {
    Mission7* mission = Open("Square");
    ASSERT_TRUE(mission);
    Node* left = game.Find("Square/Pulley0");
    Node* right = game.Find("Square/Pulley1");
    // The places are copied before anything moves, as they are what the pulleys must return to.
    const std::vector<Vec2> laid{left->AnchoredPosition(), right->AnchoredPosition()};
    EXPECT_EQ(mission->PulleyPlaces(), laid);
    left->SetAnchoredPosition({0, -50});
    // Only the left pulley is shrunk, to show that InitPulley restores scale as well as position.
    left->SetScale(0.5f);
    right->SetAnchoredPosition({30, -80});
    mission->InitPulley();
    // The two waits bracket the one-second delay: at 0.8 s nothing may have moved, and at 1.2 s
    // both pulleys must be back.
    game.Wait(0.8s);
    EXPECT_EQ(left->AnchoredPosition(), Vec2(0, -50)) << "not before the second is up";
    game.Wait(0.4s);
    EXPECT_EQ(left->AnchoredPosition(), laid[0]);
    EXPECT_EQ(left->Scale(), Vec2(1));
    EXPECT_EQ(right->AnchoredPosition(), laid[1]);
}

TEST_F(Mission7Bench, TheChildTurnsOverOnlyARoomThatCanBeTurned) {
    Mission7* mission = Open("Square");
    ASSERT_TRUE(mission);
    mission->ChildMove();
    game.Wait(2s);
    EXPECT_FALSE(MPanelBase::Current()->IsHandstand()) << "the square has no button to turn it";

    game.Restart();
    SetUp();
    // Room has the m_OverturnBase that Square lacks. This chapter also starts with GetQnWChild
    // saved.
    game.PrepareSave("Hollowmere_Mission7", {{"ExitPanelName7", "Room"}, {"GetQnWChild", "1"}});
    game.OpenFixture(kChapter, chapter);
    game.Wait(1s);
    game.Get<Mission7>("Mission7")->ChildMove();
    game.Wait(2s);
    EXPECT_TRUE(MPanelBase::Current()->IsHandstand());
}

constexpr char kSquare[] = R"("M7Square": {"m_CgAnim": "Cg"})";
// Cg starts inactive, so finding it shown proves that the room opened it. Its End button calls
// CGEnd on the node named Room, which carries M7Square.
constexpr char kSquareThings[] = R"({"name": "Cg", "active": false, "stretch": true, "Image": {"color": "#000000"},
    "children": [{"name": "End", "size": 80, "Image": {}, "Button": {"onClick": "Room.CGEnd"}}]})";

TEST_F(Mission7Bench, TheSquaresCutScenePlaysUntilSeenAndGivesBackItsWordsTuneAndHud) {
    OpenRoom(kSquare, kSquareThings);
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("Cg"));
    const std::vector<std::string> opening = stage->Asked();
    // Guards the step back of two from the end below. Only the last two requests are compared, so
    // others may come before them.
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(std::vector(opening.end() - 2, opening.end()), (std::vector<std::string>{"music P7op", "ui off"}));

    game.Tap("Cg/End");
    // This exact list holds none of the opening's requests, so it depends on the earlier Asked()
    // call having taken them.
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear", "chat D7_021", "music P7_1", "ui on"}));
    EXPECT_TRUE(game.IsDone("M7SquareCG"));

    auto* square = game.Get<M7Square>("Room");
    // The same room is reopened with M7SquareCG now saved. The checks look for absent requests
    // instead of an exact list, so reopening may still ask for other things.
    square->Close();
    square->Open();
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Cg"));
    const std::vector<std::string> later = stage->Asked();
    EXPECT_FALSE(Has(later, "ui off"));
    EXPECT_FALSE(Has(later, "music P7op"));
    EXPECT_FALSE(Has(later, "chat D7_021"));
}

TEST_F(Mission7Bench, TheCaseHistoryAlwaysReopensOnItsCover) {
    OpenRoom(R"("MPanelBase": {})",
             R"({"name": "Opener", "size": 50, "pos": [0, 200], "Image": {}, "Button": {"onClick": "File.Btn_Open"}},
                {"name": "File", "active": false, "size": [500, 400], "C7MRCaseHistoryPop": {"m_ShowDetails": "Details"},
                  "children": [
                    {"name": "More", "size": 50, "pos": [0, -150], "Image": {}, "Button": {"onClick": "File.BtnShowDetails"}},
                    {"name": "Details", "active": false, "size": [400, 300], "Image": {}}]})");
    game.TapWhenReady("Opener");
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown("File"));
    EXPECT_FALSE(game.IsShown("File/Details"));
    game.Tap("File/More");
    EXPECT_TRUE(game.IsShown("File/Details"));
    // The details are left showing when the file closes, so the last check passes only if
    // reopening hides them. The earlier check could pass on the fixture's inactive start alone.
    game.Get<C7MRCaseHistoryPop>("File")->Btn_Close();
    game.Wait(1.5s);
    game.TapWhenReady("Opener");
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown("File"));
    EXPECT_FALSE(game.IsShown("File/Details"));
}

// The chapter as it ships: a fresh one begins in the square, each room of either part resumes where it was left with
// its part's tune, and only part 1's rooms count as part 1.
class Chapter7 : public ChapterFixture {};

TEST_F(Chapter7, EachRoomResumesWithItsPartsTuneAndAFreshChapterInTheSquare) {
    for (const auto& [saved, room, isPart1] : {std::tuple{"", "M7Square", true},
                                               {"C7Pub", "C7Pub", true},
                                               {"C7Fair", "C7Fair", true},
                                               {"C7Office", "C7Office", true},
                                               {"M7CChurch", "M7CChurch", false},
                                               {"C7Tower", "C7Tower", false},
                                               {"C7Pavilion", "C7Pavilion", false},
                                               {"C7MemorialRoom", "C7MemorialRoom", false}}) {
        SCOPED_TRACE(room);
        // With M7SquareCG saved the square skips its cut scene, whose own tune P7op would
        // otherwise be playing when the music is read.
        GameHarness::Values keys{{"M7SquareCG", "1"},   {"D7_021", "1"}, {"C7ChurchThen", "1"}, {"D7_062", "1"},
                                 {"OpenC7Church", "1"}, {"D7_102", "1"}, {"D7_103", "1"},       {"D7_104", "1"},
                                 {"D7_202", "1"},       {"D7_203", "1"}, {"D7_204", "1"}};
        // The first row has an empty name and leaves the key out altogether, which is how a
        // chapter with no room to resume is made.
        if (*saved) keys.emplace_back("ExitPanelName7", saved);
        game.PrepareSave("Hollowmere_Mission7", keys);
        game.OpenChapter(7);
        game.Wait(1.5s);
        EXPECT_EQ(game.CurrentPanel(), room);
        EXPECT_EQ(GameHarness::Music(), isPart1 ? "P7_1" : "P7_2");
        EXPECT_EQ(game.Get<Mission7>("Mission7")->IsInP1Panel(), isPart1);
        game.Restart();
    }
}

}  // namespace
}  // namespace Hollowmere
