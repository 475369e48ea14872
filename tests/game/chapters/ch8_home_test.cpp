// The home of traffic lights as it ships, under the chapter's root, with a bare nursery behind its door: the arrival
// at its first showing, the "wait" button's flashes on the hall's two lights keyed back on the crossing box, which
// turns the house green, the floor laid by its card for the charger, and the plate over the nursery door shot open
// with the cap pistol.

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "engine/ui/image.h"
#include "game/chapters/ch8/hall_floor.h"
#include "game/chapters/ch8/hall_floor_layouts.h"
#include "game/chapters/ch8/home_door.h"
#include "game/chapters/ch8/traffic_lights.h"
#include "game/data/language_manager.h"
#include "game/framework/stage.h"
#include "tests/game/chapters/ch8_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr char kHall[] = "C8HHomePanel";

class HomeRoom : public Chapter8Bench {
protected:
    HomeRoom() : Chapter8Bench({.withFixtures = false}) {}

    /// Opens the chapter in the hall as the bus's return leaves it, with these keys saved as well; past the arrival
    /// unless "C8HomeCG" is among them.
    void Open(GameHarness::Values keys = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.insert(
            keys.end(),
            {{"ExitPanelName8", kHall}, {"M8IndoorCG", "1"}, {"D8_023", "1"}, {"C8BusLock", "1"}, {"OpenC8Home", "1"}});
        if (std::ranges::none_of(keys, [](const auto& key) { return key.first == "C8HomeCG"; })) {
            keys.insert(keys.end(), {{"C8HomeCG", "1"}, {"C8Home", "1"}, {"D8_201", "1"}});
        }
        game.PrepareSave("Hollowmere_Mission8", keys);
        game.OpenFixture(
            R"({"Mission8": {"m_P1Panel": ["C8HHomePanel"], "m_EndingObject": ["Revenge", "Wish"]}, "children": [
            {"use": "chapters/ch8/part2/home"},
            {"use": "chapters/ch8/part2/stair_clock"},
            {"name": "C8Nursery", "MPanelBase": {"m_OperationName": "C8Nursery"}},
            {"name": "Revenge", "active": false, "stretch": true, "Image": {}},
            {"name": "Wish", "active": false, "stretch": true, "Image": {}}]})",
            8);
        game.Wait(1.5s);
    }
    static std::string In(const std::string& path) { return fmt::format("{}/Room/{}", kHall, path); }
    void ReloadInTheHall() {
        game.Reload();
        game.Wait(1.5s);
        ReadOn(game);
    }
};

TEST_F(HomeRoom, TheBusBringsHerToTheGateAndGarrickWaitsUnderTheLightAtTheFirstShowingOnly) {
    Open({{"C8HomeCG", "0"}});
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("HomeOpening"));
    EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
    EXPECT_TRUE(game.IsShown("HomeOpening/arrival"));
    EXPECT_EQ(game.TextOf("HomeOpening/Caption0/Words"), LanguageManager::GetText("8_360"));
    game.Wait(5.5s);
    EXPECT_TRUE(game.IsShown("HomeOpening/Hall/arrival_wait"));
    EXPECT_EQ(game.TextOf("HomeOpening/Caption1/Words"), LanguageManager::GetText("8_361"));
    game.Wait(8s);
    EXPECT_FALSE(game.IsShown("HomeOpening"));
    EXPECT_TRUE(game.IsShown("Window_Common"));
    EXPECT_TRUE(game.IsDone("C8HomeCG"));
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D8_201"));
    ReadOn(game);

    ReloadInTheHall();
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("HomeOpening")) << "it plays once";
    EXPECT_FALSE(Stage::Current().IsChatPlaying("D8_201"));
}

TEST_F(HomeRoom, EachThingInTheHallAnswersOrOpensItsCloseUp) {
    Open();
    struct Case {
        const char* what;
        const char* opens;
    };
    for (const auto& [what, opens] : {Case{"Panel", "C8TrafficLights"}, Case{"Card", "C8HallFloor"},
                                      Case{"Floor", "C8HallFloor"}, Case{"DoorPlated", "C8NurseryDoor"}}) {
        SCOPED_TRACE(what);
        game.OpenCloseUp(In(what));
        EXPECT_TRUE(game.IsShown(opens));
        game.CloseCloseUp();
    }
    for (const auto& [what, text] :
         {Case{"KitchenLight", "8_302"}, Case{"Mirror", "8_306"}, Case{"Garrick", "8_308"}}) {
        SCOPED_TRACE(what);
        game.TapWhenReady(In(what));
        game.Wait(0.5s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text));
    }
}

TEST_F(HomeRoom, TheWaitButtonFlashesTheCodeOnBothLightsAndTheCrossingBoxTakesItBackAndTurnsTheHouseGreen) {
    Open();
    const auto* lock = game.Get<C8TrafficLightLock>("C8TrafficLights");
    const auto* red = game.Get<Image>(In("FlashRed"));
    const auto* green = game.Get<Image>(In("FlashGreen"));
    EXPECT_EQ(red->Alpha(), 0);
    EXPECT_EQ(green->Alpha(), 0);

    // The button hides behind the stopped clock until the clock is set to the time the bus's dash clock stopped at.
    EXPECT_FALSE(game.IsShown(In("Wait")));
    game.TapWhenReady(In("StairClock"));
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("C8StairClock"));
    for (int step = 0; step < 7; ++step) game.Tap("C8StairClock/Knob0");
    for (int step = 0; step < 5; ++step) game.Tap("C8StairClock/Knob1");
    game.WaitForInput();
    ASSERT_TRUE(game.IsDone("C8StairClockLock"));
    game.CloseCloseUp();
    EXPECT_FALSE(game.IsShown(In("StairClock")));

    game.TapWhenReady(In("Wait"));
    std::vector<int> seen;
    game.Wait(1.6s);
    for (int digit = 0; digit < C8TrafficLightLock::kDigits; ++digit) {
        if (digit > 0) game.Wait(1.5s);
        EXPECT_GT(std::max(red->Alpha(), green->Alpha()), 0.99f) << digit;
        EXPECT_LT(std::min(red->Alpha(), green->Alpha()), 0.01f) << digit;
        seen.push_back(green->Alpha() > red->Alpha() ? 1 : 0);
    }
    EXPECT_EQ(seen, lock->m_keyInt);
    game.WaitForInput();
    EXPECT_TRUE(game.IsDone(C8HHomePanel::kShownKey));

    EXPECT_TRUE(game.IsShown(In("StairLight/Red")));
    EXPECT_FALSE(game.IsShown(In("StairLight/Green")));
    game.OpenCloseUp(In("Panel"));
    for (const int digit : seen) {
        game.Tap(digit == 0 ? "C8TrafficLights/RedButton" : "C8TrafficLights/GreenButton");
        game.Wait(0.1s);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C8HTrafficLightLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_309"));
    game.CloseCloseUp();
    const auto expectGreen = [this] {
        for (const char* light : {"KitchenLight", "StairLight"}) {
            EXPECT_TRUE(game.IsShown(In(light) + "/Green")) << light;
            EXPECT_FALSE(game.IsShown(In(light) + "/Red")) << light;
        }
    };
    expectGreen();

    // Green from the key, on coming back to the chapter.
    ReloadInTheHall();
    expectGreen();
    EXPECT_TRUE(game.Find("C8TrafficLights/GreenLit")->IsActive());
}

TEST_F(HomeRoom, TheFloorLaidByTheCardsRulesLiftsItsLastTileOnTheChargerAndTheHallShowsItAsItStands) {
    Open();
    const auto* lock = game.Get<C8OthelloLock>("C8HallFloor");
    // The hall's tiles are the close-up's, tile for tile: loose ones bare before a tap, then each as it is laid.
    const auto expectHallAsCloseUp = [&](const char* when) {
        ASSERT_EQ(lock->m_MainSpriteImage.size(), lock->m_SpriteImage.size()) << when;
        for (std::size_t cell = 0; cell < lock->m_SpriteImage.size(); ++cell) {
            EXPECT_EQ(lock->m_MainSpriteImage[cell]->GetSprite(), lock->m_SpriteImage[cell]->GetSprite())
                << when << ", tile " << cell;
        }
    };
    const auto& start = Ch8Layouts::kFloorStarts[lock->CurrentLayout()];
    expectHallAsCloseUp("as the chapter opens");
    EXPECT_EQ(lock->m_MainSpriteImage[std::ranges::find(start, 0) - start.begin()]->GetSprite(), lock->m_Sprites[0]);

    game.OpenCloseUp(In("Floor"));
    const auto taps = TwoColourGrid::Laid(start).Solve();
    ASSERT_TRUE(taps);
    for (const int cell : *taps) game.Tap(fmt::format("C8HallFloor/Floor/Tile{}", cell));
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C8HallFloorLock"));
    EXPECT_TRUE(game.HasItem("QNW_8H_Charger"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_310"));
    expectHallAsCloseUp("solved");
    game.CloseCloseUp();

    // After a reload the floor is laid as its close-up then shows it, which has no tile bare.
    ReloadInTheHall();
    lock = game.Get<C8OthelloLock>("C8HallFloor");
    expectHallAsCloseUp("after a reload");
    for (const Image* tile : lock->m_MainSpriteImage) EXPECT_NE(tile->GetSprite(), lock->m_Sprites[0]);
}

TEST_F(HomeRoom, ThePistolOnThePlateAndAShotOnTheTargetOpenTheWayIntoTheNursery) {
    Open();
    game.Give("QNW_8GJZ_Pistol1");
    game.OpenCloseUp(In("DoorPlated"));
    auto* lock = game.Get<C8HHomeDoorLock>("C8NurseryDoor");
    // Before the pistol the plate only says what it is.
    game.Tap("C8NurseryDoor/PistolIn");
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_307"));
    EXPECT_EQ(lock->m_AimAtImage[0]->Alpha(), 0);
    // Garrick's head nods below the plate, never over its target: nobody is aimed at but the target. It goes to and
    // fro between its two points, never jumping from one to the other.
    Node* head = lock->m_HeadImage->GetNode();
    Vec2 last = head->AnchoredPosition();
    float farthest = 0;
    for (int look = 0; look < 40; ++look) {
        const Vec2 target = lock->GetNode()->LocalToCanvas(lock->m_AimAtPoint);
        EXPECT_FALSE(head->CanvasBounds().Overlaps(Engine::Rect::Around(target, Vec2(120)))) << "at look " << look;
        game.Wait(0.1s);
        EXPECT_LT(Distance(head->AnchoredPosition(), last), 3.f) << "at look " << look;
        last = head->AnchoredPosition();
        farthest = std::max(farthest, Distance(last, C8HHomeDoorLock::kHeadNod[0]));
    }
    EXPECT_GT(farthest, 0.9f * Distance(C8HHomeDoorLock::kHeadNod[0], C8HHomeDoorLock::kHeadNod[1]));

    game.UseItem("QNW_8GJZ_Pistol1", "C8NurseryDoor/PistolIn");
    EXPECT_TRUE(game.IsDone(C8HHomeDoorLock::kPistolKey));
    EXPECT_FALSE(game.HasItem("QNW_8GJZ_Pistol1"));
    // Both sights stopped on the painted target, as a player's taps would stop them.
    game.Tap("C8NurseryDoor/Tap");
    ASSERT_EQ(lock->Index(), 1);
    Node* across = lock->m_AimAtImage[0]->GetNode();
    Node* upDown = lock->m_AimAtImage[1]->GetNode();
    across->SetAnchoredPosition({lock->m_AimAtPoint.x, across->AnchoredPosition().y});
    upDown->SetAnchoredPosition({upDown->AnchoredPosition().x, lock->m_AimAtPoint.y});
    lock->Btn_TouchTriggerClick(0);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C8HomeDoorLock"));
    EXPECT_TRUE(game.IsDone("M8BulletDoor3"));
    game.CloseCloseUp();
    EXPECT_FALSE(game.IsShown(In("DoorPlated")));
    ASSERT_TRUE(game.IsShown(In("ToNursery")));

    ReloadInTheHall();
    EXPECT_FALSE(game.IsShown(In("DoorPlated")));
    game.TapWhenReady(In("ToNursery"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C8Nursery");
}

}  // namespace
}  // namespace Hollowmere
