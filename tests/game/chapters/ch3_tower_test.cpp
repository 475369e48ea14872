// The lighthouse's ground floor and watch room as they ship, with bare rooms for the shore below and the lamp room
// above: the desk and its recorder, the stair gate, the signal pins, the phone, the red door and the crow's window.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/chapters/ch3/card_door.h"
#include "game/chapters/ch3/lighthouse_gears.h"
#include "game/data/language_manager.h"
#include "game/framework/locks/board_search.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/extension.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Plays the lighthouse through simulated taps, drags and waits, and judges the result by saved
// flags, shown nodes and the text at the top. Open prepares a save and builds the scene from it,
// so it comes first in each test. OpenUp and Close then go in and out of a close-up, and Use
// brings a bag item to a node. For the gate and the red door the solution is searched on the live
// lock's own board, so the taps fit whatever board is standing there.
class Tower : public testing::Test {
protected:
    /// Opens the two floors, resuming in `room`, with these keys saved and these items in the bag.
    void Open(const char* room, GameHarness::Values keys = {}, const std::vector<std::string>& items = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        // `keys` is a copy, so adding the resume room leaves the caller's list alone. Both saves
        // are prepared before the fixture opens, since the scene resumes from them.
        keys.emplace_back("ExitPanelName3", room);
        game.PrepareSave("Hollowmere_Mission3", keys);
        // The bare C3Lighthouse3 gives the way up behind the red door somewhere to arrive: that
        // test ends by checking that it is the current panel.
        game.OpenFixture(R"({"MissionBase": {}, "children": [
            {"use": "chapters/ch3/part2/lighthouse1"}, {"use": "chapters/ch3/part2/lighthouse2"},
            {"name": "C3_海岸", "MPanelBase": {}}, {"name": "C3Lighthouse3", "MPanelBase": {}}]})",
                         3);
        game.Wait(1.5s);
        // Items go through the live bag instead of the save, so they can be given only once the
        // scene is open.
        for (const std::string& item : items) GameBase::Bag()->GetItemId(item, false);
    }
    // The item has to be in hand before the target is tapped. An item that is already selected is
    // not tapped again; any other must be in the bag, because the lookup's result is used at once.
    void Use(const std::string& item, const std::string& path) {
        Window_Bag& bag = *GameBase::Bag();
        if (!bag.IsSelect(item)) game.Tap(bag.GetItemByName(item)->m_Trigger);
        game.Step();
        game.TapWhenReady(path);
        game.Wait(1.5s);
    }
    void OpenUp(const std::string& opener) {
        game.TapWhenReady(opener);
        game.Wait(1.2s);
    }
    void Close() {
        game.TapWhenReady("PopClose");
        game.Wait(1.2s);
    }

    // googletest runs this even when an ASSERT has ended the test early. Comparing whole lists
    // instead of sizes makes a failure print the errors themselves.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(Tower, TheRecorderChargesOnTheOpeningAfterTheTapeAndBatteryAndThenPlaysTheRadioLog) {
    Open("C3Lighthouse1", {}, {"QNW_3DT2A_Tape", "QNW_3HA_Battery2"});
    OpenUp("C3Lighthouse1/Recorder");
    // The battery goes in alone first, so that the check between the two items shows that one of
    // them does not start the charging.
    Use("QNW_3HA_Battery2", "Desk/BatterySlot");
    EXPECT_FALSE(game.IsShown("Desk/Charging")) << "a battery and no tape";
    Use("QNW_3DT2A_Tape", "Desk/TapeSlot");
    EXPECT_TRUE(game.IsShown("Desk/Charging"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_323")) << "it says it will play next time";
    EXPECT_TRUE(game.IsShown("C3Lighthouse1/RecorderTape"));
    // A wait and not a condition: a log that wrongly began by itself needs time to show up before
    // the two checks that it has not.
    game.Wait(2s);
    EXPECT_FALSE(game.IsDone("GetC3_RadioLog")) << "it charges while the desk is open";
    EXPECT_FALSE(IsTalking(game));

    Close();
    OpenUp("C3Lighthouse1/Recorder");
    // The log's start is awaited and not timed, and it must be read to its end before the flag is
    // checked.
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the radio log");
    ReadOn(game);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("GetC3_RadioLog"));
    EXPECT_TRUE(game.IsShown("Desk/Playing"));
    EXPECT_TRUE(game.IsShown("C3Lighthouse1/RecorderOn"));

    // Charged once: the next visit plays nothing of itself.
    Close();
    // Reloading between the visits makes the check cover the restored state too, not only the
    // recorder that has just played.
    game.Reload();
    game.Wait(1.5s);
    OpenUp("C3Lighthouse1/Recorder");
    game.Wait(1s);
    EXPECT_FALSE(IsTalking(game));
    EXPECT_TRUE(game.IsShown("Desk/Playing"));
    EXPECT_FALSE(game.IsShown("Desk/TapeSlot"));
}

TEST_F(Tower, EveryStageOfTheStairGateCanBeSolvedAndTheLastOpensTheStairs) {
    Open("C3Lighthouse1");
    OpenUp("C3Lighthouse1/StairGateShut");
    auto* gate = game.Get<M3LighthouseGearLock>("StairGate");
    // One proof comes back for each starting board. It must not be solved already, as that stage
    // would ask nothing of the player, and the search must have found moves for it.
    for (const BoardProof& proof : FindBoard("M3LighthouseGearLock")(*gate)) {
        EXPECT_FALSE(proof.isSolvedAtStart) << proof.start;
        EXPECT_TRUE(proof.moves) << proof.start;
    }
    EXPECT_FALSE(game.IsShown("C3Lighthouse1/ToC3Lighthouse2"));
    for (int stage = 0; stage < gate->Stages(); ++stage) {
        // Solved afresh in each round, because the board is that of the stage now in play. The
        // assertion has to stand before the loop that dereferences the result.
        const auto taps = Rules::Solve(gate->Board());
        ASSERT_TRUE(taps);
        for (const int gear : *taps) {
            // The node's name holds the stage and then the gear: gear 2 of the first stage is
            // StairGate/Gear0_2.
            game.TapWhenReady(fmt::format("StairGate/Gear{}_{}", stage, gear));
            // One tap can set off a chain of turns. The next tap of the solution counts on the
            // board the chain leaves, so it waits for the end.
            game.WaitUntil([&] { return !gate->IsTurning(); }, 30s, "the chain's end");
        }
        game.Wait(1.2s);
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C3StairGateLock"));
    EXPECT_FALSE(game.IsShown("StairGate"));
    EXPECT_TRUE(game.IsShown("C3Lighthouse1/ToC3Lighthouse2"));
    EXPECT_FALSE(game.IsShown("C3Lighthouse1/StairGateShut"));
    game.TapWhenReady("C3Lighthouse1/ToC3Lighthouse2");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C3Lighthouse2");
}

TEST_F(Tower, OnlyTheFirstAndLastPinsLightTheElevenLampsAndEveryPinLitIsTooMany) {
    Open("C3Lighthouse1");
    const auto& pins = *game.Get<M3LighthouseGearStarLock>("SignalPins");
    const int count = static_cast<int>(pins.m_KeyCount.size());
    std::vector<unsigned> reaching;
    int all = 0;
    // Each bit of `set` stands for a pin, and the empty set is left out. With pins of 4, 2, 1 and
    // 7 lamps, set 9 (binary 1001) lights 4 + 7 = 11, and no other set does.
    for (unsigned set = 1; set < (1u << count); ++set) {
        int lit = 0;
        for (int pin = 0; pin < count; ++pin)
            if (set >> pin & 1) lit += pins.m_KeyCount[pin];
        if (lit == pins.m_Key) reaching.push_back(set);
        // Overwritten in every round. The last set has every bit on, so the loop leaves the total
        // of all pins here.
        all = lit;
    }
    EXPECT_EQ(pins.m_Key, 11) << "the lamp room's plate shows eleven flashes";
    EXPECT_EQ(reaching, std::vector<unsigned>{1u | 1u << (count - 1)}) << "the skip shows the first and last pins";
    EXPECT_GT(all, pins.m_Key);
    EXPECT_EQ(all, 14) << "every pin lit fills the board";
    // Lamps count from 0, so fourteen of them end at Lamp13.
    EXPECT_NE(game.TryFind("SignalPins/Lamp13"), nullptr);
    EXPECT_EQ(game.TryFind("SignalPins/Lamp14"), nullptr);

    OpenUp("C3Lighthouse1/SignalBoard");
    for (const int pin : {0, 1, 3}) {
        game.Tap(fmt::format("SignalPins/Pin{}", pin));
        game.Wait(1.5s);
    }
    EXPECT_FALSE(game.IsDone("C3SignalLock")) << "4 + 2 + 7 lamps is two too many";
    // The lamps have gone out again after the wrong sum, so the next two pins count from nothing:
    // 4 + 7 = 11.
    EXPECT_EQ(game.Get<Image>("SignalPins/Lamp0")->Alpha(), 0);
    for (const int pin : {0, 3}) {
        game.Tap(fmt::format("SignalPins/Pin{}", pin));
        game.Wait(1.5s);
    }
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C3SignalLock"));
    EXPECT_TRUE(game.IsShown("C3Lighthouse1/SignalLampsOn"));
}

TEST_F(Tower, ThePatternFromTheChartTableOpensThePhoneAndItsFirstSwipeTurnsToTheForty) {
    Open("C3Lighthouse2");
    OpenUp("C3Lighthouse2/PhoneFaceDown");
    // Draws one unbroken stroke: press on the first dot, pass through the others, release on the
    // last. Dots are numbered from 1 and their nodes from 0, so dot 5 is Phone/Lit4.
    const auto draw = [this](const std::vector<int>& dots) {
        const auto at = [this](int dot) {
            return game.Find(fmt::format("Phone/Lit{}", dot - 1))->CanvasBounds().Center();
        };
        game.Press(at(dots[0]));
        for (std::size_t i = 1; i < dots.size(); ++i) game.MoveTo(at(dots[i]), 6);
        game.Release();
        game.Wait(1s);
    };
    // The pattern crosses dots 5 and 1 twice, so it is the order of the stroke that counts and not
    // just which dots are touched. This try lacks only the final 8.
    draw({1, 2, 3, 5, 7, 8, 9, 5, 1, 4});
    EXPECT_EQ(game.TextOf("Phone/Title"), Extension::ToLanguage("3_137")) << "one stroke short";
    game.Wait(2s);
    draw({1, 2, 3, 5, 7, 8, 9, 5, 1, 4, 8});
    game.Wait(1.5s);
    ASSERT_TRUE(game.IsDone("C3PhoneLock"));
    EXPECT_FALSE(game.IsShown("Phone/LockFace"));

    // Open on the home page; one long swipe brings the messages, and that finds the clue.
    const Node* pages = game.Find("Phone/Pages");
    // The two pages stand at 139 and -139, so a swipe of 200 carries them 278 to the left, further
    // than the finger went.
    EXPECT_EQ(pages->LocalPosition().x, 139);
    EXPECT_FALSE(game.IsDone("PhoneSmallGame"));
    game.DragBy(game.Find("Phone/Display")->CanvasBounds().Center(), {-200, 0});
    game.Wait(0.5s);
    EXPECT_EQ(pages->LocalPosition().x, -139);
    EXPECT_TRUE(game.IsDone("PhoneSmallGame"));
    game.Tap("Phone/Rows");
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the forty");
    ReadOn(game);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("D3_203"));

    // The envelope is tapped on the home page, so the pages are swiped back first.
    game.DragBy(game.Find("Phone/Display")->CanvasBounds().Center(), {200, 0});
    game.Wait(0.5s);
    EXPECT_EQ(pages->LocalPosition().x, 139);
    game.Tap("Phone/Envelope");
    game.Wait(0.5s);
    EXPECT_EQ(game.Find("Phone/Message")->LocalPosition().y, 0) << "the last message rises over the screen";
}

TEST_F(Tower, TheOpenPhonesOtherIconsAnswerATap) {
    // The saved lock key opens the phone without drawing the pattern.
    Open("C3Lighthouse2", {{"C3PhoneLock", "1"}});
    OpenUp("C3Lighthouse2/PhoneFaceDown");
    // Only the first entry has to name std::pair: the list's type is deduced from it, and the bare
    // braces convert to that type.
    for (const auto& [icon, text] :
         {std::pair{"Phone/CallIcon", "3_400"}, {"Phone/CameraIcon", "3_401"}, {"Phone/Like", "3_402"}}) {
        game.Tap(icon);
        game.Wait(0.5s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << icon;
    }
}

TEST_F(Tower, EveryDealOfTheRedDoorCanBeSolvedAndBothRowsOpenTheWayUp) {
    Open("C3Lighthouse2");
    OpenUp("C3Lighthouse2/RedDoorShut");
    auto* door = game.Get<M3Lighthouse2RedDoorLock>("RedDoor");
    for (const BoardProof& proof : FindBoard("M3Lighthouse2RedDoorLock")(*door)) {
        EXPECT_FALSE(proof.isSolvedAtStart) << proof.start;
        EXPECT_TRUE(proof.moves) << proof.start;
    }
    const auto moves = Rules::Solve(door->Board());
    ASSERT_TRUE(moves);
    for (const CardRow::Move& move : *moves) {
        // A move is either a swap or a tap on a card, and its index counts within that kind: index
        // 1 means RedDoor/Swap1 or RedDoor/Card1/Face.
        game.TapWhenReady(move.isSwap ? fmt::format("RedDoor/Swap{}", move.index)
                                      : fmt::format("RedDoor/Card{}/Face", move.index));
        game.WaitUntil([&] { return !door->IsMoving(); }, 5s, "the cards to settle");
    }
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone("C3RedDoorLock"));
    EXPECT_TRUE(game.IsShown("C3Lighthouse2/RedDoorOpen"));
    game.TapWhenReady("C3Lighthouse2/ToC3Lighthouse3");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C3Lighthouse3");
}

TEST_F(Tower, TheCrowComesDownForTheFishAndLeavesTheBeetleOnTheRail) {
    Open("C3Lighthouse2", {}, {"QNW_3Shore_Fish"});
    OpenUp("C3Lighthouse2/WindowFrame");
    EXPECT_FALSE(game.IsShown("Window/Beetle"));
    Use("QNW_3Shore_Fish", "Window/RailSpot");
    EXPECT_TRUE(game.IsShown("C3Lighthouse2/RoomFish"));
    // The crow finishes its crossing before it comes for the fish, hence the long limit.
    game.WaitUntil([&] { return IsTalking(game); }, 15s, "the crow at the end of its crossing");
    ReadOn(game);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("TouchC3Crow"));
    EXPECT_FALSE(game.IsShown("Window/Fish"));
    game.TapWhenReady("Window/Beetle");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("GetQNW_3DT2A_Beetle"));
    EXPECT_FALSE(game.IsShown("C3Lighthouse2/RoomBeetle"));
    EXPECT_FALSE(game.IsShown("C3Lighthouse2/RoomCrow")) << "it has flown";
}

TEST_F(Tower, TheCrossingCrowAnswersATapBesideItsBody) {
    Open("C3Lighthouse2");
    OpenUp("C3Lighthouse2/RoomCrow");
    game.Wait(5s);  // well into its first crossing
    // Measured right before the tap, because the crow keeps moving. The tap lands 20 past the edge
    // of its bounds, where a hotspot no larger than the body would miss it.
    const Rect crow = game.Find("Window/Glass/Flight/Crow")->CanvasBounds();
    game.Tap(Vec2{crow.Center().x, crow.max.y + 20});
    game.Wait(0.5s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_133"));
}

TEST_F(Tower, TheRailTakesTheFishAlongItsWholeLength) {
    Open("C3Lighthouse2", {}, {"QNW_3Shore_Fish"});
    OpenUp("C3Lighthouse2/WindowFrame");
    // The rail runs across the whole window; the far right of it, by the last post, is where a player taps as often.
    const Reach rail = game.Locate("Window/RailSpot");
    const Reach window = game.Locate("Window");
    // Both points are dereferenced next, so the test must stop here if either node cannot be
    // located.
    ASSERT_TRUE(rail && window);
    const Engine::Vec2 farRight(window.point->x + 230, rail.point->y);
    game.Tap(farRight);
    game.Wait(1s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_405")) << "empty-handed, the rail says what it is for";
    Window_Bag& bag = *GameBase::Bag();
    // The steps of Use written out, since Use taps a node by its path and this tap needs an exact
    // point, the same one that was tried empty-handed.
    game.Tap(bag.GetItemByName("QNW_3Shore_Fish")->m_Trigger);
    game.Step();
    game.Tap(farRight);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("UseQNW_3Shore_Fish"));
    EXPECT_TRUE(game.IsShown("Window/Fish"));
}

}  // namespace
}  // namespace Hollowmere
