// The office's two prints: three stages of differences, marked by circles drawn on either print and mirrored on the
// other, with doors that close over the prints between the stages.

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/prints.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/flow/mission_manager.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Side = M7DifferencesLock::Side;
namespace Layout = Ch7Layouts;

// Distances of the doors from the centre: Door0 uses the negative and Door1 the positive, so open
// they stand at -560 and 560. In m_MovePoint the shut pair comes first and the open pair second.
constexpr float kDoorShut = 0;
constexpr float kDoorOpen = 560;

/// One print at x, 520 by 420, with its 22 difference images where the plan has them.
std::string Print(const char* name, float x) {
    std::vector<std::string> spots;
    // The images take no touch, so a press on a difference lands on the print beneath it. Both
    // prints are built from the same places, so a spot has the same local position on each.
    for (int spot = 0; spot < Layout::kPrintSpots; ++spot) {
        const auto [sx, sy] = Layout::kPrintSpotPlaces[spot];
        spots.push_back(fmt::format(R"({{"name": "Diff{}", "size": 40, "pos": [{}, {}], "Image": {{"touch": false}}}})",
                                    spot, sx, sy));
    }
    return fmt::format(
        R"({{"name": "{}", "size": [520, 420], "pos": [{}, 0], "Image": {{"touch": true}}, "children": [{}]}})", name,
        x, fmt::join(spots, ", "));
}

// The two prints come in as arguments, so fmt does not parse their braces again. The circle is an
// inactive template with a fill of 0.2, which lets a test tell a circle that was drawn out in full
// from a bare copy.
std::string PrintsScene() {
    return fmt::format(R"({{"name": "Lock", "size": [1200, 700], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7DifferencesLock": {{"m_OpreationName": "PrintsLock", "m_MapObject": "Map", "m_LeftTrans": "Map/Left",
            "m_RightTrans": "Map/Right", "m_DrawInfo": "Circle", "m_LeftDImage": "Map/Left/Diff*",
            "m_RightDImage": "Map/Right/Diff*", "m_DoorTrans": "Door*", "m_MovePoint": [[{}, {}], [{}, {}]],
            "m_HideTips": "Tips"}},
        "children": [
          {{"name": "Map", "children": [{}, {}]}},
          {{"name": "Circle", "active": false, "size": 50, "M7DifferencesInfo": {{"m_Image": "."}},
            "Image": {{"fillAmount": 0.2}}, "Button": {{}}}},
          {{"name": "Door0", "size": [300, 700], "pos": [{}, 0], "Image": {{"touch": false}}}},
          {{"name": "Door1", "size": [300, 700], "pos": [{}, 0], "Image": {{"touch": false}}}},
          {{"name": "Tips", "size": 40, "pos": [0, 320], "Image": {{"touch": false}}}}]}})",
                       -kDoorShut, kDoorShut, -kDoorOpen, kDoorOpen, Print("Left", -Layout::kPrintsX),
                       Print("Right", Layout::kPrintsX), -kDoorOpen, kDoorOpen);
}

// Tests act through Mark, which presses a print as a player would, or through the lock's own calls
// where no press is wanted. What the lock asks of the stage (sounds, texts, HUD, touch) is read
// from stage->Asked(), which hands over the requests since the last reading and starts afresh.
class Prints : public Testing::Chapter7Talk {
protected:
    void Open(bool stonePiece = true) {
        // The save has to hold the stone piece before the lock opens; with false the test starts
        // with prints that take no marks.
        if (stonePiece) game.PrepareSave("Hollowmere_Mission7", {{"UseQNW_7ZT_StonePiece", "1"}});
        OpenLock(PrintsScene());
        lock = game.Get<M7DifferencesLock>("Lock");
        // The prints' edges lie under the HUD and the bag, which the player puts away with the lock's own button; the
        // talk stage only notes that.
        for (const char* window : {"Window_Common", "Window_Bag"}) game.Find(window)->SetActive(false);
        // Requests made while opening are thrown away, so a test's first reading holds only what
        // it caused itself.
        stage->Asked();
    }
    Node* PrintNode(Side side) const { return (side == Side::Left ? lock->m_LeftTrans : lock->m_RightTrans); }
    /// Taps the print at a place in its own frame.
    void Mark(Side side, Vec2 place) {
        game.Tap(PrintNode(side)->CanvasPosition() + place);
        // Long enough for a circle to be drawn out in full, which the fill check relies on.
        game.Wait(0.7s);
    }
    /// The world point of a place on the left print.
    Vec2 World(Vec2 place) const {
        // CraeteDraw takes world points while places are in canvas units, hence the division. The
        // left print is always the origin, so pass the result with Side::Left.
        return (PrintNode(Side::Left)->CanvasPosition() + place) / kCanvasUnitsPerWorldUnit;
    }
    Vec2 SpotPlace(int spot) const { return lock->m_LeftDImage[spot]->GetNode()->AnchoredPosition(); }
    /// Marks every spot of the stage, on alternate prints, and waits for the doors.
    void MarkStage() {
        // The spots are taken before the first mark, because the last mark sets off the change to
        // another stage. Even positions go to the left print and odd ones to the right; circles
        // are mirrored, so both count alike.
        const std::vector<int> spots = lock->StageSpots(lock->Stage());
        for (int k = 0; k < Count(spots); ++k) {
            Mark(k % 2 ? Side::Right : Side::Left, SpotPlace(spots[k]));
        }
        // Together with the wait in the last Mark this covers the doors closing, the stage
        // changing and the doors opening again.
        game.Wait(2.2s);
    }
    float DoorX(int door) const { return lock->m_DoorTrans[door]->LocalPosition().x; }
    std::vector<std::string> Sounds() {
        // Reading the sounds uses up the other requests too, so a test that needs both must call
        // stage->Asked() itself.
        std::vector<std::string> sounds = stage->Asked();
        std::erase_if(sounds, [](const std::string& asked) { return !asked.starts_with("sound "); });
        return sounds;
    }

    M7DifferencesLock* lock = nullptr;
};

TEST_F(Prints, TheStagesNeverShareASpotAndEachSpotShowsOnOnePrint) {
    Open();
    // Counts the spots of a stage that are missing from the given pool, that is, those it borrowed
    // from elsewhere.
    const auto outside = [](const std::vector<int>& spots, int pool) {
        return std::ranges::count_if(spots, [pool](int spot) { return !Has(Layout::kPrintPools[pool], spot); });
    };
    // The draw is random, so one pass would prove little; each of the 50 must keep the rules.
    for (int draw = 0; draw < 50; ++draw) {
        lock->RandomKey();
        std::set<int> used;
        for (int stage = 0; stage < M7DifferencesLock::kStages; ++stage) {
            const std::vector<int>& spots = lock->StageSpots(stage);
            ASSERT_EQ(Count(spots), Layout::kPrintStageSpots[stage]);
            // insert reports false for a spot already in the set, and the set spans all stages of
            // a draw, so a repeat within a stage or between two is caught.
            for (const int spot : spots) EXPECT_TRUE(used.insert(spot).second) << "spot " << spot << " twice";
        }
        // Each stage draws from its own pool and at most the last stage's leftovers: three, then two.
        EXPECT_EQ(outside(lock->StageSpots(0), 0), 0);
        EXPECT_LE(outside(lock->StageSpots(1), 1), 3);
        // Spots borrowed by the second stage must be matched in number by those it has from the
        // first pool, which ties the borrowing to that pool.
        EXPECT_EQ(outside(lock->StageSpots(1), 1), std::ranges::count_if(lock->StageSpots(1), [](int spot) {
                      return Has(Layout::kPrintPools[0], spot);
                  }));
        EXPECT_LE(outside(lock->StageSpots(2), 2), 2);
    }
    // The lock is still on stage 0, so the images must follow the last of the 50 draws: a spot of
    // that stage shows on exactly one print and any other on neither.
    for (int spot = 0; spot < Layout::kPrintSpots; ++spot) {
        const bool left = lock->m_LeftDImage[spot]->GetNode()->IsActive();
        const bool right = lock->m_RightDImage[spot]->GetNode()->IsActive();
        EXPECT_EQ(left || right, Has(lock->StageSpots(0), spot)) << spot;
        EXPECT_FALSE(left && right) << spot;
    }
}

TEST_F(Prints, ThePlannedSpotsLieMoreThanTwiceTheToleranceApart) {
    for (int a = 0; a < Layout::kPrintSpots; ++a) {
        // Starting b after a measures each pair once and never a spot against itself. The distance
        // is the straight line, and exactly twice the tolerance would fail.
        for (int b = a + 1; b < Layout::kPrintSpots; ++b) {
            const auto [ax, ay] = Layout::kPrintSpotPlaces[a];
            const auto [bx, by] = Layout::kPrintSpotPlaces[b];
            EXPECT_GT(std::hypot(ax - bx, ay - by), 2 * Layout::kPrintTolerance) << a << " and " << b;
        }
    }
}

TEST_F(Prints, AMarkOnEitherPrintIsMirroredAtTheSamePlaceAndTappedAwayWhole) {
    Open(false);
    // Before the stone piece is used no press marks.
    Mark(Side::Left, {0, 0});
    EXPECT_TRUE(lock->LeftList().empty());
    // The flag is set with the lock already open, so the lock has to notice it without being
    // opened again.
    DataMgr::SaveDo("UseQNW_7ZT_StonePiece");

    // The prints stand on either side of the screen's centre, where the world's x changes sign.
    for (const Side side : {Side::Left, Side::Right}) {
        SCOPED_TRACE(side == Side::Left ? "left" : "right");
        const Vec2 place{-100, 50};
        Mark(side, place);
        ASSERT_EQ(Count(lock->LeftList()), 1);
        ASSERT_EQ(Count(lock->RightList()), 1);
        const Node* left = lock->LeftList()[0]->GetNode();
        const Node* right = lock->RightList()[0]->GetNode();
        // Each circle is a child of its own print, so the positions below are local. Both must be
        // (-100, 50): the twin is a copy at the same place, not a reflection at (100, 50).
        EXPECT_EQ(left->Parent(), lock->m_LeftTrans);
        EXPECT_EQ(right->Parent(), lock->m_RightTrans);
        for (const Node* circle : {left, right}) {
            EXPECT_NEAR(circle->AnchoredPosition().x, place.x, 0.01f);
            EXPECT_NEAR(circle->AnchoredPosition().y, place.y, 0.01f);
        }
        EXPECT_EQ(lock->LeftList()[0]->m_Image->FillAmount(), 1.f);
        // On the second pass this reading also covers the first pass's removal, so taking a circle
        // away must ask for no sound.
        EXPECT_EQ(Sounds(), std::vector<std::string>{"sound DrewCircle"});

        // Either circle takes its twin with it.
        game.Tap(side == Side::Left ? right : left);
        game.Wait(0.1s);
        EXPECT_TRUE(lock->LeftList().empty());
        EXPECT_TRUE(lock->RightList().empty());
    }
}

TEST_F(Prints, ACircleCountsWithinTheToleranceOnBothAxesAndCirclesNotSpotsAreCounted) {
    Open();
    const std::vector<int> spots = lock->StageSpots(0);
    const Vec2 lastSpot = SpotPlace(spots.back());
    struct Case {
        Vec2 offset;
        bool counts;
    };
    // The limit is 30 on each axis by itself and is not included: 29.9 counts and 30 does not. The
    // offset (-29.9, 29.9) is about 42 away in a straight line and still counts, which a round
    // limit of 30 would refuse.
    for (const auto& [offset, counts] : {Case{{29.9f, 0}, true}, Case{{30, 0}, false}, Case{{0, -29.9f}, true},
                                         Case{{-29.9f, 29.9f}, true}, Case{{0, -30}, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", offset.x, offset.y));
        lock->RemoveList();
        // All spots but the last get an exact circle, so the result of each case hangs on the last
        // circle alone.
        for (int k = 0; k + 1 < Count(spots); ++k) lock->CraeteDraw(Side::Left, World(SpotPlace(spots[k])), "a");
        EXPECT_FALSE(lock->IsComplete());
        lock->CraeteDraw(Side::Left, World(lastSpot + offset), "b");
        EXPECT_EQ(lock->IsComplete(), counts);
    }
    // Two circles on one spot count twice.
    lock->RemoveList();
    // The first circle goes on spots[1], which gets its own circle too, while spots[0] stays bare.
    // The stage is complete all the same, since each circle needs only some spot near it.
    for (int k = 0; k < Count(spots); ++k) lock->CraeteDraw(Side::Left, World(SpotPlace(spots[k == 0 ? 1 : k])), "c");
    EXPECT_TRUE(lock->IsComplete());
    lock->RemoveList();
}

TEST_F(Prints, ThreeStagesBehindTheDoorsOpenItOnceAndAStrayCircleHoldsAStage) {
    Open();
    EXPECT_EQ(DoorX(0), -kDoorOpen);
    const std::vector<int> first = lock->StageSpots(0);

    // Four on spots and one astray: no stage, and no sixth mark.
    for (int k = 0; k < 4; ++k) Mark(Side::Left, SpotPlace(first[k]));
    // This fills the stage's five circles with one of them off every spot, so the number of
    // circles alone must not finish the stage.
    Mark(Side::Right, {0, -180});
    EXPECT_EQ(lock->Stage(), 0);
    stage->Asked();
    // This spot would be right, but with five circles down the press is refused with a text until
    // one is taken away.
    Mark(Side::Left, SpotPlace(first[4]));
    EXPECT_EQ(Count(lock->LeftList()), 5);
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{"top 7_107"});
    // The text must differ from its key, or the player would be shown the bare key.
    EXPECT_NE(LanguageManager::GetText("7_107"), "7_107");

    // The stray taken away and the fifth spot marked, the doors close on the stage.
    game.Tap(lock->RightList()[4]);
    game.Wait(0.1s);
    Mark(Side::Left, SpotPlace(first[4]));
    // The stage number changes only while the doors are shut, so just after the last mark the lock
    // is changing but still on stage 0.
    EXPECT_EQ(lock->Stage(), 0);
    EXPECT_TRUE(lock->IsChanging());
    game.Wait(1s);
    EXPECT_EQ(lock->Stage(), 1);
    EXPECT_TRUE(lock->LeftList().empty()) << "the next stage starts clean";
    EXPECT_EQ(lock->StageSpots(1), lock->StageSpots(lock->Stage()));
    game.Wait(1.2s);
    EXPECT_EQ(DoorX(0), -kDoorOpen);
    EXPECT_EQ(DoorX(1), kDoorOpen);
    EXPECT_FALSE(lock->IsChanging());
    for (const int spot : lock->StageSpots(1)) {
        EXPECT_TRUE(lock->m_LeftDImage[spot]->GetNode()->IsActive() ||
                    lock->m_RightDImage[spot]->GetNode()->IsActive());
    }

    MarkStage();
    EXPECT_EQ(lock->Stage(), 2);
    EXPECT_FALSE(game.IsDone("PrintsLock"));
    stage->Asked();
    MarkStage();
    EXPECT_TRUE(game.IsDone("PrintsLock"));
    EXPECT_EQ(openings, 1);
    const std::vector<std::string> asked = stage->Asked();
    // The requests were cleared before the last stage's marks, so both of these belong to the
    // final closing and opening.
    EXPECT_EQ(std::ranges::count(asked, "sound Unlocking"), 2) << fmt::format("{}", asked);
    EXPECT_EQ(asked.back(), "touch on") << "touch comes back once the doors are open";
    EXPECT_EQ(DoorX(0), -kDoorOpen);

    // Solved, the prints and their circles take no more marks.
    const int circles = Count(lock->LeftList());
    Mark(Side::Left, {0, 0});
    game.Tap(lock->LeftList()[0]);
    EXPECT_EQ(Count(lock->LeftList()), circles);
    EXPECT_EQ(openings, 1);
}

TEST_F(Prints, AResetTakesTheCirclesAndKeepsTheStage) {
    Open();
    // Moving on to stage 1 first makes a reset that fell back to stage 0 visible.
    MarkStage();
    const std::vector<int> spots = lock->StageSpots(1);
    Mark(Side::Left, SpotPlace(spots[0]));
    Mark(Side::Right, SpotPlace(spots[1]));
    lock->LockReset();
    EXPECT_TRUE(lock->LeftList().empty());
    EXPECT_TRUE(lock->RightList().empty());
    EXPECT_EQ(lock->Stage(), 1);
    // The same spots must come back, so a reset may not draw the stage anew.
    EXPECT_EQ(lock->StageSpots(1), spots);
}

TEST_F(Prints, ASkipDuringTheDoorsClosesAndOpensThemOnceOverTheSolvedFrame) {
    for (const bool duringDoors : {false, true}) {
        SCOPED_TRACE(duringDoors ? "during the doors" : "at rest");
        Open();
        if (duringDoors) {
            const std::vector<int> spots = lock->StageSpots(0);
            for (const int spot : spots) Mark(Side::Left, SpotPlace(spot));
            // The skip has to arrive while the stage change is still running, or this pass would
            // only repeat the one at rest.
            ASSERT_TRUE(lock->IsChanging());
        }
        // Drops the sounds already made by the marks and by doors under way, so both passes expect
        // the same four.
        Sounds();
        lock->SetIsSkip(true);
        lock->LockOpen();
        // At 1.9 seconds the prints are hidden but the lock is not yet done; it is done by 2.1.
        // The pair of waits brackets that moment, so a change to the door timings has to be
        // followed here.
        game.Wait(1.9s);
        EXPECT_FALSE(game.IsDone("PrintsLock"));
        EXPECT_FALSE(game.IsShown("Lock/Map"));
        game.Wait(0.2s);
        EXPECT_TRUE(game.IsDone("PrintsLock"));
        EXPECT_EQ(Sounds(),
                  (std::vector<std::string>{"sound Unlocking", "sound Move", "sound Move", "sound Unlocking"}));
        // Leaves time for a leftover stage change to act, which would show as another opening or a
        // stage other than 0.
        game.Wait(2s);
        EXPECT_EQ(openings, 1);
        EXPECT_EQ(lock->Stage(), 0) << "the stage change under way was dropped";
        EXPECT_FALSE(lock->IsChanging());
        EXPECT_EQ(DoorX(0), -kDoorOpen);
        // The second pass needs a new game and an unsolved lock. The fixture object is the same
        // one, so its count of openings is cleared by hand.
        game.Restart();
        SetUp();
        openings = 0;
    }
}

TEST_F(Prints, WhatTheDoorsHaveUnderWayEndsWithTheChapter) {
    Open();
    MarkStage();
    MarkStage();
    const std::vector<int> spots = lock->StageSpots(2);
    // MarkStage would wait until the doors had finished, so the last stage is marked directly and
    // the chapter closes while they move.
    for (const int spot : spots) Mark(Side::Left, SpotPlace(spot));
    ASSERT_TRUE(lock->IsChanging());
    MissionManager::Instance().CloseMissionNow();
    // Longer than a full door change, so an opening still pending would have happened by now. The
    // checks after it use only the counter and the game, not the lock of the closed chapter.
    game.Wait(3s);
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(game.IsDoneInGame("PrintsLock"));
}

TEST_F(Prints, TheHudButtonHidesTheHudAndItsTipAndClosingBringsItBack) {
    Open();
    lock->OnClickUI();
    game.Wait(1.1s);
    EXPECT_EQ(lock->m_HideTips->GetColor().a, 0.f);
    lock->OnClickUI();
    game.Wait(1.1s);
    EXPECT_EQ(lock->m_HideTips->GetColor().a, 1.f);
    // The third press leaves the HUD away, so that closing the close-up has something to bring
    // back.
    lock->OnClickUI();
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"ui off", "ui on", "ui off"}));
    game.CloseCloseUp();
    // The reading above emptied the list, so this "ui on" can only come from the closing.
    EXPECT_TRUE(Has(stage->Asked(), std::string("ui on")));
}

// Solved, the prints keep the HUD: the button brings back one put away while they were played, and does no more.
TEST_F(Prints, OnceOpenTheHudButtonOnlyBringsTheHudBack) {
    Open();
    lock->OnClickUI();
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(2.5s);
    ASSERT_TRUE(game.IsDone("PrintsLock"));
    stage->Asked();
    // The HUD was put away before the skip, so the first press restores it. The second would put
    // it away again on an unsolved lock, but here it must ask for nothing.
    lock->OnClickUI();
    lock->OnClickUI();
    game.Wait(1.1s);
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{"ui on"});
    EXPECT_EQ(lock->m_HideTips->GetColor().a, 1.f);
}

}  // namespace
}  // namespace Hollowmere
