/*
 * Taps, waits and steps through the game's windows to check paid skips, the settings gear and the
 * idle wiggle of the magnifier. Each test starts from the same small fixture scene, shows a button
 * or dialog through the window classes and then reads back texts, gold, counters or node
 * positions. Gold is global state in GameDataManager, so a test sets it right before the tap that
 * should see it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/hud/window_common.h"
#include "game/windows/hud/window_cw.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// What a button draws, each line a part of it: its name, where it stands from the button, its picture and its text.
std::vector<std::string> Drawing(const Node* button) {
    std::vector<std::string> lines;
    const std::function<void(const Node*)> walk = [&](const Node* node) {
        // An inactive node hides its whole subtree, so its children are not visited either.
        if (!node->IsActive()) return;
        // Positions are taken relative to the button, so two buttons at different places on the
        // canvas can give equal lists. The casts below drop fractions of a unit.
        const Vec2 at = node->CanvasPosition() - button->CanvasPosition();
        std::string line = node->Name() + " at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y));
        if (const Image* image = node->Get<Image>(); image && image->GetSprite())
            line += " " + image->GetSprite()->name;
        if (const Text* text = node->Get<Text>())
            line += " \"" + text->GetText() + "\" " + std::to_string(text->FontSize());
        lines.push_back(line);
        for (const Node* child : node->Children()) walk(child);
    };
    // The walk starts at the children, which keeps the button's own name and picture out of the
    // comparison.
    for (const Node* child : button->Children()) walk(child);
    return lines;
}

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
    // Gold is set after the button was shown at price 3, so the tap itself has to compare the two.
    // With 2 gold it leads to a message and the action does not run.
    GameDataManager::SetGold(2);
    game.TapWhenReady("Window_Common/Skip");
    EXPECT_EQ(game.TextOf("Window_CW/Content"), LanguageManager::GetText("111"));
    game.TapWhenReady("Window_CW/Ok");
    EXPECT_EQ(skips, 0);

    // Exactly the price is enough: 3 - 3 leaves a purse of 0, and the action has run by the time
    // the tap returns.
    GameDataManager::SetGold(3);
    game.Tap("Window_Common/Skip");
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(game.TextOf("Purse/Gold"), "0");
}

TEST_F(Hud, ARoomsSkipShowsItsPriceAsACloseUpsDoes) {
    Window_Common::GetWindow()->ShowSkipBtn(3, [] {});
    UIRoot::Instance().ShowSkipBtn(3, [] {});
    const std::vector<std::string> room = Drawing(game.Find("Window_Common/Skip"));
    EXPECT_THAT(room, ::testing::Contains(::testing::HasSubstr("Price at 14,-66 \"3\"")));
    EXPECT_THAT(room, ::testing::Contains(::testing::HasSubstr("Coin at -14,-66 ui/coin")));
    // Both buttons were given price 3, so every part, offset, sprite and font size must match, not
    // just the price and coin checked above.
    EXPECT_EQ(room, Drawing(game.Find("RootSkip")));
}

TEST_F(Hud, TheDialogReadsTheGoldAtTheTapAndItsNextFormForgetsTheAction) {
    GameDataManager::SetGold(5);
    Window_CW::OpenWindow()->ShowSkipConfirm(5, [&] { ++skips; });
    // The dialog opened while 5 gold covered the price. Dropping to 4 before Yes must turn it into
    // a refusal, and the 9 gold set before Ok must stay unspent because the action is gone by
    // then.
    GameDataManager::SetGold(4);
    game.TapWhenReady("Window_CW/Yes");
    GameDataManager::SetGold(9);
    game.TapWhenReady("Window_CW/Ok");
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(GameDataManager::Gold(), 9);
}

TEST_F(Hud, TheBreakButtonLeavesTheSettingsGearFree) {
    UIRoot::Instance().ShowGuidBreak([] {});
    // The tap goes to a point on the canvas instead of a named node, so a break button lying over
    // the gear would take it and the settings would stay closed.
    game.Tap(game.Find("Window_Bag/Settings")->CanvasBounds().Center());
    EXPECT_TRUE(game.IsShown("Window_Setting"));
}

TEST_F(Hud, AMinuteWithoutAHintWigglesTheMagnifierInFewerPicturesThanFramesAndLeavesItAtRest) {
    const Node* magnifier = Window_Common::GetWindow()->m_magnifierImage->GetNode();
    const float rest = magnifier->Scale().x;
    game.WaitUntil([&] { return magnifier->Scale().x != rest; }, 65s, "the wiggle");
    // What each picture shows of it, over the wiggle's 4.5 s and a little more.
    std::vector<int> drawn;
    float widest = 0, largest = 0;
    // Clears a request left from before the loop, so that the first recorded frame belongs to the
    // wiggle.
    Runtime::Current().TakeRedrawRequest();
    for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) {
        game.Step();
        if (!Runtime::Current().TakeRedrawRequest()) continue;
        drawn.push_back(frame);
        widest = std::max(widest, magnifier->Rotation());
        largest = std::max(largest, magnifier->Scale().x);
    }
    EXPECT_GE(game.FewestFramesBetween(drawn), 2) << "it goes on by itself, at its own rate";
    // More than 60 pictures in 5 s is over 12 a second, which is above one for each tenth of a
    // second.
    EXPECT_GT(drawn.size(), 60U) << "and each swing of a tenth of a second still shows";
    EXPECT_GT(widest, 19.f);
    EXPECT_FLOAT_EQ(largest, 1.1f);
    EXPECT_EQ(magnifier->Rotation(), 0);
    EXPECT_EQ(magnifier->Scale().x, rest);
}

}  // namespace
}  // namespace Hollowmere
