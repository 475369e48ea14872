// The home of traffic lights: the lights' code, played by the hall's "wait" button and keyed on the crossing box, and
// the nursery door's plate, shot open with the cap pistol.

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "game/chapters/ch8/home_door.h"
#include "game/chapters/ch8/traffic_lights.h"
#include "game/flow/game_manager.h"
#include "tests/game/chapters/ch8_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// The close-ups as the hall's scene holds them.
constexpr char kTrafficLights[] =
    R"json({"use": "common/lock", "with": {"rules": "8_340"}, "name": "C8TrafficLights", "art": "traffic_lights.svg",
      "size": [700, 480],
      "C8TrafficLightLock": {"m_OpreationName": "C8HTrafficLightLock", "m_Triggers": ["RedButton", "GreenButton"],
        "m_ObjActiveTrue": "GreenLit", "m_ObjActiveFalse": "RedLit", "m_CompleteCall": "ShowTop('8_309')",
        "m_EntryImage": "Presses/Press*", "m_EntrySprites": ["press_red", "press_green"]},
      "children": [
        {"sprite": "wall", "Image": {"touch": false}},
        {"name": "Presses", "children": [{"name": "Press", "sprite": "press_red", "Image": {"alpha": 0, "touch": false},
          "grid": {"count": 6, "step": [24, 0]}}]},
        {"name": "RedLit", "sprite": "red_lit", "Image": {"touch": false}},
        {"name": "GreenLit", "sprite": "green_lit", "active": false, "Image": {"touch": false}},
        {"name": "RedButton", "sprite": "red_button", "Image": {"touchPadding": 8}, "Button": {}},
        {"name": "GreenButton", "sprite": "green_button", "Image": {"touchPadding": 8}, "Button": {}},
        {"name": "Confirm", "sprite": "confirm", "Image": {"touchPadding": 8},
          "Button": {"onClick": "C8TrafficLights.Btn_StartClick"}}]})json";

// The order of `m_AimAtImage` gives the sights their indices: 0 goes sideways, 1 up and down. The
// model `Dent` is inactive and lies outside `Dents`, so it does not count among the shots' marks.
constexpr char kNurseryDoor[] =
    R"json({"use": "common/lock", "with": {"rules": "8_342"}, "name": "C8NurseryDoor", "art": "nursery_door.svg",
      "size": [760, 480],
      "C8HHomeDoorLock": {"m_OpreationName": "C8HomeDoorLock", "m_Triggers": "Tap",
        "m_AimAtImage": ["Sights/Across", "Sights/UpDown"], "m_AimAtPoint": [120, -40], "m_BulletHoleImage": "Dent",
        "m_BulletHoleParent": "Dents", "m_HeadImage": "Head", "m_GunImage": "Flash",
        "m_completeLastOpreationNameTouch": "UseQNW_8GJZ_Pistol1", "m_TouchFailChatId": "D1_001",
        "m_ObjActiveTrue": "Open", "m_ObjActiveFalse": ["Sights", "Dents"], "m_CompleteCall": "ShowTop('8_311')"},
      "children": [
        {"sprite": "wall", "Image": {"touch": false}},
        {"name": "Dent", "sprite": "dent", "pos": [0, 0], "active": false, "Image": {"touch": false}},
        {"name": "Dents", "stretch": true},
        {"name": "Sights", "stretch": true, "children": [
          {"name": "Across", "sprite": "sight_across", "pos": [0, 0], "Image": {"touch": false}},
          {"name": "UpDown", "sprite": "sight_updown", "pos": [0, 0], "Image": {"touch": false}}]},
                {"sprite": "hand", "Image": {"touch": false}},
        {"name": "Flash", "sprite": "flash0", "active": false, "Image": {"touch": false},
          "PlayFrameBySprites": {"m_SpriteList": ["flash0", "flash1", "flash0"], "m_PlaySpd": 0.05, "m_RepeatTime": 1,
            "m_PlayOnEnable": false, "m_EndType": "Disable"}},
        {"name": "Tap", "size": [760, 480], "Image": {"color": "#ffffff00"}, "Button": {}},
        {"name": "PistolIn", "size": [760, 480], "TouchArea": {},
          "OperationItem": {"m_OperationName": "UseQNW_8GJZ_Pistol1",
            "m_SelectItem": {"m_ItemName": "QNW_8GJZ_Pistol1", "m_NoSelectItemTextID": "8_307"},
            "m_ObjActiveFalse": ".", "m_CompleteCall": "C8NurseryDoor.BigMove"}},
        {"name": "Open", "active": false, "children": [{"sprite": "door_open", "Image": {"touch": false}}]},
        {"name": "Head", "sprite": "head", "pos": [262, -150], "Image": {"touch": false}}]})json";

/// Rooms of chapter 8 with the screen replaced by a `TalkStage`.
class Chapter8Talk : public Testing::Chapter7Talk {
protected:
    // Set before `SetUp` runs, as the constructor comes first.
    Chapter8Talk() { chapter = 8; }

    /// The hall, with its two lights, its "wait" button and both close-ups; its opener opens the one named.
    void OpenHall(const std::string& name) {
        // Both close-ups are put in whichever is opened, because the panel's `m_Lock` names the
        // crossing box even when the test is about the door. Their braces stay single: `fmt` does
        // not read the text it inserts for placeholders. The two lights start with an alpha of 00,
        // so they are unseen until flashed.
        OpenRoom(
            R"json("C8HHomePanel": {"m_TrafficLight": ["Red", "Green"], "m_Lock": "C8TrafficLights"})json",
            fmt::format(R"json({{"name": "Red", "size": 40, "pos": [-200, 200], "Image": {{"color": "#ff000000"}}}},
                     {{"name": "Green", "size": 40, "pos": [-200, 150], "Image": {{"color": "#00ff0000"}}}},
                     {{"name": "Wait", "size": 50, "pos": [-300, 100], "Image": {{}},
                       "Button": {{"onClick": "Room.ShowLight"}}}},
                     {{"name": "Opener", "size": 50, "pos": [0, 300], "Image": {{}},
                       "Button": {{"onClick": "{}.Btn_Open"}}}}, {}, {})json",
                        name, kTrafficLights, kNurseryDoor));
        // Added before the opening, so that a completion that came twice would be counted twice.
        game.Get<LockBase>(name)->m_CompleteCall.Add([this] { ++openings; });
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
        Forget();
    }

    /// What the rooms have asked of the screen since the last `Forget`.
    const std::vector<std::string>& Heard() {
        // Moves each request onto the running list, so that several looks in one test see
        // everything since the last `Forget`.
        for (std::string& asked : stage->Asked()) heard.push_back(std::move(asked));
        return heard;
    }
    void Forget() {
        // Fetches what still waits at the stage so that it is cleared too, and does not appear in
        // the next look.
        Heard();
        heard.clear();
    }
    /// Whether the rooms hold input now, by the last that they asked.
    bool IsHeld() {
        const auto& asked = Heard();
        // Goes backwards to the newest of the two touch requests and passes over sounds and the
        // rest. If neither was asked since the last `Forget`, input counts as free.
        const auto last = std::find_if(asked.rbegin(), asked.rend(),
                                       [](const std::string& a) { return a == "touch on" || a == "touch off"; });
        return last != asked.rend() && *last == "touch off";
    }

    std::vector<std::string> heard;
};

class TrafficLights : public Chapter8Talk {
protected:
    void SetUp() override {
        Chapter8Talk::SetUp();
        OpenHall("C8TrafficLights");
        lock = game.Get<C8TrafficLightLock>("C8TrafficLights");
    }
    // '0' is red and any other character green, the order of the box's `m_Triggers`. The short
    // wait lets each press be taken before the next.
    void Press(std::string_view digits) {
        for (const char digit : digits) {
            game.Tap(digit == '0' ? "C8TrafficLights/RedButton" : "C8TrafficLights/GreenButton");
            game.Wait(0.1s);
        }
    }
    /// Draws `code` in place of the chapter's.
    void Force(const std::string& code) {
        // The code is kept twice, as text and as digits, and both must be replaced together:
        // "010011" also becomes 0, 1, 0, 0, 1, 1. The digits are cleared first since they are
        // appended one by one.
        lock->m_Key = code;
        lock->m_keyInt.clear();
        for (const char digit : code) lock->m_keyInt.push_back(digit - '0');
    }

    /// The box's window of presses: '0' or '1' for each lamp lit, from the left.
    std::string Window() const {
        std::string lit;
        // A lamp at half alpha or less counts as unlit and adds nothing, so the text is as long as
        // the number of presses shown, and empty when there are none.
        for (const Image* lamp : lock->m_EntryImage) {
            if (lamp->Alpha() > 0.5f) lit += lamp->GetSprite() == lock->m_EntrySprites[1] ? '1' : '0';
        }
        return lit;
    }

    C8TrafficLightLock* lock = nullptr;
};

TEST_F(TrafficLights, TheCodeIsThreeRedsAndThreeGreensWhichOpenAtTheLastPressOfIt) {
    // Stops the test if the length is wrong, before the digits are compared with the set and the
    // text.
    ASSERT_EQ(Count(lock->m_keyInt), C8TrafficLightLock::kDigits);
    EXPECT_TRUE(std::ranges::is_permutation(lock->m_keyInt, C8TrafficLightLock::kDigitSet));
    std::string drawn;
    for (const int digit : lock->m_keyInt) drawn += static_cast<char>('0' + digit);
    EXPECT_EQ(lock->m_Key, drawn);

    // A wrong start stays in the entry: the code at its end opens the lock.
    Force("010011");
    // The presses build up 1, then 101001, then 1010011. The sixth press fills a whole code's
    // length and is wrong; the seventh leaves 010011 as the last six, which opens the lock with
    // the stray 1 still in front.
    Press("1");
    EXPECT_TRUE(game.IsDone("C8HTrafficLightLockButton")) << "the first press is remembered";
    Press("01001");
    EXPECT_FALSE(game.IsDone("C8HTrafficLightLock"));
    Press("1");
    EXPECT_TRUE(game.IsDone("C8HTrafficLightLock"));
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C8TrafficLights/GreenLit"));
    EXPECT_FALSE(game.IsShown("C8TrafficLights/RedLit"));

    // Open, the code on the confirm opens nothing more.
    lock->Btn_StartClick();
    // After the confirm and one more green, the entry is unchanged at seven presses: an open lock
    // neither clears nor adds to it.
    lock->Btn_TriggerClick(1);
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->Entry(), "1010011");
}

TEST_F(TrafficLights, TheConfirmAndAReopeningClearAWrongEntry) {
    Force("010011");
    EXPECT_EQ(Window(), "");
    Press("0100");
    EXPECT_EQ(Window(), "0100") << "the box's window counts the presses";
    game.Tap("C8TrafficLights/Confirm");
    EXPECT_EQ(lock->Entry(), "");
    EXPECT_EQ(Window(), "");
    // The same four presses as before, this time to be cleared by closing and opening the box and
    // not by the confirm.
    Press("0100");
    game.CloseCloseUp();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_EQ(lock->Entry(), "");
    EXPECT_EQ(Window(), "");
    // If the four presses had outlived the reopening, 0100 and 11 would make exactly 010011 and
    // open the lock. That is why these two are chosen.
    Press("11");
    EXPECT_FALSE(game.IsDone("C8HTrafficLightLock")) << "the presses before the reopening no longer count";
    // The entry is now 11 followed by 10100, seven presses in all. The window has six lamps and
    // drops the oldest, which leaves 110100.
    Press("10100");
    EXPECT_EQ(Window(), "110100") << "past six, the last six: what opens the lock";
    game.Tap("C8TrafficLights/Confirm");
    Press("010011");
    EXPECT_TRUE(game.IsDone("C8HTrafficLightLock"));
    game.Wait(1.5s);
    EXPECT_EQ(Window(), "010011");
    // The same closing and opening that cleared a wrong entry above must leave the solved one
    // standing.
    game.CloseCloseUp();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_EQ(Window(), "010011") << "solved, the window keeps the code";
}

class HallLights : public Chapter8Talk {
protected:
    // The close-up is opened and closed again so that the hall itself is in front and takes the
    // tap on "Wait". The last `Forget` drops what the closing asked, since the tests count sounds
    // and read the hold on input.
    void SetUp() override {
        Chapter8Talk::SetUp();
        OpenHall("C8TrafficLights");
        game.CloseCloseUp();
        lock = game.Get<C8TrafficLightLock>("C8TrafficLights");
        Forget();
    }
    float Alpha(const char* light) const { return game.Get<Image>(std::string("Room/") + light)->Alpha(); }

    C8TrafficLightLock* lock = nullptr;
};

TEST_F(HallLights, TheWaitButtonFlashesTheCodeWithTheRoomHeldStill) {
    game.Tap("Room/Wait");
    EXPECT_TRUE(IsHeld());
    // Each digit's light is full half-way through its second and a half, and the other is dark.
    std::vector<int> seen;
    // The first look comes at 1.6 seconds and the others a second and a half apart, the last at
    // 9.1. Each falls on the middle of a digit, so a change to the flashes' timing has to be
    // followed here.
    game.Wait(1.6s);
    for (int digit = 0; digit < C8TrafficLightLock::kDigits; ++digit) {
        if (digit > 0) game.Wait(1.5s);
        const float red = Alpha("Red"), green = Alpha("Green");
        // Demands one light full and the other dark, so a look that falls between two digits fails
        // here and is not read as a digit.
        EXPECT_TRUE(std::min(red, green) < 0.01f && std::max(red, green) > 0.99f) << digit;
        seen.push_back(green > red ? 1 : 0);
    }
    EXPECT_EQ(seen, lock->m_keyInt);
    // The key comes only when the whole code has been shown. At the middle of the last digit it is
    // still unset, and a second later it is set and the room released.
    EXPECT_FALSE(game.IsDone("C8HTrafficLightLockButton"));
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C8HTrafficLightLockButton"));
    EXPECT_FALSE(IsHeld());
    // Two sounds go with each digit, so six digits make twelve.
    EXPECT_EQ(std::ranges::count(Heard(), "sound Honglvdeng"), 2 * C8TrafficLightLock::kDigits);
    EXPECT_EQ(Alpha("Red"), 0);
    EXPECT_EQ(Alpha("Green"), 0);
}

TEST_F(HallLights, TheFlashesEndWithTheChapter) {
    game.Tap("Room/Wait");
    // Both sounds of the first digit have been asked for by now, and the rest of the code is still
    // to come when the chapter is left.
    game.Wait(2.2s);
    EXPECT_EQ(std::ranges::count(Heard(), "sound Honglvdeng"), 2);
    GameManager::Instance().BackToStart();
    game.Wait(3s);
    // Forgets whatever was asked while leaving. The ten seconds that follow are about as long as
    // the whole code, so flashes that had lived on would be heard.
    Forget();
    game.Wait(10s);
    EXPECT_EQ(std::ranges::count(Heard(), "sound Honglvdeng"), 0);
    // Either there is no save at all or it lacks the key: a showing broken off does not count as
    // seen. The first half of the test keeps an empty result from being read.
    const auto save = game.ReadSave("Hollowmere_Mission8");
    EXPECT_TRUE(!save || save->find("C8HTrafficLightLockButton") == std::string::npos);
}

class NurseryDoor : public Chapter8Talk {
protected:
    void Open(bool withPistol = true) {
        // The key has to be in the save before the hall opens, so that the door starts as one on
        // which the pistol was already used. Without it the sights stay hidden and still.
        if (withPistol) game.PrepareSave("Hollowmere_Mission8", {{C8HHomeDoorLock::kPistolKey, "1"}});
        OpenHall("C8NurseryDoor");
        lock = game.Get<C8HHomeDoorLock>("C8NurseryDoor");
        game.Wait(1s);
    }
    Node* Sight(int sight) const { return lock->m_AimAtImage[sight]->GetNode(); }
    /// Stops the sideways sight at x and fires with the other at y, as if each tap came as it passed.
    void Shoot(float x, float y) {
        // The first tap stops the sideways sight, and only then is it placed, as its sweep would
        // otherwise carry it off. The other is still sweeping, but the second tap follows within
        // the same frame.
        lock->Btn_TouchTriggerClick(0);
        // A failure here leaves only this helper and not the test that called it.
        ASSERT_EQ(lock->Index(), 1);
        Sight(0)->SetAnchoredPosition({x, Sight(0)->AnchoredPosition().y});
        Sight(1)->SetAnchoredPosition({Sight(1)->AnchoredPosition().x, y});
        lock->Btn_TouchTriggerClick(0);
        game.Wait(0.3s);
    }
    int Dents() const { return Count(game.Find("C8NurseryDoor/Dents")->Children()); }

    C8HHomeDoorLock* lock = nullptr;
};

// Each axis is measured by itself against 35 from the centre at 120, -40. 155 is exactly 35 off
// and misses, while 154.9, -74.9 is 34.9 off on both axes and hits, though in a straight line it
// is over 49 away.
TEST_F(NurseryDoor, OnlyAShotWithinTheTargetOpensIt) {
    Open();
    struct Case {
        float x, y;
        bool hits;
    };
    // 35 off the centre on either axis is a miss: the test is strict.
    for (const Case c : {Case{155, -40, false}, Case{85, -40, false}, Case{120, -5, false}, Case{120, -75, false},
                         Case{154.9f, -74.9f, true}}) {
        SCOPED_TRACE(fmt::format("{}, {}", c.x, c.y));
        Shoot(c.x, c.y);
        // The hit stands last among the cases because an open door takes no more shots.
        EXPECT_EQ(game.IsDone("C8HomeDoorLock"), c.hits);
        EXPECT_EQ(lock->Index(), 0);
    }
    // The hit leaves a dent just as the four misses do, and the newest dent is the last child, at
    // the point where the sights crossed.
    EXPECT_EQ(Dents(), 5);
    EXPECT_EQ(game.Find("C8NurseryDoor/Dents")->Children().back()->AnchoredPosition(), Vec2(154.9f, -74.9f));
    EXPECT_FALSE(game.IsDone("M8BulletDoor3")) << "the fifth shot hit";
    EXPECT_TRUE(Has(Heard(), "sound GunFire"));

    // Open, the plate takes no more shots and its sights stop.
    lock->Btn_TriggerClick(0);
    lock->Btn_TriggerClick(0);
    // `BigMove` is what the pistol's use calls to start the sweep. On an open door it must not set
    // the sights going again.
    lock->BigMove();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Dents(), 5);
    const Vec2 stopped = Sight(0)->AnchoredPosition();
    game.Wait(0.5s);
    EXPECT_EQ(Sight(0)->AnchoredPosition(), stopped);
}

TEST_F(NurseryDoor, ASkipDuringTheSweepStopsAndHidesTheSights) {
    Open();
    // Stops the first sight and brings in the second, so the skip finds one standing and one on
    // the move.
    lock->Btn_TouchTriggerClick(0);
    game.Wait(0.2s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    // Read straight after the skip, before a frame passes, so any movement left over would show in
    // the comparison below.
    const Vec2 across = Sight(0)->AnchoredPosition(), upDown = Sight(1)->AnchoredPosition();
    game.Wait(1.5s);
    EXPECT_EQ(Sight(0)->AnchoredPosition(), across);
    EXPECT_EQ(Sight(1)->AnchoredPosition(), upDown);
    EXPECT_EQ(lock->m_AimAtImage[0]->Alpha(), 0);
    EXPECT_EQ(lock->m_AimAtImage[1]->Alpha(), 0);
    EXPECT_EQ(openings, 1);
    // A skip opens the door without a shot, so no mark is left.
    EXPECT_EQ(Dents(), 0);
}

// Garrick's nod goes on by itself and is drawn ten times a second; the sights that the player stops are drawn in
// every frame.
TEST_F(NurseryDoor, HisNodIsDrawnTenTimesASecondAndTheSweepingSightsInEveryFrame) {
    const auto drawnFrames = [&](int frames) {
        // Takes and ignores a request left from before, which would otherwise be counted for the
        // first frame.
        Engine::Runtime::Current().TakeRedrawRequest();
        std::vector<int> drawn;
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            if (Engine::Runtime::Current().TakeRedrawRequest()) drawn.push_back(frame);
        }
        return drawn;
    };
    // Without the pistol the sights are still, so the nod is what asks for redraws.
    Open(false);
    game.Wait(5s);  // the title's entrance, still behind the rooms, is over
    // A whole nod, there and back.
    const std::vector<int> nodding = drawnFrames(180);
    EXPECT_GE(nodding.size(), 12U);
    std::vector<int> gaps(nodding.size());
    // `adjacent_difference` copies the first value as it stands: frames 4, 10, 16 give 4, 6, 6.
    // The first is no gap, so the search for the smallest starts at the second.
    std::adjacent_difference(nodding.begin(), nodding.end(), gaps.begin());
    EXPECT_GE(*std::min_element(gaps.begin() + 1, gaps.end()), 6) << "frames between pictures";

    game.UseItem("QNW_8GJZ_Pistol1", "C8NurseryDoor/PistolIn");
    // Now the sights sweep, and each of the 120 frames must ask to be drawn, with no thinning as
    // for the nod.
    EXPECT_EQ(drawnFrames(120).size(), 120U);
}

// A class of its own, so that the parameter applies to the test below and the other door tests
// still run once each.
class NurseryDoorShots : public NurseryDoor, public testing::WithParamInterface<int> {};

TEST_P(NurseryDoorShots, AHitWithinThreeShotsIsRemembered) {
    const int misses = GetParam();
    Open();
    // These miss by 320 sideways and 140 in height, far beyond the 35 allowed.
    for (int miss = 0; miss < misses; ++miss) Shoot(-200, 100);
    Shoot(120, -40);
    EXPECT_TRUE(game.IsDone("C8HomeDoorLock"));
    // The key depends on the misses before the hit: two misses make it the third shot, which is
    // remembered, and three make it the fourth, which is not.
    EXPECT_EQ(game.IsDone("M8BulletDoor3"), misses < C8HHomeDoorLock::kFewShots);
    EXPECT_EQ(lock->BulletCount(), misses + 1);
}

// One value on each side of the limit, so that moving `kFewShots` by one either way fails one of
// the two.
INSTANTIATE_TEST_SUITE_P(Misses, NurseryDoorShots, testing::Values(2, 3));

TEST_F(NurseryDoor, TheSightsSweepOnlyOnceThePistolIsUsedAndTheDentsGoOnReopening) {
    Open(false);
    EXPECT_EQ(lock->m_AimAtImage[0]->Alpha(), 0);
    const Vec2 rest = Sight(0)->AnchoredPosition();
    game.Wait(0.5s);
    EXPECT_EQ(Sight(0)->AnchoredPosition(), rest);
    // Calls the handler itself, so it is the lock that refuses the tap, whatever may lie over the
    // button.
    lock->Btn_TouchTriggerClick(0);
    EXPECT_EQ(lock->Index(), 0) << "without the pistol a tap does nothing";

    game.UseItem("QNW_8GJZ_Pistol1", "C8NurseryDoor/PistolIn");
    EXPECT_EQ(lock->m_AimAtImage[0]->Alpha(), 1);
    game.Wait(0.4s);
    const float x = Sight(0)->AnchoredPosition().x;
    EXPECT_NE(x, rest.x);
    // The sight swings about 0, so its distance from there may not exceed the sweep's reach on
    // either side.
    EXPECT_LE(std::abs(x), C8HHomeDoorLock::kSweep.x);
    // The second sight comes in with the first tap and sweeps up and down.
    game.Tap("C8NurseryDoor/Tap");
    const Vec2 stopped = Sight(0)->AnchoredPosition();
    game.Wait(0.3s);
    EXPECT_EQ(Sight(0)->AnchoredPosition(), stopped);
    EXPECT_NE(Sight(1)->AnchoredPosition().y, 0);
    EXPECT_LE(std::abs(Sight(1)->AnchoredPosition().y), C8HHomeDoorLock::kSweep.y);
    // Fires wherever the sweeps stand after these fixed waits, which must be outside the target
    // for the lock to stay shut. Changing the waits could turn this into a hit.
    lock->Btn_TouchTriggerClick(0);
    game.Wait(0.3s);
    EXPECT_EQ(Dents(), 1);
    EXPECT_FALSE(game.IsDone("C8HomeDoorLock"));

    game.CloseCloseUp();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    // Opening the plate again clears the marks of earlier shots, and aiming starts once more from
    // the first sight.
    EXPECT_EQ(Dents(), 0);
    EXPECT_EQ(lock->Index(), 0);
}

}  // namespace
}  // namespace Hollowmere
