// The Sproutwar rooms' locks, each in a bench of its own: a room with a button that opens the close-up.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/chapters/ch2/attack_pop.h"
#include "game/chapters/ch2/bell_lock.h"
#include "game/chapters/ch2/garden_door_lock.h"
#include "game/chapters/ch2/sproutwar_room.h"
#include "game/chapters/ch2/sundial_lock.h"
#include "game/data/data_mgr.h"
#include "game/flow/ui_root.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch2_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

using SproutwarBench = RoomBench;

constexpr char kBells[] = R"({"name": "Lock", "size": [600, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M2SPWREarBellLock": { "m_OpreationName": "Solved", "m_Key": "2041", "m_Triggers": "Bell*",
                           "m_SmallBellImage": "Bell*" },
    "children": [ { "name": "Bell", "size": 50, "pos": [-200, 0], "Image": {}, "Button": {},
                    "grid": { "count": 5, "step": [100, 0] } } ] })";

TEST_F(SproutwarBench, BellsOpenOnceThoughSeveralSwingsEndOnTheOrder) {
    OpenLock(kBells);
    // Rung in ordinary time, every swing but the first ends after the order is complete.
    for (const char* bell : {"Lock/Bell2", "Lock/Bell0", "Lock/Bell4", "Lock/Bell1"}) game.Tap(bell);
    game.Wait(3s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
}

TEST_F(SproutwarBench, TheOrderRungBeforeTheBellsMayOpenIsNotRememberedAndCanBeRungAgain) {
    std::string bells = kBells;
    bells.replace(bells.find(R"("m_Key")"), 0, R"("m_completeLastOpreationNameComplete": "Heard", )");
    OpenLock(bells);
    const auto ring = [this] {
        for (const char* bell : {"Lock/Bell2", "Lock/Bell0", "Lock/Bell4", "Lock/Bell1"}) game.Tap(bell);
        game.Wait(1.2s);
    };
    ring();
    EXPECT_FALSE(game.IsDone("Solved"));
    EXPECT_EQ(game.Get<M2SPWREarBellLock>("Lock")->Board().Rung(), "");
    DataMgr::SaveDo("Heard");
    ring();
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
}

TEST_F(SproutwarBench, ABellWhoseSwingWasCutShortRingsAgain) {
    OpenLock(kBells);
    auto* lock = game.Get<M2SPWREarBellLock>("Lock");
    game.Tap("Lock/Bell2");
    game.Wait(0.2s);
    // Bells never rung have no swing to cut.
    lock->BellSeqKill();
    EXPECT_EQ(game.Find("Lock/Bell2")->Rotation(), 0);
    game.Tap("Lock/Bell2");
    game.Wait(0.1s);
    EXPECT_NE(game.Find("Lock/Bell2")->Rotation(), 0);
    EXPECT_EQ(lock->Board().Rung(), "22");
}

TEST_F(SproutwarBench, AWrongOrderRingsEveryBellAndAResetMidSwingLeavesThemAtRest) {
    OpenLock(kBells);
    auto* lock = game.Get<M2SPWREarBellLock>("Lock");
    for (const char* bell : {"Lock/Bell0", "Lock/Bell1", "Lock/Bell2", "Lock/Bell3"}) game.Tap(bell);
    game.Wait(1.2s);
    EXPECT_EQ(lock->Board().Rung(), "");
    EXPECT_NE(game.Find("Lock/Bell4")->Rotation(), 0) << "every bell swings to say the order was wrong";

    UIRoot::Instance().Btn_Reset();
    game.Wait(1.2s);
    for (int bell = 0; bell < 5; ++bell) EXPECT_EQ(game.Find(fmt::format("Lock/Bell{}", bell))->Rotation(), 0);
    for (const char* bell : {"Lock/Bell2", "Lock/Bell0", "Lock/Bell4", "Lock/Bell1"}) game.Tap(bell);
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
}

// A skip while the last bell of a wrong order still swings: its swing ends on a solved lock, which rings nothing more.
TEST_F(SproutwarBench, ASkipDuringTheLastSwingOfAWrongOrderLeavesTheBellsAtRest) {
    OpenLock(kBells);
    for (const char* bell : {"Lock/Bell0", "Lock/Bell1", "Lock/Bell2", "Lock/Bell3"}) game.Tap(bell);
    game.Wait(0.5s);
    UIRoot::Instance().Btn_Skip();
    game.Wait(0.1s);
    ASSERT_TRUE(game.IsDone("Solved"));
    game.Wait(0.7s);
    EXPECT_EQ(game.Find("Lock/Bell4")->Rotation(), 0) << "a bell never rung stays still";
    game.Wait(1.5s);
    for (int bell = 0; bell < 5; ++bell) EXPECT_EQ(game.Find(fmt::format("Lock/Bell{}", bell))->Rotation(), 0);
    EXPECT_EQ(openings, 1);
}

// Scrambled from a complementary pair: rows 0 and 2, 1 and 3 of the left board; columns 0 and 1, 1 and 3 of the right.
constexpr char kDoor[] = R"({"name": "Lock", "size": [700, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M2SPWRDoorLock": { "m_OpreationName": "Solved",
        "m_MyKey": [1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 1],
        "m_Triggers": ["A/Cell*", "B/Cell*"], "m_GemImage": ["A/Gem*", "B/Gem*"],
        "m_ChooseImage": ["A/Row", "B/Column"], "m_bgMoveTrans": ["A", "B", "Meet"] },
    "children": [
      { "name": "Meet", "size": 10, "pos": [0, 0] },
      { "name": "A", "size": 200, "pos": [-220, 0], "children": [
        { "name": "Cell", "size": 36, "pos": [-60, 60], "Image": {}, "Button": {},
          "grid": { "count": 16, "columns": 4, "step": [40, -40] } },
        { "name": "Gem", "size": 20, "pos": [-60, 60], "Image": {}, "grid": { "count": 16, "columns": 4, "step": [40, -40] } },
        { "name": "Row", "size": [180, 10], "pos": [-3, 0], "Image": {} } ] },
      { "name": "B", "size": 200, "pos": [220, 0], "children": [
        { "name": "Cell", "size": 36, "pos": [-60, 60], "Image": {}, "Button": {},
          "grid": { "count": 16, "from": 16, "columns": 4, "step": [40, -40] } },
        { "name": "Gem", "size": 20, "pos": [-60, 60], "Image": {},
          "grid": { "count": 16, "from": 16, "columns": 4, "step": [40, -40] } },
        { "name": "Column", "size": [10, 180], "pos": [0, 3], "Image": {} } ] },
      { "name": "Slide", "size": 50, "pos": [0, -150], "Image": {}, "Button": { "onClick": "OnClickMove" } } ] })";

void TapCells(GameHarness& game, std::initializer_list<int> cells) {
    for (const int cell : cells) {
        game.Tap(fmt::format("Lock/{}/Cell{}", cell < 16 ? 'A' : 'B', cell));
        game.Wait(0.6s);
    }
}

TEST_F(SproutwarBench, GardenDoorSlidesBackUntilItHoldsAndThenSlidesNoMore) {
    OpenLock(kDoor);
    auto* door = game.Get<M2SPWRDoorLock>("Lock");
    const Vec2 left = game.Find("Lock/A")->AnchoredPosition();
    // A failed slide cannot be reset while it runs, and brings the boards back.
    game.Tap("Lock/Slide");
    game.Wait(0.5s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(3s);
    EXPECT_EQ(game.Find("Lock/A")->AnchoredPosition(), left);
    EXPECT_FALSE(game.IsInputBlocked());

    // Tapping the same row twice lets it go; a cell of the other board chooses there instead.
    TapCells(game, {0, 0, 4, 17, 19});
    EXPECT_EQ(door->Board().gems[17], 0);
    TapCells(game, {16, 17, 0, 8, 5, 13});
    EXPECT_TRUE(door->IsComplete());
    game.Tap("Lock/Slide");
    game.Wait(3s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(game.Find("Lock/A")->AnchoredPosition(), game.Find("Lock/Meet")->AnchoredPosition());
    game.Get<Button>("Lock/Slide")->onClick.Invoke();
    game.Wait(0.1s);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_EQ(game.Find("Lock/A")->AnchoredPosition(), game.Find("Lock/Meet")->AnchoredPosition());
}

TEST_F(SproutwarBench, GardenDoorIgnoresAResetDuringASwapAndItsSkipFillsTheLeftBoard) {
    OpenLock(kDoor);
    auto* door = game.Get<M2SPWRDoorLock>("Lock");
    game.Tap("Lock/A/Cell0");
    game.Tap("Lock/A/Cell8");
    UIRoot::Instance().Btn_Reset();
    game.Wait(1s);
    EXPECT_EQ(door->Board().gems[0], 1);
    EXPECT_EQ(door->Board().gems[1], 1) << "row 2 came up as row 0";
    EXPECT_EQ(game.Get<Image>("Lock/A/Gem1")->Alpha(), 1);

    door->SetIsSkip(true);
    door->LockOpen();
    game.Wait(1.5s);
    for (int cell = 0; cell < 16; ++cell) EXPECT_EQ(game.Get<Image>(fmt::format("Lock/A/Gem{}", cell))->Alpha(), 1);
    EXPECT_EQ(game.Find("Lock/B")->AnchoredPosition(), game.Find("Lock/Meet")->AnchoredPosition());
}

// The crosshair sweeps from the middle of the left edge; the shambler stands in its path, clear of where it starts.
constexpr char kShooter[] = R"({"name": "Lock", "size": [700, 440], "ComponentSkip": {}, "ComponentReset": {},
    "M2SPWR2AttackPop": { "m_OpreationName": "TouchC2AttackZombie", "m_Pea": "Pea", "m_Zombie": "Zombie",
        "m_Bomb": "Bomb", "m_AimAtImage": "Lawn/Aim", "m_AimAtSprite": ["marks/a", "marks/b"], "m_ZombieImage": "Zombie" },
    "children": [
      { "name": "Pea", "size": 60, "pos": [-300, -150],
        "Figure": { "play": "Idle", "clips": { "Idle": { "length": 1, "head.rot": [0, 2, 0] },
                                               "Attack": { "length": 0.4, "head.rot": [0, 12, 0] } } },
        "children": [ { "name": "head", "size": 40, "Image": {} } ] },
      { "name": "Lawn", "size": 10, "pos": [-200, 0], "children": [
        { "name": "Zombie", "size": 80, "pos": [150, 60], "Image": {}, "BoxCollider": {},
          "Figure": { "skins": { "NoLeft": { "arm_l.active": false },
                                 "NoAll": { "arm_l.active": false, "arm_r.active": false } } },
          "children": [ { "name": "arm_l", "size": 20, "pos": [-30, 0], "Image": {} },
                        { "name": "arm_r", "size": 20, "pos": [30, 0], "Image": {} } ] },
        { "name": "Aim", "size": 30, "pos": [0, 0], "Image": {}, "BoxCollider": {},
          "M2SPWR2GunsightCubeCollision": { "m_Pop": "Lock" } },
        { "name": "Bomb", "size": 30, "Particles": { "burst": 10, "auto": false } } ] },
      { "name": "Fire", "size": 60, "pos": [250, -150], "Image": {}, "Button": { "onClick": "DoAttack" } } ] })";

class Shooter : public SproutwarBench {
protected:
    void SetUp() override {
        game.PrepareSave("Hollowmere_Mission1", {{"UseQNW_2Room2_Pea", "1"}});
        OpenLock(kShooter);
        pop = game.Get<M2SPWR2AttackPop>("Lock");
    }

    /// Waits until the crosshair is on the shambler, or has just left it.
    void WaitForAim(bool onTarget) {
        game.WaitUntil([&] { return pop->IsWalloping() == onTarget; }, 40s, "the crosshair");
    }

    void Reopen() {
        pop->Btn_Close();
        game.Wait(1.2s);
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
    }

    M2SPWR2AttackPop* pop = nullptr;
};

TEST_F(Shooter, ThreeHitsOpenItOnceAndASolvedShooterNeitherSweepsNorSaves) {
    for (int hit = 0; hit < 3; ++hit) {
        WaitForAim(true);
        game.Tap("Lock/Fire");
        game.Wait(1.3s);
    }
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("TouchC2AttackZombie2"));
    // Solved and found so again when the chapter is next opened, it does not sweep or shoot.
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    pop = game.Get<M2SPWR2AttackPop>("Lock");
    const Vec2 aim = pop->Crosshair()->GetNode()->LocalPosition();
    game.Wait(2s);
    EXPECT_EQ(pop->Crosshair()->GetNode()->LocalPosition(), aim);
    // A shot at it now neither fires, nor holds the screen, nor says it missed.
    pop->OnAimEnter();
    game.Tap("Lock/Fire");
    EXPECT_FALSE(game.IsInputBlocked());
    game.Wait(1.3s);
    EXPECT_FALSE(game.IsDone("TouchC2AttackZombie3"));
    EXPECT_EQ(game.TopText(), "");
    EXPECT_EQ(pop->Crosshair()->GetNode()->LocalPosition(), aim);
}

TEST_F(Shooter, ComingBackOnTargetWithinTheGraceKeepsTheShotAHit) {
    WaitForAim(true);
    pop->OnAimExit();
    game.Wait(0.05s);
    pop->OnAimEnter();
    game.Wait(0.2s);
    EXPECT_TRUE(pop->IsWalloping());
}

TEST_F(Shooter, ASkipWhileTheCrosshairSweepsStopsIt) {
    game.Wait(1s);
    pop->SetIsSkip(true);
    pop->LockOpen();
    const Vec2 aim = pop->Crosshair()->GetNode()->LocalPosition();
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(pop->Crosshair()->GetNode()->LocalPosition(), aim);
    EXPECT_EQ(pop->Crosshair()->Alpha(), 0);
}

TEST_F(Shooter, ThreeSavedHitsOnAnUnsolvedShooterOpenItAtTheNextShot) {
    for (const char* hit : {"TouchC2AttackZombie0", "TouchC2AttackZombie1", "TouchC2AttackZombie2"}) {
        DataMgr::SaveDo(hit);
    }
    Reopen();
    EXPECT_EQ(pop->Hits(), 3);
    // Counted before the crosshair would start, so it stays still.
    const Vec2 aim = pop->Crosshair()->GetNode()->LocalPosition();
    game.Wait(1s);
    EXPECT_EQ(pop->Crosshair()->GetNode()->LocalPosition(), aim);
    game.Tap("Lock/Fire");
    game.Wait(1.3s);
    EXPECT_EQ(openings, 1);
}

constexpr char kSundial[] = R"({"name": "Lock", "size": [600, 440], "ComponentSkip": {}, "ComponentReset": {},
    "M2SPWR2CircleRotateLock": { "m_OpreationName": "Solved", "m_moveTrans": "Dial/Ring*", "m_Excursion": 10 },
    "children": [ { "name": "Dial", "size": 10, "pos": [0, 0], "children": [
      { "name": "Ring", "size": "$value", "Image": {}, "M2SPWR2CircleItem": { "ID": "$i", "m_Lock": "Lock" },
        "grid": { "each": [300, 200, 100] } } ] } ] })";

TEST_F(SproutwarBench, SundialRingsTurnTheirNeighboursBackAndHoldOnceWhenLinedUp) {
    OpenLock(kSundial);
    auto* dial = game.Get<M2SPWR2CircleRotateLock>("Lock");
    const CoupledRings dealt = dial->Board();
    EXPECT_FALSE(dealt.IsLinedUp());

    // Dragged leftwards above the middle, the middle ring turns on and both others back.
    game.DragBy(Target(game.Find("Lock/Dial")->CanvasPosition() + Vec2{0, 75}), {-30, 0});
    game.Wait(0.5s);
    const CoupledRings dragged = dial->Board();
    EXPECT_NEAR((dragged.angles[1] - dealt.angles[1] + 360) % 360, 30, 1);
    EXPECT_NEAR((dealt.angles[0] - dragged.angles[0] + 360) % 360, 30, 1);
    EXPECT_NEAR((dealt.angles[2] - dragged.angles[2] + 360) % 360, 30, 1);

    const std::vector<CoupledRings::Move> solution = *dragged.Solve();
    for (const CoupledRings::Move& move : solution) {
        dial->OnBeginDrag(move.ring);
        dial->CircleRotate(move.ring, static_cast<float>(move.degrees));
        dial->OnEndDrag(move.ring);
    }
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
    const CoupledRings solved = dial->Board();
    game.DragBy(Target(game.Find("Lock/Dial")->CanvasPosition() + Vec2{0, 75}), {-30, 0});
    game.Wait(0.5s);
    EXPECT_EQ(dial->Board(), solved);
}

// The two rooms as they ship, with the network that the garden opens on but without the rest of their chapter (the
// street is a bare room), with an item in the bag and selected.
class SproutwarRooms : public testing::Test {
protected:
    void Open(const char* room, const char* item) {
        game.PrepareSave("Hollowmere_Mission2", {{"D2_206", "1"}});
        game.OpenFixture(fmt::format(R"({{"name": "Mission2", "Mission2": {{"m_P1Panel": ["{}"]}}, "children": [
            {{"use": "chapters/ch2/part2/sproutwar_room1"}}, {{"use": "chapters/ch2/part2/sproutwar_television"}},
            {{"use": "chapters/ch2/part2/sproutwar_bells"}}, {{"use": "chapters/ch2/part2/sproutwar_garden_door"}},
            {{"use": "chapters/ch2/part2/sproutwar_room2"}}, {{"use": "chapters/ch2/part2/sproutwar_pea_shooter"}},
            {{"use": "chapters/ch2/part2/sproutwar_sundial"}}, {{"use": "chapters/ch2/part2/sproutwar_stone_ring"}},
            {{"use": "chapters/ch2/part2/ring_network"}}, {{"name": "Street2", "MPanelBase": {{}}}}]}})",
                                     room),
                         2);
        game.Wait(1.5s);
        if (!game.IsShown(room)) {
            game.Get<PanelBase>(room)->Btn_Open();
            game.Wait(1.5s);
        }
        Window_Bag& bag = *GameBase::Bag();
        bag.GetItemId(item, false);
        game.Tap(bag.GetItemByName(item)->m_Trigger);
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(SproutwarRooms, TheWateredPlantIsASunflowerWhenTheRoomIsNextLeftOrEntered) {
    Open("SproutwarRoom1", "QNW_2Street_Can");
    game.Tap("SproutwarRoom1/Plant");
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("UseQNW_2Street_Can"));
    EXPECT_FALSE(game.IsShown("SproutwarRoom1/Sunflower"));

    auto* room = game.Get<M2SproutwarRoom1>("SproutwarRoom1");
    room->Close();
    EXPECT_TRUE(game.IsDone("ShowSPW1Sunflower"));
    room->Open();
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("SproutwarRoom1/Sunflower"));
}

// The set in the room is as its close-up shows it: dark until its knob is turned, snowy until the aerial is up, and
// then clear; and so again when the chapter is next opened.
TEST_F(SproutwarRooms, TheTelevisionInTheRoomShowsSnowOnlyWhileItIsOnWithoutItsAerial) {
    Open("SproutwarRoom1", "QNW_2Room2_Antenna");
    EXPECT_FALSE(game.IsShown("SproutwarRoom1/TvSnow"));
    game.Get<PopBase>("TelevisionPop")->Btn_Open();
    game.Wait(1.2s);
    game.Tap("TelevisionPop/Knob");
    game.Wait(1s);
    ASSERT_TRUE(game.IsDone("TouchSPW1TVSwitch"));
    EXPECT_TRUE(game.IsShown("SproutwarRoom1/TvSnow"));
    ReadOn(game);
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("SproutwarRoom1/TvSnow"));
    ReadOn(game);

    // Putting the aerial up hides the snow at once; the saved room must come back the same.
    DataMgr::SaveDo("UseQNW_2Room2_Antenna");
    game.Reload();
    game.Wait(1.5s);
    EXPECT_FALSE(game.IsShown("SproutwarRoom1/TvSnow"));
    EXPECT_TRUE(game.IsShown("SproutwarRoom1/Aerial"));
}

// Put up in the room, the aerial leaves nothing in the set's close-up that would take it a second time.
TEST_F(SproutwarRooms, TheAerialPutUpInTheRoomIsNotTakenAgainInTheCloseUp) {
    Open("SproutwarRoom1", "QNW_2Room2_Antenna");
    DataMgr::SaveDo("TouchSPW1TVSwitch");
    game.Reload();
    game.Wait(1.5s);
    ReadOn(game);
    Window_Bag& bag = *GameBase::Bag();
    if (!bag.IsSelect("QNW_2Room2_Antenna")) game.Tap(bag.GetItemByName("QNW_2Room2_Antenna")->m_Trigger);
    game.Tap("SproutwarRoom1/BentAerial");
    game.Wait(3s);
    ReadOn(game);
    ASSERT_TRUE(game.IsDone("UseQNW_2Room2_Antenna"));
    game.Get<PopBase>("TelevisionPop")->Btn_Open();
    game.Wait(1.2s);
    EXPECT_FALSE(game.CanTap("TelevisionPop/AerialIn"));
    EXPECT_EQ(game.Errors(), Strings{});
}

// The aerial tried on the set's close-up goes up there as it would in the room, and the room shows it up.
TEST_F(SproutwarRooms, TheAerialFitsFromTheTelevisionsCloseUpToo) {
    Open("SproutwarRoom1", "QNW_2Room2_Antenna");
    game.Get<PopBase>("TelevisionPop")->Btn_Open();
    game.Wait(1.2s);
    game.Tap("TelevisionPop/Knob");
    game.Wait(1s);
    ReadOn(game);
    Window_Bag& bag = *GameBase::Bag();
    if (!bag.IsSelect("QNW_2Room2_Antenna")) game.Tap(bag.GetItemByName("QNW_2Room2_Antenna")->m_Trigger);
    game.Tap("TelevisionPop/AerialIn");
    game.Wait(3s);
    ReadOn(game);
    ASSERT_TRUE(game.IsDone("UseQNW_2Room2_Antenna"));
    EXPECT_TRUE(game.IsShown("TelevisionPop/Strip"));
    EXPECT_FALSE(game.IsShown("TelevisionPop/Snow"));
    EXPECT_FALSE(game.CanTap("TelevisionPop/AerialIn"));
    game.Get<PopBase>("TelevisionPop")->Close();
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("SproutwarRoom1/Aerial"));
    EXPECT_FALSE(game.IsShown("SproutwarRoom1/BentAerial"));
    EXPECT_FALSE(game.IsShown("SproutwarRoom1/TvSnow"));
}

TEST_F(SproutwarRooms, PlantingThePeaWithTheShooterOpenStartsTheCrosshair) {
    Open("SproutwarRoom2", "QNW_2Room2_Pea");
    game.Tap("SproutwarRoom2/Planter");
    game.Wait(1.2s);
    game.Tap("PeaShooterPop/Planter");
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("UseQNW_2Room2_Pea"));
    EXPECT_TRUE(game.IsShown("PeaShooterPop/Planter")) << "the shooter stands in its planter, as in the garden";
    const Node* aim = game.Find("PeaShooterPop/Sweep/Aim");
    const Vec2 start = aim->LocalPosition();
    game.Wait(1s);
    EXPECT_NE(aim->LocalPosition(), start);
}

// Each place of the ring takes its own stone: a stone held over the wrong place goes to its own, and only once.
TEST_F(SproutwarRooms, AStoneTappedOnAnotherPlaceGoesToItsOwn) {
    Open("SproutwarRoom2", "QNW_2Gorvo_StoneB");
    game.Get<PopBase>("StoneRingPop")->Btn_Open();
    game.Wait(1.2s);
    game.Tap("StoneRingPop/Place0");
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("UseQNW_2Gorvo_StoneB"));
    EXPECT_FALSE(game.IsDone("UseQNW_2Gorvo_StoneA"));
    EXPECT_TRUE(game.IsShown("StoneRingPop/StoneB"));
    EXPECT_FALSE(game.IsShown("StoneRingPop/StoneA"));
    EXPECT_FALSE(game.IsShown("StoneRingPop/Place1"));
    EXPECT_TRUE(game.IsShown("StoneRingPop/Place0"));
    EXPECT_EQ(GameBase::Bag()->GetItemByName("QNW_2Gorvo_StoneB"), nullptr) << "it has left the bag";
}

TEST_F(SproutwarRooms, TheSundialsOuterRingTurnsWhereItIsDrawnWhateverTheMiddleRingsTurn) {
    Open("SproutwarRoom2", "QNW_2Room2_Pea");
    game.Get<M2SPWR2CircleRotateLock>("SundialPop")->Btn_Open();
    game.Wait(1.2s);
    const auto& rings = game.Get<M2SPWR2CircleRotateLock>("SundialPop")->Rings();
    for (const float turn : {0.f, 45.f}) {
        SCOPED_TRACE(turn);
        rings[1]->SetRotation(turn);  // a turned middle ring reaches the outer one's rim with its picture's corner
        const float inner = rings[2]->Rotation();
        const Vec2 rim = rings[0]->Parent()->LocalToCanvas(rings[0]->LocalPosition() + Vec2{0, 180});
        game.DragBy(Target(rim), {-30, 0});
        game.Wait(0.5s);
        EXPECT_EQ(rings[2]->Rotation(), inner) << "the outer ring turns the middle one only";
    }
}
}  // namespace
}  // namespace Hollowmere
