// The memorial room as it ships, under the chapter's root, with a bare pavilion to come back to, the night-glow paper
// from the tower and a rubbing of the stele: its first words and remarks; the record chest set to the figures the glow
// paper shows, which opens on the draft and on her case history; the stele's stones brought to the rubbing's heights,
// which bring the line back and let Pell give up his badge; and the badge, which begins the talk.

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/stele.h"
#include "game/data/language_manager.h"
#include "game/framework/game_base.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/stage.h"
#include "game/windows/bag/window_bag.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace Ch7Layouts;
using namespace std::chrono_literals;

constexpr char kRoom[] = "C7MemorialRoom";

/// The root with the room and the glow paper's close-up, and a bare pavilion.
constexpr char kChapter[] = R"({"name": "Mission7", "Mission7": {"m_P1Panel": ["M7Square"],
    "m_C7MRSteleLock": "C7Stele", "m_M7MRPasswordLock": "C7RecordChest"},
  "children": [
    {"use": "chapters/ch7/part2/memorial_room"}, {"use": "chapters/ch7/part2/glow_paper"},
    {"name": "M7Square", "MPanelBase": {"m_OperationName": "C7Square"}},
    {"name": "C7Pavilion", "MPanelBase": {"m_OperationName": "C7Pavilion"}}]})";

/// A rubbing that shows each stone's wanted height by the stele's own stone pictures: height h is stone h's carving.
constexpr char kRubbing[] = R"({"size": [400, 300],
    "QNW_7ZT__Screed": {"m_OpenType": "OpenTypeNone", "m_Image": "Stone*",
      "m_Sprite": ["stele/stone0", "stele/stone1", "stele/stone2", "stele/stone3"]},
    "children": [{"name": "Stone", "size": 40, "pos": [-90, 0], "Image": {}, "grid": {"count": 4, "step": [60, 0]}}]})";

/// The number at the end of a picture's sprite name: a figure, or a stone's carving.
int NumberOf(const Image& image) {
    return image.GetSprite()->name.back() - '0';
}

class MemorialRoom : public testing::Test {
protected:
    /// Opens the chapter in the room, come in by its door, with these keys saved; its first words are read unless
    /// `read` is false.
    void Open(GameHarness::Values keys = {}, bool read = true) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.insert(keys.end(), {{"ExitPanelName7", kRoom}, {"OpenC7Church", "1"}, {"UseQNW_7MR_RoomKey", "1"}});
        game.PrepareSave("Hollowmere_Mission7", keys);
        game.SetTemplate("QNW_7ZT__Screed", kRubbing);
        game.OpenFixture(kChapter, 7);
        game.Wait(1.5s);
        if (read) ReadOn(game);
    }
    static std::string In(const std::string& path) { return fmt::format("{}/{}", kRoom, path); }
    void Say(const std::string& path, const char* text) {
        game.TapWhenReady(path);
        game.Wait(0.3s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << path;
    }
    void Reload() {
        game.Reload();
        game.Wait(1.5s);
        ReadOn(game);
    }
    void TapTimes(const std::string& path, int times) {
        for (int tap = 0; tap < times; ++tap) {
            game.Tap(path);
            game.Wait(0.25s);
        }
    }
    /// Opens a bag item's own close-up, as a player taps it in the bag.
    void LookAt(const char* item) {
        if (!game.HasItem(item)) game.Give(item);
        game.Tap(GameBase::Bag()->GetItemByName(item)->m_Trigger);
        game.Wait(1.5s);
        ASSERT_TRUE(game.IsShown(fmt::format("{}(Clone)", item)));
    }
    /// The four figures glowing on the night-glow paper.
    std::vector<int> ReadTheGlowPaper() {
        LookAt("QNW_7LF_PapperNightBright");
        std::vector<int> figures;
        for (int digit = 0; digit < 4; ++digit)
            figures.push_back(
                NumberOf(*game.Get<Image>(fmt::format("QNW_7LF_PapperNightBright(Clone)/Digit{}", digit))));
        game.CloseCloseUp();
        return figures;
    }
    /// The heights the rubbing shows, stone by stone.
    std::vector<int> ReadTheRubbing() {
        LookAt("QNW_7ZT__Screed");
        std::vector<int> heights;
        for (int stone = 0; stone < kSteleStones; ++stone)
            heights.push_back(NumberOf(*game.Get<Image>(fmt::format("QNW_7ZT__Screed(Clone)/Stone{}", stone))));
        game.CloseCloseUp();
        return heights;
    }
    void OpenTheChest() {
        const std::vector<int> code = ReadTheGlowPaper();
        game.OpenCloseUp(In("Chest"));
        ASSERT_TRUE(game.IsShown("C7RecordChest"));
        for (int strip = 0; strip < 4; ++strip)
            TapTimes(fmt::format("C7RecordChest/Shut/Window{}", strip), code[strip]);
        game.Wait(2s);
    }
    /// With the rubbing in the bag (and picked up in the pavilion), holds it up to the stele and taps its stones, by a
    /// search from the heights they stand at to the rubbing's, without looking at what the lock wants.
    void RaiseTheStones() {
        game.Give("QNW_7ZT__Screed");
        const std::vector<int> wanted = ReadTheRubbing();
        game.OpenCloseUp(In("SteleRubbing"));
        ASSERT_TRUE(game.IsShown("C7Stele"));
        const SteleBoard board{.heights = std::vector<int>(kSteleStones, 0), .goal = wanted, .maxKey = kSteleHeights};
        const auto taps = Rules::Solve(board);
        ASSERT_TRUE(taps);
        for (const int stone : *taps) {
            game.Tap(fmt::format("C7Stele/Stones/Stone{}", stone));
            game.Wait(0.4s);
        }
        game.Wait(2s);
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(MemorialRoom, TheFirstVisitSaysWhatIsThereAndTheWayBackLeadsToThePavilion) {
    Open({}, false);
    EXPECT_EQ(game.CurrentPanel(), kRoom);
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_204"));
    ReadOn(game);
    Say(In("Shelves"), "7_361");
    Say(In("Pell"), "7_363");
    Say(In("SteleRubbing"), "7_741");
    EXPECT_FALSE(game.IsShown("C7Stele")) << "not without the rubbing";
    Reload();
    EXPECT_FALSE(Stage::Current().IsChatPlaying("D7_204")) << "said once";
    game.TapWhenReady(In("ToC7Pavilion"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C7Pavilion");
}

// The glow paper's figures open the chest on the draft, whose clue is read, and on her case history, which she reads
// once with the doctor's words and which always reopens on its cover.
TEST_F(MemorialRoom, TheGlowPapersFiguresOpenTheChestOnTheDraftAndHerCaseHistory) {
    Open();
    OpenTheChest();
    EXPECT_TRUE(game.IsDone("C7RecordChestLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_365"));
    EXPECT_TRUE(game.IsShown(In("ChestOpen")));
    EXPECT_FALSE(game.IsShown(In("Chest")));

    game.TapWhenReady("C7RecordChest/Open/Draft");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7_Draft"));
    EXPECT_EQ(game.TextOf("C7_DraftPop(Clone)/Note/Words"), LanguageManager::GetText("7_391"));
    game.CloseCloseUp();

    game.OpenCloseUp(In("ChestOpen"));
    game.TapWhenReady("C7RecordChest/Open/CaseFile");
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsShown("C7MRCaseHistoryPop"));
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_201"));
    ReadOn(game);
    EXPECT_EQ(game.TextOf("C7MRCaseHistoryPop/Title"), LanguageManager::GetText("7_386"));
    EXPECT_FALSE(game.IsShown("C7MRCaseHistoryPop/Details"));
    game.TapWhenReady("C7MRCaseHistoryPop/ShowDetails");
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown("C7MRCaseHistoryPop/Details"));
    EXPECT_EQ(game.TextOf("C7MRCaseHistoryPop/Details/Statement"), LanguageManager::GetText("7_389"));
    game.CloseCloseUp();
    EXPECT_TRUE(game.IsShown("C7RecordChest")) << "back to the chest";
    game.TapWhenReady("C7RecordChest/Open/CaseFile");
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("C7MRCaseHistoryPop/Details")) << "it reopens on its cover";
    EXPECT_FALSE(Stage::Current().IsChatPlaying("D7_201")) << "read once";

    Reload();
    EXPECT_TRUE(game.IsShown(In("ChestOpen")));
    game.OpenCloseUp(In("ChestOpen"));
    EXPECT_TRUE(game.IsShown("C7RecordChest/Open/Draft"));
}

// The stele waits for the rubbing; its stones, brought to the rubbing's heights, move in the room too and bring the
// line back. Pell then holds out his badge, and taking it begins the talk, which can be begun again from him.
TEST_F(MemorialRoom, TheStonesAsTheRubbingShowsBringTheLineBackAndTheBadgeBeginsTheTalk) {
    Open({{"GetQNW_7ZT__Screed", "1"}});
    EXPECT_FALSE(game.IsShown(In("BadgeOffered")));
    RaiseTheStones();
    EXPECT_TRUE(game.IsDone("UseQNW_7ZT__Screed"));
    EXPECT_TRUE(game.HasItem("QNW_7ZT__Screed")) << "the rubbing is kept";
    EXPECT_TRUE(game.IsDone("C7SteleLock"));
    EXPECT_FALSE(game.IsShown("C7Stele")) << "it closes itself";
    const auto* stele = game.Get<C7MRSteleLock>("C7Stele");
    for (int stone = 0; stone < kSteleStones; ++stone)
        EXPECT_EQ(game.Find(In(fmt::format("SteleStones/Stone{}", stone)))->AnchoredPosition().y,
                  static_cast<float>(stele->m_MoveY[stele->m_Key[stone]]))
            << "the room's stone " << stone;
    EXPECT_TRUE(game.IsShown(In("LineBack")));
    EXPECT_FALSE(game.IsShown(In("LineCut")));
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_207"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D7_207"));

    EXPECT_FALSE(game.IsShown("Window_Negotiate"));
    game.TapWhenReady(In("BadgeOffered/Badge"));
    game.WaitUntil([&] { return game.IsShown("Window_Negotiate"); }, 5s, "the talk");
    EXPECT_TRUE(game.HasItem("QNW_7MR_Badge"));
    EXPECT_TRUE(game.IsDone("GetBadgeNoLurker")) << "the lurker was never seen";
    EXPECT_TRUE(game.IsShown(In("LapelBare")));

    Reload();
    EXPECT_FALSE(game.IsShown(In("BadgeOffered/Badge")));
    EXPECT_TRUE(game.IsShown(In("LineBack")));
    EXPECT_TRUE(game.HasItem("QNW_7MR_Badge"));
    game.OpenCloseUp(In("Stele"));
    EXPECT_TRUE(game.IsShown("C7Stele/LineBack"));
    EXPECT_EQ(game.TextOf("C7Stele/LineBack/Words"), LanguageManager::GetText("7_740"));
    game.CloseCloseUp();
    game.TapWhenReady(In("PellTalks"));
    game.WaitUntil([&] { return game.IsShown("Window_Negotiate"); }, 5s, "the talk again");
}

}  // namespace
}  // namespace Hollowmere
