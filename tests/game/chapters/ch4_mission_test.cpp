// Chapter 4's root: the music of its two parts and the verdict after the negotiation.

#include <gtest/gtest.h>

#include "game/chapters/ch4/mission4.h"
#include "tests/game/chapters/ch4_bench.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Checks that the chapter's root picks its music by the room it resumes in, and its verdict by the
// score of the negotiation. The first two tests run on this small scene, where Snow is listed in
// m_P1Panel and Wood is not; the last opens the real chapter. In the music tests a saved
// ExitPanelName4 decides the room, so the save has to be prepared before the chapter is opened.
constexpr char kChapter[] =
    R"({"name": "Mission4", "Mission4": {"m_P1Panel": ["Snow"]},
  "children": [
    {"name": "Snow", "MPanelBase": {}},
    {"name": "Wood", "MPanelBase": {}}]})";

using Mission4Bench = Chapter4Talk;

TEST_F(Mission4Bench, EachPartHasItsOwnMusicAndAFreshChapterBeginsOnThatOfTheSnowfields) {
    for (const auto& [panel, music] : {std::pair{"Snow", "music P4_1"}, {"Wood", "music P4_2"}, {"", "music P4_1"}}) {
        SCOPED_TRACE(panel);
        game.PrepareSave("Hollowmere_Mission4", {{"ExitPanelName4", panel}});
        game.OpenFixture(kChapter, chapter);
        game.Wait(1s);
        std::vector<std::string> tunes = stage->Asked();
        // The stage records other requests too. Keeping only the music and comparing the whole
        // list also fails if a second tune was asked for.
        std::erase_if(tunes, [](const std::string& asked) { return !asked.starts_with("music "); });
        EXPECT_EQ(tunes, std::vector<std::string>{music});
        game.Restart();
        // The fixture runs SetUp once per test, so it is called again here to prepare the next
        // pass after the restart.
        SetUp();
    }
}

TEST_F(Mission4Bench, OnlyTheTwoEndingsGiveAVerdictWhichTheScoreChoosesAndWhichLeadsHome) {
    game.PrepareSave("Hollowmere_Mission4", {{"ExitPanelName4", "Wood"}});
    game.OpenFixture(kChapter, chapter);
    game.Wait(1s);
    auto* mission = game.Get<Mission4>("Mission4");
    ASSERT_TRUE(mission);

    // Each row gives an ending, a score and the expected request. D4_061 leads to D4_063 at 79 but
    // to D4_062 at 100, so the score decides and not the ending, and 80 is already enough. D4_055
    // is no ending and gives nothing even at 95.
    CheckVerdicts([mission] { mission->ShowNegotiation(); }, "D4_047",
                  {{"D4_060", 80, "chat unsaved D4_062"},
                   {"D4_061", 79, "chat unsaved D4_063"},
                   {"D4_055", 95, nullptr},
                   {"D4_061", 100, "chat unsaved D4_062"}},
                  "Wood");
}

// The chapter as it ships: a fresh one begins on the first snowfield, and each room resumes with the tune of its part;
// the run, which leads into the wood, is still part 1's.
class Chapter4 : public ChapterFixture {};

TEST_F(Chapter4, EachRoomResumesWithTheTuneOfItsPartAndAFreshChapterOnTheFirstSnowfield) {
    for (const auto& [saved, room, music] : {std::tuple{"", "C4SnowField1", "P4_1"},
                                             {"C4SkiRun", "C4SkiRun", "P4_1"},
                                             {"C4_雪地3", "C4_雪地3", "P4_1"},
                                             {"C4_树林", "C4_树林", "P4_2"},
                                             {"C4House", "C4House", "P4_2"}}) {
        SCOPED_TRACE(room);
        GameHarness::Values keys{{"M4SnowFiledCG", "1"}, {"D4_001", "1"}};
        // For a fresh chapter the key is left out of the save altogether, not stored with an empty
        // name.
        if (*saved) keys.emplace_back("ExitPanelName4", saved);
        game.PrepareSave("Hollowmere_Mission4", keys);
        game.OpenChapter(4);
        game.Wait(1.5s);
        EXPECT_EQ(game.CurrentPanel(), room);
        EXPECT_EQ(GameHarness::Music(), music);
        game.Restart();
    }
}

}  // namespace
}  // namespace Hollowmere
