/*
 * Exercises the developer panel, its time keys and the SDK test screen. Buttons are registered
 * under a path, which DevGUIRenderer turns into pages; taps at row positions then walk those
 * pages, and ShownNames reads whichever page is current. The renderer must be initialised before
 * content is added.
 */
#include "engine/time/time.h"
#include "services/maker/develop/dev_panel.h"
#include "services/maker/develop/develope_manager.h"
#include "tests/services/services_harness.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Velmora::Develope;

void AddButton(std::string_view path, const char* name, Engine::Action action = {}) {
    DevViewMaker::AddContent(path, std::make_shared<DevButtonDelegate>(name, action));
}

std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const DevEntry& entry : DevGUIRenderer::CurrentContainer()->GetContents()) names.push_back(entry->NameID);
    return names;
}

TEST(DeveloperPanel, PathsMakePagesThatCanBeWalked) {
    ServicesHarness game;
    // Before Init this logs one error and adds nothing: the name is missing from page A further
    // down.
    AddButton("A", "too early");
    EXPECT_EQ(game.Errors().size(), 1u);

    DevGUIRenderer::Init();
    DevGUIRenderer::ToggleVisible(true);
    int presses = 0;
    AddButton("A", "B", [&] { ++presses; });
    // Empty path parts are dropped, so "//A/" leads to the same page as "A".
    AddButton("//A/", "C");
    // B is a button and cannot hold content, so this logs a message and the new button lands next
    // to B on page A.
    AddButton("A/B", "beside B");
    EXPECT_TRUE(game.HasLogged("不是 IDevGUIContainer 类型"));

    Engine::Gui::Show(Engine::Node::Create("Panel"), [] {
        DevGUIRenderer::SetMatrix();
        DevGUIRenderer::CurrentContainer()->OnGUI({});
        DevGUIRenderer::BackMatrix();
    });
    const auto tapRow = [&](int row) {
        game.Step(2);
        // Rows are 60 apart: row 0 is tapped at (-468, 265) and row 1 at (-468, 205).
        game.Tap(Engine::Vec2(100 - 568, 320 - 55 - 60 * row));
        game.Step(2);
    };
    EXPECT_THAT(ShownNames(), ElementsAre("关闭", "A"));
    tapRow(1);
    EXPECT_THAT(ShownNames(), ElementsAre("返回", "B", "C", "beside B"));
    tapRow(1);
    EXPECT_EQ(presses, 1);
    // Row 0 leads back on an inner page and closes the panel on the first one, hence two taps with
    // different outcomes.
    tapRow(0);
    EXPECT_TRUE(DevGUIRenderer::IsOpen());
    tapRow(0);
    EXPECT_FALSE(DevGUIRenderer::IsOpen());
}

TEST(DeveloperPanel, KeysScaleTimeWithinBounds) {
    struct WithShortcuts : ServicesHarness {
        // The shortcuts are polled, so they work just in a game that calls this on its frames.
        void OnFrame() override { DevelopeManager::EditorCheatUpdate(); }
    } game;
    const auto scaleAfter = [&](Engine::Key key, int times) {
        while (times--) game.PressKey(key);
        return Engine::Time::Scale();
    };
    EXPECT_EQ(scaleAfter(Engine::Key::Period, 4), 16);
    // The scale carries over from the check before: twelve presses start at 16 and stop at the
    // lower bound.
    EXPECT_EQ(scaleAfter(Engine::Key::Comma, 12), .01f);
    EXPECT_EQ(scaleAfter(Engine::Key::Slash, 1), 1);
}

TEST(SdkTestScreen, PlaysAVideoAndTellsOfMissingAdverts) {
    ServicesHarness game;
    game.Start();
    game.Load("Develop/SdkTest");
    game.Wait(1s);
    game.Tap("Btn_ShowInter");
    EXPECT_TRUE(game.HasLogged("插页广告未准备好"));
    game.Tap("Btn_ShowRewardAd");
    game.Wait(7s);
    EXPECT_TRUE(game.HasLogged("=====播放 A_KWZ 广告"));
    EXPECT_EQ(game.TextOf("SdkTest/Body"), "服务器配置广告->发放了奖励");
}

}  // namespace
}  // namespace Testing
