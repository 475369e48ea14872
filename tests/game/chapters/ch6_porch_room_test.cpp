// The porch as it ships, under the chapter's root, with bare rooms behind its two doors: the opening cut scene, the
// hall table's mirror and the clock it sets, the fanlight that takes the clock's crank, the meter box behind it, and
// the lamp that is for a moment the bus's headlamps.

#include <cmath>
#include <numbers>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch6/fanlight.h"
#include "game/chapters/ch6/hall_table.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/meter_box.h"
#include "game/chapters/ch6/porch_clock.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch6Layouts;

constexpr char kPorch[] = "M6DoorFront";

class Porch : public testing::Test {
protected:
    /// Opens the chapter on the porch with these keys saved; past the cut scene unless "M6DoorFrontCG" is among them.
    void Open(GameHarness::Values keys = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.emplace_back("ExitPanelName6", kPorch);
        if (std::ranges::none_of(keys, [](const auto& key) { return key.first == "M6DoorFrontCG"; })) {
            keys.insert(keys.end(), {{"M6DoorFrontCG", "1"}, {"D6_006", "1"}, {"D6_101", "1"}});
        }
        game.PrepareSave("Hollowmere_Mission6", keys);
        game.OpenFixture(
            R"({"Mission6": {"m_P1Panel": ["M6DoorFront", "C6LivingRoom", "C6GeneratorRoom"]}, "children": [
            {"use": "chapters/ch6/part1/porch"},
            {"name": "C6LivingRoom", "MPanelBase": {"m_OperationName": "C6LivingRoom"}},
            {"name": "C6GeneratorRoom", "MPanelBase": {"m_OperationName": "C6GeneratorRoom"}}]})",
            6);
        game.Wait(1.5s);
    }
    void Say(const std::string& what, const char* text) {
        game.TapWhenReady(fmt::format("{}/{}", kPorch, what));
        game.Wait(0.3s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << what;
    }
    void Reload() {
        game.Reload();
        game.Wait(1.5s);
        ReadOn(game);
    }

    /// Taps the clock's hand where a player would: along the hand, clear of the other one.
    void TapHand(int hand) {
        const Engine::Node* node = game.Find(fmt::format("C6PorchClock/Hand{}", hand));
        const float turn = node->Rotation() * std::numbers::pi_v<float> / 180;
        const float along = hand == 0 ? 40 : 88;
        game.Tap(node->CanvasPosition() + Engine::Vec2{-std::sin(turn), std::cos(turn)} * along);
        game.Wait(0.15s);
    }
    /// Sets each stage's time as the hall mirror's shadows number them, and lets the pendulum finish.
    void SetTheClock() {
        const auto* clock = game.Get<M6DFClockLock>("C6PorchClock");
        for (int stage = clock->Stage(); stage < M6DFClockLock::kStages; ++stage) {
            for (int hand = 0; hand < 2; ++hand) {
                while (clock->Hands()[hand] != Layouts::kClockTargets[stage][hand]) TapHand(hand);
            }
            game.Wait(0.3s);
            game.WaitUntil([clock] { return !clock->IsSwinging(); }, 10s, "the pendulum to stop");
        }
        game.Wait(2s);
    }
    /// Drags the disc round, anticlockwise, until the lamp that waits lights, and lets go there.
    void TurnToTheNextLamp() {
        const auto* fanlight = game.Get<M6DFDoorHeadLock>("C6Fanlight");
        const Engine::Vec2 centre = game.Find("C6Fanlight/Mount")->CanvasPosition();
        constexpr float kRadius = 100;
        float angle = 0;
        game.Press(centre + Engine::Vec2{0, kRadius});
        // Let go where it was pressed, the disc takes a tap, which fixes nothing: it is always turned a little first.
        for (int step = 0; step < 400 && (step < 3 || !fanlight->IsLightRight()); ++step) {
            angle += 0.04f;
            game.MoveTo(centre + Engine::Vec2{-std::sin(angle), std::cos(angle)} * kRadius, 2);
            game.Wait(0.12s);
        }
        game.Release();
        game.Wait(0.2s);
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(Porch, TheCutScenePlaysOverThePorchThenItsWordsAndTheCaseNoteFollowTheFadeBack) {
    Open({{"M6DoorFrontCG", "0"}});
    EXPECT_TRUE(game.IsShown("PorchOpening"));
    EXPECT_TRUE(game.IsDone("OpenC6DoorFront")) << "where the part's hints begin";
    EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
    EXPECT_EQ(GameHarness::Music(), "Sadness");
    EXPECT_EQ(game.TextOf("PorchOpening/Caption0/Words"), LanguageManager::GetText("6_250"));

    game.Wait(10s);
    EXPECT_TRUE(game.IsShown("PorchOpening/bus"));
    EXPECT_TRUE(game.IsShown("PorchOpening/Caption2"));
    game.Wait(8s);
    EXPECT_TRUE(game.IsShown("PorchOpening/watch"));
    EXPECT_EQ(game.TextOf("PorchOpening/Caption4/Words"), LanguageManager::GetText("6_254"));
    game.Wait(5s);
    EXPECT_TRUE(game.IsShown("PorchOpening/now")) << "the gate as it is now";
    EXPECT_FALSE(game.IsDone("M6DoorFrontCG"));
    game.Wait(4s);
    EXPECT_FALSE(game.IsShown("PorchOpening"));
    EXPECT_TRUE(game.IsDone("M6DoorFrontCG"));
    EXPECT_TRUE(game.IsShown("Window_Common"));
    EXPECT_EQ(GameHarness::Music(), "P6");
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D6_006"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D6_101")) << "the recorder's note goes on from the first words";

    Reload();
    EXPECT_FALSE(game.IsShown("PorchOpening")) << "it plays once";
}

// The mirror's three shadows, in turn, are the three times the clock asks for; set, the clock swings and rings each
// and opens its case on the crank, which stays taken.
TEST_F(Porch, TheMirrorsShadowsSetTheClockWhoseCaseOpensOnTheCrank) {
    Open();
    Say("Door", "6_206");
    Say("MeterBoxShut", "6_520");
    Say("SideDoor", "6_218");
    game.OpenCloseUp(fmt::format("{}/HallTable", kPorch));
    ASSERT_TRUE(game.IsShown("C6HallTable"));
    const auto* shadow = game.Get<Image>("C6HallTable/Shadow");
    for (int tap = 0; tap < M6DFDeskPop::kShadows; ++tap) {
        EXPECT_EQ(shadow->GetSprite()->name, fmt::format("hall_table/shadow{}", tap));
        game.Tap("C6HallTable/Mirror");
        game.Wait(0.2s);
        EXPECT_TRUE(game.IsDone(fmt::format("TouchQNW_6ML_Mirror{}", tap)));
    }
    PopMgr::Instance().ClosePop();
    game.Wait(1s);

    game.OpenCloseUp(fmt::format("{}/Clock", kPorch));
    ASSERT_TRUE(game.IsShown("C6PorchClock"));
    SetTheClock();
    EXPECT_TRUE(game.IsDone("C6PorchClockLock"));
    EXPECT_FALSE(game.IsShown("C6PorchClock")) << "it closes itself";
    for (int hand = 0; hand < 2; ++hand) {
        EXPECT_FLOAT_EQ(
            std::fmod(game.Find(fmt::format("{}/Clock{}", kPorch, hand == 0 ? "Hour" : "Minute"))->Rotation() + 720,
                      360),
            std::fmod(-30.f * Layouts::kClockTargets[2][hand] + 720, 360))
            << "the porch's own hands show eleven";
    }
    EXPECT_TRUE(game.IsShown(fmt::format("{}/ClockOpen", kPorch)));
    game.TapWhenReady(fmt::format("{}/Crank", kPorch));
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_6DF_Crank"));

    Reload();
    EXPECT_TRUE(game.HasItem("QNW_6DF_Crank"));
    EXPECT_FALSE(game.IsShown(fmt::format("{}/Crank", kPorch)));
    EXPECT_FALSE(game.IsShown(fmt::format("{}/Clock", kPorch)));
}

// Every stage rung and saved, but the app closed before the case opened: the clock waits on its last time and opens
// as soon as its close-up does, with the crank in its case.
TEST_F(Porch, AClockWithEveryStageSavedOpensItsCaseWhenItsCloseUpOpens) {
    Open({{"C6PorchClockLock0", "1"}, {"C6PorchClockLock1", "1"}, {"C6PorchClockLock2", "1"}});
    const auto* clock = game.Get<M6DFClockLock>("C6PorchClock");
    EXPECT_EQ(clock->Stage(), M6DFClockLock::kStages - 1);
    game.OpenCloseUp(fmt::format("{}/Clock", kPorch));
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C6PorchClockLock"));
    EXPECT_TRUE(game.IsShown(fmt::format("{}/Crank", kPorch)));
}

// The disc waits for the crank; turned to each lamp's angle, drawn anew at each opening, it opens the front door on
// the living room and frees the meter box's lid.
TEST_F(Porch, TheCrankedFanlightsLampsOpenTheFrontDoorAndFreeTheMeterBox) {
    Open({{"C6PorchClockLock", "1"}, {"GetQNW_6DF_Crank", "1"}});
    Say("Fanlight", "6_208");
    game.UseItem("QNW_6DF_Crank", fmt::format("{}/Fanlight", kPorch));
    EXPECT_TRUE(game.IsDone("UseQNW_6DF_Crank"));
    EXPECT_FALSE(game.HasItem("QNW_6DF_Crank"));
    EXPECT_TRUE(game.IsShown(fmt::format("{}/FanlightCrank", kPorch)));

    game.OpenCloseUp(fmt::format("{}/FanlightDisc", kPorch));
    ASSERT_TRUE(game.IsShown("C6Fanlight"));
    const auto* fanlight = game.Get<M6DFDoorHeadLock>("C6Fanlight");
    for (int lamp = 0; lamp < 3; ++lamp) {
        TurnToTheNextLamp();
        EXPECT_EQ(fanlight->LightsFixed(), lamp + 1);
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C6FanlightLock"));
    EXPECT_FALSE(game.IsShown("C6Fanlight"));
    EXPECT_FALSE(game.IsShown(fmt::format("{}/Door", kPorch)));
    EXPECT_TRUE(game.IsShown(fmt::format("{}/MeterBox", kPorch)));

    Reload();
    EXPECT_FALSE(game.IsShown(fmt::format("{}/MeterBoxShut", kPorch)));
    EXPECT_TRUE(game.IsShown(fmt::format("{}/FanlightLit", kPorch)));
    game.TapWhenReady(fmt::format("{}/ToC6LivingRoom", kPorch));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C6LivingRoom");
}

// The strips take the watch's time and the gears the lid's outlines, found by the search over their jumps; then the
// side door's bolt draws.
TEST_F(Porch, TheMeterBoxSetToTheWatchAndTheLidDrawsTheSideDoorsBolt) {
    Open({{"C6FanlightLock", "1"}});
    game.OpenCloseUp(fmt::format("{}/MeterBox", kPorch));
    ASSERT_TRUE(game.IsShown("C6MeterBox"));
    const auto* box = game.Get<M6DFSwitchBox>("C6MeterBox");
    for (int strip = 0; strip < 4; ++strip) {
        for (int tap = 0; tap < Layouts::kMeterBoxDigits[strip]; ++tap) {
            game.Tap(fmt::format("C6MeterBox/Window{}", strip));
            game.Wait(0.3s);
        }
    }
    EXPECT_EQ(box->Digits(), std::vector<int>(Layouts::kMeterBoxDigits.begin(), Layouts::kMeterBoxDigits.end()));
    const auto jumps = Rules::Solve(box->Puzzle());
    ASSERT_TRUE(jumps);
    for (const int gear : *jumps) {
        game.Tap(fmt::format("C6MeterBox/Gear{}", gear));
        game.Wait(0.5s);
    }
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C6MeterBoxLock"));
    EXPECT_FALSE(game.IsShown("C6MeterBox"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_217"));

    Reload();
    EXPECT_FALSE(game.IsShown(fmt::format("{}/SideDoor", kPorch)));
    game.TapWhenReady(fmt::format("{}/ToC6GeneratorRoom", kPorch));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C6GeneratorRoom");
}

TEST_F(Porch, TheLampIsForAMomentTheBussHeadlampsComingUpTheRoad) {
    Open();
    const auto* lamp = game.Get<OperationTransformation>(fmt::format("{}/Lamp", kPorch));
    game.WaitUntil([lamp] { return lamp->IsTransformed(); }, 20s, "the headlamps");
    game.Tap(fmt::format("{}/Lamp", kPorch));
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C6_PorchLamp"));
    EXPECT_TRUE(game.IsDone("D6_109"));
    Say("Cable", "6_213");
}

}  // namespace
}  // namespace Hollowmere
