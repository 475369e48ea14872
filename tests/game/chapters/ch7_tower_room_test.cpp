// The tower as it ships, under the chapter's root, with bare rooms around it: the door's lock set to the sum of the
// numbers over it as a ringer hanging from the rope reads them; the bats sent out, which free the belfry's walk; the
// walk, which lights the bell lamp; the beam through every mirror, which strikes the bell, swings the pulleys and
// drops the ringers' card; and the peg box set as the card, which gives the night-glow paper that shows the record
// chest's code.

#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/belfry.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/mirror_beam.h"
#include "game/chapters/ch7/peg_box.h"
#include "game/data/language_manager.h"
#include "game/framework/game_base.h"
#include "game/framework/stage.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr char kTower[] = "C7Tower";

/// The root, the tower and the church it is reached from; a bare memorial room holds the record chest whose code the
/// glow paper shows.
constexpr char kChapter[] = R"({"name": "Mission7", "Mission7": {"m_P1Panel": ["M7Square"],
    "m_BatItem": ["C7Tower/Belfry/Bat0", "C7Tower/Belfry/Bat1", "C7Tower/Belfry/Bat2"],
    "m_PulleyRect": ["C7Tower/Belfry/Pulley0", "C7Tower/Belfry/Pulley1"], "m_M7MRPasswordLock": "Chest"},
  "children": [
    {"use": "chapters/ch7/part2/church"}, {"use": "chapters/ch7/part2/tower"}, {"use": "chapters/ch7/part2/glow_paper"},
    {"name": "M7Square", "MPanelBase": {"m_OperationName": "C7Square"}},
    {"name": "C7Pavilion", "MPanelBase": {"m_OperationName": "C7Pavilion"}},
    {"name": "C7MemorialRoom", "MPanelBase": {"m_OperationName": "C7MemorialRoom"}, "children": [
      {"name": "Chest", "size": [600, 400],
        "M7MRPasswordLock": {"m_OpreationName": "C7RecordChestLock", "m_Triggers": "Key*", "m_Key": [0, 0, 0, 1],
                             "m_ItemSpace": 50, "m_ContentTrans": "Strip*"},
        "children": [
          {"name": "Key", "size": 36, "pos": [-240, -160], "Image": {}, "Button": {}, "grid": {"count": 4, "step": [40, 0]}},
          {"name": "Strip", "grid": {"count": 4, "step": [40, 0]}}]}]}]})";

/// The figure a picture shows, by the digit at the end of its sprite's name.
int FigureOf(const Image& image) {
    return image.GetSprite()->name.back() - '0';
}

class TowerRoom : public Chapter7Bench {
protected:
    TowerRoom() : Chapter7Bench({.withFixtures = false}) {}

    /// Opens the chapter in the tower with these keys saved, past the church's morning and with its west door open.
    void Open(GameHarness::Values keys = {}, const char* room = kTower) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.insert(keys.end(), {{"ExitPanelName7", room},
                                 {"OpenC7Church", "1"},
                                 {"C7Church", "1"},
                                 {"C7ChurchThen", "1"},
                                 {"D7_062", "1"},
                                 {"C7RoseWindowLock", "1"},
                                 {"C7ChurchDoorLock", "1"}});
        game.PrepareSave("Hollowmere_Mission7", keys);
        game.OpenFixture(kChapter, 7);
        game.Wait(1.5s);
        ReadOn(game);
    }
    static std::string In(const std::string& path) { return fmt::format("{}/{}", kTower, path); }
    void TapTimes(const std::string& path, int times) {
        for (int tap = 0; tap < times; ++tap) {
            game.Tap(path);
            game.Wait(0.25s);
        }
    }
    /// The door's code as a player works it out: each painted number read turned over, then the two added.
    int DoorCodeFromThePaint() const {
        int sum = 0;
        for (const char* number : {"First", "Second"}) {
            int value = 0;
            for (int figure = 3; figure >= 0; --figure) {
                const int painted = FigureOf(*game.Get<Image>(fmt::format("C7TowerDoor/{}{}", number, figure)));
                value = value * 10 + (painted == 6 ? 9 : painted == 9 ? 6 : painted);
            }
            sum += value;
        }
        return sum;
    }
    void OpenTheDoor() {
        game.OpenCloseUp(In("Door"));
        ASSERT_TRUE(game.IsShown("C7TowerDoor"));
        const int code = DoorCodeFromThePaint();
        for (int strip = 0, place = 1000; strip < 4; ++strip, place /= 10)
            TapTimes(fmt::format("C7TowerDoor/Window{}", strip), code / place % 10);
        game.Wait(2s);
        ReadOn(game);
    }
    void SendTheBatsOut() {
        for (int bat = 0; bat < 3; ++bat) {
            game.TapWhenReady(In(fmt::format("Belfry/Bat{}", bat)));
            game.Wait(0.5s);
        }
        game.Wait(1.5s);
    }
    void WalkTheBoards() {
        game.OpenCloseUp(In("Belfry/Boards"));
        ASSERT_TRUE(game.IsShown("C7Belfry"));
        const auto& walk = Ch7Layouts::kBelfryWalks[0];
        for (auto board = walk.begin() + 1; board != walk.end(); ++board) {
            game.Tap(fmt::format("C7Belfry/Board{}", *board));
            game.Wait(0.5s);
        }
        game.Wait(2s);
    }
    void TurnTheMirrors() {
        game.OpenCloseUp(In("Belfry/LampLit"));
        ASSERT_TRUE(game.IsShown("C7BellLamp"));
        const auto* lamp = game.Get<M7LightReflectLock>("C7BellLamp");
        const auto taps = lamp->Board().Solve();
        ASSERT_TRUE(taps);
        const char* group = lamp->Arrangement() == 0 ? "One" : "Two";
        for (const int mirror : *taps) {
            game.Tap(fmt::format("C7BellLamp/{}/Mirror{}", group, mirror));
            game.Wait(0.25s);
        }
        game.Wait(1s);
    }
};

// Out of the church's west door for the first time: the doctor's words, the belfry shut until the door is open, and
// the door set to the painted numbers as the ringers read them, which opens on the belfry's stair.
TEST_F(TowerRoom, TheDoorSetToThePaintedNumbersReadUpsideDownOpensTheBelfry) {
    Open({}, "M7CChurch");
    game.TapWhenReady("M7CChurch/ToC7Tower");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), kTower);
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_202"));
    ReadOn(game);
    EXPECT_FALSE(game.IsShown(In("Belfry")));
    game.TapWhenReady(In("Shutters"));
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_702"));

    game.OpenCloseUp(In("Door"));
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_209")) << "Tumble's riddle";
    ReadOn(game);
    const auto* door = game.Get<C7TDoorPasswordLock>("C7TowerDoor");
    EXPECT_EQ(DoorCodeFromThePaint(),
              door->m_Key[0] * 1000 + door->m_Key[1] * 100 + door->m_Key[2] * 10 + door->m_Key[3]);
    game.CloseCloseUp();
    OpenTheDoor();
    EXPECT_TRUE(game.IsDone("C7TowerDoorLock"));
    EXPECT_FALSE(game.IsShown("C7TowerDoor")) << "it closes itself";
    EXPECT_TRUE(game.IsShown(In("DoorOpen")));
    EXPECT_TRUE(game.IsShown(In("Belfry/Bat0")));
    EXPECT_FALSE(game.IsShown(In("Shutters")));

    Reload();
    EXPECT_EQ(game.CurrentPanel(), kTower);
    EXPECT_TRUE(game.IsShown(In("Belfry")));
    EXPECT_FALSE(game.IsShown(In("Door")));
    game.TapWhenReady(In("ToM7CChurch"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "M7CChurch");
}

// The walk waits for the bats; sent out, one by one, they leave it free, and the walk over every board to the ladder
// lights the bell lamp, which waited for it.
TEST_F(TowerRoom, TheBatsSentOutFreeTheWalkAndTheWalkLightsTheBellLamp) {
    Open({{"C7TowerDoorLock", "1"}});
    game.OpenCloseUp(In("Belfry/Lamp"));
    game.Tap(game.Get<M7LightReflectLock>("C7BellLamp")->Arrangement() == 0 ? "C7BellLamp/One/Mirror0"
                                                                            : "C7BellLamp/Two/Mirror0");
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_700"));
    EXPECT_EQ(game.Get<M7LightReflectLock>("C7BellLamp")->m_MyKey,
              game.Get<M7LightReflectLock>("C7BellLamp")->m_InitKey)
        << "the lamp takes no turn in the dark";
    game.CloseCloseUp();

    game.OpenCloseUp(In("Belfry/Boards"));
    game.Tap("C7Belfry/Board4");
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_317"));
    EXPECT_EQ(game.Get<M7MoveLock>("C7Belfry")->m_MyKey, Ch7Layouts::kBelfryStart);
    game.CloseCloseUp();

    for (int bat = 0; bat < 3; ++bat) {
        EXPECT_FALSE(game.IsDone("3BatMove")) << bat;
        game.TapWhenReady(In(fmt::format("Belfry/Bat{}", bat)));
        game.Wait(0.4s);
        EXPECT_FALSE(game.IsShown(In(fmt::format("Belfry/Bat{}", bat))));
        EXPECT_GT(game.Get<Image>(In(fmt::format("Belfry/BatFlight{}", bat)))->Alpha(), 0.5f) << "it flies out";
    }
    EXPECT_TRUE(game.IsDone("3BatMove"));
    game.Wait(1.5s);

    WalkTheBoards();
    EXPECT_TRUE(game.IsDone("C7BelfryLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_318"));
    EXPECT_FALSE(game.IsShown("C7Belfry"));
    EXPECT_TRUE(game.IsShown(In("Belfry/LampLit")));
    EXPECT_FALSE(game.IsShown(In("Belfry/Lamp")));

    Reload();
    for (int bat = 0; bat < 3; ++bat) EXPECT_FALSE(game.IsShown(In(fmt::format("Belfry/Bat{}", bat)))) << bat;
    EXPECT_TRUE(game.IsShown(In("Belfry/LampLit")));
}

// The beam through every mirror strikes the bell: the pulleys swing and settle back where they hung, and the ringers'
// card drops; picked up, it is pinned by the peg box, which set as it gives the glow paper. The paper, opened in the
// bag, glows with the record chest's code.
TEST_F(TowerRoom, TheBellStruckDropsTheCardAndThePegBoxSetAsTheCardGivesThePaperThatShowsTheChestsCode) {
    Open({{"C7TowerDoorLock", "1"}, {"3BatMove", "1"}, {"C7BelfryLock", "1"}});
    const Vec2 pulley = game.Find(In("Belfry/Pulley0"))->AnchoredPosition();
    EXPECT_FALSE(game.IsShown(In("Belfry/CardDropped/PegCard")));
    game.OpenCloseUp(In("Belfry/PegBox"));
    game.Tap("C7PegBox/Slider0");
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_701"));
    game.CloseCloseUp();

    Global<Mixer>().TakePlayed();
    TurnTheMirrors();
    EXPECT_THAT(Global<Mixer>().TakePlayed(), ::testing::Contains("TowerBell")) << "the bell is heard as it strikes";
    EXPECT_TRUE(game.IsDone("C7BellLampLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_320"));
    EXPECT_FALSE(game.IsShown("C7BellLamp"));
    game.Wait(0.3s);
    EXPECT_NE(game.Find(In("Belfry/Pulley0"))->AnchoredPosition(), pulley) << "the pulleys swing as the bell strikes";
    game.Wait(4s);
    EXPECT_EQ(game.Find(In("Belfry/Pulley0"))->AnchoredPosition(), pulley) << "and settle where they hung";
    EXPECT_FLOAT_EQ(game.Find(In("Belfry/Pulley0"))->Scale().x, 1);

    game.TapWhenReady(In("Belfry/CardDropped/PegCard"));
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("TouchQNW_7T_PegCard"));
    EXPECT_TRUE(game.IsShown(In("Belfry/CardPinned")));
    game.OpenCloseUp(In("Belfry/PegBox"));
    ASSERT_TRUE(game.IsShown("C7PegBox/Card"));
    for (int slider = 0; slider < Ch7Layouts::kPegBoxSliders; ++slider)
        TapTimes(fmt::format("C7PegBox/Slider{}", slider), Ch7Layouts::kPegBoxKey[slider]);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7PegBoxLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_323"));
    game.TapWhenReady("C7PegBox/Paper");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_7LF_PapperNightBright"));
    game.CloseCloseUp();
    EXPECT_TRUE(game.IsShown(In("Belfry/PegBoxOpen")));

    Reload();
    EXPECT_TRUE(game.HasItem("QNW_7LF_PapperNightBright"));
    EXPECT_FALSE(game.IsShown(In("Belfry/CardDropped/PegCard")));
    EXPECT_TRUE(game.IsShown(In("Belfry/CardPinned")));
    EXPECT_TRUE(game.IsShown(In("Belfry/PegBoxOpen")));
    game.Tap(GameBase::Bag()->GetItemByName("QNW_7LF_PapperNightBright")->m_Trigger);
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsShown("QNW_7LF_PapperNightBright(Clone)"));
    const auto* chest = game.Get<LockBase>("Chest");
    const auto& code = static_cast<const M7MRPasswordLock*>(chest)->m_Key;
    for (int digit = 0; digit < 4; ++digit) {
        EXPECT_EQ(FigureOf(*game.Get<Image>(fmt::format("QNW_7LF_PapperNightBright(Clone)/Digit{}", digit))),
                  code[digit])
            << digit;
    }
}

}  // namespace
}  // namespace Hollowmere
