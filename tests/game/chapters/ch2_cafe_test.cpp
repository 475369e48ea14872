// The bus stop and the cybercafe as they ship, with bare rooms for where the cafe leads: the opening, the
// sign, Kit and his negotiation, the log-in with the till, and the arcade.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/chapters/ch2/cybercafe.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/rocker_lock.h"
#include "game/windows/bag/window_bag.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr int kCell = 56;  ///< the arcade stick's step

// A new harness is made for each test, so no save carries over from one test to the next. A test
// opens a room with the saved keys it needs, plays through the helpers below, and is checked for
// reported errors when it ends.
class CafeRooms : public testing::Test {
protected:
    /// Opens part 1's first rooms, resuming in `room`, with these keys saved.
    void Open(const char* room, GameHarness::Values keys = {}) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        // `keys` is the caller's list by value, so the resume room can be added here without
        // touching the caller's copy. Both saves have to be prepared before the fixture opens,
        // since the rooms start from them.
        keys.emplace_back("ExitPanelName2", room);
        game.PrepareSave("Hollowmere_Mission2", keys);
        game.OpenFixture(R"({"MissionBase": {"m_P1Panel": ["BusStop", "Cybercafe"]}, "children": [
            {"use": "chapters/ch2/part1/bus_stop"}, {"use": "chapters/ch2/part1/cybercafe"},
            {"use": "chapters/ch2/part1/log_in"}, {"use": "chapters/ch2/part1/till"}, {"use": "chapters/ch2/part1/arcade"},
            {"name": "Street2", "MPanelBase": {}}, {"name": "BackRoom", "MPanelBase": {}},
            {"use": "chapters/ch2/part1/changer"}, {"use": "chapters/ch2/part1/bolts"}]})",
                         2);
        game.Wait(1.5s);
        // Where the saved resume room has not come up by itself, it is opened by its own button
        // handler, so a test can count on standing in `room` either way.
        if (!game.IsShown(room)) {
            game.Get<PanelBase>(room)->Btn_Open();
            game.Wait(1.5s);
        }
    }
    void OpenCafe(GameHarness::Values keys = {}) { Open("Cybercafe", std::move(keys)); }

    // The item is put in the bag first, because the pointer that GetItemByName returns is used at
    // once to reach its trigger.
    void Select(const char* item) {
        Window_Bag& bag = *GameBase::Bag();
        bag.GetItemId(item, false);
        game.Tap(bag.GetItemByName(item)->m_Trigger);
    }
    bool IsNegotiating() const { return game.IsShown("Window_Negotiate"); }
    /// Reads on to Kit's answers, and gives the one at `place`.
    void Answer(int place) {
        // The negotiation may come up some time after the tap on Kit, so this waits up to ten
        // seconds for it. The lines before the answers are then read out. Places count from 0, so
        // Answer(1) gives the second answer.
        game.WaitUntil([this] { return IsNegotiating(); }, 10s, "the negotiation");
        ReadOn(game);
        game.Wait(1.5s);  // an answer whose clue has been found unlocks itself meanwhile
        game.TapWhenReady(fmt::format("Window_Negotiate/Answer{}/Button", place));
    }
    /// Reads the negotiation out, and then the chat in which Kit hands over the seat.
    void HearTheHandOver() {
        // Two readings are needed: the first ends the negotiation, and the chat comes up during
        // the second's pause. A single reading would leave the hand-over unread and C2Negotiate1
        // not yet done.
        ReadOn(game);
        game.Wait(1s);
        ReadOn(game);
    }
    void Press(const std::string& keys) {
        // Each character names its own button: "35" taps LogIn/Key3 and then LogIn/Key5.
        for (const char key : keys) game.Tap(fmt::format("LogIn/Key{}", key));
    }
    /// Walks the arcade's stick a cell at a time: u, d, l or r.
    void Walk(const std::string& steps) {
        for (const char step : steps) {
            // Up is the positive y direction. A letter other than u, d or r counts as left.
            const Vec2 way = step == 'u'   ? Vec2{0, kCell}
                             : step == 'd' ? Vec2{0, -kCell}
                                           : Vec2{step == 'r' ? kCell : -kCell, 0};
            // The knob is looked up again for each step, because the step before may have moved it
            // or sent it home. The drag has to start where the knob is now.
            game.DragBy(game.Find("Arcade/Knob")->CanvasPosition(), way);
            game.Wait(0.8s);
        }
    }

    // This runs after every test of the fixture, so an error logged along the way fails a test
    // whose own checks all passed.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(CafeRooms, TheOpeningPlaysOnTheFirstVisitOnlyAndLeadsIntoTheCase) {
    Open("BusStop");
    EXPECT_TRUE(game.IsShown("BusStopOpening"));
    // Long enough for the whole opening to play out untouched; the checks after it describe the
    // state it leaves behind.
    game.Wait(22s);
    EXPECT_FALSE(game.IsShown("BusStopOpening"));
    EXPECT_TRUE(game.IsDone("M2BusStopCG"));
    EXPECT_TRUE(game.IsDone("OpenBusStop")) << "the chapter's hints begin here";
    EXPECT_TRUE(IsTalking(game)) << "the tape begins the case";
    ReadOn(game);
    EXPECT_EQ(GameHarness::Music(), "P2_1");

    // The second visit starts from what the first one saved. Neither the opening nor the tape's
    // talk may come again.
    game.Reload();
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("BusStopOpening"));
    EXPECT_FALSE(IsTalking(game));
}

TEST_F(CafeRooms, TheSignScrollsLeftAndComesRoundAgain) {
    OpenCafe();
    const Node* plate = game.Find("Cybercafe/Sign/Plate");
    // Wherever the loop stands now, it runs leftwards at 72 units a second between 160 and -200.
    const float x = plate->LocalPosition().x;
    game.Wait(0.5s);
    const float later = plate->LocalPosition().x;
    // If the plate comes round during the half second, `later` is the greater and the difference
    // says nothing about speed. From -190, for example, it runs 10 units to -200 and then 26 on
    // from 160, to stand at 134. Otherwise half a second at 72 a second is 36 units.
    if (later < x) {
        EXPECT_NEAR(x - later, 36, 2);
    }
    // A lap is 160 - (-200) = 360 units, which at 72 a second takes 5 seconds.
    game.Wait(5s);
    EXPECT_NEAR(plate->LocalPosition().x, later, 2) << "one lap later it is where it was";
    // Both start outside the sign's range on the far side, so the first sample replaces them.
    float least = 200, most = -300;
    // Sixty samples cover 6 seconds, more than one lap, so both ends are passed. The plate moves
    // 7.2 units between samples, hence the tolerance of 8 below.
    for (int step = 0; step < 60; ++step) {
        game.Wait(0.1s);
        least = std::min(least, plate->LocalPosition().x);
        most = std::max(most, plate->LocalPosition().x);
    }
    EXPECT_NEAR(least, -200, 8);
    EXPECT_NEAR(most, 160, 8);
}

TEST_F(CafeRooms, KitWaitsForTheNetworkAndSaysSoEachTime) {
    // The router's lock is saved as done but the cable's is not, so Kit talks without negotiating.
    // The second round shows that the first talk did not use up his reply.
    OpenCafe({{"C2RouterLock", "1"}});
    for (int time = 0; time < 2; ++time) {
        game.Tap("Cybercafe/KitTalk");
        game.Wait(1s);
        EXPECT_TRUE(IsTalking(game)) << time;
        EXPECT_FALSE(IsNegotiating());
        ReadOn(game);
    }
}

TEST_F(CafeRooms, KitRefusesUntilTheTicketAndThenHandsOverSeatFour) {
    OpenCafe({{"C2RouterLock", "1"}, {"C2CableLock", "1"}, {"GetC2_Ticket", "1"}});
    // Ordering him about, then a doctor's word: each is refused, and he can be asked again.
    for (const std::vector<int>& answers : {std::vector<int>{1}, {0, 0}}) {
        game.Tap("Cybercafe/KitTalk");
        for (const int answer : answers) Answer(answer);
        ReadOn(game);
        game.Wait(1s);
        EXPECT_FALSE(IsTalking(game));
        // A refusal must save nothing and show no seat, or the next round could not start from the
        // same state.
        EXPECT_FALSE(game.IsDone("C2Negotiate1"));
        EXPECT_FALSE(game.IsShown("Cybercafe/SeatFour"));
    }
    game.Tap("Cybercafe/KitTalk");
    game.WaitUntil([this] { return IsNegotiating(); }, 10s, "the negotiation");
    EXPECT_EQ(game.Get<Image>("Tap/Stage")->GetSprite()->name, "cybercafe/stage_D2_019") << "held in the cafe";
    Answer(0);
    // The same place means something else here: 1 as the first answer was refused, while 1 after 0
    // wins.
    Answer(1);  // the ticket
    HearTheHandOver();
    EXPECT_TRUE(game.IsDone("C2Negotiate1"));
    EXPECT_EQ(GameHarness::Music(), "P2_2");
    EXPECT_TRUE(game.IsShown("Cybercafe/SeatFour"));
    // The free seat takes the place of the plain booth, so the two are never expected on show
    // together.
    EXPECT_FALSE(game.IsShown("Cybercafe/Booth4"));
    EXPECT_EQ(game.TextOf("Cybercafe/SeatFour/Words"), LanguageManager::GetText("2_223"));
    game.Tap("Cybercafe/KitPlaying");
    EXPECT_FALSE(IsNegotiating()) << "once won, he only plays";
    // The seat is also the way on: it leads to Street2, one of the fixture's bare rooms.
    game.Tap("Cybercafe/SeatFour");
    game.Wait(1.5s);
    EXPECT_EQ(game.CurrentPanel(), "Street2");
}

TEST_F(CafeRooms, LeavingWhileKitHandsOverTheSeatLetsTheNegotiationBeWonAgain) {
    OpenCafe({{"C2RouterLock", "1"}, {"C2CableLock", "1"}, {"GetC2_Ticket", "1"}});
    game.Tap("Cybercafe/KitTalk");
    Answer(0);
    Answer(1);
    // Reads the negotiation out, up to the hand-over.
    game.WaitUntil(
        [this] {
            // The condition does the reading as well as the checking: it taps the negotiation on
            // while it can be tapped, and stops the wait as soon as the chat is up. ReadOn is not
            // used, as the test must stop before the chat is read.
            if (game.CanTap("Window_Negotiate/Tap")) game.Tap("Window_Negotiate/Tap");
            return game.IsShown("Window_Chat");
        },
        20s, "Kit's hand-over");
    game.Reload();
    game.Wait(1.5s);
    // The win is not saved while the chat is still open, so after the reload Kit negotiates from
    // the first question again.
    EXPECT_FALSE(game.IsDone("C2Negotiate1"));
    game.Tap("Cybercafe/KitTalk");
    game.Wait(1s);
    EXPECT_TRUE(IsNegotiating());
    Answer(0);
    Answer(1);
    HearTheHandOver();
    EXPECT_TRUE(game.IsDone("C2Negotiate1"));
}

TEST_F(CafeRooms, TheBackDoorSwingsOpenOnceItsBoltsAreDrawn) {
    OpenCafe();
    game.Tap("Cybercafe/BackDoor");
    game.Wait(1.2s);
    // One order in which no bolt is held by another. The pause lets each finish its slide before
    // the next is tapped.
    for (const int bolt : {1, 0, 2, 4, 3, 5}) {
        game.Tap(fmt::format("BackRoomBolts/Bolt{}", bolt));
        game.Wait(1.2s);
    }
    game.Wait(2s);
    // The rest of the test goes through the open door, so it stops here if the lock did not open.
    ASSERT_TRUE(game.IsDone("C2BoltLock"));
    EXPECT_TRUE(game.IsShown("Cybercafe/BackDoorOpen"));
    EXPECT_FALSE(game.IsShown("Cybercafe/BackDoor"));
    game.Tap("Cybercafe/BackDoorOpen");
    game.Wait(1.5s);
    EXPECT_EQ(game.CurrentPanel(), "BackRoom");
}

TEST_F(CafeRooms, TheBoothsLivesLogInAndOpenTheTillWhoseButtonsThenRest) {
    OpenCafe();
    game.Tap("Cybercafe/TillBox");
    game.Wait(1.2s);
    // Before the log-in the drawer only answers with a line, and the fuse stays out of sight. The
    // same tap is made again after the log-in, and then opens it.
    game.Tap("Till/DrawerShut");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("2_213"));
    EXPECT_FALSE(game.IsShown("Till/Fuse"));
    game.Get<PopBase>("Till")->Btn_Close();
    game.Wait(1s);

    game.Tap("Cybercafe/Terminal");
    game.Wait(1.2s);
    auto* lock = game.Get<LockBase>("LogIn");
    int openings = 0;
    // Added before any code is typed, so that every completion is counted. It is later compared
    // with 1 to show that taps on the solved lock do not complete it again.
    lock->m_CompleteCall.Add([&] { ++openings; });
    // Wrong in the last digit alone: the code that opens it is 3524.
    Press("3525");
    game.Wait(1.5s);
    EXPECT_EQ(game.TextOf("LogIn/Code"), "") << "a wrong code blinks and goes";
    Press("35");
    game.Tap("LogIn/Clear");
    EXPECT_EQ(game.TextOf("LogIn/Code"), "");
    Press("3524");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C2LogInLock"));
    EXPECT_TRUE(game.IsShown("LogIn/Unlocked"));
    // These taps are aimed at points on the canvas instead of at the buttons by name, so they land
    // whether or not the buttons still take them. The code must stay on show as 3524.
    game.Tap(game.Find("LogIn/Key1")->CanvasPosition());
    game.Tap(game.Find("LogIn/Clear")->CanvasPosition());
    game.Wait(0.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(game.TextOf("LogIn/Code"), "3524");
    lock->Btn_Close();
    game.Wait(1s);

    game.Tap("Cybercafe/TillBox");
    game.Wait(1.2s);
    game.Tap("Till/DrawerShut");
    game.Wait(1.5s);
    game.TapWhenReady("Till/Fuse");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("GetQNW_2Coffeenet_Fuse"));
}

TEST_F(CafeRooms, TheStickWaitsForTheTokenThenWalksTheSecretMoveForTheCarKeyAndRests) {
    OpenCafe({{"GetQNW_2Coffeenet_Token", "1"}});
    // The save says the token was found; this puts it in the bag, where it still has to be
    // selected before the slot takes it.
    GameBase::Bag()->GetItemId("QNW_2Coffeenet_Token", false);
    game.Tap("Cybercafe/Cabinet");
    game.Wait(1.2s);
    const auto* knob = game.Get<RockerPart>("Arcade/Knob");
    const Vec2 centre = game.Find("Arcade/Knob")->LocalPosition();
    Walk("u");
    EXPECT_EQ(game.Find("Arcade/Knob")->LocalPosition(), centre) << "without a token the stick is held";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("2_251"));

    Select("QNW_2Coffeenet_Token");
    game.Tap("Arcade/Slot");
    game.Wait(1.5s);
    ReadOn(game);
    ASSERT_TRUE(game.IsDone("UseQNW_2Coffeenet_Token"));
    EXPECT_FALSE(game.IsShown("Arcade/Slot")) << "a used slot takes no more taps";

    // A wrong turn at the last step sends the knob home.
    Walk("uddlurd");
    EXPECT_FALSE(game.IsDone("C2ArcadeLock"));
    // Row and column make one number on a board three wide, and 4 is row 1, column 1, the centre.
    // Had the last "d" simply been followed, the knob would stand a row off centre.
    EXPECT_EQ(knob->m_NowRowIndex * 3 + knob->m_NowColIndex, 4);
    // From the centre this goes up, back to the centre, down, left, up, right to the centre and
    // right again. It works only from the centre, so it also proves that the wrong walk was
    // undone.
    Walk("uddlurr");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C2ArcadeLock"));
    const Vec2 solved = game.Find("Arcade/Knob")->LocalPosition();
    // A step left would lead back to the centre, a cell the knob could reach if it were still
    // free.
    Walk("l");
    EXPECT_EQ(game.Find("Arcade/Knob")->LocalPosition(), solved) << "a solved stick lies still";

    game.TapWhenReady("Arcade/Prize");
    game.WaitUntil([this] { return IsTalking(game); }, 10s, "the doctor's words on the prize");
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("GetQNW_2Coffeenet_CarKey"));
}

}  // namespace
}  // namespace Hollowmere
