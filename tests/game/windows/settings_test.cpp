/*
 * Checks the settings window from the HUD, over a dialogue and on the way home. SetUp leaves the
 * window open, so a test starts by tapping its controls and calls Open again after a reload.
 * Reloading is how a test tells a saved setting from one that merely changed on screen.
 */
#include <gtest/gtest.h>

#include "core/sdk/channel.h"
#include "game/data/game_data_manager.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/settings/window_setting.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}}]})");
        Open();
    }
    // The second of waiting lets the window finish opening before its controls are tapped.
    void Open() {
        game.TapWhenReady("Window_Bag/Settings");
        game.Wait(1s);
    }

    GameHarness game;
};

TEST_F(SettingsWindow, LanguageGoesRoundAndReachesTheHud) {
    for (const char* name : {"日本語", "繁體中文", "简体中文"}) {
        game.Tap("NextLanguage");
        EXPECT_EQ(game.TextOf("LanguageName"), name);
    }
    // The HUD caption changes at once, without a reload.
    EXPECT_EQ(game.TextOf("Window_Common/Hint/Caption"), "提示");

    // On this channel a step forward and a step back from 简体中文 do not return to it but end on
    // 繁體中文, and the reload keeps that choice.
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::KWZ);
    game.Tap("NextLanguage");
    game.Tap("PreviousLanguage");
    game.Reload();
    Open();
    EXPECT_EQ(game.TextOf("Wireless/Title"), "設定");
    EXPECT_EQ(game.TextOf("LanguageName"), "繁體中文");
}

TEST_F(SettingsWindow, ASwitchRestsWhileItSlidesAndIsRemembered) {
    game.Tap("VibrationSwitch");
    // A second tap during the slide must not flip the switch back.
    EXPECT_FALSE(game.CanTap("VibrationSwitch"));
    // Switching vibration off gives no buzz. Switching it on further down gives exactly one.
    EXPECT_EQ(game.host.vibrations, 0);

    game.Reload();
    Open();
    EXPECT_EQ(game.TextOf("VibrationSwitch/State"), "OFF");
    EXPECT_EQ(game.Find("VibrationSwitch/Knob")->AnchoredPosition().x, 34);
    game.Tap("VibrationSwitch");
    game.Wait(1s);
    EXPECT_EQ(game.host.vibrations, 1);
    // On is to the right, as on every slide switch.
    EXPECT_GT(game.Find("VibrationSwitch/Knob")->AnchoredPosition().x, 34);
    game.Tap("VibrationSwitch");
    EXPECT_FALSE(GameDataManager::IsOpenShake());
}

TEST_F(SettingsWindow, TheGearOpensTheSettingsOverADialogue) {
    // SetUp opened the settings from the HUD, so they are closed first to reach them through the
    // dialogue's own gear.
    game.Tap("CloseSettings");
    game.Wait(1s);
    Window_Chat::StartChat1("Shed_Hello");
    ASSERT_TRUE(IsTalking(game));
    game.Wait(2s);
    const std::string line = game.TextOf("Window_Chat/Line");
    game.Tap("Window_Chat/Settings");
    game.Wait(1s);
    // The settings answer taps, and the dialogue waits on the same line.
    game.Tap("VibrationSwitch");
    EXPECT_FALSE(GameDataManager::IsOpenShake());
    game.Wait(1s);
    game.Tap("CloseSettings");
    game.Wait(1s);
    EXPECT_TRUE(IsTalking(game));
    EXPECT_EQ(game.TextOf("Window_Chat/Line"), line);
}

TEST_F(SettingsWindow, GoingHomeDropsADialogueAndItsBlockers) {
    bool hasReported = false;
    game.Tap("GoHome");
    // The dialogue and this touch block begin while the trip home is already under way, so going
    // home has to clear both.
    GameBase::SetCanTouch(false);
    Window_Chat::StartChat1("Shed_Hello", [&] { hasReported = true; });
    ASSERT_TRUE(IsTalking(game));

    game.Wait(3s);
    EXPECT_TRUE(game.IsShown("Window_Start"));
    EXPECT_FALSE(game.IsShown("Window_Setting"));
    EXPECT_FALSE(IsTalking(game));
    EXPECT_FALSE(game.IsInputBlocked());
    // The dialogue is dropped, not finished, so its end callback must not run.
    EXPECT_FALSE(hasReported);
    EXPECT_EQ(game.Errors(), Strings{});

    Window_Setting::OpenWithoutHomeButton();
    EXPECT_FALSE(game.IsShown("GoHome"));
}

}  // namespace
}  // namespace Hollowmere
