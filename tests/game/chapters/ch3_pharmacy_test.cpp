// The pharmacy: the capsule dials, the linked sliders and the scale, as rules, as fixtures and as the room ships.

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "game/chapters/ch3/capsule_dials.h"
#include "game/chapters/ch3/linked_sliders.h"
#include "game/chapters/ch3/pharmacy_scale.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/board_search.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/hints/hint_rules.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch2_bench.h"
#include "tests/game/chapters/ch3_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::Chapter3Bench;
using testing::ElementsAre;
using Testing::ExpectProved;
using Testing::RoomBench;

// Tests three pharmacy puzzles at three levels: the dials and sliders as bare rule objects, then
// small JSON fixtures with easy numbers, then the room as it ships. The rule objects are the same
// kind the live locks return from Board, so a shipped puzzle can be proved solvable before it is
// played by hand. PharmacyRoom opens the room, reads its first talk away and offers helpers for
// close-ups and the bag. Several tests end with a reload or one more touch, to show that a solved
// puzzle keeps its state.
TEST(PharmacyRules, ATapTurnsADialAndTheNextTheLastOneTurningTheFirst) {
    CapsuleRing ring{.notches = {0, 0, 0, 0}, .goal = {0, 0, 0, 0}, .positions = 8};
    // A tap moves its dial and the next by one notch, and after the last dial comes the first:
    // dial 3 moves 3 and 0.
    ring.Play(3);
    EXPECT_THAT(ring.notches, ElementsAre(1, 0, 0, 1));
    ring.Play(0);
    // Dial 0 makes it 2 1 0 1. Seven taps on dial 2 then bring it to 7 and dial 3 from 1 to 8,
    // which with 8 positions is 0.
    for (int tap = 0; tap < 7; ++tap) ring.Play(2);
    EXPECT_THAT(ring.notches, ElementsAre(2, 1, 7, 0)) << "the fourth comes round to 0";
    // The goal is taken from a state already reached because not every goal can be. With four
    // dials a tap moves one even and one odd dial, so first minus second plus third minus fourth
    // never changes, modulo the positions. Here 2 - 1 + 7 - 0 = 8 counts as 0, the same as the
    // start.
    ring.goal = ring.notches;
    ring.notches = {0, 0, 0, 0};
    ExpectProved(ring, "dials");
}

TEST(PharmacyRules, SlidersDragTheirLinksAndComeInAtTheOtherEnd) {
    struct Case {
        std::vector<float> heights;
        LinkedSliders::Move move;
        std::vector<float> after;
        const char* what;
    };
    // Sliders 0 to 2 are linked to one another; the 7 stands for one outside these links, which
    // the fourth case moves alone.
    const std::vector<int> links = {0, 1, 2, 7};
    for (const Case& c : {
             Case{{0, 0, 0, 0}, {0, 30}, {30, -30, 0, 0}, "the first drags the second against it"},
             Case{{0, 0, 0, 0}, {1, 30}, {0, 30, -30, 0}, "the second drags the third"},
             Case{{0, 0, 0, 0}, {2, 30}, {30, -30, 30, 0}, "the third drags the first along, the second against"},
             Case{{0, 0, 0, 0}, {3, -30}, {0, 0, 0, -30}, "another moves alone"},
             Case{{230, 0, 0, 0}, {0, 15}, {-240, -15, 0, 0}, "out at the top, in at the bottom"},
             Case{{-230, 0, 0, 0}, {0, -15}, {240, 15, 0, 0}, "out at the bottom, in at the top"},
         }) {
        // In the fifth case 230 + 15 passes the top at 240, and the slider is set to exactly -240:
        // the 5 it went over is dropped, not carried on. The linked slider still moves by the full
        // 15.
        LinkedSliders sliders{.heights = c.heights, .links = links};
        sliders.Play(c.move);
        EXPECT_EQ(sliders.heights, c.after) << c.what;
    }
    // The tolerance is measured from the first slider: -191 and -209 are 18 apart but each 9 from
    // -200, which passes, while -189 is 11 away and fails.
    EXPECT_TRUE((LinkedSliders{.heights = {-200, -191, -209}, .links = {0, 1, 2}}.IsSolved()));
    EXPECT_FALSE((LinkedSliders{.heights = {-200, -189, -200}, .links = {0, 1, 2}}.IsSolved()));
}

TEST(PharmacyRules, SlidersLevelFromAnyStart) {
    std::mt19937 random(3);
    // Starts stay inside the ends at -240 and 240, and the fixed seed repeats the same hundred on
    // each run.
    std::uniform_real_distribution<float> height(-239, 239);
    for (int start = 0; start < 100; ++start) {
        LinkedSliders sliders{.heights = {height(random), height(random), height(random)}, .links = {0, 1, 2}};
        // A start that is level already leaves nothing to solve, so it is passed over.
        if (sliders.IsSolved()) continue;
        ExpectProved(sliders, "start " + std::to_string(start));
    }
}

// Three dials and a picture in the room for the first only.
constexpr char kCapsules[] = R"({"name": "Lock", "size": [600, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M3PharmacyCapsuleLock": { "m_OpreationName": "Capsules", "m_Key": [2, 2, 2], "m_initKey": [0, 0, 0],
        "m_MaxKey": 4, "m_Triggers": "Dial*", "m_moveTrans": "Dial*", "m_MainMoveTrans": ["../Shelf"] },
    "children": [ { "name": "Dial", "size": 80, "pos": [-150, 0], "Image": {}, "Button": {},
                    "grid": { "count": 3, "step": [150, 0] } } ] })";

TEST_F(RoomBench, CapsuleDialsTurnTheirOwnPicturesInTheRoomAndOpenOnce) {
    OpenLock(R"({"name": "Shelf", "size": 40, "pos": [300, 200], "Image": {}}, )" + std::string(kCapsules));
    // The last dial turns the first, and with it the only picture; the first turns the second, which has none.
    game.Tap("Lock/Dial2");
    game.Wait(0.3s);
    // With four positions a notch is a quarter turn, and clockwise is negative.
    EXPECT_EQ(game.Find("Shelf")->Rotation(), -90);
    game.Tap("Lock/Dial0");
    game.Wait(0.3s);
    EXPECT_EQ(game.Find("Shelf")->Rotation(), -180);
    EXPECT_EQ(game.Find("Lock/Dial1")->Rotation(), -90);
    // The taps so far make 2 1 1. This one moves dial 1 and dial 2 and reaches the goal 2 2 2.
    game.Tap("Lock/Dial1");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Capsules"));
    EXPECT_EQ(openings, 1);
}

// Started so that the first slider dragged down 20, then the second down 20, lays all three level at 0.
constexpr char kSliders[] = R"({"name": "Lock", "size": [600, 600], "ComponentSkip": {}, "ComponentReset": {},
    "M3PharmacyPosLock": { "m_OpreationName": "Level", "m_PosItems": ["Slider0", "Slider1", "Slider2"],
                           "m_InitY": [20, 0, -20] },
    "children": [
      { "name": "Slider0", "size": 60, "pos": [-150, 0], "Image": {}, "M3PharmacyPosItem": { "ID": 0 } },
      { "name": "Slider1", "size": 60, "pos": [0, 0], "Image": {}, "M3PharmacyPosItem": { "ID": 1 } },
      { "name": "Slider2", "size": 60, "pos": [150, 0], "Image": {}, "M3PharmacyPosItem": { "ID": 2 } } ] })";

TEST_F(RoomBench, SlidersLaidLevelOpenAndAResetPutsThemBack) {
    OpenLock(kSliders);
    auto* lock = game.Get<M3PharmacyPosLock>("Lock");
    game.DragBy("Lock/Slider0", {0, -20});
    // The first slider drops from 20 to 0 and pushes the second up from 0 to 20; the third is not
    // linked to the first slider's drag.
    EXPECT_THAT(lock->Board().heights, ElementsAre(0, 20, -20));
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.2s);
    EXPECT_THAT(lock->Board().heights, ElementsAre(20, 0, -20));

    game.DragBy("Lock/Slider0", {0, -20});
    // From 0, 20 and -20 the second goes down to 0 and lifts the third by the same 20.
    game.DragBy("Lock/Slider1", {0, -20});
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Level"));
    EXPECT_EQ(openings, 1);
    EXPECT_THAT(lock->Board().heights, ElementsAre(0, 0, 0));
    game.DragBy("Lock/Slider2", {0, 50});
    EXPECT_THAT(lock->Board().heights, ElementsAre(0, 0, 0)) << "solved, they move no more";
}

constexpr char kScale[] = R"({"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "Scale.Btn_Open"}},
    { "name": "Scale", "size": [500, 400], "M3PharmacyScalePop": { "m_WeightText": "Display", "m_Oper": "Pan" },
      "children": [
        { "name": "Display", "size": [160, 50], "pos": [0, 120], "Text": { "text": "0.47" } },
        { "name": "Pan", "size": 100, "Image": {}, "OperationItem": { "m_OperationName": "PutLoad" } } ] })";

TEST_F(RoomBench, TheScaleCountsUpToTheLoadAndShowsItLoadedWhenOpenedAgain) {
    OpenRoom(R"("MPanelBase": {})", kScale);
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    auto* scale = game.Get<M3PharmacyScalePop>("Scale");
    scale->PutOnCall();
    // Read right after the call, so this is the first value of the count. A hundredth of the way
    // from 0.47 to 34.83 is 0.3436, and 0.47 + 0.3436 = 0.8136 shows as 00.81.
    EXPECT_EQ(game.TextOf("Scale/Display"), "00.81") << "padded while it counts";
    game.Wait(5.2s);
    EXPECT_EQ(game.TextOf("Scale/Display"), "34.83");
    scale->PutDownCall();
    game.Wait(5.2s);
    // Counting back down has to end on the exact empty weight, without the padding used on the
    // way.
    EXPECT_EQ(game.TextOf("Scale/Display"), "0.47");

    // With the load already saved, the full weight has to be there when the window opens; no call
    // starts a count this time.
    game.PrepareSave("Hollowmere_Mission1", {{"PutLoad", "1"}});
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    EXPECT_EQ(game.TextOf("Scale/Display"), "34.83");
}

// The pharmacy as it ships, with a bare shore to leave by.
class PharmacyRoom : public Chapter3Bench {
protected:
    // The room starts with a talk, which is read to its end so that it cannot take the taps meant
    // for the room.
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch3/part2/pharmacy"}, {"name": "C3_海岸", "MPanelBase": {}})");
        game.Wait(1.5s);
        Testing::ReadOn(game);
    }
    void OpenCloseUp(const char* opener) {
        game.TapWhenReady(opener);
        game.Wait(1.2s);
    }
    // Puts the item in the bag and then taps it there, so the next tap in the room uses it. The
    // wait comes first because the lookup needs the item's entry to exist.
    void Select(const char* item) {
        Window_Bag& bag = *GameBase::Bag();
        bag.GetItemId(item, false);
        game.Wait(0.5s);
        game.Tap(bag.GetItemByName(item)->m_Trigger);
    }
    bool InBag(const std::string& item) const {
        const auto items = game.BagItems();
        return std::find(items.begin(), items.end(), item) != items.end();
    }
};

TEST_F(PharmacyRoom, TheScaleReadsNoughtPointFourSevenEmptyAndThirtyFourPointEightThreeWithTheIngot) {
    // Taps a spot and compares the line shown at the top with the text of the given key.
    const auto answers = [this](const char* spot, const char* text) {
        game.Tap(spot);
        game.Wait(0.5s);
        EXPECT_EQ(game.TopText(), LanguageManager::GetText(text)) << spot;
    };
    OpenCloseUp("C3Pharmacy/ScaleOpener");
    EXPECT_EQ(game.TextOf("Scale/Display"), "0.47");
    answers("Scale/OrangeButton", "3_403");
    answers("Scale/GreenButton", "3_407");
    Select("QNW_3Shore_Ingot");
    game.Tap("Scale/Pan");
    // Longer than the count itself, which the fixture test above sees finished after 5.2 seconds.
    game.Wait(7s);
    EXPECT_EQ(game.TextOf("Scale/Display"), "34.83");
    EXPECT_FALSE(InBag("QNW_3Shore_Ingot"));
    EXPECT_TRUE(game.IsShown("Scale/Ingot"));
    answers("Scale/Ingot", "3_408");
    EXPECT_TRUE(game.IsShown("C3Pharmacy/ScaleLoaded")) << "the room's scale shows the load too";

    game.Reload();
    game.Wait(1.5s);
    // The loaded scale is now the way in; the first opening went through ScaleOpener.
    OpenCloseUp("C3Pharmacy/ScaleLoaded");
    EXPECT_EQ(game.TextOf("Scale/Display"), "34.83");
    EXPECT_TRUE(game.IsShown("Scale/Ingot"));
}

TEST_F(PharmacyRoom, TheCapsuleDialsTurnTheCaseInTheRoomAndOpenOn3436WithTheBattery) {
    OpenCloseUp("C3Pharmacy/CapsuleCase");
    auto* lock = game.Get<M3PharmacyCapsuleLock>("Capsules");
    ExpectProved(lock->Board(), "the shipped dials");
    // From 1 5 7 7: the first dial three times, the second six and the fourth nine.
    for (const auto& [dial, taps] : {std::pair{0, 3}, {1, 6}, {3, 9}}) {
        // The three dials' taps in turn: 1 5 7 7 becomes 4 8 7 7, then 4 4 3 7, then 3 4 3 6, as
        // each dial has ten positions and 14 comes round to 4. The third dial needs no tap of its
        // own.
        for (int tap = 0; tap < taps; ++tap) {
            game.Tap(fmt::format("Capsules/Dial{}", dial));
            game.Wait(0.15s);
        }
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C3CapsuleLock"));
    EXPECT_TRUE(game.IsDone("GetQNW_3HA_Battery2"));
    EXPECT_TRUE(InBag("QNW_3HA_Battery2"));
    // Compares the dials of the case in the room, not those of the close-up. The rotation is
    // negated and taken modulo a full turn, so extra turns do not count: notch 3 at -108 gives
    // 828, which is 108 or 3 times 36.
    const auto expectCaseAt3436 = [this](const char* when) {
        const std::vector<int> code = {3, 4, 3, 6};
        for (int dial = 0; dial < 4; ++dial) {
            // A notch is a tenth of a turn clockwise.
            const float turned =
                std::fmod(720 - game.Find(fmt::format("C3Pharmacy/CaseDial{}", dial))->Rotation(), 360.0f);
            EXPECT_NEAR(turned, code[dial] * 36, 0.5) << "dial " << dial << " in the room, " << when;
        }
    };
    expectCaseAt3436("once solved");
    // The tap aims at the dial's place on the canvas instead of naming the node, and must not turn
    // the case away from its code.
    game.Tap(game.Find("Capsules/Dial0")->CanvasPosition());
    game.Wait(0.5s);
    expectCaseAt3436("after a tap on the solved dials");
    EXPECT_TRUE(game.IsShown("C3Pharmacy/CaseOpen"));
    EXPECT_TRUE(game.IsShown("Capsules/HatchOpen"));
    game.Reload();
    game.Wait(1.5s);
    expectCaseAt3436("after a reload");
    EXPECT_TRUE(game.IsShown("C3Pharmacy/CaseOpen"));
}

TEST_F(PharmacyRoom, TheDrawersLaidLevelGiveTheBulbAndTheRoomShowsThemLevel) {
    OpenCloseUp("C3Pharmacy/DrawerCabinet");
    auto* lock = game.Get<M3PharmacyPosLock>("Drawers");
    const LinkedSliders start = lock->Board();
    ExpectProved(start, "the shipped drawers");
    EXPECT_TRUE(game.IsShown("C3Pharmacy/DrawerFronts"));
    // From 120, -80 and 40: the first down 40 pulls the second up; the second down 40 pulls the third up; the third
    // down 80 takes the first down with it and pulls the second up, and all three stand at 0.
    for (const auto& [drawer, by] : {std::pair{0, -40.0f}, {1, -40.0f}, {2, -80.0f}}) {
        // The heights go from 120 -80 40 to 80 -40 40, then 80 -80 80, then 0 0 0, so the lock is
        // not level before the last drag.
        game.DragBy(fmt::format("Drawers/Window{}/Front", drawer), {0, by});
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C3DrawerLock"));
    EXPECT_TRUE(InBag("QNW_3HA_Bulb"));
    EXPECT_THAT(lock->Board().heights, ElementsAre(0, 0, 0));
    EXPECT_TRUE(game.IsShown("C3Pharmacy/DrawerFrontsLevel"));
    EXPECT_FALSE(game.IsShown("C3Pharmacy/DrawerFronts"));
}

// The drawers fit within 10, and the links move two of them at once, so the last fit can need less than the shortest
// drag: a press that strays too little to start one nudges the drawer by what it strayed.
TEST_F(PharmacyRoom, ANudgeTooShortForADragStillMovesADrawerSoTheLastFitCanBeMade) {
    OpenCloseUp("C3Pharmacy/DrawerCabinet");
    auto* lock = game.Get<M3PharmacyPosLock>("Drawers");
    // The second drawer is 12 from the first, just outside the fit of 10.
    const std::vector<float> nearly = {0, 12, -4};
    for (int i = 0; i < 3; ++i) {
        // Moving the nodes directly leaves the links out, so the drawers stand exactly at these
        // heights; Board then reads them from there.
        Node* drawer = lock->Items()[i]->m_trans;
        drawer->SetLocalPosition({drawer->LocalPosition().x, nearly[i]});
    }
    // A copy of the board, so trying a move on it does not touch the drawers.
    LinkedSliders shortestDrag = lock->Board();
    ASSERT_FALSE(shortestDrag.IsSolved());
    // This gives 8, 4 and -4, where the third is 12 from the first.
    shortestDrag.Play({0, 8});
    ASSERT_FALSE(shortestDrag.IsSolved()) << "the first drawer 8 up takes the third too far";

    // This gives 4, 8 and -4, which lie 4 and 8 from the first and so fit. Once solved, the lock
    // lays all three at 0.
    game.DragBy("Drawers/Window0/Front", {0, 4});
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C3DrawerLock"));
    EXPECT_TRUE(InBag("QNW_3HA_Bulb"));
    EXPECT_THAT(lock->Board().heights, ElementsAre(0, 0, 0));
    game.DragBy("Drawers/Window1/Front", {0, 4});
    EXPECT_THAT(lock->Board().heights, ElementsAre(0, 0, 0)) << "a solved drawer takes no nudge";
}

// The hint offered is the first step still open in the table's order. The bait fish waits on the pier until the crow
// wants it, so a player who left it there is led to the drawers when they stand open, and to the fish at the window.
TEST_F(PharmacyRoom, TheHintAtTheUntouchedDrawersIsTheirsAndTheFishsComesWhenTheCrowWantsIt) {
    // Marks the earlier steps as done so that the drawers come next. The fish is left out of both
    // lists, so its step is still open here too and yet must not be offered.
    for (const char* key : {"M3P1Over", "C3FishingLock", "C3TideGaugeLock", "UseQNW_3Shore_PharmacyKey",
                            "UseQNW_3Shore_Ingot", "C3CapsuleLock"}) {
        DataMgr::SaveDo(key);
    }
    const TipsInfo* atDrawers = HintRules::FirstAvailable(3);
    ASSERT_TRUE(atDrawers);
    EXPECT_EQ(atDrawers->ID, "3_36");
    EXPECT_EQ(atDrawers->Condition, "C3DrawerLock");

    // C3DrawerLock closes the drawers' own hint, and the other steps lead on to the point where
    // the crow wants the fish.
    for (const char* key : {"C3DrawerLock", "C3SeaDoorLock", "C3StairGateLock", "C3SignalLock", "GetQNW_3DT2A_Tape",
                            "UseQNW_3DT2A_Tape", "UseQNW_3HA_Battery2", "C3PhoneLock", "PhoneSmallGame"}) {
        DataMgr::SaveDo(key);
    }
    const TipsInfo* atWindow = HintRules::FirstAvailable(3);
    ASSERT_TRUE(atWindow);
    EXPECT_EQ(atWindow->Condition, "GetQNW_3Shore_Fish");
}

}  // namespace
}  // namespace Hollowmere
