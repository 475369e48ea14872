// Linnie's nursery as it ships, under the chapter's root, come into from a bare hall with the door's plate down: its
// first words and remarks, and the candles caught as lanterns; the charger and the green lights, in either order, that
// wake the tablet; the tablet's password and its skip, which open on her tag; and Garrick, who then stands in the
// doorway and begins the talk.

#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/chapters/ch8/tablet.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/maze_lock.h"
#include "game/framework/locks/wheel_locks.h"
#include "game/framework/panel_base.h"
#include "game/framework/stage.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr char kRoom[] = "C8Nursery";

/// The root with the nursery, a bare hall to go back to, and the two endings it needs.
constexpr char kChapter[] = R"({"name": "Mission8", "Mission8": {"m_P1Panel": ["C8HHomePanel"],
    "m_EndingObject": ["Revenge", "Wish"]},
  "children": [
    {"use": "chapters/ch8/part2/nursery"},
    {"use": "chapters/ch8/part2/music_box"},
    {"use": "chapters/ch8/part2/play_mat"},
    {"name": "C8HHomePanel", "MPanelBase": {"m_OperationName": "C8HHomePanel"}},
    {"name": "Revenge", "active": false, "stretch": true, "Image": {}},
    {"name": "Wish", "active": false, "stretch": true, "Image": {}}]})";

std::string In(const std::string& path) {
    return fmt::format("{}/{}", kRoom, path);
}

class LinniesNursery : public testing::Test {
protected:
    /// Opens the chapter in the nursery, come up from the hall with the plate down, with these keys saved as well; its
    /// first words are read unless `read` is false.
    void Open(GameHarness::Values keys = {}, bool read = true) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.insert(keys.end(), {{"ExitPanelName8", kRoom},
                                 {"M8IndoorCG", "1"},
                                 {"D8_023", "1"},
                                 {"OpenC8Home", "1"},
                                 {"C8HomeCG", "1"},
                                 {"D8_201", "1"},
                                 {"C8HomeDoorLock", "1"}});
        game.PrepareSave("Hollowmere_Mission8", keys);
        game.OpenFixture(kChapter, 8);
        game.Wait(1.5s);
        if (read) ReadOn(game);
    }
    void Reload() {
        game.Reload();
        game.Wait(1.5s);
        ReadOn(game);
    }
    void Say(const std::string& path, const char* text) {
        game.TapWhenReady(path);
        game.Wait(0.3s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << path;
    }
    void PlugInTheCharger() {
        game.Give("QNW_8H_Charger");
        game.UseItem("QNW_8H_Charger", In("BehindGarage/Socket"));
    }
    /// Plugs the charger in with the lights green already, or before they are.
    void ChargeTheTablet(bool lightsFirst) {
        GameHarness::Values keys;
        keys.emplace_back("C8PlayMatLock", "1");
        if (lightsFirst) keys.emplace_back("C8HTrafficLightLock", "1");
        Open(keys);
        PlugInTheCharger();
        EXPECT_TRUE(game.IsDone("UseQNW_8H_Charger"));
        EXPECT_FALSE(game.HasItem("QNW_8H_Charger"));
        EXPECT_TRUE(game.IsShown(In("Charger")));
        EXPECT_FALSE(game.IsShown(In("Lead")));
        if (!lightsFirst) {
            EXPECT_FALSE(game.IsDone("C8PadCharged"));
            Say(In("TabletFlat"), "8_321");
            // The lights go green in the hall, and she comes back up.
            game.TapWhenReady(In("ToC8HHomePanel"));
            game.Wait(2s);
            DataMgr::SaveDo("C8HTrafficLightLock");
            game.Get<PanelBase>(kRoom)->Btn_Open();
            game.Wait(2s);
        }
        EXPECT_TRUE(game.IsDone("C8PadCharged"));
        EXPECT_TRUE(game.IsShown(In("TabletLit")));
        EXPECT_FALSE(game.IsShown(In("TabletFlat")));
        Reload();
        EXPECT_TRUE(game.IsShown(In("TabletLit")));
        EXPECT_TRUE(game.IsShown(In("Charger")));
        EXPECT_FALSE(game.IsShown(In("Lead")));
        game.OpenCloseUp(In("TabletLit"));
        EXPECT_TRUE(game.IsShown("C8Pad"));
    }
    /// Opens the woken tablet and its app, and types the time that the app's top bar shows, the lock screen's, which
    /// the app covers.
    void EnterThePassword() {
        game.OpenCloseUp(In("TabletLit"));
        ASSERT_TRUE(game.IsShown("C8Pad"));
        game.TapWhenReady("C8Pad/Screen/Icon");
        game.Wait(0.5s);
        ASSERT_TRUE(game.IsShown("C8Pad/Screen/App/Time"));
        EXPECT_EQ(game.TextOf("C8Pad/Screen/App/Time"), game.TextOf("C8Pad/Screen/Time"));
        EXPECT_FALSE(game.Find("C8Pad/Screen/App/Time")
                         ->CanvasBounds()
                         .Overlaps(game.Find("C8Pad/Screen/App/Password")->CanvasBounds()))
            << "the password panel leaves the time in view";
        std::string digits;
        for (const char c : game.TextOf("C8Pad/Screen/App/Time")) {
            if (c >= '0' && c <= '9') digits += c;
        }
        for (const char digit : digits) game.Tap(fmt::format("C8Pad/Screen/App/Password/Key{}", digit));
        game.Tap("C8Pad/Screen/App/Password/Enter");
        game.Wait(1.5s);
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(LinniesNursery, TheFirstVisitSaysWhatIsThereTheCandlesAreCaughtAsLanternsAndTheWayBackLeadsToTheHall) {
    Open({}, false);
    EXPECT_EQ(game.CurrentPanel(), kRoom);
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D8_202"));
    ReadOn(game);
    Say(In("Cot"), "8_312");
    Say(In("Bed"), "8_314");
    Say(In("Table"), "8_313");
    Say(In("TabletFlat"), "8_321");
    EXPECT_FALSE(game.IsShown("C8Pad")) << "a flat tablet does not open";
    EXPECT_FALSE(game.IsShown(In("Garrick")));

    // The toy garage stands against the socket until the play mat's bus has driven out of it.
    EXPECT_FALSE(game.CanTap(In("BehindGarage/Socket")));
    game.OpenCloseUp(In("PlayMat"));
    ASSERT_TRUE(game.IsShown("C8PlayMat"));
    auto& mat = *game.Get<LockMazeBase>("C8PlayMat");
    const std::optional<std::vector<int>> drive = FindBoardTaps("LockMazeBase")(mat);
    ASSERT_TRUE(drive);
    for (const int arrow : *drive) {
        game.Tap(mat.m_Triggers[arrow]);
        game.Wait(0.3s);
    }
    game.WaitForInput();
    ASSERT_TRUE(game.IsDone("C8PlayMatLock"));
    game.CloseCloseUp();
    EXPECT_FALSE(game.IsShown(In("Garage")));
    Say(In("BehindGarage/Socket"), "8_315");

    // The dome lies over the cake until the music box on the cot plays.
    EXPECT_FALSE(game.IsShown(In("Candles")));
    game.OpenCloseUp(In("MusicBox"));
    ASSERT_TRUE(game.IsShown("C8MusicBox"));
    auto& box = *game.Get<LockSpriteBase>("C8MusicBox");
    const std::optional<std::vector<int>> turns = FindBoardTaps("LockSpriteBase")(box);
    ASSERT_TRUE(turns);
    for (const int wheel : *turns) game.Tap(box.m_Triggers[wheel]);
    game.WaitForInput();
    ASSERT_TRUE(game.IsDone("C8MusicBoxLock"));
    game.CloseCloseUp();
    EXPECT_FALSE(game.IsShown(In("Domed")));

    const auto* candles = game.Get<OperationTransformation>(In("Candles"));
    game.WaitUntil([candles] { return candles->IsTransformed(); }, 20s, "the lanterns");
    game.Tap(In("Candles"));
    game.WaitUntil([] { return Stage::Current().IsChatPlaying("D8_204"); }, 5s, "the candles' words");
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C8_Candles"));

    Reload();
    EXPECT_FALSE(Stage::Current().IsChatPlaying("D8_202")) << "said once";
    game.TapWhenReady(In("ToC8HHomePanel"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C8HHomePanel");
}

// The tablet wakes only with the charger in and every light green, whichever comes first; until then it is flat, and
// the look of both stays after a reload.
TEST_F(LinniesNursery, TheChargerUnderGreenLightsWakesTheTablet) {
    ChargeTheTablet(true);
}

TEST_F(LinniesNursery, TheChargerPluggedInBeforeTheLightsWakesTheTabletOnceTheyAreGreen) {
    ChargeTheTablet(false);
}

// The lock screen's time opens the app, where the HUD sells the skip; skipped, the tablet finds her tag, the third
// clue, and shows her photograph with it. Garrick then stands in the doorway, and spoken to he begins the talk,
// which can be begun again from him.
TEST_F(LinniesNursery, TheTabletOpensOnHerTagAndThenGarrickInTheDoorwayBeginsTheTalk) {
    Open({{"C8PlayMatLock", "1"}, {"UseQNW_8H_Charger", "1"}, {"C8HTrafficLightLock", "1"}});
    EnterThePassword();
    EXPECT_TRUE(game.IsDone(C8PadLock::kAppKey));
    ASSERT_TRUE(game.IsShown("Window_Common/Skip"));
    game.Tap("Window_Common/Skip");
    game.WaitUntil([] { return Stage::Current().IsChatPlaying("D8_205"); }, 5s, "the tag's words");
    EXPECT_TRUE(game.IsDone("C8PadLock"));
    EXPECT_TRUE(game.IsDone("C8_Tag")) << "found with the third find";
    EXPECT_EQ(GameDataManager::Gold(), 2) << "the table's price, once";
    EXPECT_FALSE(game.IsShown("Window_Common/Skip"));
    ReadOn(game);
    EXPECT_TRUE(game.IsShown(In("Garrick"))) << "he has come up the stairs meanwhile";

    game.TapWhenReady("C8Pad/Screen/App/Photo");
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsShown("C8_TagPop(Clone)"));
    EXPECT_EQ(game.TextOf("C8_TagPop(Clone)/Note/Words"), LanguageManager::GetText("8_331"));
    EXPECT_FALSE(Stage::Current().IsChatPlaying("D8_205")) << "said once";
    game.CloseCloseUp();
    game.CloseCloseUp();
    EXPECT_EQ(game.CurrentPanel(), kRoom);

    EXPECT_FALSE(game.IsShown("Window_Negotiate"));
    game.TapWhenReady(In("GarrickSpeaks"));
    game.WaitUntil([] { return Stage::Current().IsChatPlaying("D8_206"); }, 5s, "his coming up the stairs");
    ReadOn(game);
    game.WaitUntil([&] { return game.IsShown("Window_Negotiate"); }, 5s, "the talk");

    Reload();
    EXPECT_TRUE(game.IsShown(In("Garrick")));
    EXPECT_FALSE(game.IsShown(In("GarrickSpeaks")));
    game.TapWhenReady(In("GarrickTalks"));
    game.WaitUntil([&] { return game.IsShown("Window_Negotiate"); }, 5s, "the talk again");
    EXPECT_FALSE(Stage::Current().IsChatPlaying("D8_206")) << "he comes up the stairs once";
}

}  // namespace
}  // namespace Hollowmere
