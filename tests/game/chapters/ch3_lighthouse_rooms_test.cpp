// The lighthouse's rooms: the desk that charges the device and the tower's one-time scene.

#include "game/chapters/ch3/lighthouse_rooms.h"
#include "tests/game/chapters/ch2_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::RoomBench;

// Opens two small rooms built from JSON text and checks how saved progress shapes them. The desk
// is opened with one saved step and then with two, and charges its device only with both. The
// tower plays its scene unasked, through two talks that the test reads on, and then gives input
// back. A reload has to show what the scene left behind without playing it again.
constexpr char kDesk[] = R"({"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "Desk.Btn_Open"}},
    { "name": "Desk", "size": [500, 400], "M3LighthouseDeskPop": { "m_rechargeItem": "Device" },
      "children": [ { "name": "Device", "size": 80, "Image": {}, "OperationItem": { "m_OperationName": "Charged" } } ] })";

TEST_F(RoomBench, TheDeviceChargesOnTheOpeningAfterTheTapeAndTheBatteryAreIn) {
    game.PrepareSave("Hollowmere_Mission1", {{"UseQNW_3DT2A_Tape", "1"}});
    OpenRoom(R"("MPanelBase": {})", kDesk);
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_FALSE(game.IsDone("Charged"));
    // This save differs from the first by the battery alone, so the battery decides the outcome.
    // Nothing taps the device: opening the desk has to be enough.
    game.PrepareSave("Hollowmere_Mission1", {{"UseQNW_3DT2A_Tape", "1"}, {"UseQNW_3HA_Battery2", "1"}});
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_TRUE(game.IsDone("Charged"));
}

constexpr char kTower[] = R"("M3Lighthouse3Panel": { "m_Cg": "Scene", "m_WomanMoveTrans": "Scene/Woman",
        "m_Callus": "Scene/Doctor", "m_Patient": "Scene/Patient", "m_ManShadow": "Scene/Shadow",
        "m_GlassBad": ["Glass0", "Glass1", "Glass2"], "m_BgTrans": "Back", "m_RunWoman": "Scene/Runner" })";
// The last two digits of a color are its alpha, so the panes and the runner start out invisible,
// while Scene is switched off as a whole. Glass0 stands at (180, -42), the point where the runner
// has to end.
constexpr char kTowerNodes[] = R"({ "name": "Back", "size": [800, 600], "Image": {} },
    { "name": "Glass0", "size": 40, "pos": [180, -42], "Image": { "color": "#ffffff00" } },
    { "name": "Glass1", "size": 40, "pos": [200, -20], "Image": { "color": "#ffffff00" } },
    { "name": "Glass2", "size": 40, "pos": [160, -20], "Image": { "color": "#ffffff00" } },
    { "name": "Scene", "size": [800, 600], "active": false, "children": [
      { "name": "Woman", "size": 60, "pos": [0, 0], "Image": {}, "CanvasGroup": {} },
      { "name": "Doctor", "size": 60, "pos": [-200, 0], "Image": {}, "CanvasGroup": {} },
      { "name": "Patient", "size": 60, "pos": [-100, 0], "Image": {}, "CanvasGroup": {} },
      { "name": "Shadow", "size": 60, "pos": [-150, 0], "Image": {} },
      { "name": "Runner", "size": 60, "pos": [0, 0], "Image": { "color": "#ffffff00" } } ] })";

TEST_F(RoomBench, TheTowerSceneEndsWithTheWomanAtTheWindowAndPlaysOnceASave) {
    chapter = 3;
    OpenRoom(kTower, kTowerNodes);
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsInputBlocked());
    // Each stage is awaited by its condition, with a limit, and a talk has to be up before ReadOn
    // can read it to its end.
    game.WaitUntil([&] { return Testing::IsTalking(game); }, 5s, "the first talk");
    Testing::ReadOn(game);
    game.WaitUntil([&] { return game.IsDone("M3P2StarAnim"); }, 10s, "the scene to end");
    game.WaitUntil([&] { return Testing::IsTalking(game); }, 5s, "the talk after it");
    Testing::ReadOn(game);
    game.Wait(1s);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_FALSE(game.IsShown("Room/Scene"));
    // The runner can still be found under the hidden scene; it has moved from (0, 0) to the place
    // of Glass0.
    EXPECT_EQ(game.Find("Room/Scene/Runner")->LocalPosition(), (Vec2{180, -42}));
    EXPECT_EQ(game.Find("Room/Back")->Scale(), Vec2(1));

    game.Reload();
    game.Wait(1s);
    EXPECT_FALSE(Testing::IsTalking(game));
    // The panes are transparent in the fixture, so an alpha of 1 can only have been set from the
    // saved step.
    EXPECT_EQ(game.Get<Image>("Room/Glass0")->Alpha(), 1) << "only the broken pane is left";
    EXPECT_EQ(game.Get<Image>("Room/Glass1")->Alpha(), 0);
    EXPECT_FALSE(game.IsShown("Room/Scene"));
}

}  // namespace
}  // namespace Hollowmere
