#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/particles.h"
#include "engine/runtime.h"
#include "game/framework/pop_base.h"
#include "game/framework/waits_under_close_up.h"
#include "tests/support/game_harness.h"

namespace {

using namespace Hollowmere;
using namespace Testing;

// A lamp that sways in the middle of the room and a beacon that sways in its corner, each by a slow clip, and snow that
// falls in a patch beside the lamp; a board that hides all three and a note that hides only the lamp.
constexpr char kRoom[] = R"({"MissionBase": {}, "children": [
  {"name": "Room", "stretch": true, "MPanelBase": {"m_OperationName": "Room"}, "children": [
    {"name": "Lamp", "size": 40, "Image": {}, "WaitsUnderCloseUp": {},
     "AnimationPlayer": {"auto": true, "clips": {"Sway": {"length": 2, "loop": true, "drawRate": 10, "x": [0, 20, 0]}}}},
    {"name": "Beacon", "pos": [-400, 200], "size": 40, "Image": {}, "WaitsUnderCloseUp": {},
     "AnimationPlayer": {"auto": true, "clips": {"Sway": {"length": 2, "loop": true, "drawRate": 10, "y": [0, 15, 0]}}}},
    {"name": "Snow", "pos": [250, 0], "size": 160, "WaitsUnderCloseUp": {}, "children": [
      {"name": "Flakes", "pos": [0, 80], "size": [160, 0],
       "Particles": {"rate": 10, "life": 2, "direction": [260, 280], "speed": 60, "drawRate": 10}}]}]},
  {"name": "Board", "size": [1100, 600], "PopBase": {"m_IsMoveScene": false}},
  {"name": "Note", "size": [200, 100], "PopBase": {"m_IsMoveScene": false}}]})";

class WaitsUnderCloseUpTest : public testing::Test {
protected:
    void SetUp() override { game.OpenFixture(kRoom); }

    /// Whether the node stood anywhere else in the next second.
    bool Moves(const char* name) {
        const Vec2 start = game.Find(name)->LocalPosition();
        bool moved = false;
        for (int frame = 0; frame < Engine::Time::kFramesPerSecond; ++frame, game.Step())
            moved = moved || game.Find(name)->LocalPosition() != start;
        return moved;
    }

    GameHarness game;
};

TEST_F(WaitsUnderCloseUpTest, ClipsAndSnowWaitWhileACloseUpHidesThemAndGoOnWhereTheyShow) {
    const Particles* flakes = game.Get<Particles>("Flakes");
    EXPECT_TRUE(Moves("Lamp") && Moves("Beacon") && flakes->IsPlaying()) << "all move in an open room";

    game.Get<PopBase>("Board")->Btn_Open();
    game.Wait(1s);
    EXPECT_FALSE(flakes->IsPlaying());
    const int frames = 2 * Engine::Time::kFramesPerSecond;
    EXPECT_EQ(game.FramesDrawn(frames), std::vector<int>{}) << "under the board nothing of it shows";
    double soonest = Engine::Time::kNeverDue;
    for (int frame = 0; frame < frames; ++frame, game.Step())
        soonest = std::min(soonest, Engine::Runtime::Current().SecondsUntilDue());
    EXPECT_GT(soonest, 0) << "nor keeps the game awake from frame to frame";

    game.CloseCloseUp();
    game.Wait(1s);
    EXPECT_TRUE(Moves("Lamp") && Moves("Beacon") && flakes->IsPlaying()) << "all go on once the board has closed";
    EXPECT_FALSE(game.FramesDrawn(frames).empty());

    game.Get<PopBase>("Note")->Btn_Open();
    game.Wait(1s);
    EXPECT_FALSE(Moves("Lamp")) << "the note hides the lamp";
    EXPECT_TRUE(Moves("Beacon") && flakes->IsPlaying()) << "but leaves the beacon and the snow in sight";
}

}  // namespace
