// The landing as it ships: its first words and its way down, the nursery door that stays shut, and the night lights,
// each switching its neighbours too, which lit as the door plate fills in its shapes light the landing and hang the
// front-door key on the hook. The front room below is a stand-in.

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/data/data_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/lights_lock.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/ch8_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kChapter[] = R"({"name": "Mission8",
  "Mission8": {"m_P1Panel": ["M8Indoor", "M8NurseryPanel"], "m_EndingObject": ["Revenge", "Wish"]},
  "children": [
    {"name": "M8Indoor", "stretch": true, "MPanelBase": {"m_OperationName": "C8Indoor"}},
    {"use": "chapters/ch8/part1/landing"},
    {"name": "Revenge", "active": false, "stretch": true, "Image": {}},
    {"name": "Wish", "active": false, "stretch": true, "Image": {}}]})";

constexpr char kRoom[] = "M8NurseryPanel/";
const std::vector<int> kStart{0, 1, 0, 0, 1};
const std::vector<int> kPlate{1, 0, 1, 1, 0};

class GarricksLanding : public Chapter8Bench {
protected:
    void SetUp() override {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission8", {{"ExitPanelName8", "M8NurseryPanel"},
                                                 {"C8Indoor", "1"},
                                                 {"OpenC8Indoor", "1"},
                                                 {"M8IndoorCG", "1"},
                                                 {"D8_023", "1"}});
        game.OpenFixture(kChapter, 8);
        game.Wait(2s);
        ReadOn(game);
    }
    void Reload() {
        game.Reload();
        game.Wait(2s);
        ReadOn(game);
    }
    ToggleLightLockBase* Lights() { return game.Get<ToggleLightLockBase>("C8NightLights"); }
    /// Which lights are lit, as their pictures show them once their fades are over.
    std::vector<int> LitPictures() {
        game.Wait(1.2s);
        std::vector<int> lit;
        for (const Image* glow : Lights()->m_LightImage) lit.push_back(glow->Alpha() > 0.5f ? 1 : 0);
        return lit;
    }
    void Press(int light) {
        game.Tap(fmt::format("C8NightLights/Light{}", light));
        game.Wait(0.1s);
    }
    void Say(const std::string& path, const char* text) {
        game.TapWhenReady(path);
        game.Wait(0.3s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << path;
    }
};

TEST_F(GarricksLanding, OpensWithItsWordsOnTheShutDoorAndLeadsDownToTheFrontRoom) {
    EXPECT_EQ(game.CurrentPanel(), "M8NurseryPanel");
    EXPECT_TRUE(game.IsDone("OpenC8Landing"));
    EXPECT_TRUE(game.IsDone("D8_102"));
    EXPECT_EQ(game.TextOf(std::string(kRoom) + "Name"), "LINNIE");
    Say(std::string(kRoom) + "Door", "8_214");
    Say(std::string(kRoom) + "Batten", "8_211");
    Say(std::string(kRoom) + "Plate", "8_212");
    EXPECT_EQ(game.CurrentPanel(), "M8NurseryPanel") << "the nursery door stays shut";
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "HookKey/Key"));

    game.TapWhenReady(std::string(kRoom) + "ToM8Indoor");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "M8Indoor");
}

// Each light switches itself and the lights beside it, and the reset puts back the start, pictures and all.
TEST_F(GarricksLanding, EachLightSwitchesItsNeighboursTooAndTheResetPutsBackTheStart) {
    game.OpenCloseUp(std::string(kRoom) + "NightLights");
    ASSERT_TRUE(game.IsShown("C8NightLights"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_213"));
    EXPECT_EQ(LitPictures(), kStart);
    Press(0);
    EXPECT_EQ(LitPictures(), (std::vector<int>{1, 0, 0, 0, 1}));
    Press(2);
    EXPECT_EQ(LitPictures(), (std::vector<int>{1, 1, 1, 1, 1}));
    // A reset while the last press still fades leaves the start in both the lights and their pictures.
    Press(4);
    UIRoot::Instance().Btn_Reset();
    EXPECT_EQ(Lights()->m_MyKey, kStart);
    EXPECT_EQ(LitPictures(), kStart);
    EXPECT_FALSE(game.IsDone("C8NightLightsLock"));
}

// Lit as the plate fills its shapes, every light comes on and the landing lights up with the key on the hook. From
// the solving press on, the lights and the reset do nothing more; the key taken stays taken after a reload, and the
// lit lights are now and then the causeway's lamps, caught once.
TEST_F(GarricksLanding, TheLightsLitAsThePlateShowsLightTheLandingOnceAndHangTheKeyOnTheHook) {
    game.OpenCloseUp(std::string(kRoom) + "NightLights");
    Press(1);
    EXPECT_FALSE(game.IsDone("C8NightLightsLock"));
    Press(4);
    EXPECT_TRUE(game.IsDone("C8NightLightsLock"));
    EXPECT_EQ(Lights()->m_MyKey, kPlate);
    // The triggers take no more touches; what their buttons call is refused too.
    for (const int light : {0, 2, 3}) Lights()->Btn_TouchTriggerClick(light);
    UIRoot::Instance().Btn_Reset();
    EXPECT_EQ(Lights()->m_MyKey, kPlate) << "a solved lock takes no more presses";
    EXPECT_EQ(LitPictures(), (std::vector<int>{1, 1, 1, 1, 1}));
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("C8NightLights")) << "it closes by itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_225"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "LitLights"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "NightLights"));

    game.TapWhenReady(std::string(kRoom) + "HookKey/Key");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_8N_DoorKey"));
    Reload();
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "LitLights"));
    EXPECT_FALSE(game.IsShown(std::string(kRoom) + "HookKey/Key"));

    auto* causeway = game.Get<OperationTransformation>(std::string(kRoom) + "LitLights");
    game.WaitUntil([causeway] { return causeway->IsTransformed(); }, 20s, "the causeway's lamps");
    game.Tap(std::string(kRoom) + "LitLights");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C8_NightLights"));
    EXPECT_TRUE(game.IsDone("D8_105"));
}

// A skip leaves the lights as they were, but the close-up shows them all lit, as the landing does, with the key.
TEST_F(GarricksLanding, ASkipLightsTheLandingAndShowsEveryLightLit) {
    game.OpenCloseUp(std::string(kRoom) + "NightLights");
    Press(0);
    UIRoot::Instance().Btn_Skip();
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C8NightLightsLock"));
    EXPECT_TRUE(game.Find("C8NightLights/AllLit")->IsActive());
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "HookKey/Key"));
    EXPECT_TRUE(game.IsShown(std::string(kRoom) + "LitLights"));
}

}  // namespace
}  // namespace Hollowmere
