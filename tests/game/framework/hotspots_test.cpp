/*
 * Plays the things a room is made of as a player would: tapping, dragging, using items from the
 * bag, reading dialogue and leaving half way. Each test writes its room as JSON, acts through the
 * harness, and judges by the saved keys, the bag, the top message and whether input is still
 * blocked. Reload brings the room back from what was saved, which separates a lasting result from
 * one that was only on show. Many tests cut into a running completion on purpose, so their waits
 * are part of the case.
 */
#include <gmock/gmock.h>

#include "engine/global.h"
#include "engine/render/screen_filters.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/animation/anim_base.h"
#include "game/framework/animation/animation_component.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/hotspots/scratch_surface.h"
#include "game/framework/lock_base.h"
#include "game/framework/panel_base.h"
#include "game/framework/scenes/reads_upright.h"
#include "game/windows/bag/window_bag.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Wraps the things of a test in a single room named Shed, and offers the few gestures that the
// tests repeat.
class Shed : public testing::Test {
protected:
    // The things are nodes separated by commas, or nothing for an empty room. The second argument
    // replaces the room's own component, for rooms that talk on entry, turn over or slide.
    void Open(const std::string& things, const std::string& panel = R"("MPanelBase": {"m_OperationName": "Shed"})") {
        game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Shed", "stretch": true, )" + panel +
                         R"(, "children": [)" + things + "]}]}");
    }
    // The order matters to later checks, as BagItems is compared as an ordered list.
    void Give(std::initializer_list<const char*> items) {
        for (const char* item : items) GameBase::Bag()->GetItemId(item, false);
    }
    // Selects the item in the bag and then taps the target with it. The item has to be in the bag
    // already, because its trigger is used straight away.
    void Use(const char* item, const char* target) {
        game.Tap(GameBase::Bag()->GetItemByName(item)->m_Trigger);
        Touch(target);
    }
    // The short wait gives the tap time to take effect. Tests that need the moment before that
    // call Tap themselves.
    void Touch(const char* target) {
        game.Tap(target);
        game.Wait(0.2s);
    }
    // Looks the text up by its id, so the tests do not depend on its wording or language.
    void ExpectTopText(const char* id) { EXPECT_EQ(game.TopText(), LanguageManager::GetText(id)); }

    GameHarness game;
};

// The refusals have a fixed order: first the operation that must come before, then the lack of a
// selected item, then the wrong item. Shed_Oil has a tip of its own; Shed_Shaft has none and gets
// the general text 603.
TEST_F(Shed, AHotspotRefusesInOrderThenTakesItsItemAndKeepsItsLook) {
    Open(R"({"name": "Hinge", "size": 80, "pos": [-200, 0], "OperationItem": {"m_OperationName": "Oiled"}},
            {"name": "Lid", "size": 10, "pos": [200, 0], "Image": {"alpha": 0}},
            {"name": "Chest", "size": 80, "OperationItem": {"m_OperationName": "UseKey", "m_GetItemNames": "Shed_Spade",
              "m_SelectItem": {"m_ItemName": "Shed_Key", "m_NoSelectItemTextID": "Locked"}, "m_ShowImages": "Lid",
              "m_ErrorTips": {"m_ItemName": "Shed_Oil", "m_FailedTopTextId": "NoOil"}, "m_SaveOperationName": "ChestOpen",
              "m_LastCompleteItem": {"m_LastCompletesName": "Oiled", "m_LastCompletesFailedTopTextId": "Rusty"}}})");
    Give({"Shed_Key", "Shed_Oil", "Shed_Shaft"});
    Touch("Chest");
    ExpectTopText("Rusty");
    Touch("Hinge");
    Touch("Chest");
    ExpectTopText("Locked");
    Use("Shed_Oil", "Chest");
    ExpectTopText("NoOil");
    Use("Shed_Shaft", "Chest");
    ExpectTopText("603");

    // The second touch comes after completion and must not hand out another spade. After the
    // reload the key is gone, the spade is there once, and Lid, which began at alpha 0, is shown
    // from what was saved.
    Use("Shed_Key", "Chest");
    Touch("Chest");
    EXPECT_TRUE(game.IsDone("UseKey") && game.IsDone("ChestOpen"));
    game.Reload();
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Oil", "Shed_Shaft", "Shed_Spade"));
    EXPECT_EQ(game.Get<Image>("Lid")->Alpha(), 1);
}

// The exchange also asks for Shed_Oil, which the bag lacks. It has to fail as a whole: the key
// stays, no spade comes, nothing is saved, and input is not left blocked.
TEST_F(Shed, AFailedExchangeMovesNothing) {
    Open(R"({"name": "Chest", "size": 80, "OperationItem": {"m_OperationName": "UseKey", "m_GetItemNames": "Shed_Spade",
              "m_SelectItem": {"m_ItemName": "Shed_Key"}, "m_DeleteItemNames": "Shed_Oil"}})");
    Give({"Shed_Key"});
    Use("Shed_Key", "Chest");
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Key"));
    EXPECT_FALSE(game.IsDone("UseKey") || game.IsInputBlocked());
}

// The grid makes two hinges, and each names the other's operation as the one that lets the oil go:
// the copy with index 0 has the value "1" and so waits for Oiled1. The oil therefore goes with
// whichever hinge is done last, in either order.
TEST_F(Shed, AToolGoesWithItsLastUseWhichAlsoMeetsTheCondition) {
    Open(R"({"name": "Hinge", "size": 80, "pos": [-200, 0], "grid": {"each": ["1", "0"], "step": [200, 0]},
             "OperationItem": {"m_OperationName": "Oiled$i", "m_SelectItem": {"m_ItemName": "Shed_Oil", "m_IsUseDelete": false},
              "m_DeleteItems": {"m_ItemName": "Shed_Oil", "m_KeyCompletes": "Oiled$value"}, "m_CompleteConditionItem": {
                "m_NeedCompletesName": ["Oiled0", "Oiled1"], "m_SaveOperationName": "Swings", "m_DeleteOperationName": "Stuck"}}})");
    // Saved beforehand, so that its removal by the met condition can be seen at the end.
    DataMgr::SaveDo("Stuck");
    Give({"Shed_Oil"});
    Use("Shed_Oil", "Hinge1");
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Oil"));
    // The oil is kept after the first use but no longer selected, so the second hinge needs it
    // picked again.
    EXPECT_FALSE(GameBase::Bag()->IsSelectItem() || game.IsDone("Swings"));
    Use("Shed_Oil", "Hinge0");
    EXPECT_THAT(game.BagItems(), IsEmpty());
    EXPECT_TRUE(game.IsDone("Swings"));
    EXPECT_FALSE(game.IsDone("Stuck"));
}

// Half a second of clip and then half a second of rotation, so a completion takes about one second
// and a test can step in during either part.
constexpr char kJackInTheBox[] = R"({"name": "Jack", "size": 80, "Image": {},
    "OperationItem": {"m_OperationName": "Sprung", "m_GetItemNames": "Shed_Key"},
    "EngineAnimComponent": {"m_Anim": "."}, "AnimBase": {"m_anim": "."},
    "AnimationPlayer": {"clips": {"Wind": {"length": 0.5, "events": {"0.5": "AnimEnd"}}}},
    "AnimationComponent": {"m_AnimInfos": {"m_AnimType": "Rotate", "m_Image": ".", "m_Value": 90, "m_Time": 0.5}}})";

// Right after the touch the clip is still playing, so the angle is 0; once both are over it is 90.
TEST_F(Shed, TheClipPlaysBeforeTheSequenceAndAReplayOfEitherGrantsNothingAgain) {
    Open(kJackInTheBox);
    Touch("Jack");
    EXPECT_EQ(game.Find("Jack")->Rotation(), 0);
    game.Wait(1.2s);
    EXPECT_EQ(game.Find("Jack")->Rotation(), 90);

    // Both animations are started again from outside. Their end callbacks must not run the
    // completion anew, so there is still one key.
    game.Get<AnimationComponent>("Jack")->PlayTweener();
    game.Get<AnimBase>("Jack")->Play();
    game.Wait(2s);
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Key"));
}

// The close-up is closed about 0.2 seconds into a completion of one second. The rest must go on
// without it, or the key would be lost and the input block would never be lifted.
TEST_F(Shed, ACompletionOutlivesTheBagCloseUpThatItBeganIn) {
    game.SetTemplate(
        "Shed_Tin",
        fmt::format(R"({{"size": 300, "BagPopBase": {{"m_Operations": "Jack"}}, "children": [{}]}})", kJackInTheBox));
    Open("");
    PopMgr::Instance().OpenBagPop("Shed_Tin");
    game.Wait(1s);
    Touch("Jack");
    PopMgr::Instance().ClosePop();
    game.Wait(2s);
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Key"));
    EXPECT_FALSE(game.IsInputBlocked());
}

// A completion in several stages: a dialogue, half a second of rotation, then another dialogue.
constexpr char kSlowDrawer[] = R"({"name": "Drawer", "size": 80, "Image": {},
    "AnimationComponent": {"m_AnimInfos": {"m_AnimType": "Rotate", "m_Image": ".", "m_Value": 90, "m_Time": 0.5}},
    "OperationItem": {"m_OperationName": "Pulled", "m_GetItemNames": "Shed_Key", "m_BeforChat": "Shed_Hello", "m_EndChat": "Shed_Bye"}})";

// The second touch falls between the two dialogues, when input is free again but the hotspot has
// not finished.
TEST_F(Shed, ATapDuringTheCompletionGrantsNothingTwice) {
    Open(kSlowDrawer);
    Touch("Drawer");
    ReadOn(game);
    game.WaitForInput();
    Touch("Drawer");
    game.WaitUntil([&] { return IsTalking(game); });
    ReadOn(game);
    game.Wait(3s);
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Key"));
}

// The drawer is tapped before the room's entry dialogue has come up, so the two compete. Both
// operations must still be saved once the reading is over.
TEST_F(Shed, TheEntryDialogueCuttingInDoesNotStrandAHotspot) {
    Open(kSlowDrawer, R"("MPanelBase": {"m_OperationName": "Shed", "m_OpenChatID": "Shed_Bye"})");
    game.Tap("Drawer");
    game.Wait(1s);
    ReadOn(game);
    game.Wait(3s);
    EXPECT_TRUE(game.IsDone("Shed") && game.IsDone("Pulled"));
    EXPECT_FALSE(game.IsInputBlocked());
}

// The key completes Peg, and that in turn completes Rack, with both waiting for the same dialogue.
// One reading has to serve both: a hotspot left waiting would show as blocked input or as a
// dialogue still open.
TEST_F(Shed, TwoHotspotsThatEndOnTheSameDialogueBothComplete) {
    Open(
        R"({"name": "Rack", "size": 80, "OperationMoreSame": {"m_OperationName": "Racked", "m_UseItemAnim": "Peg", "m_EndChat": "Shed_Bye"}},
            {"name": "Peg", "OperationItem": {"m_OperationName": "Hung", "m_SelectItem": {"m_ItemName": "Shed_Key"}, "m_EndChat": "Shed_Bye"}})");
    Give({"Shed_Key"});
    Use("Shed_Key", "Rack");
    game.Wait(1.5s);
    ReadOn(game);
    game.Wait(0.2s);
    EXPECT_TRUE(game.IsDone("Racked"));
    EXPECT_FALSE(game.IsInputBlocked() || IsTalking(game));
}

// The number of taps sets how far the drawer has got when the chapter is left: 1, 8, 15 and so on
// up to 99, through both dialogues and the rotation.
TEST(LeavingAChapter, IsCleanAtAnyMomentOfACompletion) {
    for (int taps = 0; taps < 100; taps += 7) {
        GameHarness game;
        game.OpenFixture(
            std::string(R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}, "children": [)") +
            kSlowDrawer + "]}]}");
        for (int i = 0; i <= taps; ++i) game.Tap(Vec2(0));
        // Taken before leaving. Three seconds later the answer must be the same, so nothing left
        // over from the completion may save itself after the chapter is gone.
        const bool wasDone = game.IsDone("Pulled");
        GameManager::Instance().BackToStart();
        game.Wait(3s);
        EXPECT_EQ(game.IsDone("Pulled"), wasDone) << taps;
        EXPECT_FALSE(game.IsInputBlocked() || IsTalking(game)) << taps;
    }
}

// One room holds a clip, a keypad with a right and a wrong button, the turning handle and a slate
// to wipe. Each target gets a new game and is left in the middle of its own effect.
TEST(LeavingAChapter, IsCleanInAClipAFlickerATurnOverAndUnderTheHand) {
    const std::string room =
        std::string(
            R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {"m_OverturnBase": "TurnOver"}, "children": [
        {"name": "Room", "stretch": true, "Image": {}}, {"name": "TurnOver", "use": "common/turn_over", "pos": [0, 200]},
        {"name": "Slate", "sprite": "marks/slate", "pos": [-300, 0], "UIDETB": {"m_OperationName": "Wiped"}},
        {"name": "Pad", "pos": [200, 0], "Text": {}, "LockTextPassWordBase": {"m_OpreationName": "Pad", "m_IsHide": false,
           "m_Triggers": ["Right", "Wrong"], "m_Key": "0", "m_MaxKey": 1, "m_IsFlicker": true, "m_CorrentText": ".", "m_CompleteClose": true},
         "children": [{"name": "Right", "size": 80, "pos": [0, 100], "Image": {}, "Button": {}}, {"name": "Wrong", "size": 80, "Image": {}, "Button": {}}]},)") +
        kJackInTheBox + "]}]}";
    for (const std::string target : {"Jack", "Right", "Wrong", "TurnOver", "Slate"}) {
        SCOPED_TRACE(target);
        GameHarness game;
        game.OpenFixture(room);
        game.Find("TurnOver")->SetActive(true);
        game.Press(target);
        // The slate is left with the hand still down on it, as a wipe in progress; the others need
        // the full tap to start.
        if (target != "Slate") game.Release();
        game.Wait(0.4s);
        // Makes sure that something really is under way or just done, for otherwise leaving would
        // prove nothing. The slate blocks no input, so the share of it still shown tells instead.
        ASSERT_TRUE(game.IsInputBlocked() || game.IsDone("Pad") || game.Get<UIDETB>("Slate")->ShownShare() < 1);
        GameManager::Instance().BackToStart();
        game.Wait(3s);
        EXPECT_FALSE(game.IsInputBlocked() || Global<ScreenFilters>().wobble.enabled);
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

// Rake talks on the first tap only. Web repeats its remark until Swept is saved.
TEST_F(Shed, ARemarkIsMadeOnceAndThenLetsTapsThrough) {
    Open(R"({"name": "Web", "size": 80, "ComponentChat": {"m_NextTopTipId": "Dusty", "m_lastOperationName": "Swept"}},
            {"name": "Rake", "size": 80, "ComponentChat": {"m_FirstChatId": "Shed_Bye"}})");
    Touch("Rake");
    ReadOn(game);
    game.TapWhenReady("Rake");
    EXPECT_FALSE(IsTalking(game));
    Touch("Web");
    ExpectTopText("Dusty");
    DataMgr::SaveDo("Swept");
    // Long enough for the first message to go, so an empty bar means that no new one was made.
    game.Wait(5s);
    Touch("Web");
    EXPECT_EQ(game.TopText(), "");
}

// Opens the same close-up three times. The first time saves Seen and talks, but Oiled is still
// missing, so the completing call does not run.
TEST_F(Shed, ACloseUpSavesItsKeysTalksOnceAndClosesForGoodWhenAllIsDone) {
    Open(R"json({"use": "common/opener", "name": "Box", "size": 80, "with": {"opens": "BoxPop"}},
            {"name": "BoxPop", "size": 300, "PopBase": {"m_Precondition": ["Seen", "Emptied"], "m_OpenOperation": "Seen", "m_OpenChatID": "Shed_Bye",
              "m_CompletePopBase": {"m_CompletesName": "Seen,Oiled", "m_CompletesCall": "BoxPop.SaveDo('Gleams')"}}})json");
    Touch("Box");
    game.WaitUntil([&] { return IsTalking(game); });
    ReadOn(game);
    game.TapWhenReady("PopClose");
    EXPECT_FALSE(game.IsDone("Gleams"));

    // With Oiled saved, the second opening makes the completing call. The dialogue does not come
    // again.
    DataMgr::SaveDo("Oiled");
    game.TapWhenReady("Box");
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("Gleams"));
    EXPECT_FALSE(IsTalking(game));
    game.Tap("PopClose");

    // Seen and Emptied are now both saved, which closes the box for good: a tap gives message 535
    // instead of opening it.
    DataMgr::SaveDo("Emptied");
    game.TapWhenReady("Box");
    ExpectTopText("535");
    EXPECT_FALSE(game.IsShown("BoxPop"));
}

// Rack passes an item on to the peg that asks for it, and counts as done only when both pegs are.
// With one of two hung, the door is still refused.
TEST_F(Shed, OneSpotTakesSeveralItemsAndAGateAndAMeltingSpotFollowIt) {
    Open(
        R"json({"name": "Rack", "size": 80, "OperationMoreSame": {"m_OperationName": "Racked", "m_UseItemAnim": "Peg*"}, "children": [
              {"name": "Peg", "grid": {"each": ["Shed_Key", "Shed_Oil"]},
               "OperationItem": {"m_OperationName": "Hung$i", "m_SelectItem": {"m_ItemName": "$value"}}}]},
            {"name": "Door", "size": 80, "pos": [200, 0], "OperationDo": {"OnClickCall": "Door.SetActive(false)",
              "m_Items": {"m_OperationName": "Racked", "m_Tip": "Untidy", "m_IsChat": false}}},
            {"name": "Reward", "OperationMeltConditions": {"m_OperationName": "Tidy", "m_NeedCompleteOperation": "Racked"}})json");
    Give({"Shed_Key", "Shed_Oil"});
    Use("Shed_Oil", "Rack");
    Touch("Door");
    ExpectTopText("Untidy");
    Use("Shed_Key", "Rack");
    Touch("Door");
    EXPECT_THAT(game.BagItems(), IsEmpty());
    // The door looks at the key when it is tapped and opens at once, while Reward takes no notice
    // until the room is loaded again.
    EXPECT_FALSE(game.IsShown("Door") || game.IsDone("Tidy"));
    game.Reload();
    EXPECT_TRUE(game.IsDone("Tidy"));
}

// The first drop ends 30 short of the corner in x alone, more than the 20 allowed. The second drag
// would reach 270 but maxX stops it at 210, which is 10 off and counts.
TEST_F(Shed, ADraggedPieceCountsOnlyOnItsTargetAndStaysThere) {
    Open(
        R"({"name": "Corner", "pos": [200, 0]}, {"name": "Crate", "size": 80, "OperationMoveItem": {"m_OperationName": "Moved",
              "m_MoveTrans": "Corner", "m_Excursion": 20, "maxX": 210}})");
    game.DragBy("Crate", {170, 50});
    game.Wait(0.2s);
    EXPECT_FALSE(game.IsDone("Moved"));
    game.DragBy("Crate", {100, 0});
    game.Wait(0.2s);
    game.Reload();
    // After completion a drag no longer moves the piece. It stays at 210, where it was dropped,
    // and is not drawn to the corner's 200.
    game.DragBy("Crate", {-100, 0});
    EXPECT_TRUE(game.IsDone("Moved"));
    EXPECT_EQ(game.Find("Crate")->AnchoredPosition(), Vec2(210, 0));
}

// Reloads straight after the drop, without the short wait that the other drags get, so the
// completion has not been saved yet. The piece must then be back at its start and free to drag,
// not stuck on the target without its key.
TEST_F(Shed, AQuitAsADropCompletesLeavesThePieceToBeDroppedAgain) {
    Open(
        R"({"name": "Corner", "pos": [200, 0]}, {"name": "Crate", "size": 80, "OperationMoveItem": {"m_OperationName": "Moved",
              "m_MoveTrans": "Corner", "m_Excursion": 20, "maxX": 210}})");
    game.DragBy("Crate", {200, 0});
    game.Reload();
    ASSERT_FALSE(game.IsDone("Moved"));
    EXPECT_EQ(game.Find("Crate")->AnchoredPosition(), Vec2(0, 0));
    game.DragBy("Crate", {200, 0});
    game.Wait(0.2s);
    EXPECT_TRUE(game.IsDone("Moved"));
}

// After 5.5 seconds the thing still has its plain form and a tap does nothing; 2 seconds later it
// has changed. Once caught it stays changed, as the 10 seconds at the end would otherwise allow it
// to turn back.
TEST_F(Shed, ATransformationIsCaughtOnlyInItsChangedForm) {
    Open(R"({"name": "Rake", "size": 80, "OperationTransformation": {"m_OperationName": "Shed_Rake",
              "m_TransformationImage": "Plain", "m_LaterTransformationImage": "Claw"},
             "children": [{"name": "Plain", "Image": {}}, {"name": "Claw", "Image": {}}]})");
    game.Wait(5.5s);
    Touch("Rake");
    EXPECT_FALSE(game.IsDone("Shed_Rake"));
    game.Wait(2s);
    Touch("Rake");
    game.Wait(10s);
    EXPECT_TRUE(game.IsDone("Shed_Rake"));
    EXPECT_EQ(game.Get<Image>("Claw")->Alpha(), 1);
}

// Beneath an open close-up the forms wait, asking for no pictures, and go on with their fade once it closes.
TEST_F(Shed, ATransformationBeneathACloseUpWaitsForTheRoomToShow) {
    Open(R"({"use": "common/opener", "name": "Box", "size": 80, "pos": [-200, 0], "with": {"opens": "BoxPop"}},
            {"name": "BoxPop", "size": 300, "PopBase": {}},
            {"name": "Rake", "size": 80, "pos": [300, 0], "OperationTransformation": {"m_OperationName": "Shed_Rake",
              "m_TransformationImage": "Plain", "m_LaterTransformationImage": "Claw"},
             "children": [{"name": "Plain", "Image": {}}, {"name": "Claw", "Image": {}}]})");
    const auto* rake = game.Get<OperationTransformation>("Rake");
    const auto* claw = game.Get<Image>("Claw");
    Touch("Box");
    ASSERT_TRUE(game.IsShown("BoxPop"));
    game.Wait(6s);
    // A hidden animation must not keep the screen being drawn, so sixty frames pass without a
    // picture.
    EXPECT_TRUE(game.FramesDrawn(60).empty());
    EXPECT_FALSE(rake->IsTransformed()) << "past its time in the plain form";
    EXPECT_EQ(claw->Alpha(), 0);

    PopMgr::Instance().CloseAllPop();
    // The time for the change is already over, so it comes within a second of the close-up closing
    // and not after another full wait.
    game.WaitUntil([rake] { return rake->IsTransformed(); }, 1s, "the changed form, once the room shows");
    game.Step(2);
    // Two frames later the new form is still faint: the fade starts when it can be seen, and has
    // not jumped to its end.
    EXPECT_LT(claw->Alpha(), 0.5f) << "fading";
    game.Wait(1s);
    EXPECT_EQ(claw->Alpha(), 1);
}

// Beam opens only upside down and answers 217 until then. The handle itself stays hidden until its
// key is saved.
TEST_F(Shed, TurningTheRoomOverChangesWhatOpensAndIsSaved) {
    Open(R"({"name": "Room", "stretch": true, "Image": {}, "children": [
              {"use": "common/opener", "name": "Box", "size": 80, "with": {"opens": "BoxPop"}},
              {"name": "Beam", "size": 80, "pos": [200, 0], "OperationItem": {"m_OperationName": "Beam", "m_OpenType": "OpenTypeHandstand"}}]},
            {"name": "BoxPop", "size": 300, "PopBase": {}}, {"use": "common/turn_over"})",
         R"("MPanelBase": {"m_OperationName": "Shed", "m_OverturnBase": "TurnOver"})");
    EXPECT_FALSE(game.IsShown("TurnOver"));
    Touch("Beam");
    ExpectTopText("217");

    DataMgr::SaveDo(GameDataManager::GetQnWChild);
    game.Reload();
    game.Tap("TurnOver");
    EXPECT_TRUE(game.IsInputBlocked());
    // Cuts the turn off while it still blocks input. The room must come back turned over, so the
    // new state is saved when the turn begins and not when its animation ends.
    game.Reload();
    Touch("Box");
    Touch("Beam");
    EXPECT_EQ(game.Find("Room")->Scale(), Vec2(1, -1));
    EXPECT_TRUE(game.IsDone("Beam"));
    // This checks the other half: Box, which opened its close-up the right way up, no longer does
    // so.
    EXPECT_FALSE(game.IsShown("BoxPop"));
}

// Numbers on a thing in the room keep their place in the turned picture, and read the right way up either way up.
TEST_F(Shed, WhatReadsUprightStaysReadableInAnyTurnOfTheRoom) {
    Open(R"({"name": "Room", "stretch": true, "Image": {}, "children": [
              {"name": "Plate", "size": 60, "pos": [100, 50], "children": [
                {"name": "Number", "size": [40, 20], "Text": {"text": "17"}, "ReadsUpright": {}}]}]},
            {"use": "common/turn_over"})",
         R"("MPanelBase": {"m_OperationName": "Shed", "m_OverturnBase": "TurnOver"})");
    DataMgr::SaveDo(GameDataManager::GetQnWChild);
    game.Reload();
    const Node* number = game.Find("Number");
    // Turns the room over and then back. The plate stands 50 above the middle, so its number is
    // expected at -50 and then at 50, with a positive height scale both times.
    for (const float turned : {-1.f, 1.f}) {
        game.TapWhenReady("TurnOver");
        game.Wait(3s);
        ReadOn(game);
        EXPECT_EQ(game.Find("Room")->Scale().y, turned);
        EXPECT_GT(number->WorldScale().y, 0);
        EXPECT_NEAR(number->CanvasPosition().y, 50 * turned, 0.01f) << "on its plate";
        // Once the turn is over the component has nothing left to correct, so it must not keep the
        // game awake.
        EXPECT_EQ(number->Get<ReadsUpright>()->SecondsUntilDue(), Time::kNeverDue) << "and asks for no more frames";
    }
}

// The wall can slide from 500 at its left end to -500 at its right. Opening the room places it at
// 500, and that alone must not count as a scroll.
TEST_F(Shed, ASlidingRoomTellsOfItsFirstScrollAndRemembersItsPlace) {
    Open(R"({"name": "View", "stretch": true, "ScrollView": {"horizontal": true, "vertical": false, "inertia": false},
             "CorridorScrollView": {"scrollRect": ".", "m_Base": "Shed", "m_FgGroup": "Posts"}, "children": [{"name": "Wall", "size": [2136, 640]}]},
            {"name": "Posts"}, {"name": "Hand", "OperationItem": {"m_OperationName": "Scrolled"}})",
         R"("MSlidePanelBase": {"m_OperationName": "Shed", "m_ScrollRect": "View", "m_handeItem": "Hand"})");
    game.Wait(0.2s);
    EXPECT_EQ(game.Find("Wall")->AnchoredPosition().x, 500);
    EXPECT_FALSE(game.IsDone("Scrolled"));

    game.DragBy("View", {-300, 0});
    game.Wait(0.2s);
    EXPECT_TRUE(game.IsDone("Scrolled"));
    GameManager::Instance().BackToStart();
    game.Reload();
    // The drag took the wall from 500 to 200. The foreground moves 1.3 times as far, which gives
    // 260, and it is there again after leaving and loading, so the place was kept.
    EXPECT_NEAR(game.Find("Posts")->AnchoredPosition().x, 200 * 1.3f, 1);
}

// A cue shows only where there is more to see on its side, so one is missing at each end and both
// show in between.
TEST_F(Shed, ASlidingRoomShowsACueAtEachEdgeWithMoreBeyondAndGlidesThereOnATap) {
    Open(R"({"name": "View", "stretch": true, "ScrollView": {"horizontal": true, "vertical": false, "inertia": false},
             "CorridorScrollView": {"scrollRect": ".", "m_Base": "Shed"}, "children": [{"name": "Wall", "size": [2136, 640]}]},
            {"use": "common/slide_cues", "with": {"room": "Shed"}})",
         R"("MSlidePanelBase": {"m_OperationName": "Shed", "m_ScrollRect": "View",
             "m_LeftCue": "SlideCues/SlideLeft", "m_RightCue": "SlideCues/SlideRight"})");
    game.Wait(0.2s);
    // It opens at its left end.
    EXPECT_FALSE(game.IsShown("SlideLeft"));
    EXPECT_TRUE(game.IsShown("SlideRight"));

    Touch("SlideRight");
    game.Wait(0.6s);
    // One tap glides by 568, to -68.
    EXPECT_EQ(game.Find("Wall")->AnchoredPosition().x, 500 - 568);
    EXPECT_TRUE(game.IsShown("SlideLeft") && game.IsShown("SlideRight"));

    Touch("SlideRight");
    game.Wait(0.6s);
    // Another full step would reach -636, so the glide stops at the end of the wall.
    EXPECT_EQ(game.Find("Wall")->AnchoredPosition().x, -500);
    EXPECT_TRUE(game.IsShown("SlideLeft"));
    EXPECT_FALSE(game.IsShown("SlideRight"));

    // A drag back to the left end hides the left cue again.
    game.DragBy("View", {1200, 0});
    game.Wait(0.2s);
    EXPECT_FALSE(game.IsShown("SlideLeft"));
    EXPECT_TRUE(game.IsShown("SlideRight"));
}

// Two touches are allowed while Oiled is missing, and the third gets the tip instead. The skip is
// not offered in that time, because the lock could not open even if it were paid for.
TEST_F(Shed, ALockLimitsItsTapsAndSellsASkipOnlyWhenItCouldOpen) {
    Open(R"({"use": "common/opener", "name": "Box", "size": 80, "with": {"opens": "BoxLock"}},
            {"name": "BoxLock", "size": 300, "ComponentSkip": {}, "LockBase": {"m_OpreationName": "Box", "m_GetItemNames": "Shed_Key",
              "m_Triggers": "Knob", "m_CompleteClose": true, "m_completeLastOpreationNameComplete": "Oiled",
              "m_TouchNumber": {"m_RestrictionName": "Oiled", "m_MaxTouchCount": 2, "m_TouchFailChatId": "", "m_TouchFailTipsId": "Stiff"}},
             "children": [{"name": "Knob", "size": 80, "Image": {}, "Button": {}}]})");
    GameDataManager::SetGold(1);
    Touch("Box");
    game.Wait(1s);
    for (int i = 0; i < 3; ++i) Touch("Knob");
    ExpectTopText("Stiff");
    EXPECT_FALSE(game.IsShown("RootSkip"));

    DataMgr::SaveDo("Oiled");
    game.TapWhenReady("RootSkip");
    // Opens the lock a second time on top of the skip that was just paid. The key must still come
    // once and the single gold be taken once.
    game.Get<LockBase>("BoxLock")->LockOpen();
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("Box") && game.IsDone("BoxUseSkip"));
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Key"));
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(game.IsShown("BoxLock"));
}

// The rules, the touch and so the solution all wait for Oiled. The tap before that gets message
// 603 and must neither solve the lock nor bring up the rules.
TEST_F(Shed, ALockExplainsItselfOnceItsGateIsOpenAndIsRemarkedOnWhenSolved) {
    Open(R"({"use": "common/opener", "name": "Box", "size": 80, "with": {"opens": "BoxLock"}},
            {"name": "BoxLock", "size": 300, "ComponentGamesPlayed": {"m_infoStr": "Rules", "m_NeedPreOperation": "Oiled"},
             "ComponentLockChat": {"m_ParagraphId": "Shed_Bye"}, "children": [{"name": "Knob", "size": 80, "Image": {}, "Button": {}}],
             "LockSequenceBase": {"m_OpreationName": "Box", "m_Triggers": "Knob", "m_Key": "0", "m_ShowImages": [null],
               "m_completeLastOpreationNameTouch": "Oiled", "m_TouchFailTipsId": "603"}})");
    // What the lock's parts wait for is done in a frame of logic, so a still lock asks for none of its own.
    const auto isDueAtOnce = [] {
        // Clears the request left from earlier frames, so that the answer depends only on what is
        // waiting now.
        Runtime::Current().TakeRedrawRequest();
        return Runtime::Current().SecondsUntilDue() == 0;
    };
    Touch("Box");
    game.TapWhenReady("Knob");
    ExpectTopText("603");
    EXPECT_FALSE(game.IsDone("Box") || game.IsShown("HowToPlay"));
    // Lets the top message run out first, as its own timing could otherwise ask for frames and
    // hide what the lock does.
    game.Wait(4s);
    EXPECT_FALSE(isDueAtOnce()) << "waiting for its gate and for its answer";

    DataMgr::SaveDo("Oiled");
    // Asked before any frame has run, so saving the key must by itself make the waiting part due.
    EXPECT_TRUE(isDueAtOnce()) << "the rules are ready to be shown";
    game.Wait(0.2s);
    EXPECT_TRUE(game.IsShown("HowToPlay"));
    // The key is the single knob, so this touch solves the lock. The dialogue takes over and the
    // rules make way for it.
    Touch("Knob");
    EXPECT_TRUE(IsTalking(game));
    EXPECT_FALSE(game.IsShown("HowToPlay"));
    game.Wait(2s);
    // The list of images to show holds a null entry, which the completion has to pass over without
    // an error.
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Hollowmere
