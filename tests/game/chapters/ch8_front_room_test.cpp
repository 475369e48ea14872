// The front room as it ships, under the chapter's root, with bare rooms up the stairs and beyond the front door: the
// night of the flood at the first opening, the rubbish that goes into the bin and what it lay over, the mice that run
// home one by one and what the third leaves, the tapes that open the deck's drawer on her cassette, and the front
// door that waits for its key.

#include <algorithm>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/base/lists.h"
#include "engine/runtime.h"
#include "game/chapters/ch8/cassette_rack.h"
#include "game/data/language_manager.h"
#include "game/framework/panel_base.h"
#include "game/framework/stage.h"
#include "tests/game/chapters/ch8_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr char kRoom[] = "M8Indoor";

class FrontRoom : public Chapter8Bench {
protected:
    FrontRoom() : Chapter8Bench({.withFixtures = false}) {}

    /// Opens the chapter in the front room with these keys saved; past the opening unless "M8IndoorCG" is among them.
    void Open(GameHarness::Values keys = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.emplace_back("ExitPanelName8", kRoom);
        if (std::ranges::none_of(keys, [](const auto& key) { return key.first == "M8IndoorCG"; })) {
            keys.insert(keys.end(), {{"M8IndoorCG", "1"}, {"D8_023", "1"}, {"D8_101", "1"}});
        }
        game.PrepareSave("Hollowmere_Mission8", keys);
        game.OpenFixture(
            R"({"name": "Mission8", "Mission8": {"m_P1Panel": ["M8Indoor", "M8NurseryPanel", "C8BusStop"],
              "RubbishItem": ["M8Indoor/Rubbish0", "M8Indoor/Rubbish1", "M8Indoor/Rubbish2", "M8Indoor/Rubbish3",
                "M8Indoor/Rubbish4", "M8Indoor/Rubbish5"],
              "m_MouseItem": ["M8Indoor/Mouse0", "M8Indoor/Mouse1", "M8Indoor/Mouse2"],
              "m_EndingObject": ["Revenge", "Wish"]}, "children": [
            {"use": "chapters/ch8/part1/front_room"},
            {"name": "M8NurseryPanel", "MPanelBase": {"m_OperationName": "C8Nursery"}},
            {"name": "C8BusStop", "MPanelBase": {"m_OperationName": "C8BusStop"}},
            {"name": "Revenge", "active": false}, {"name": "Wish", "active": false}]})",
            8);
        game.Wait(1.5s);
    }
    static std::string In(const std::string& path) { return fmt::format("{}/{}", kRoom, path); }
    void IntoTheBin(int piece) {
        game.Drag(In(fmt::format("Rubbish{}", piece)), In("BinMouth"));
        game.Wait(1.5s);
    }
    /// Waits for the mouse to run out, and taps it.
    void CatchMouse(int mouse) {
        game.TapWhenReady(In(fmt::format("Mouse{}/Body", mouse)));
        game.Wait(1.5s);
    }
};

TEST_F(FrontRoom, TheNightOfTheFloodPlaysOverTheRoomThenItsWordsAndTheCaseNoteFollowTheFadeBack) {
    Open({{"M8IndoorCG", "0"}});
    EXPECT_TRUE(game.IsShown("FrontRoomOpening"));
    EXPECT_TRUE(game.IsDone("OpenC8Indoor")) << "where the part's hints begin";
    EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
    EXPECT_EQ(GameHarness::Music(), "P8_OP");
    EXPECT_EQ(game.TextOf("FrontRoomOpening/Caption0/Words"), LanguageManager::GetText("8_280"));

    // One shot after another, each under its own words.
    struct Shot {
        float at;
        const char* layer;
        int caption;
    };
    float now = 1.5f;
    for (const Shot& shot : {Shot{2, "telephone", 0}, Shot{6, "depot", 1}, Shot{11, "stops", 2},
                             Shot{15, "red_light", 3}, Shot{20, "causeway", 4}, Shot{25, "room", 5}}) {
        game.Wait(std::chrono::duration<float>(shot.at - now));
        now = shot.at;
        SCOPED_TRACE(shot.layer);
        EXPECT_TRUE(game.IsShown(fmt::format("FrontRoomOpening/{}", shot.layer)));
        EXPECT_TRUE(game.IsShown(fmt::format("FrontRoomOpening/Caption{}", shot.caption)));
        EXPECT_FALSE(game.IsShown(fmt::format("FrontRoomOpening/Caption{}", (shot.caption + 1) % 6)));
    }
    EXPECT_FALSE(game.IsDone("M8IndoorCG"));
    game.Wait(5s);
    EXPECT_FALSE(game.IsShown("FrontRoomOpening"));
    EXPECT_TRUE(game.IsDone("M8IndoorCG"));
    EXPECT_TRUE(game.IsShown("Window_Common"));
    EXPECT_EQ(GameHarness::Music(), "P8");
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D8_023"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D8_101")) << "the recorder's note goes on from the first words";

    Reload();
    EXPECT_FALSE(game.IsShown("FrontRoomOpening")) << "it plays once";
}

// Each piece stays where it is dropped short of the bin and goes in when it reaches it. The newspaper on the sideboard
// lay over the rack, and the one on the floor over the wrench; with the sixth in, the bin shuts and the chore is
// saved. A reload keeps all of it.
TEST_F(FrontRoom, TheRubbishGoesIntoTheBinAndUncoversTheRackAndTheWrench) {
    Open();
    Say(In("Bin"), "8_204");
    Say(In("Room/LowTable"), "8_235");  // the pile in the foreground is not the rubbish
    const Engine::Vec2 start = game.Find(In("Rubbish0"))->AnchoredPosition();
    game.DragBy(In("Rubbish0"), {-60, 0});
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown(In("Rubbish0"))) << "short of the bin";
    EXPECT_FLOAT_EQ(game.Find(In("Rubbish0"))->AnchoredPosition().x, start.x - 60);

    EXPECT_FALSE(game.IsShown(In("Room/RackOpener")));
    IntoTheBin(2);
    EXPECT_TRUE(game.IsDone("C8Rubbish2"));
    EXPECT_FALSE(game.IsShown(In("Rubbish2")));
    EXPECT_TRUE(game.IsShown(In("Room/RackOpener"))) << "the newspaper lay over the rack";
    EXPECT_FALSE(game.IsShown(In("Room/UnderPaper/Wrench")));
    IntoTheBin(5);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_222"));
    game.TapWhenReady(In("Room/UnderPaper/Wrench"));
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_7GJZ_Wrenches2"));

    for (const int piece : {0, 1, 3}) IntoTheBin(piece);
    EXPECT_FALSE(game.IsDone("CompleteRubbish")) << "one is still out";
    EXPECT_TRUE(game.IsShown(In("Room/BinOpen")));
    IntoTheBin(4);
    EXPECT_TRUE(game.IsDone("CompleteRubbish"));
    EXPECT_TRUE(game.IsShown(In("Room/BinShut")));
    EXPECT_FALSE(game.IsShown(In("Room/BinOpen")));

    Reload();
    for (int piece = 0; piece < 6; ++piece) EXPECT_FALSE(game.IsShown(In(fmt::format("Rubbish{}", piece)))) << piece;
    EXPECT_TRUE(game.IsShown(In("Room/RackOpener")));
    EXPECT_FALSE(game.IsShown(In("Room/UnderPaper/Wrench"))) << "taken once";
    EXPECT_TRUE(game.IsShown(In("Room/BinShut")));
}

// A mouse is there to be tapped only while it is out of its hole; tapped, it stays home. The third home pushes out
// the card from the holes as six pieces of a timetable, given once.
TEST_F(FrontRoom, EachMouseTappedWhileOutStaysHomeAndTheThirdLeavesThePieces) {
    Open();
    Say(In("Room/Holes/Hole1"), "8_208");
    game.WaitUntil([&] { return !game.IsShown(In("Mouse0/Body")); }, 6s, "the first mouse to go in");
    game.Tap(In("Room/Holes/Hole0"));
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone("C8Mouse0")) << "nothing to catch in the hole";
    CatchMouse(0);
    EXPECT_TRUE(game.IsDone("C8Mouse0"));
    EXPECT_FALSE(game.IsShown(In("Mouse0")));
    CatchMouse(2);
    EXPECT_FALSE(game.IsDone("CompleteMouseMove"));
    EXPECT_FALSE(game.HasItem("QNW_8I_TimetablePieces"));
    EXPECT_TRUE(game.IsShown(In("Room/Scraps")));
    CatchMouse(1);
    EXPECT_TRUE(game.IsDone("CompleteMouseMove"));
    EXPECT_TRUE(game.HasItem("QNW_8I_TimetablePieces"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_223"));
    EXPECT_FALSE(game.IsShown(In("Room/Scraps")));
    EXPECT_FALSE(game.IsShown(In("Room/Holes")));

    Reload();
    EXPECT_EQ(std::ranges::count(game.BagItems(), std::string("QNW_8I_TimetablePieces")), 1);
    for (int mouse = 0; mouse < 3; ++mouse) EXPECT_FALSE(game.IsShown(In(fmt::format("Mouse{}", mouse)))) << mouse;
}

// The mice run by themselves, and a dash of a few units needs no picture in every frame: over a whole round of the
// slowest of them, in the room and around the rack's close-up, pictures come at least three frames apart.
TEST_F(FrontRoom, TheMiceAreDrawnTwentyTimesASecondAtMostInTheRoomAndAroundTheRack) {
    Open({{"C8Rubbish2", "1"}});
    for (const bool isRackOpen : {false, true}) {
        SCOPED_TRACE(isRackOpen ? "around the rack" : "in the room");
        if (isRackOpen) game.OpenCloseUp(In("Room/RackOpener"));
        const std::vector<int> drawn = game.FramesDrawn(400);
        ASSERT_GE(drawn.size(), 20U) << "the mice run";
        EXPECT_GE(game.FewestFramesBetween(drawn), 3) << "frames between pictures";
    }
}

// With the rack uncovered, the tapes swapped into the card's order open the deck's drawer, in the close-up and in the
// room, on her cassette; tapped, it is the chapter's first clue, and the drawer stays open.
TEST_F(FrontRoom, TheTapesInTheCardsOrderOpenTheDecksDrawerOnHerCassette) {
    Open({{"C8Rubbish2", "1"}});
    EXPECT_FALSE(game.IsShown(In("Room/DrawerOpen")));
    game.OpenCloseUp(In("Room/RackOpener"));
    Say("C8CassetteRack/IndexCard", "8_207");
    auto* lock = game.Get<M8ICassetteLock>("C8CassetteRack");
    const std::vector<int> key = lock->m_Key;
    for (int place = 0; place < Count(key); ++place) {
        const int there = IndexOf(lock->m_MyKey, key[place]);
        if (there == place) continue;
        game.Tap(fmt::format("C8CassetteRack/Tape{}", place));
        game.Wait(0.1s);
        game.Tap(fmt::format("C8CassetteRack/Tape{}", there));
        game.Wait(0.1s);
    }
    game.Wait(2s);
    ASSERT_TRUE(game.IsDone("C8CassetteLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("8_224"));
    game.TapWhenReady("C8CassetteRack/Drawer/Cassette");
    game.Wait(1.5s);
    EXPECT_EQ(game.TextOf("C8_CassettePop(Clone)/Note/Words"), LanguageManager::GetText("8_288"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D8_107"));

    ReloadIn(kRoom);
    EXPECT_TRUE(game.IsShown(In("Room/DrawerOpen")));
}

// The door says why it will not open, takes the key from the landing and opens on the bus stop, and stays open; the
// stairs go up to the landing.
TEST_F(FrontRoom, TheFrontDoorTakesTheLandingsKeyAndOpensOnTheBusStop) {
    Open();
    game.TapWhenReady(In("ToM8NurseryPanel"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "M8NurseryPanel");
    game.Get<PanelBase>(kRoom)->Btn_Open();
    game.Wait(2s);

    Say(In("Room/FrontDoor"), "8_209");
    game.Give("QNW_8N_DoorKey");
    game.UseItem("QNW_8N_DoorKey", In("Room/FrontDoor"), 2.5s);
    EXPECT_TRUE(game.IsDone("UseQNW_8N_DoorKey"));
    EXPECT_FALSE(game.HasItem("QNW_8N_DoorKey"));
    EXPECT_EQ(game.CurrentPanel(), "C8BusStop") << "through the door at once";

    ReloadIn(kRoom);
    EXPECT_FALSE(game.IsShown(In("Room/FrontDoor")));
    game.TapWhenReady(In("Room/ToC8BusStop"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C8BusStop");
}

}  // namespace
}  // namespace Hollowmere
