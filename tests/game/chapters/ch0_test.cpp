/*
 * Plays chapter 0 by taps, drags and waits, and checks its tutorials, bag, talks and idle
 * animations. Most steps end in Settle, which reads what is being said and waits for input to
 * open, so that the next step finds the game ready. Cases either open the chapter from its
 * beginning or use StartInDiagnoseRoom, which writes the saves first and opens the chapter on
 * them. With watchesSpeakers set, Settle also measures each page of talk and gathers the results
 * in heard and covering.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/pop_base.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/guide/guide.h"
#include "game/windows/hints/window_already_buy_tip.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/support/game_talk.h"

namespace Testing {
namespace {

using namespace Hollowmere;

/// Around what is drawn below the node, leaving out what fills the stage: a shade or a backdrop.
Rect DrawnBounds(const Node* node) {
    // Stays as constructed if nothing below the node counts as drawn.
    Rect drawn;
    for (const Image* image : node->GetAllInChildren<Image>()) {
        const Rect bounds = image->GetNode()->CanvasBounds();
        // Width alone decides what fills the stage; a tall but narrower image still counts.
        if (!image->GetNode()->IsActiveInTree() || image->Alpha() == 0 || bounds.Size().x >= kStageSize.x) continue;
        // The first image sets the bounds and later ones stretch them: (0,0)-(10,10) followed by
        // (20,5)-(30,15) gives (0,0)-(30,15).
        drawn = drawn.IsEmpty() ? bounds : drawn.Including(bounds.min).Including(bounds.max);
    }
    return drawn;
}

class Chapter0 : public ChapterFixture {
protected:
    /// Reads and waits until the player is asked for something.
    void Settle() {
        // The second round catches a talk that begins only after the first has been read, or after
        // a further wait.
        for (int i = 0; i < 2; ++i) {
            game.Wait(1.2s);
            game.WaitForInput();
            // The watching loop must come before ReadOn, which would read the talk away
            // unmeasured. With watchesSpeakers off it ends at once and ReadOn does all the
            // reading.
            for (; watchesSpeakers && IsTalking(game); game.TapWhenReady("Window_Chat/Tap")) WatchSpeaker();
            ReadOn(game);
        }
        game.WaitForInput();
    }
    /// Notes a paragraph whose speaker covers the close-up or the hint window beneath, beyond the page of words.
    void WatchSpeaker() {
        game.Wait(0.3s);
        const PopBase* pop = PopMgr::Instance().GetTopPop();
        const Window_AlreadyBuyTip* hints = Window_AlreadyBuyTip::FindWindow();
        // A close-up takes precedence; the hint window is considered only if there is none and it
        // is open. Otherwise this is null and the paragraph is left out.
        const Node* beneath = pop ? pop->GetNode() : hints && hints->IsOpen ? hints->m_PopScaleTrans : nullptr;
        const std::string paragraph = Window_Chat::FindWindow()->m_ParagraphId;
        // Testing beneath first keeps a paragraph said over nothing out of heard. The insert fails
        // for one already noted, so a paragraph of several pages is measured only once.
        if (!beneath || !heard.insert(paragraph).second) return;
        const float pageTop = game.Find("Window_Chat/Page")->CanvasBounds().max.y;
        for (const char* speakers : {"Window_Chat/Figures", "Window_Chat/LeftPortrait", "Window_Chat/RightPortrait"}) {
            Rect shown = DrawnBounds(game.Find(speakers));
            // Cuts off the part of the figure level with or below the page. With the page's top at
            // -100, a figure from -300 to 200 is compared from -100 to 200.
            shown.min.y = std::max(shown.min.y, pageTop);
            // Each overlapping speaker node adds an entry, so one paragraph can appear here up to
            // three times.
            if (shown.Overlaps(DrawnBounds(beneath))) covering.push_back(paragraph);
        }
    }

    void Tap(const Target& target) {
        game.Tap(target);
        Settle();
    }
    /// Taps the spotlight for as long as there is one, and names its steps.
    Strings FollowGuide() {
        Strings steps;
        // Settling first lets the opening talk finish before the step name is read. The limit of
        // 30 ends the loop if a step never gives way to the next.
        for (Settle(); !Guide::Instance().StepName().empty() && steps.size() < 30;) {
            // Noted before the tap, so successive steps with the same name are listed separately,
            // as PickUpChooseItem is when the two halves are combined.
            steps.push_back(Guide::Instance().StepName());
            Tap(Guide::Instance().TargetPosition());
        }
        return steps;
    }
    // The item must already be in the bag, since the result of the lookup is used directly.
    void Select(std::string_view item) { Tap(GameBase::Bag()->GetItemByName(item)->m_Trigger); }
    void CombineHandle() {
        // Each half is tapped in turn before Combine, and closing the result leaves the bag free
        // for the next step.
        Select("QNW_0SSS_HalfHandle2");
        Select("QNW_0SSS_HalfHandle1");
        Tap("Window_Bag/Combine");
        Tap("Window_Bag/ResultClose");
    }
    void EnterCode() {
        // Each character names a wheel and its repeats are the taps it gets: three on Wheel0, one
        // on Wheel1, four on Wheel2 and two on Wheel3. Nothing settles in between, so callers do
        // that afterwards.
        for (const char wheel : std::string_view("0001222233")) game.Tap(std::string("Wheel") + wheel);
    }
    // Both lists are copies, so the entries added here do not reach the caller. The first tutorial
    // is marked done; the second still runs unless the caller passes NoviceGuide2.
    void StartInDiagnoseRoom(GameHarness::Values gameFlags, GameHarness::Values keys) {
        gameFlags.emplace_back("NoviceGuide", "1");
        keys.emplace_back("ExitPanelName0", "DiagnoseRoom");
        game.PrepareSave("Hollowmere_Game", gameFlags);
        game.PrepareSave("Hollowmere_Mission0", keys);
        game.OpenChapter(0);
    }

    // Off by default, as watching spends 0.3 s of game time on each page.
    bool watchesSpeakers = false;
    std::set<std::string> heard;  ///< paragraphs said over a close-up or the hint window
    Strings covering;
};

// FollowGuide returns when no step is up, which happens here before the gloves are placed and
// before the wheels are turned. The test does both by hand, and the next call takes up the steps
// that follow.
TEST_F(Chapter0, TheFirstTutorialLeadsToTheHandleAndKeepsThePlayerAtItsTwoTasks) {
    game.OpenChapter(0);
    EXPECT_EQ(FollowGuide(), (Strings{"PickupHint", "PickupCloseHint", "PickUpOpenRecorderPop", "PickUpGetKey",
                                      "PickUpClosePop", "PickUpOpenCabinetPop", "PickUpChooseItem", "PickUpUseKey"}));
    Tap("PopClose");
    game.Drag("Gloves", "GlovesPlace");
    EXPECT_EQ(FollowGuide(), (Strings{"PickUpHalfHandle", "PickUpClosePop", "PickUpShowDisplayPop", "PickUpShowBoxPop",
                                      "PickupHint", "PickUpNextHint", "PickupCloseHint"}));
    Tap("PopClose");
    Tap("BagItem/Trigger");  // a selection left over must not spoil the combining
    EnterCode();
    EXPECT_EQ(FollowGuide(), (Strings{"PickUpGetHalfHandle2", "PickUpChooseItem", "PickUpChooseItem", "PickUpCompound",
                                      "PickUpCompoundConfirm"}));

    EXPECT_TRUE(game.IsDoneInGame("NoviceGuide"));
    EXPECT_EQ(game.BagItems(), Strings{"QNW_0SSS_Handle"});
    EXPECT_FALSE(game.IsShown("BreakButton"));
    EXPECT_TRUE(game.CanTap("OperatingRoom/Door"));
}

// Every slot of the bag answers the step that selects an item, and the half handle's slot reaches into the spot
// around the grip's, just above it. The step's title keeps off that slot too, which the next step asks for.
TEST_F(Chapter0, SelectingTheGripTakesATapAnywhereOnItsSlotAndNoneOnTheSlotBeside) {
    game.OpenChapter(0);
    FollowGuide();
    Tap("PopClose");
    game.Drag("Gloves", "GlovesPlace");
    FollowGuide();
    Tap("PopClose");
    EnterCode();
    Settle();
    // Takes the step PickUpGetHalfHandle2, after which the guide asks for the grip to be selected.
    Tap(Guide::Instance().TargetPosition());
    ASSERT_EQ(Guide::Instance().StepName(), "PickUpChooseItem");
    const Window_Bag* bag = GameBase::Bag();
    // Kept so that the spotlight can be compared after the tap that must not count.
    const Vec2 aim = Guide::Instance().TargetPosition();
    const Rect grip = bag->GetItemByName("QNW_0SSS_HalfHandle2")->m_Trigger->GetNode()->CanvasBounds();
    const Rect handle = bag->GetItemByName("QNW_0SSS_HalfHandle1")->m_Trigger->GetNode()->CanvasBounds();
    ASSERT_TRUE(grip.Contains(aim));
    EXPECT_FALSE(game.Find("GuidePlate")->CanvasBounds().Overlaps(grip));
    EXPECT_FALSE(game.Find("GuidePlate")->CanvasBounds().Overlaps(handle));

    // Straight in line with the spotlight's centre, 6 units inside the lower edge of the handle's
    // slot. The assertion below makes sure the point lies in that slot and within 60 units of the
    // centre, so the tap really tests where the two meet.
    const Vec2 besideInSpot{aim.x, handle.min.y + 6};
    ASSERT_TRUE(handle.Contains(besideInSpot) && Distance(besideInSpot, aim) < 60);
    Tap(besideInSpot);
    EXPECT_FALSE(bag->IsSelectItem());
    EXPECT_EQ(Guide::Instance().TargetPosition(), aim);

    // The opposite case: the lower right corner of the grip's own slot, 4 units in from both
    // edges, must still select it.
    Tap(Vec2{grip.max.x - 4, grip.min.y + 4});
    EXPECT_TRUE(bag->IsSelect("QNW_0SSS_HalfHandle2"));
    EXPECT_TRUE(handle.Contains(Guide::Instance().TargetPosition()));
}

TEST_F(Chapter0, ItsSpeakersStandClearOfTheCloseUpsAndTheHintWindow) {
    watchesSpeakers = true;
    game.OpenChapter(0);
    FollowGuide();
    Tap("PopClose");
    game.Drag("Gloves", "GlovesPlace");
    FollowGuide();
    // Shows that the watching took place; covering would also be empty if no paragraph had been
    // measured.
    EXPECT_TRUE(heard.contains("D0_002") && heard.contains("D0_008") && heard.contains("D0_009"));
    EXPECT_EQ(covering, Strings{});
}

TEST_F(Chapter0, AReaderWhoOvertakesAWindowsEntranceStillFindsTheSpotOnItsButton) {
    game.OpenChapter(0);
    Settle();
    // Uses the harness's tap instead of the fixture's, which would settle and so wait for the
    // window to finish coming in.
    game.Tap(Guide::Instance().TargetPosition());
    ReadOn(game);
    // The first stretch of the tutorial has eight steps and one was tapped above, which leaves
    // seven.
    EXPECT_EQ(FollowGuide().size(), 7u);
}

TEST_F(Chapter0, WithTheTutorialSkippedTheRoomIsSolvedInAnyOrder) {
    game.OpenChapter(0);
    Settle();
    Tap("BreakButton");
    Tap("Window_CW/Yes");
    for (const char* target : {"Monitor", "MonitorPop/Box"}) Tap(target);
    // The grip stays out of reach until the box's code has been entered.
    EXPECT_FALSE(game.CanTap("Grip"));
    EnterCode();
    Settle();
    for (const char* target : {"Grip", "Recorder", "RecorderPop/Key", "PopClose", "Cabinet"}) Tap(target);
    // Likewise the gloves, until the key has been used on the cabinet.
    EXPECT_FALSE(game.CanTap("Gloves"));
    Select("QNW_0SSS_Key");
    Tap("Keyhole");

    // From here on the unlocked cabinet and the grip already taken must come from the save.
    game.Reload();
    Tap("Cabinet");
    game.Drag("Gloves", "GlovesPlace");
    Settle();
    for (const char* target : {"Spindle", "PopClose"}) Tap(target);
    CombineHandle();
    // The door needs the handle selected; tapping the doorway then leads to the next room.
    Select("QNW_0SSS_Handle");
    for (const char* target : {"OperatingRoom/Door", "Doorway"}) Tap(target);
    EXPECT_EQ(game.CurrentPanel(), "DiagnoseRoom");
    EXPECT_EQ(Guide::Instance().StepName(), "PickupPatient");
}

/// How many frames in two seconds change each of those values.
std::vector<int> ChangesOver2s(GameHarness& game, const std::vector<std::function<float()>>& values) {
    std::vector<int> changed(values.size(), 0);
    for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
        std::vector<float> before;
        for (const auto& value : values) before.push_back(value());
        game.Step();
        // Compares each value just before and just after a frame, adding 0 or 1. Successive
        // readings of 1, 1, 0.8, 0.8 and 0.6 count as two changes, whatever their size.
        for (std::size_t i = 0; i < values.size(); ++i) changed[i] += values[i]() != before[i];
    }
    return changed;
}

// The lamp's light breathes at a third of the pulse's pictures. Under a close-up the room is dimmed: the pulse goes on
// at half its pictures, the light at about one a second, and the drip, which would fall below the enlarged room's
// edge, waits; once the close-up closes, each is back at its own rate.
TEST_F(Chapter0, TheOperatingRoomsIdleNeedsFewerPicturesUnderACloseUp) {
    game.OpenChapter(0);
    Settle();
    Tap("BreakButton");
    Tap("Window_CW/Yes");
    const Image* light = game.Find("OperatingRoom/light")->Get<Image>();
    const Image* pulse = game.Find("OperatingRoom/Monitor/pulse")->Get<Image>();
    const Node* drop = game.Find("OperatingRoom/drop");
    // The values are read afresh at every call. The drop's height and alpha are added together so
    // that falling and fading both register.
    const std::vector<std::function<float()>> values = {
        [&] { return light->Alpha(); }, [&] { return pulse->Alpha(); },
        [&] { return drop->LocalPosition().y + drop->Get<Image>()->Alpha(); }};
    // Run before and after the close-up, so that a rate which failed to recover would show.
    const auto expectOwnRates = [&] {
        const std::vector<int> changed = ChangesOver2s(game, values);
        // A third of the pulse's 20 steps in two seconds is a little under 7.
        EXPECT_GE(changed[0], 5);
        EXPECT_LE(changed[0], 7);
        EXPECT_GE(changed[1], 18);  // ten steps a second, less any at which the pulse stands as it stood
        EXPECT_GE(changed[2], 10);
    };
    expectOwnRates();
    Tap("Recorder");
    // Without this, a close-up that failed to open would show up only as puzzling counts.
    ASSERT_TRUE(PopMgr::Instance().GetTopPop());
    const std::vector<int> covered = ChangesOver2s(game, values);
    EXPECT_GE(covered[0], 1);
    EXPECT_LE(covered[0], 3);
    // Half of 20 is 10, the upper bound; the lower one leaves room for steps at which the alpha
    // does not change.
    EXPECT_GE(covered[1], 6);
    EXPECT_LE(covered[1], 10);
    EXPECT_EQ(covered[2], 0);
    Tap("PopClose");
    ASSERT_FALSE(PopMgr::Instance().GetTopPop());
    expectOwnRates();
}

// The rain steps at 7.5 pictures a second and the patient's breath with it; under a close-up the rain waits.
TEST_F(Chapter0, TheDiagnosisRoomsRainAndBreathShareTheirPicturesAndTheRainWaitsUnderACloseUp) {
    StartInDiagnoseRoom({{"NoviceGuide2", "1"}}, {});
    game.WaitForInput();
    const Node* rain = game.Find("DiagnoseRoom/night/rain");
    const Node* head = game.Find("DiagnoseRoom/Quill/Role/head");
    const std::vector<std::function<float()>> values = {[&] { return rain->LocalPosition().y; },
                                                        [&] { return head->Rotation(); }};
    std::vector<int> changed = ChangesOver2s(game, values);
    // At 7.5 pictures a second, two seconds hold 15 steps; one fewer is allowed for where the
    // count begins.
    EXPECT_GE(changed[0], 14);
    EXPECT_LE(changed[0], 15);
    EXPECT_GE(changed[1], 12);
    EXPECT_LE(changed[1], 15);
    Tap("Photo");
    ASSERT_TRUE(PopMgr::Instance().GetTopPop());
    // Only the rain, the first value, is checked here; the breath has no expectation under a
    // close-up.
    EXPECT_EQ(ChangesOver2s(game, values)[0], 0);
    Tap("PopClose");
    ASSERT_FALSE(PopMgr::Instance().GetTopPop());
    EXPECT_GE(ChangesOver2s(game, values)[0], 14);
}

TEST_F(Chapter0, TheSecondTutorialResumesAtItsFirstUnfinishedStep) {
    const struct {
        const char* flag;  // done, with those before it
        std::string paragraph, step;
    } stages[] = {
        {"Nothing", "D0_044", "PickUpTransformation"}, {"PickUpTransformation", "D0_014", "PickUpPhoto"},
        {"PickUpPhoto", "", "PickUpNewspaper"},        {"PickUpNewspaper", "D0_027", "PickupPatient"},
        {"PickupPatient", "", "PickupPatient"},        {"NoviceGuide2", "", ""},
    };
    StartInDiagnoseRoom({}, {{"D0_029", "1"}, {"D0_030", "1"}});
    // The stages share one save and must run in this order, since each flag is added to those
    // before it.
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.flag);
        DataMgr::SaveDoGame(stage.flag);
        game.Reload();
        // Read before Settle, which would finish the talk. An empty paragraph means that nobody
        // should be speaking after the reload.
        EXPECT_EQ(IsTalking(game) ? Window_Chat::FindWindow()->m_ParagraphId : "", stage.paragraph);
        Settle();
        EXPECT_EQ(Guide::Instance().StepName(), stage.step);
    }
}

TEST_F(Chapter0, OnlyBothCluesWakeThePatient) {
    const struct {
        Strings looksAt;
        std::string answers, ending;
        int score;
    } tries[] = {
        {{}, "011", "D0_024", 25},
        {{"Newspaper"}, "001", "D0_024", 55},
        {{"Photo"}, "1001", "D0_023", 80},  // the worst open answers
        {{}, "0000", "D0_023", 100},
    };
    StartInDiagnoseRoom({{"NoviceGuide2", "1"}}, {});
    // The save carries over between tries, so looksAt lists only what is new: the third try has
    // the newspaper from the second, and the fourth still has both clues.
    for (const auto& attempt : tries) {
        SCOPED_TRACE(attempt.answers);
        for (const std::string& clue : attempt.looksAt) {
            Tap(clue);
            Tap("PopClose");
        }
        Tap("Patient");
        // Each digit is the number of an answer button, so "011" taps Answer0 once and Answer1
        // twice.
        for (const char answer : attempt.answers) Tap(std::string("Window_Negotiate/Answer") + answer + "/Button");
        game.WaitUntil([&] { return game.CurrentPanel().empty(); });
        EXPECT_TRUE(DataMgr::IsDoNegotiate(attempt.ending));
        EXPECT_EQ(GameDataManager::GetNegotiateScore(0), attempt.score);
        game.Wait(1s);  // the dossier loads the pictures of the clues
        EXPECT_EQ(game.Errors(), Strings{});
        game.Reload();
    }
}

TEST_F(Chapter0, TheSecondTalkIsCountedAndStampedAndLeadsOnToThePlanWonOrLost) {
    const struct {
        std::string answers, stamp, remark;
        int score;
    } endings[] = {{"0000", "case_marks/won_en", "D0_031", 100}, {"001", "case_marks/lost_en", "D0_032", 55}};
    const auto negotiate = [&](const std::string& answers) {
        for (const char answer : answers) Tap(std::string("Window_Negotiate/Answer") + answer + "/Button");
        // Waits for open input as well as for the page, since the page may show while taps are
        // still blocked.
        game.WaitUntil([&] { return game.IsShown("CluePage") && !game.IsInputBlocked(); });
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.remark);
        // Each ending starts over from prepared saves, with the running game stopped before they
        // are written.
        game.Stop();
        StartInDiagnoseRoom({}, {});
        ASSERT_EQ(FollowGuide(), Strings{"PickupPatient"});
        // These answers score 25, which leads to the clues and a second talk.
        negotiate("011");
        EXPECT_EQ(GameDataManager::GetConsciousness(0), 25);
        EXPECT_TRUE(game.IsDoneInGame("QNW_Negotiate0"));
        ASSERT_EQ(FollowGuide(),
                  (Strings{"PickupMedicalHistory", "PickupInM0P1", "PickUpTransformation", "PickUpPhoto",
                           "PickUpClosePhoto", "PickUpNewspaper", "PickUpCloseNewspaper", "PickupPatient"}));

        negotiate(ending.answers);
        // The second talk's score replaces the 25 of the first.
        EXPECT_EQ(GameDataManager::GetConsciousness(0), ending.score);
        EXPECT_EQ(game.Get<Image>("Stamp")->GetSprite(), Assets::FindSprite(ending.stamp));
        EXPECT_EQ(FollowGuide(),
                  (Strings{"PickUpCloseDossier", "PickUpProperty", "PickUpCloseCharacterAttribute", "PickUpArrange"}));
        // Exactly one remark may be done: after a win D0_031 and not D0_032, after a loss the
        // reverse.
        for (const char* remark : {"D0_031", "D0_032"}) EXPECT_EQ(game.IsDone(remark), remark == ending.remark);
        EXPECT_TRUE(game.CanTap("ConfirmPlan"));
    }
}

TEST_F(Chapter0, CombiningAwayFromTheOperatingRoomJustCombines) {
    // Written before the chapter opens, so that the bag already holds both halves on arrival.
    game.WriteSave("Hollowmere_Bag0", R"({"data":["QNW_0SSS_HalfHandle2","QNW_0SSS_HalfHandle1"]})");
    StartInDiagnoseRoom({{"NoviceGuide2", "1"}}, {});
    CombineHandle();
    EXPECT_EQ(game.BagItems(), Strings{"QNW_0SSS_Handle"});
}

}  // namespace
}  // namespace Testing
