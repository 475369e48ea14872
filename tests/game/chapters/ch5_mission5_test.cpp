// Chapter 5's root: the music of its two parts, the verdict after the talk, and the duct grille's remark.

#include <gtest/gtest.h>

#include "game/chapters/ch5/mission5.h"
#include "game/chapters/ch5/office.h"
#include "game/data/data_mgr.h"
#include "tests/game/chapters/ch5_bench.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Drives Mission5 first on this small two-panel chapter, where the stage records requests for
// music, chats and top-bar words as strings, then on the whole chapter opened through
// ChapterFixture. In both, the save is written before opening, because its ExitPanelName5 decides
// the room to resume in and so the tune. Gate is listed in m_P1Panel and gets part 1's music;
// Office is not listed and gets part 2's.
constexpr char kChapter[] =
    R"({"name": "Mission5", "Mission5": {"m_P1Panel": ["Gate"]},
  "children": [
    {"name": "Gate", "MPanelBase": {}},
    {"name": "Office", "MPanelBase": {}}]})";

class Mission5Bench : public Chapter5Talk {
protected:
    // An empty panel name is still written to the save, and must count as a fresh chapter.
    Mission5* Open(const char* panel) {
        game.PrepareSave("Hollowmere_Mission5", {{"ExitPanelName5", panel}});
        game.OpenFixture(kChapter, chapter);
        game.Wait(1s);
        return game.Get<Mission5>("Mission5");
    }
};

TEST_F(Mission5Bench, EachPartHasItsOwnMusicAndAFreshChapterBeginsOnThatOfTheGate) {
    for (const auto& [panel, music] : {std::pair{"Gate", "music P5_1"}, {"Office", "music P5_2"}, {"", "music P5_1"}}) {
        SCOPED_TRACE(panel);
        Open(panel);
        std::vector<std::string> tunes = stage->Asked();
        // Other requests made while opening are dropped, but repeats are kept, so a tune asked for
        // twice would fail the comparison.
        std::erase_if(tunes, [](const std::string& asked) { return !asked.starts_with("music "); });
        EXPECT_EQ(tunes, std::vector<std::string>{music});
        game.Restart();
        // GoogleTest runs SetUp once per test, so each further pass has to call it again after the
        // restart.
        SetUp();
    }
}

TEST_F(Mission5Bench, OnlyTheThreeEndingsGiveAVerdictWhichTheScoreChoosesAndWhichLeadsHome) {
    Mission5* mission = Open("Office");
    ASSERT_TRUE(mission);

    // Each row gives a talk's key, a score and the chat expected, with nullptr for none. The
    // scores 79 and 80 pin the boundary: 80 brings D5_035 and 79 brings D5_036. D5_031 and D5_021
    // are no endings, so even 95 brings nothing.
    CheckVerdicts([mission] { mission->ShowNegotiation(); }, "D5_021",
                  {{"D5_034", -1, "chat unsaved D5_036"},
                   {"D5_030", 80, "chat unsaved D5_035"},
                   {"D5_033", 79, "chat unsaved D5_036"},
                   {"D5_031", 95, nullptr},
                   {"D5_021", 95, nullptr},
                   {"D5_034", 100, "chat unsaved D5_035"}},
                  "Office");
}

TEST_F(Mission5Bench, TheGrilleSpeaksOnlyOnceEitherSpannerHasBeenUsed) {
    for (const char* spanner : {"UseQNW_5JXLW_Wrench1", "UseQNW_5XXDM_Wrench"}) {
        SCOPED_TRACE(spanner);
        Mission5* mission = Open("Office");
        // Asked hands over the requests so far and starts afresh; without this call the opening's
        // music would spoil the empty list expected below.
        stage->Asked();
        mission->OnClickOne();
        EXPECT_EQ(stage->Asked(), std::vector<std::string>{});
        // The spanner's use is written straight to the save, and the restart after each pass lets
        // the second spanner prove itself without the first.
        DataMgr::SaveDo(spanner);
        mission->OnClickOne();
        EXPECT_EQ(stage->Asked(), std::vector<std::string>{"top 5_311"});
        game.Restart();
        SetUp();
    }
}

// The chapter as it ships: a fresh one begins at the school gate, and each room resumes with the tune of its part; the
// corridor, whose reader opens the office, is still part 1's.
class Chapter5 : public ChapterFixture {};

TEST_F(Chapter5, EachRoomResumesWithTheTuneOfItsPartAndAFreshChapterAtTheGate) {
    for (const auto& [saved, room, music] : {std::tuple{"", "C5SchoolDoor", "P5_1"},
                                             {"C5Corridor", "C5Corridor", "P5_1"},
                                             {"C5ScienceRoom", "C5ScienceRoom", "P5_1"},
                                             {"C5MusicRoom", "C5MusicRoom", "P5_2"},
                                             {"C5_教室", "C5_教室", "P5_2"}}) {
        SCOPED_TRACE(room);
        // M5P2StarAnim is the key the office's opening scene leaves done when it ends; the test
        // below leaves it out so that the scene plays.
        GameHarness::Values keys{{"M5SchoolDoorCG", "1"}, {"D5_001", "1"}, {"M5P2StarAnim", "1"}};
        // Tests the first character: an empty name adds no key, so the fresh chapter here has no
        // exit panel saved at all.
        if (*saved) keys.emplace_back("ExitPanelName5", saved);
        game.PrepareSave("Hollowmere_Mission5", keys);
        game.OpenChapter(5);
        game.Wait(1.5s);
        EXPECT_EQ(game.CurrentPanel(), room);
        EXPECT_EQ(GameHarness::Music(), music);
        game.Restart();
    }
}

// A quit during the office's opening saves part 2's key but not the scene: resumed there, the scene plays from its
// start and ends with the bomb armed.
TEST_F(Chapter5, ASaveMadeDuringTheOfficesOpeningPlaysItOnResuming) {
    game.PrepareSave("Hollowmere_Mission5",
                     {{"M5SchoolDoorCG", "1"}, {"D5_001", "1"}, {"OpenC5Office", "1"}, {"ExitPanelName5", "C5Office"}});
    game.OpenChapter(5);
    game.Wait(1.5s);
    ASSERT_EQ(game.CurrentPanel(), "C5Office");
    EXPECT_TRUE(game.IsShown("C5Office/Room/Hover/Woman"));
    game.WaitUntil([this] { return IsTalking(game); }, 5s, "Linnet's words");
    EXPECT_EQ(GameHarness::Music(), "AnimP3_2Tower") << "the scene's own tune, not the part's";
    ReadOn(game);
    // The scene talks twice with a gap between, so the second talk has to be waited for before it
    // can be read.
    game.WaitUntil([this] { return IsTalking(game); }, 5s, "the words after the flash");
    ReadOn(game);
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsDone("M5P2StarAnim"));
    EXPECT_TRUE(game.Get<M5OfficePanel>("C5Office")->IsArmed());
    EXPECT_EQ(GameHarness::Music(), "P5_2");
}

}  // namespace
}  // namespace Hollowmere
