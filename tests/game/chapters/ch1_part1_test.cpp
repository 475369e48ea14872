#include <gtest/gtest.h>

#include <map>

#include "core/sdk/channel.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "game/chapters/ch0/pipe_grid.h"
#include "game/chapters/ch1/corridor.h"
#include "game/chapters/ch1/dosage_lock.h"
#include "game/chapters/ch1/lift_lock.h"
#include "game/chapters/ch1/tooth_board.h"
#include "game/chapters/ch1/ward.h"
#include "game/chapters/ch1/work_box_lock.h"
#include "game/flow/game_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/animation/anim_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

TEST(ToothBoard, AThirdToothPushesOutTheEarliestOfItsOwnRow) {
    ToothBoard board({1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 5, 0});
    board.Raise(11);
    board.Raise(3);
    EXPECT_FALSE(board.IsBalanced()) << "nothing against nothing";
    board.Raise(1);
    EXPECT_EQ(board.Raise(2), 3);
    EXPECT_EQ(board.Raise(10), std::nullopt);
    EXPECT_TRUE(board.IsBalanced());
    EXPECT_EQ(board.LockRaised(), (std::vector{11, 1, 2, 10}));
}

TEST(PipeGrid, AnOpenEndIsIncompleteAndARingFillsFromBothSides) {
    std::array<PipeTile, kPipeColumns * kPipeRows> grid;
    grid[1].sides = {1, 0, 1, 0};  // leaks at the top edge
    grid[6].sides = {1, 1, 0, 1};  // with 7, 12 and 13, a ring
    grid[7].sides = {0, 1, 1, 0};
    grid[12].sides = {1, 0, 0, 1};
    grid[13].sides = {1, 0, 1, 0};
    std::vector<PipeTile*> tiles;
    for (PipeTile& tile : grid) tiles.push_back(&tile);

    EXPECT_FALSE(TraceWater(tiles));
    EXPECT_TRUE(grid[1].IsWet() && !grid[1].IsComplete());
    for (const int cell : {6, 7, 12, 13}) EXPECT_TRUE(grid[cell].IsComplete()) << cell;
}

class Chapter1Part1 : public ChapterFixture {
protected:
    /// Resumes the shipped chapter in a room, past its opening, and taps a thing there.
    void Enter(const std::string& room, const Strings& keys = {}, const char* thing = nullptr) {
        GameHarness::Values save{{"ExitPanelName1", room}, {"Corridorx", "-452"}};
        for (const char* key : {"M1CWardCG", "D1_002", "D1_103", "D1_105", "D1_107", "D1_114"})
            save.emplace_back(key, "1");
        for (const std::string& key : keys) save.emplace_back(key, "1");
        game.PrepareSave("Hollowmere_Mission1", save);
        game.OpenChapter(1);
        if (thing) Go(thing);
    }
};

TEST_F(Chapter1Part1, ThePublishersChannelSkipsTheOpeningScene) {
    game.Boot();
    V_SDK::Tools::SetChannelID(V_SDK::ChannelID::KWZ);
    game.OpenChapter(1);
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("StormNight"));
    EXPECT_TRUE(game.IsDone("M1CWardCG"));
    EXPECT_TRUE(IsTalking(game));
}

TEST_F(Chapter1Part1, LightningHasOneLoopWhichEndsWithTheChapter) {
    Enter("Ward");
    auto* ward = game.Get<M1CWardPanel>("Ward");
    ward->m_LightningAnim->m_CompleteCall.Add([this] { ++openings; });
    for (int visit = 0; visit < 4; ++visit) {
        game.Wait(2.5s);
        ward->Open();
    }
    openings = 0;
    game.Wait(9.5s);
    EXPECT_EQ(openings, 1);
    game.Wait(9s);
    EXPECT_EQ(openings, 2);

    GameManager::Instance().BackToStart();
    game.Wait(20s);
    EXPECT_EQ(openings, 2);
}

// The room zooms towards the locker as its close-up opens. Tapped at its middle, the fan shows above the close-up and
// is drawn as it turns. Tapped low, the room rises and takes the fan off the stage: it turns on unseen, so that it
// stands where it would have once the close-up goes, but asks for hardly any pictures.
TEST_F(Chapter1Part1, TheFanAsksForNoPicturesWhileTheZoomedRoomHasItOffTheStage) {
    Enter("Ward");
    const Node* blades = game.Get<M1CWardPanel>("Ward")->m_FanImage->GetNode();
    std::map<bool, int> pictures;
    for (const auto& [tapped, isSeen] : {std::pair{Vec2{-196, -150}, true}, std::pair{Vec2{-196, -200}, false}}) {
        SCOPED_TRACE(isSeen ? "tapped at its middle" : "tapped low");
        game.OpenCloseUp(tapped);
        ASSERT_EQ(game.Get<PopBase>("LockerPop"), PopMgr::Instance().GetTopPop());
        Runtime::Current().TakeRedrawRequest();
        const float before = blades->Rotation();
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
            game.Step();
            pictures[isSeen] += Runtime::Current().TakeRedrawRequest();
        }
        // Not a whole number of half turns from where it stood, after which it would stand as it stood.
        game.Wait(0.3s);
        EXPECT_NE(blades->Rotation(), before);
        game.CloseCloseUp();
    }
    // The fan alone asks for 10 a second; what else moves by itself in the ward shares its pictures or asks for fewer.
    EXPECT_GE(pictures[true], 17);
    EXPECT_LE(pictures[false] + 10, pictures[true]);
}

// Until the corridor has been slid, a finger waves along it. Under a close-up, which dims the corridor and takes the
// touches, it waves at a lower rate.
TEST_F(Chapter1Part1, ThePromptToSlideAsksForFewerPicturesUnderACloseUp) {
    GameHarness::Values save{{"ExitPanelName1", "Corridor"}};
    for (const char* key : {"M1CWardCG", "D1_002", "D1_103"}) save.emplace_back(key, "1");
    game.PrepareSave("Hollowmere_Mission1", save);
    game.OpenChapter(1);
    ASSERT_TRUE(game.IsShown("SlideTip/Finger"));
    const auto picturesIn2s = [&] { return std::ssize(game.FramesDrawn(2 * Time::kFramesPerSecond)); };
    const auto shown = picturesIn2s();
    game.Get<PopBase>("LiftLock")->Btn_Open();
    game.Wait(1.5s);
    ASSERT_EQ(game.Get<PopBase>("LiftLock"), PopMgr::Instance().GetTopPop());
    const auto covered = picturesIn2s();
    game.CloseCloseUp();
    // 15 a second in the corridor, 5 under the close-up; the lights' flicker adds a few to either.
    EXPECT_GE(shown, 28);
    EXPECT_LE(covered + 10, shown);
    EXPECT_GE(picturesIn2s(), 28) << "back at its own rate once the close-up has gone";
}

// The corridor's lights fade as they flicker; beneath a close-up, where each picture of a fade draws the stage, the
// veil and the board again, they switch at once.
TEST_F(Chapter1Part1, TheLightsSwitchWithoutAFadeBeneathACloseUp) {
    Enter("Corridor");
    const std::vector<Image*>& lights = game.Get<M1CCorridorPanel>("Corridor")->m_LightImage;
    ASSERT_EQ(lights.size(), 3U);
    // Over one round of the flicker, 7.5 s.
    const auto fadingAndLit = [&] {
        int fading = 0, middleLit = 0;
        for (int frame = 0; frame < 8 * Time::kFramesPerSecond; ++frame) {
            game.Step();
            fading += std::ranges::any_of(lights,
                                          [](const Image* light) { return light->Alpha() > 0 && light->Alpha() < 1; });
            middleLit += lights[1]->Alpha() == 1 && lights[0]->Alpha() == 0;
        }
        return std::pair{fading, middleLit};
    };
    const auto [fadingInTheCorridor, litInTheCorridor] = fadingAndLit();
    EXPECT_GT(fadingInTheCorridor, 0);
    EXPECT_GT(litInTheCorridor, 0);

    Go("LiftPanel");
    ASSERT_EQ(game.Get<PopBase>("LiftLock"), PopMgr::Instance().GetTopPop());
    const auto [fadingCovered, litCovered] = fadingAndLit();
    EXPECT_EQ(fadingCovered, 0);
    EXPECT_GT(litCovered, 0) << "they flicker all the same";
}

TEST_F(Chapter1Part1, AResetStopsARisingTooth) {
    Enter("TreatmentRoom", {"C1FilmRead"}, "Jaw");
    const Node* tooth = game.Find("JawLock/Tooth0");
    const Vec2 rest = tooth->AnchoredPosition();
    game.Tap("JawLock/Tooth0");
    game.Tap("RootReset");
    game.Wait(1s);
    EXPECT_EQ(tooth->AnchoredPosition(), rest);
}

TEST_F(Chapter1Part1, TheWorkBoxResetsDuringAMoveAndOpensOnce) {
    Enter("Corridor", {}, "WorkBox");
    auto* box = CountOpenings<M1CCWorkBoxLock>("WorkBoxLock");
    game.DragBy("Stud4", {60, 0}, 2);
    game.Tap("RootReset");
    game.Wait(1s);
    EXPECT_EQ(game.Find("Stud4")->AnchoredPosition(), box->m_PointTrans[0]->AnchoredPosition());

    box->m_Key = box->m_MyKey;
    box->m_Key[4] = 1;
    game.Press("Stud4");
    for (const float way : {30.f, -30.f, 30.f}) {
        game.MoveBy({way, 0});
        game.Wait(0.6s);
    }
    game.Release();
    EXPECT_EQ(box->m_MyKey, box->m_Key);
    EXPECT_EQ(openings, 1);
    // The trolley shows the box as the close-up does.
    game.Wait(2s);
    EXPECT_TRUE(game.IsShown("WorkBoxOpen"));
}

TEST_F(Chapter1Part1, AStudDraggedSlowlyStopsUnderThePointer) {
    Enter("Corridor", {}, "WorkBox");
    const auto* box = game.Get<M1CCWorkBoxLock>("WorkBoxLock");
    game.Press("Stud4");
    for (const Vec2 step : {Vec2{65, 0}, Vec2{65, 0}, Vec2{0, -58}, Vec2{0, -58}, Vec2{65, 0}, Vec2{65, 0}}) {
        game.MoveBy(step);
        game.Wait(0.6s);
    }
    game.Release();
    EXPECT_EQ(box->m_MyKey[4], 6);
}

TEST_F(Chapter1Part1, RustyWheelsSpringBackAtTheFifthTap) {
    Enter("Corridor", {}, "LiftPanel");
    const auto* lift = game.Get<M1CCElevatorPassWrodLock>("LiftLock");
    for (int tap = 0; tap < 4; ++tap) game.Tap("LiftLock/Wheel0");
    EXPECT_EQ(lift->m_MyKey, (std::vector{4, 0, 0, 0}));
    game.Tap("LiftLock/Wheel1");
    EXPECT_EQ(lift->m_MyKey, (std::vector{0, 0, 0, 0}));
    EXPECT_NE(game.TopText(), "");
}

TEST_F(Chapter1Part1, TheCabinetCountsLightsLeftLitAndKeepsWholeGroups) {
    Enter("Dispensary", {}, "Cabinet");
    for (const char* star : {"Star5", "Star15", "Star0", "Star1"}) game.Tap(star);
    Go("PopClose");
    Go("Cabinet");
    EXPECT_EQ(game.TextOf("CabinetLock/Number0") + game.TextOf("CabinetLock/Number1"), "35");

    for (const char* star : {"Star2", "Star3", "Star4", "Star5"}) game.Tap(star);
    game.Reload();
    Go("Cabinet");
    EXPECT_EQ(game.TextOf("CabinetLock/Number0") + game.TextOf("CabinetLock/Number1"), "05");
}

TEST_F(Chapter1Part1, OverlappingPoursOpenTheTrayOnceAndUseUpTheSyrups) {
    Enter("Dispensary", {}, "Glasses");
    auto* tray = CountOpenings<M1L2DosageLock>("DosageLock");
    for (const std::string& syrup : tray->m_itemName) GameBase::Bag()->GetItem(syrup, nullptr);
    GameBase::Bag()->GetItem("QNW_1SYSA_Prescription", nullptr);
    game.Wait(2s);
    for (int glass = 0; glass < 5; ++glass) tray->ChangeColor(glass, tray->m_key[glass]);
    game.Wait(3s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(game.BagItems(), Strings{});
}

TEST_F(Chapter1Part1, ACordLetGoEarlyLowersTheBlindAgain) {
    Enter("Dispensary", {}, "Hatch");
    const Node* blind = game.Find("HatchPop/Blind");
    game.DragBy("HatchPop/Ring", {0, -110});
    EXPECT_NEAR(blind->Size().y, 180, 40);
    game.Wait(1s);
    EXPECT_FLOAT_EQ(blind->Size().y, 360);
    EXPECT_FALSE(game.IsDone("TouchC1Blind"));
}

}  // namespace
}  // namespace Hollowmere
