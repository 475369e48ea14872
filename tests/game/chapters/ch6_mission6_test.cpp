// Chapter 6's root: its tune, the verdict after the talk at the tea table, and the chapter as it ships.

#include <gtest/gtest.h>

#include "game/chapters/ch6/mission6.h"
#include "game/data/game_data_manager.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

// Checks the chapter's root on a cut-down chapter and on the full one. The small layout below has
// two rooms, of which just Porch is listed for part 1. The tests save a room name under
// ExitPanelName6, open the chapter, and look at the music asked for, the verdict that follows a
// talk, or the room and part it resumes in. The save has to be prepared before the chapter is
// opened, because that is when the room is chosen.
constexpr char kChapter[] =
    R"({"name": "Mission6", "Mission6": {"m_P1Panel": ["Porch"]},
  "children": [
    {"name": "Porch", "MPanelBase": {}},
    {"name": "Penthouse", "MPanelBase": {}}]})";

class Mission6Bench : public Chapter6Talk {
protected:
    Mission6* Open(const char* panel) {
        game.PrepareSave("Hollowmere_Mission6", {{"ExitPanelName6", panel}});
        game.OpenFixture(kChapter, chapter);
        game.Wait(1s);
        return game.Get<Mission6>("Mission6");
    }
};

TEST_F(Mission6Bench, TheChapterPlaysItsOneTuneWhereverItResumes) {
    for (const char* panel : {"Porch", "Penthouse", ""}) {
        SCOPED_TRACE(panel);
        Open(panel);
        std::vector<std::string> tunes = stage->Asked();
        // Drops whatever else was asked of the stage. Comparing the whole remaining list also
        // catches a tune asked for twice.
        std::erase_if(tunes, [](const std::string& asked) { return !asked.starts_with("music "); });
        EXPECT_EQ(tunes, std::vector<std::string>{"music P6"});
        game.Restart();
        // gtest runs SetUp once per test, so each further pass of the loop has to set the bench up
        // again after the restart.
        SetUp();
    }
}

TEST_F(Mission6Bench, OnlyTheFourEndingsGiveAVerdictWhichTheScoreChoosesAndWhichLeadsHome) {
    Mission6* mission = Open("Penthouse");
    ASSERT_TRUE(mission);

    // Each row gives the paragraph the talk ended on, the score, and the request expected, with
    // nullptr for none. 80 leads to D6_055 and 79 to D6_056, which pins the threshold. D6_046 and
    // D6_025 get no verdict even at 95, so a high score alone is not enough.
    CheckVerdicts([mission] { mission->ShowNegotiation(); }, "D6_025",
                  {{"D6_053", -1, "chat unsaved D6_056"},
                   {"D6_044", 80, "chat unsaved D6_055"},
                   {"D6_045", 79, "chat unsaved D6_056"},
                   {"D6_046", 95, nullptr},
                   {"D6_025", 95, nullptr},
                   {"D6_054", 100, "chat unsaved D6_055"}},
                  "Penthouse");
}

// The chapter as it ships: a fresh one begins on the porch, each room of either part resumes where it was left with the
// chapter's one tune, and only part 1's rooms count as part 1.
class Chapter6 : public ChapterFixture {};

TEST_F(Chapter6, EachRoomResumesWithTheChaptersTuneAndAFreshChapterOnThePorch) {
    // Each row holds the saved room, the room expected on opening, and whether it counts as part
    // 1.
    for (const auto& [saved, room, isPart1] : {std::tuple{"", "M6DoorFront", true},
                                               {"C6GeneratorRoom", "C6GeneratorRoom", true},
                                               {"C6MasterBedroom", "C6MasterBedroom", true},
                                               {"C6SecondFloor", "C6SecondFloor", false},
                                               {"C6Penthouse", "C6Penthouse", false}}) {
        SCOPED_TRACE(room);
        GameHarness::Values keys{{"M6DoorFrontCG", "1"}, {"D6_006", "1"}, {"C6SecondFloorCG", "1"}, {"D6_201", "1"}};
        // The first row leaves the key out of the save altogether, which is how a fresh chapter is
        // told from a resumed one.
        if (*saved) keys.emplace_back("ExitPanelName6", saved);
        game.PrepareSave("Hollowmere_Mission6", keys);
        game.OpenChapter(6);
        game.Wait(1.5s);
        EXPECT_EQ(game.CurrentPanel(), room);
        EXPECT_EQ(GameHarness::Music(), "P6");
        EXPECT_EQ(game.Get<Mission6>("Mission6")->IsInP1Panel(), isPart1);
        game.Restart();
    }
}

}  // namespace
}  // namespace Hollowmere
