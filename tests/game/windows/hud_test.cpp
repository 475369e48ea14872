#include <gtest/gtest.h>

#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/hud/window_common.h"
#include "game/windows/hud/window_cw.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class Hud : public testing::Test {
protected:
    Hud() { game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}}]})"); }

    GameHarness game;
    int skips = 0;
};

TEST_F(Hud, ASkipIsPaidForAtOnceOrRefused) {
    Window_Common* hud = Window_Common::GetWindow();
    hud->ShowSkipBtn(3, [&] {
        ++skips;
        hud->HideSkipBtn();
    });
    GameDataManager::SetGold(2);
    game.TapWhenReady("Window_Common/Skip");
    EXPECT_EQ(game.TextOf("Window_CW/Content"), LanguageManager::GetText("111"));
    game.TapWhenReady("Window_CW/Ok");
    EXPECT_EQ(skips, 0);

    GameDataManager::SetGold(3);
    game.Tap("Window_Common/Skip");
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(game.TextOf("Purse/Gold"), "0");
}

TEST_F(Hud, TheDialogReadsTheGoldAtTheTapAndItsNextFormForgetsTheAction) {
    GameDataManager::SetGold(5);
    Window_CW::OpenWindow()->ShowSkipConfirm(5, [&] { ++skips; });
    GameDataManager::SetGold(4);
    game.TapWhenReady("Window_CW/Yes");
    GameDataManager::SetGold(9);
    game.TapWhenReady("Window_CW/Ok");
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(GameDataManager::Gold(), 9);
}

TEST_F(Hud, TheBreakButtonLeavesTheSettingsGearFree) {
    UIRoot::Instance().ShowGuidBreak([] {});
    game.Tap(game.Find("Window_Bag/Settings")->CanvasBounds().Center());
    EXPECT_TRUE(game.IsShown("Window_Setting"));
}

}  // namespace
}  // namespace Hollowmere
