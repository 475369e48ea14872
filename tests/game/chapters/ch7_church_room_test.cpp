// The church as it ships, under the chapter's root, with bare rooms for the square behind it and the two it opens on:
// the morning of the inquiry at its first showing, the chancel's steps lit in the order of the tiles before them and
// the vestry press they open, the rose window turned as the altar cloth shows it, which lights the heads over the west
// door, the door set to the heads, and the man behind the pillar.

#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/door_dials.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/stone_steps.h"
#include "game/data/language_manager.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/ring_lock.h"
#include "game/framework/stage.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr char kChurch[] = "M7CChurch";

class ChurchRoom : public Chapter7Bench {
protected:
    ChurchRoom() : Chapter7Bench({.withFixtures = false}) {}

    /// Opens the chapter in the church with these keys saved; past the morning of the inquiry unless "C7ChurchThen" is
    /// among them.
    void Open(GameHarness::Values keys = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.emplace_back("ExitPanelName7", kChurch);
        if (std::ranges::none_of(keys, [](const auto& key) { return key.first == "C7ChurchThen"; })) {
            keys.insert(keys.end(), {{"C7ChurchThen", "1"}, {"C7Church", "1"}, {"D7_062", "1"}});
        }
        game.PrepareSave("Hollowmere_Mission7", keys);
        game.OpenFixture(
            R"({"Mission7": {"m_P1Panel": ["M7Square"]}, "children": [
            {"use": "chapters/ch7/part2/church"},
            {"name": "M7Square", "MPanelBase": {"m_OperationName": "C7Square"}},
            {"name": "C7Tower", "MPanelBase": {"m_OperationName": "C7Tower"}},
            {"name": "C7Pavilion", "MPanelBase": {"m_OperationName": "C7Pavilion"}}]})",
            7);
        game.Wait(1.5s);
    }
    static std::string In(const std::string& path) { return fmt::format("{}/{}", kChurch, path); }
    std::string SpriteOf(const std::string& path) const { return game.Get<Image>(path)->GetSprite()->name; }
    /// The positions a dial must be turned on, as a player reads them off the head over it.
    int HeadTurn(int dial) const {
        const float angle = game.Find(fmt::format("C7ChurchDoor/Head{}", dial))->Rotation();
        return static_cast<int>(std::lround(-angle / 45 + 16)) % Ch7Layouts::kChurchDoorPositions;
    }
    void TurnTheWindowHome() {
        game.OpenCloseUp(In("Altar"));
        ASSERT_TRUE(game.IsShown("C7RoseWindow"));
        const auto turns = Rules::Solve(game.Get<LockRotateCircle>("C7RoseWindow")->Board());
        ASSERT_TRUE(turns);
        for (const int ring : *turns) {
            game.Tap(fmt::format("C7RoseWindow/Turn{}", ring));
            game.Wait(0.5s);
        }
        game.Wait(2s);
    }
};

TEST_F(ChurchRoom, TheMorningOfTheInquiryPlaysAtTheFirstShowingThenTheDoctorsWordsAndThePartsTuneFollow) {
    Open({{"C7ChurchThen", "0"}});
    EXPECT_TRUE(game.IsDone("OpenC7Church")) << "where the part's hints begin";
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("ChurchThen"));
    EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
    EXPECT_EQ(GameHarness::Music(), "7P2OP");
    EXPECT_EQ(game.TextOf("ChurchThen/Caption0/Words"), LanguageManager::GetText("7_380"));
    game.Wait(10s);
    EXPECT_TRUE(game.IsShown("ChurchThen/driver"));
    EXPECT_EQ(game.TextOf("ChurchThen/Caption2/Words"), LanguageManager::GetText("7_382"));
    game.Wait(10s);
    EXPECT_FALSE(game.IsShown("ChurchThen"));
    EXPECT_TRUE(game.IsShown("Window_Common"));
    EXPECT_EQ(GameHarness::Music(), "P7_2") << "the second part's tune";
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_062"));
    ReadOn(game);

    Reload();
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("ChurchThen")) << "it plays once";
    EXPECT_EQ(GameHarness::Music(), "P7_2") << "the part's own tune, on opening the chapter in it";
}

// Left halfway, the morning of the inquiry is not yet seen: the chapter opened again in the church plays it again, and
// the doctor's words after it still come.
TEST_F(ChurchRoom, TheMorningOfTheInquiryLeftHalfwayPlaysAgainAtTheNextOpening) {
    Open({{"C7ChurchThen", "0"}});
    game.Wait(6s);
    ASSERT_TRUE(game.IsShown("ChurchThen"));
    EXPECT_FALSE(game.IsDone("C7ChurchThen"));

    game.Reload();
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsShown("ChurchThen"));
    EXPECT_EQ(GameHarness::Music(), "7P2OP");
    game.Wait(20s);
    EXPECT_FALSE(game.IsShown("ChurchThen"));
    EXPECT_TRUE(game.IsDone("C7ChurchThen"));
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_062"));
}

// Through the square's church door, as the first part ends: the morning of the inquiry plays as the church first shows.
TEST_F(ChurchRoom, TheSquaresChurchDoorOpensOnTheMorningOfTheInquiry) {
    game.PrepareSave("Hollowmere_Mission7",
                     {{"ExitPanelName7", "M7Square"}, {"M7SquareCG", "1"}, {"D7_021", "1"}, {"D7_101", "1"}});
    game.OpenFixture(
        R"({"name": "Mission7", "Mission7": {"m_P1Panel": ["M7Square", "C7Pub", "C7Fair", "C7Office"]}, "children": [
        {"use": "chapters/ch7/part1/square"}, {"use": "chapters/ch7/part2/church"},
        {"name": "C7Pub", "MPanelBase": {"m_OperationName": "C7Pub"},
         "children": [{"name": "HeadsDone", "OperationItem": {"m_OperationName": "C7WallHeads"}}]},
        {"name": "C7Fair", "MPanelBase": {"m_OperationName": "C7Fair"}},
        {"name": "C7Office", "MPanelBase": {"m_OperationName": "C7Office"}},
        {"name": "C7Tower", "MPanelBase": {"m_OperationName": "C7Tower"}},
        {"name": "C7Pavilion", "MPanelBase": {"m_OperationName": "C7Pavilion"}}]})",
        7);
    game.Wait(1.5s);
    game.UseItem("QNW_7GC_ChurchKey", "M7Square/ChurchDoor");
    ReadOn(game);
    game.TapWhenReady("M7Square/ToM7CChurch");
    game.Wait(3s);
    EXPECT_EQ(game.CurrentPanel(), kChurch);
    EXPECT_TRUE(game.IsShown("ChurchThen"));
    EXPECT_EQ(GameHarness::Music(), "7P2OP");
    game.Wait(20s);
    EXPECT_FALSE(game.IsShown("ChurchThen"));
    EXPECT_EQ(GameHarness::Music(), "P7_2") << "part 1's tune gives way to part 2's";
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_062"));
    ReadOn(game);
    game.Get<PanelBase>("C7Tower")->Btn_Open();
    game.Wait(2s);
    EXPECT_EQ(GameHarness::Music(), "P7_2") << "and plays on through the part's rooms";
}

// The tiles show the order drawn at this opening; lit so, the stones open the vestry press, whose bottles stay taken.
TEST_F(ChurchRoom, TheStepsLitInTheOrderOfTheTilesOpenTheVestryPressOnItsThreeBottles) {
    Open();
    game.OpenCloseUp(In("ChancelSteps"));
    ASSERT_TRUE(game.IsShown("C7ChancelSteps"));
    const auto* steps = game.Get<C7CStonTerracesLock>("C7ChancelSteps");
    game.Tap("C7ChancelSteps/FloorRow");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_309")) << "the tiles say what they are";
    EXPECT_FALSE(game.IsShown(In("StepsLit")));
    for (int tile = 0; tile < Ch7Layouts::kChancelSteps; ++tile) {
        const int stone = SpriteOf(fmt::format("C7ChancelSteps/Tile{}", tile)).back() - '0';
        EXPECT_EQ(steps->m_Key[tile] - '0', stone) << "tile " << tile;
        game.Tap(fmt::format("C7ChancelSteps/Stone{}", stone));
        game.Wait(0.2s);
    }
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C7ChancelStepsLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_310"));
    EXPECT_TRUE(game.IsShown(In("PressOpen")));
    EXPECT_TRUE(game.IsShown(In("StepsLit"))) << "the room's steps light with the close-up's";
    for (const char* bottle : {"RedWater", "BlueWater", "YellowWater"}) {
        game.TapWhenReady(fmt::format("C7ChancelSteps/{}", bottle));
        game.Wait(1.5s);
        EXPECT_TRUE(game.HasItem(fmt::format("QNW_7P_{}", bottle)));
    }

    Reload();
    for (const char* bottle : {"QNW_7P_RedWater", "QNW_7P_BlueWater", "QNW_7P_YellowWater"})
        EXPECT_TRUE(game.HasItem(bottle)) << bottle;
    EXPECT_FALSE(game.IsShown(In("Press")));
    EXPECT_TRUE(game.IsShown(In("StepsLit")));
    game.OpenCloseUp(In("PressOpen"));
    EXPECT_TRUE(game.IsShown("C7ChancelSteps/PressOpen"));
    EXPECT_FALSE(game.IsShown("C7ChancelSteps/RedWater")) << "taken once";
    EXPECT_TRUE(game.IsShown("C7ChancelSteps/LitStones")) << "the stones stay lit";
}

// The door's dials wait in the dark until the window is whole; then the heads show how far each goes, and set so the
// door opens on the churchyard. The window's clear panes keep their glass when the family lays them out.
TEST_F(ChurchRoom, TheWindowTurnedAsTheClothLightsTheHeadsAndTheDoorSetToThemOpensOnTheChurchyard) {
    Open();
    game.OpenCloseUp(In("WestDoor"));
    ASSERT_TRUE(game.IsShown("C7ChurchDoor"));
    EXPECT_FALSE(game.IsShown("C7ChurchDoor/Head0"));
    game.Tap("C7ChurchDoor/Dial0");
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_640"));
    EXPECT_EQ(game.Get<C7CDoorRotateLock>("C7ChurchDoor")->m_MyKey[0], 0) << "it takes no turn in the dark";
    game.CloseCloseUp();

    const auto* window = game.Get<LockRotateCircle>("C7RoseWindow");
    for (int pane = 0; pane < static_cast<int>(window->dot.size()); ++pane)
        EXPECT_EQ(SpriteOf(fmt::format("C7RoseWindow/Pane{}", pane)),
                  fmt::format("rose_window/pane{}", window->FirstKey[pane]))
            << pane;
    TurnTheWindowHome();
    EXPECT_TRUE(game.IsDone("C7RoseWindowLock"));
    EXPECT_FALSE(game.IsShown("C7RoseWindow")) << "it closes itself";
    EXPECT_TRUE(game.IsShown(In("RoseWindow/WindowWhole")));
    EXPECT_TRUE(game.IsShown(In("HeadsLit")));

    game.OpenCloseUp(In("WestDoor"));
    const auto* door = game.Get<C7CDoorRotateLock>("C7ChurchDoor");
    for (int dial = 0; dial < Ch7Layouts::kChurchDoorDials; ++dial) {
        ASSERT_TRUE(game.IsShown(fmt::format("C7ChurchDoor/Head{}", dial)));
        EXPECT_EQ(HeadTurn(dial), door->m_Key[dial]) << dial;
        for (int tap = 0; tap < HeadTurn(dial); ++tap) {
            game.Tap(fmt::format("C7ChurchDoor/Dial{}", dial));
            game.Wait(0.2s);
        }
        EXPECT_NEAR(game.Find(In(fmt::format("WestDoor/DoorDial{}", dial)))->Rotation(),
                    game.Find(fmt::format("C7ChurchDoor/Dial{}", dial))->Rotation(), 0.01f)
            << "the church's own dial turns with it";
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C7ChurchDoorLock"));
    EXPECT_FALSE(game.IsShown("C7ChurchDoor"));
    EXPECT_FALSE(game.IsShown(In("WestDoor")));

    Reload();
    EXPECT_TRUE(game.IsShown(In("HeadsLit")));
    EXPECT_TRUE(game.IsShown(In("RoseWindow/WindowWhole")));
    game.OpenCloseUp(In("Altar"));
    EXPECT_TRUE(game.IsShown("C7RoseWindow/GlassWhole")) << "the window stays whole";
    EXPECT_FALSE(game.IsShown("C7RoseWindow/Glass"));
    game.CloseCloseUp();
    game.TapWhenReady(In("ToC7Tower"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C7Tower");
}

TEST_F(ChurchRoom, TheManBehindThePillarOwnsUpAndStaysAndTheWindowIsForAMomentAHeadlamp) {
    Open();
    Say(In("Ropes"), "7_641");
    game.TapWhenReady(In("Lurker"));
    game.Wait(1.5s);
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_208"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("TouchC7CLurker"));
    Say(In("LurkerSeen"), "7_313");

    const auto* lamp = game.Get<OperationTransformation>(In("RoseWindow"));
    game.WaitUntil([lamp] { return lamp->IsTransformed(); }, 20s, "the headlamp");
    game.Tap(In("RoseWindow"));
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C7_RoseWindow"));
    EXPECT_TRUE(game.IsDone("D7_205"));

    Reload();
    EXPECT_FALSE(game.IsShown(In("Lurker")));
    EXPECT_TRUE(game.IsShown(In("LurkerSeen")));
}

}  // namespace
}  // namespace Hollowmere
