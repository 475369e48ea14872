// The carousel camera: a photo of the passing horse, near the centre and turned as the card shows.

#include <fmt/format.h>

#include "game/chapters/ch7/camera.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Tests a lock that photographs a moving horse. One button turns the horse by a quarter, the other
// takes the photo, which is judged by the horse's distance from the middle: up to 50 is a hit,
// further off but under 240 a blurred near miss, and beyond that nothing is held. A hit or near
// miss pauses the horse until the next shutter press or the next opening, and a hit opens the lock
// only if the turn equals the one on the card. These numbers are the indices of the Button nodes.
constexpr int kShutter = 0, kRotate = 1;

/// A still horse (speed 0) that the tests place where the photo is to find it.
constexpr char kCamera[] = R"({"name": "Lock", "size": [1000, 600], "ComponentSkip": {}, "ComponentReset": {},
    "M7TakePicturesLock": {"m_OpreationName": "C7CameraLock", "m_Triggers": "Button*", "m_MaxKey": 4,
                           "m_MoveSpeed": 0, "m_MoveImage": "Horse", "m_ShowRotateTrans": "Shadow",
                           "m_KeyRotateTrans": "Card", "m_ScreenImage": "Half*", "m_MoveScreen": [60, -60],
                           "m_PlayerImage": "Blur"},
    "children": [
      {"name": "Horse", "size": 80, "pos": [-300, 0], "Image": {}},
      {"name": "Shadow", "size": 40, "pos": [400, 250], "Image": {}},
      {"name": "Card", "size": 40, "pos": [-400, 250], "Image": {}},
      {"name": "Half", "size": [1000, 120], "pos": [0, 240], "Image": {}, "grid": {"count": 2, "step": [0, -480]}},
      {"name": "Blur", "active": false, "size": 80, "Image": {}},
      {"name": "Button", "size": 40, "pos": [450, -250], "Image": {}, "Button": {}, "grid": {"count": 2, "step": [-60, 0]}}]})";

// Opens the camera unsolved before each test, with the horse standing still, so a test sets a
// speed only when it needs movement.
class Camera : public Testing::Chapter7Bench {
protected:
    void SetUp() override {
        OpenLock(kCamera);
        camera = game.Get<M7TakePicturesLock>("Lock");
    }
    void PlaceHorse(float x) { game.Find("Lock/Horse")->SetAnchoredPosition({x, 0}); }
    void Press(int trigger) {
        camera->Btn_TouchTriggerClick(trigger);
        // Outlasts the shutter, so the photo has been judged and the lock takes input again when
        // this returns.
        game.Wait(0.6s);
    }
    // The horse must be free when this is called. A held horse ignores the rotate button, so the
    // loop would never end if the turns differed.
    void TurnAsWanted() {
        while (camera->Turn() != camera->WantedTurn()) Press(kRotate);
    }
    bool IsBlurred() const { return game.Find("Lock/Blur")->IsActive(); }

    M7TakePicturesLock* camera = nullptr;
};

TEST_F(Camera, TheCardAsksForAQuarterHalfOrThreeQuarterTurnDrawnAtEveryOpening) {
    for (int opening = 0; opening < 12; ++opening) {
        EXPECT_EQ(camera->Power(), -90);
        EXPECT_GE(camera->WantedTurn(), 1);
        EXPECT_LE(camera->WantedTurn(), 3);
        EXPECT_EQ(camera->Turn(), 0);
        EXPECT_FLOAT_EQ(game.Find("Lock/Card")->Rotation(), -90.f * camera->WantedTurn());
        // Leaves the horse turned on purpose, so that finding it unturned at the next opening
        // proves a reset.
        Press(kRotate);
        camera->Btn_Close();
        game.Wait(0.6s);
        game.TapWhenReady("Opener");
        game.Wait(1s);
        EXPECT_FLOAT_EQ(game.Find("Lock/Horse")->Rotation(), 0) << "a new opening starts the horse unturned";
    }
}

TEST_F(Camera, TheHorseCrossesAtItsSpeedAndComesRoundFromTheLeftAtANewOne) {
    // One world unit is 100 units of the scene, so speed 1 carries the horse from 0 to about 100
    // in the second that follows.
    camera->m_MoveSpeed = 1;
    PlaceHorse(0);
    game.Wait(1s);
    EXPECT_NEAR(game.Find("Lock/Horse")->AnchoredPosition().x, 100, 5) << "a world unit a second";
    PlaceHorse(420);
    game.Wait(0.1s);
    const float x = game.Find("Lock/Horse")->AnchoredPosition().x;
    // Coming round puts the horse back on the left and draws a new speed, so the 1 set above is
    // gone as well.
    EXPECT_TRUE(x > -850 && x <= -420) << x;
    EXPECT_TRUE(camera->m_MoveSpeed >= 4 && camera->m_MoveSpeed <= 5.5f) << camera->m_MoveSpeed;
}

TEST_F(Camera, APhotoWithinFiftyIsAHitUnderTwoHundredFortyANearMissAndBeyondNothing) {
    struct Case {
        float x;
        bool isStill, isBlurred;
    };
    // The first and second cases sit on the limits: 240 is already too far, while 50 still counts,
    // and on the left side too.
    for (const auto& [x, isStill, isBlurred] :
         std::vector<Case>{{240, false, false}, {-50, true, false}, {120, true, true}}) {
        PlaceHorse(x);
        Press(kShutter);
        EXPECT_EQ(camera->IsPaused(), isStill) << x;
        EXPECT_EQ(IsBlurred(), isBlurred) << x;
        // A photo that caught nothing leaves the horse free, so there is nothing to let go.
        if (!isStill) continue;
        if (!isBlurred) {
            EXPECT_FLOAT_EQ(game.Find("Lock/Horse")->AnchoredPosition().x, 0) << "a hit centres the horse";
        }
        const int turns = camera->Turn();
        Press(kRotate);
        EXPECT_EQ(camera->Turn(), turns) << "the still horse does not turn";
        // On a held horse the shutter takes no photo: it releases the horse and clears the blur.
        Press(kShutter);
        EXPECT_FALSE(camera->IsPaused() || IsBlurred()) << x;
        EXPECT_EQ(camera->Turn(), 0);
    }
    EXPECT_FALSE(game.IsDone("C7CameraLock")) << "the horse was never turned as asked";
}

// The horse comes round quicker after its first crossing (4 to 5.5 units a second, 80 to 110 in the shutter's 0.2 s):
// the photo is of the moment of the press, so one taken as the horse stands in the middle counts on every crossing.
TEST_F(Camera, APhotoPressedAsTheHorsePassesTheMiddleCountsAtEveryCrossing) {
    // Below the 4 to 5.5 drawn on coming round, so the first crossing is not counted among the
    // quick ones.
    camera->m_MoveSpeed = 2.4f;
    PlaceHorse(-300);
    int quick = 0;
    for (int crossing = 0; crossing < 5; ++crossing) {
        const bool last = crossing == 4;
        // Only the last photo may open the lock, so the horse stays unturned until then. It keeps
        // moving during these presses and may pass the middle, which the next loop makes up for by
        // waiting for the left side again.
        if (last) TurnAsWanted();
        // Round to the left of the middle (after a wrap), then on until the horse is within a frame of it.
        for (int frame = 0; frame < 2000 && game.Find("Lock/Horse")->AnchoredPosition().x >= 0; ++frame) game.Step();
        // Stops at the first frame at -10 or beyond, well inside the 50 that make a hit. The frame
        // limit keeps a horse that has stopped from hanging the test.
        for (int frame = 0; frame < 2000 && game.Find("Lock/Horse")->AnchoredPosition().x < -10; ++frame) game.Step();
        if (camera->m_MoveSpeed >= 4) ++quick;
        const float pressedAt = game.Find("Lock/Horse")->AnchoredPosition().x;
        Press(kShutter);
        EXPECT_TRUE(camera->IsPaused()) << "crossing " << crossing << " at speed " << camera->m_MoveSpeed;
        EXPECT_FALSE(IsBlurred()) << "crossing " << crossing << ", pressed at " << pressedAt;
        EXPECT_FLOAT_EQ(game.Find("Lock/Horse")->AnchoredPosition().x, 0) << "crossing " << crossing;
        if (last) break;
        // The card asks for at least one quarter turn and the horse has had none, so a centred
        // photo must not be enough.
        ASSERT_FALSE(game.IsDone("C7CameraLock")) << "the horse was not turned as asked";
        Press(kShutter);  // lets the held horse go on
        ASSERT_FALSE(camera->IsPaused());
    }
    EXPECT_GE(quick, 3) << "the later crossings are at the quicker speeds";
    EXPECT_TRUE(game.IsDone("C7CameraLock"));
}

TEST_F(Camera, ANearMissHoldsTheHorseWhereThePhotoCaughtIt) {
    // At this speed the horse would cover 300 units in the wait below, so finding it at exactly
    // 150 shows that it was caught at the press itself.
    camera->m_MoveSpeed = 5;
    PlaceHorse(150);
    camera->Btn_TouchTriggerClick(kShutter);
    game.Wait(0.6s);
    EXPECT_TRUE(IsBlurred());
    EXPECT_FLOAT_EQ(game.Find("Lock/Horse")->AnchoredPosition().x, 150);
}

TEST_F(Camera, AHeldPhotoIsLetGoAtTheNextOpeningWhoseCardIsNew) {
    for (const float x : {120.f, 0.f}) {  // a near miss, and a centred photo turned the wrong way
        while (camera->Turn() == camera->WantedTurn()) Press(kRotate);
        PlaceHorse(x);
        Press(kShutter);
        ASSERT_TRUE(camera->IsPaused()) << x;
        camera->Btn_Close();
        game.Wait(0.6s);
        game.TapWhenReady("Opener");
        game.Wait(1s);
        EXPECT_FALSE(camera->IsPaused() || IsBlurred()) << x;
        // The speed is still 0 here, so any movement after this reading comes from the horse
        // having been released.
        const float from = game.Find("Lock/Horse")->AnchoredPosition().x;
        camera->m_MoveSpeed = 1;
        game.Wait(0.5s);
        EXPECT_GT(game.Find("Lock/Horse")->AnchoredPosition().x, from) << "the horse goes on at once";
        // Back to standing still, so the next round's horse stays where it is placed.
        camera->m_MoveSpeed = 0;
    }
    EXPECT_FALSE(game.IsDone("C7CameraLock"));
}

TEST_F(Camera, AHitTurnedAsTheCardShowsOpensItOnceAndThenItsButtonsDoNothing) {
    TurnAsWanted();
    PlaceHorse(30);
    // At 30 the horse is off the middle but within the 50 of a hit, so it need not be centred
    // exactly.
    Press(kShutter);
    EXPECT_TRUE(game.IsDone("C7CameraLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(game.Find("Lock/Half0")->IsActive());
    // Touch is blocked for the whole game and not just this lock, so a shot that failed to restore
    // it would leave the player stuck.
    EXPECT_TRUE(GameBase::CanTouch()) << "the solving shot gives the scene back";
    const int turn = camera->Turn();
    Press(kRotate);
    Press(kShutter);
    EXPECT_EQ(camera->Turn(), turn);
    EXPECT_EQ(openings, 1);
}

TEST_F(Camera, ASkipWhileTheShutterClosesOnAHitOpensItOnceWithTheHorseTurnedAsAsked) {
    TurnAsWanted();
    PlaceHorse(0);
    camera->Btn_TouchTriggerClick(kShutter);
    game.Wait(0.05s);
    // The shutter is still closing at this point, so both the photo and the skip are on their way
    // to opening the lock, and only one may count.
    UIRoot::Instance().Btn_Skip();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7CameraLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_FLOAT_EQ(game.Find("Lock/Horse")->Rotation(), -90.f * camera->WantedTurn());
    EXPECT_TRUE(GameBase::CanTouch()) << "the shot cut short by the skip gives the scene back";
}

// A fixture of its own, as Camera opens the lock in SetUp, which would be too late to save it as
// solved.
class SolvedCamera : public Testing::Chapter7Bench {};

// Solved in an earlier visit, the camera shows the photo that solved it: the horse still in the middle, turned as the
// card shows, the shutters gone, and so at every opening.
TEST_F(SolvedCamera, ShowsTheHorseStillInTheMiddleTurnedAsTheCardShows) {
    game.PrepareSave("Hollowmere_Mission7", {{"C7CameraLock", "1"}});
    OpenLock(kCamera);
    auto* camera = game.Get<M7TakePicturesLock>("Lock");
    // With a speed set, the horse would drift 100 units in each wait below, so it is the pause
    // that holds it in the middle.
    camera->m_MoveSpeed = 1;
    for (int opening = 0; opening < 3; ++opening) {
        game.Wait(1s);
        const Node* horse = game.Find("Lock/Horse");
        EXPECT_EQ(horse->AnchoredPosition(), Vec2(0)) << opening;
        EXPECT_TRUE(camera->IsPaused()) << opening;
        EXPECT_EQ(camera->Turn(), camera->WantedTurn()) << opening;
        EXPECT_FLOAT_EQ(horse->Rotation(), -90.f * camera->WantedTurn()) << opening;
        EXPECT_FLOAT_EQ(game.Find("Lock/Card")->Rotation(), horse->Rotation()) << opening;
        EXPECT_FLOAT_EQ(game.Find("Lock/Shadow")->Rotation(), horse->Rotation()) << opening;
        EXPECT_FALSE(game.IsShown("Lock/Half0") || game.IsShown("Lock/Half1")) << opening;
        camera->Btn_Close();
        game.Wait(0.6s);
        // The wait at the top of the loop gives this opening time to finish before it is checked.
        game.TapWhenReady("Opener");
    }
}

}  // namespace
}  // namespace Hollowmere
