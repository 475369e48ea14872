/*
 * Drives what lies over the rooms: the black cover, top messages, achievement banners, the paid
 * skip, screen effects, the tapping guide and the loading screen. Each fixture is also a
 * GameHarness, so a test opens a small room written as JSON, calls UIRoot, Guide or GameLoading,
 * lets game time pass with Wait or Step, and then looks at nodes by name. Deadlines are tested
 * from both sides, with one check shortly before and one shortly after, so changing a duration in
 * the game moves these numbers too. ScreenFit is tested on its own, as plain arithmetic without a
 * game.
 */
#include "game/flow/ui_root.h"

#include <gmock/gmock.h>

#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/game_loading.h"
#include "game/flow/screen_fit.h"
#include "game/windows/guide/guide.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The room that most tests here share. A tap that reaches Lamp hides it, so its visibility tells
// whether input came through. Sign and Card start hidden and are shown only by the test that needs
// words in the guide's way.
class ScreenServices : public ::testing::Test, public GameHarness {
protected:
    ScreenServices() {
        OpenFixture(
            R"json({"MissionBase": {}, "children": [{"name": "Room", "stretch": true, "PanelBase": {}, "children": [
            {"name": "Lamp", "pos": [-100, 0], "size": 200, "GuideStep": {"StepID": "TapLamp"},
             "Button": {"onClick": "Lamp.SetActive(false)"}},
            {"name": "Sign", "pos": [-100, -200], "size": [300, 60], "Text": {"text": "Read me"}, "active": false},
            {"name": "Tab", "pos": [0, 290], "size": [8, 6], "Button": {}},
            {"name": "Card", "active": false, "children": [
              {"name": "Close", "pos": [430, 200], "size": 60, "GuideStep": {"StepID": "Close"}, "Button": {}},
              {"name": "Heading", "pos": [200, 200], "size": [300, 40], "Text": {"text": "On herself"}},
              {"name": "Score", "pos": [430, 30], "size": [40, 40], "Text": {"text": "10"}},
              {"name": "Score", "pos": [430, -40], "size": [40, 40], "Text": {"text": "10"}}]}]}]})json");
    }

    static UIRoot& Root() { return UIRoot::Instance(); }
};

// Without a duration the callback runs inside ShowBlack itself, before any frame has passed.
TEST_F(ScreenServices, FadeBlocksInputAndHoldsItsTextBeforeCallingBack) {
    int calls = 0;
    Root().ShowBlack(0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    // A fade of one second calls back only between 2.8 and 3.2 seconds, since the words stay on
    // the full cover for a while first.
    Root().ShowBlack(
        1, [&] { ++calls; }, "Later");
    Wait(2.8s);
    EXPECT_EQ(TextOf("CoverText"), "Later");
    EXPECT_EQ(calls, 1);
    Wait(0.4s);
    EXPECT_EQ(calls, 2);

    // Input stays blocked for as long as the cover fades out: not yet free at 0.9 seconds, free at
    // 1.1.
    Root().HideBlack(1);
    Wait(0.9s);
    EXPECT_FALSE(CanTap("Lamp"));
    Wait(0.2s);
    EXPECT_TRUE(CanTap("Lamp"));
}

// The second message replaces the first at 2 seconds. If the first one's timer still ran, it would
// clear the bar 1 second later, but the text is still there after 2.9 and gone after 3.1. The
// empty message in between neither clears the bar nor shortens the stay.
TEST_F(ScreenServices, ANewTopMessageStaysItsOwnThreeSeconds) {
    Root().ShowTop("217");
    Wait(2s);
    Root().ShowTop("206");
    Root().ShowTop("");
    Wait(2.9s);
    EXPECT_EQ(TopText(), "OK");
    Wait(0.2s);
    EXPECT_EQ(TopText(), "");
}

// A message too long for one line wraps into even lines: none ends with a word alone, and no line is added.
TEST_F(ScreenServices, AWrappedTopMessageHasNoLoneWordOnALine) {
    // The ten words are used over and over, so the text grows by one word a round up to sixty, and
    // the wrap is tried at many lengths rather than at one lucky one.
    const std::vector<std::string> words{"The",   "blind", "rolls",     "round", "to",
                                         "MERE,", "and",   "headlamps", "come",  "up"};
    std::string text;
    int wrapped = 0;
    for (int count = 0; count < 60; ++count) {
        text += (text.empty() ? "" : " ") + words[count % words.size()];
        Root().ShowTopText(text);
        Step();
        const Text& shown = *Get<Text>("TopText");
        const std::vector<TextLayout::Line>& lines = shown.Layout().Lines();
        // A single line may well be one word, as the first text is, so only wrapped texts are
        // judged.
        if (lines.size() < 2) continue;
        ++wrapped;
        for (const TextLayout::Line& line : lines) {
            // A line's first and end are offsets into the text. The spaces at its end are cut off
            // below, or "come " would pass for two words.
            std::string_view onLine = std::string_view(text).substr(line.first, line.end - line.first);
            while (!onLine.empty() && onLine.back() == ' ') onLine.remove_suffix(1);
            EXPECT_NE(onLine.find(' '), onLine.npos) << "a lone word on a line of: " << text;
        }
        EXPECT_LE(shown.GetNode()->Size().x, 801) << text;
    }
    // Guards the loop against passing for nothing: were the bar to stop wrapping, each round would
    // be skipped.
    EXPECT_GT(wrapped, 20);
}

// Tab is a tiny button close to the top edge, where the bar lies over it.
TEST_F(ScreenServices, ATopMessageLetsATapThroughToWhatItCovers) {
    Root().ShowTop("217");
    Wait(0.1s);
    ASSERT_TRUE(IsShown("TopBar"));
    EXPECT_TRUE(CanTap("Tab")) << "a close button or a tab under the message stays in reach";
}

// The direct call right after the tap stands for the second half of a double tap. Had it dismissed
// a banner of its own, "Three" would be showing 1.5 seconds later instead of "Two".
TEST_F(ScreenServices, BannersTakeTurnsAndADoubleTapLosesNone) {
    for (const char* title : {"One", "Two", "Three"}) Root().ShowAchievement(title, "");
    Wait(1.5s);
    Tap("Banner");
    Root().Btn_Achievement();
    Wait(1.5s);
    EXPECT_EQ(TextOf("BannerTitle"), "Two");
    Wait(3.3s);
    EXPECT_EQ(TextOf("BannerTitle"), "Three");
    Wait(3s);
    EXPECT_FALSE(IsShown("Banner"));
}

// A room whose way out stands in the bottom left corner, where a banner docks, over a floor that takes taps.
class BannerOverARoom : public ::testing::Test, public GameHarness {
protected:
    // The wait at the end lets the banner come to rest, since the tests compare its bounds at
    // once.
    BannerOverARoom() {
        OpenFixture(R"json({"MissionBase": {"m_P1Panel": ["Shed"]}, "children": [
            {"name": "Shed", "stretch": true, "MPanelBase": {}, "children": [
              {"name": "Floor", "stretch": true, "TouchArea": {}, "Button": {"onClick": "Floor.SetActive(false)"}},
              {"use": "common/exit", "with": {"to": "Yard"}, "pos": [-380, -282]}]},
            {"name": "Yard", "MPanelBase": {}}]})json");
        WaitForInput();
        EXPECT_EQ(CurrentPanel(), "Shed");
        UIRoot::Instance().ShowAchievement("New clue", "The key is under the mat.");
        Wait(1.2s);
    }

    // Read anew at each call, because the banner moves when the top message appears and when the
    // room changes.
    Rect Banner() const { return Find("Banner")->CanvasBounds(); }
};

// The floor fills the room and hides itself when tapped, which shows whether a tap beside the card
// went through the banner to the room.
TEST_F(BannerOverARoom, StandsClearOfTheWayOutAndLetsATapOffItsCardThrough) {
    const Rect exit = Find("Shed/ToYard")->CanvasBounds();
    EXPECT_FALSE(Banner().Overlaps(exit));
    // The canvas has its origin in the middle, so a lowest edge above 0 puts the whole banner in
    // the upper half.
    EXPECT_GT(Banner().min.y, 0) << "it docks below the top instead";
    UIRoot::Instance().ShowTopText(
        "A message long enough to take two lines of the bar along the top of the screen, "
        "where the banner must not cover it.");
    Step();
    EXPECT_FALSE(Banner().Overlaps(Find("TopBar")->CanvasBounds()));
    // The banner's picture is wider than its card at the top right.
    Tap(Vec2(Banner().max.x - 2, Banner().max.y - 2));
    EXPECT_FALSE(IsShown("Shed/Floor"));
    EXPECT_TRUE(IsShown("Banner"));
    // The same banner does take a tap on its card, so the tap above went through because of where
    // it fell, not because the banner ignores input.
    Tap(Banner().Center());
    Wait(0.3s);
    EXPECT_FALSE(IsShown("Banner")) << "the card itself still sends it away";

    Tap(exit.Center());
    Wait(1.5s);
    EXPECT_EQ(CurrentPanel(), "Yard");
    // Yard has no exit, so the place is chosen by what the current room holds at the time the
    // banner is shown.
    UIRoot::Instance().ShowAchievement("New clue", "");
    Wait(1.2s);
    EXPECT_LT(Banner().max.y, 0) << "with no way out under it, it keeps to the bottom";
}

// The price is taken before the callback runs, so it sees 0 and not 2. The second tap finds no
// gold left: it opens the message and leaves the callback alone, hence one entry in the list.
TEST_F(ScreenServices, SkipIsPaidBeforeItRunsAndRefusedWithoutGold) {
    std::vector<int> balances;
    GameDataManager::SetGold(2);
    Root().ShowSkipBtn(2, [&] { balances.push_back(GameDataManager::Gold()); });
    Tap("RootSkip");
    Tap("RootSkip");
    EXPECT_THAT(balances, ::testing::ElementsAre(0));
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_EQ(TextOf("Window_CW/Content"), "You don’t have enough gold.");
}

// HideDrunk starts a fade rather than cutting the effect off, so its strength is still above one
// half right after the call. About 4 seconds after the start all three filters are off and the
// shaken region is back at exactly 0, not left with an offset.
TEST_F(ScreenServices, EffectsEndByThemselves) {
    Root().DoShake();
    Root().ShowEffect();
    Root().ShowDrunk();
    Wait(1s);
    Root().HideDrunk();
    EXPECT_TRUE(Root().m_Glow.enabled && Root().m_Drunk.strength > 0.5f);

    Wait(3.1s);
    EXPECT_EQ(Root().m_RegionResolutionTran->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(host.vibrations, 1);
    EXPECT_FALSE(Root().m_Glow.enabled || Root().m_Drunk.enabled || Root().m_Grain.enabled);
}

// The first guide waits for a step that Lamp does not carry, so even a tap on its target is
// swallowed and the button never fires.
TEST_F(ScreenServices, GuideLetsThroughOnlyTheTapItAsksFor) {
    bool wasLampShown = false;
    Guide::Instance().InitClick("", Find("Lamp"), 0, "TapDoor", {}, "Unfinished");
    WaitForInput();
    Tap(Vec2(-100, 0));
    EXPECT_TRUE(IsShown("Lamp"));

    Guide::Instance().InitClick(
        "", Find("Lamp"), 0, "TapLamp", [&] { wasLampShown = IsShown("Lamp"); }, "Unfinished");
    WaitForInput();
    // Lamp is 200 wide around x = -100, but the guide takes a smaller area: 61 from the middle is
    // refused and 59 is accepted.
    Tap(Vec2(-161, 0));
    EXPECT_FALSE(IsDoneInGame("TapLamp"));
    Tap(Vec2(-159, 0));
    // The flag is set in the guide's callback and is true only if Lamp was still visible then: the
    // callback comes before the button's own click, which hides it.
    EXPECT_TRUE(IsDoneInGame("TapLamp") && wasLampShown);
    EXPECT_FALSE(IsShown("Lamp"));
}

TEST_F(ScreenServices, GuideTitleKeepsClearOfItsTargetTheFingerAndWordsBelow) {
    // The finger moves, so it is sampled at four beats 0.3 seconds apart rather than once.
    const auto expectClear = [&](const Rect& plate) {
        EXPECT_FALSE(plate.Overlaps(Find("Lamp")->CanvasBounds()));
        for (int beat = 0; beat < 4; ++beat, Wait(0.3s)) EXPECT_FALSE(plate.Overlaps(Find("Finger")->CanvasBounds()));
    };
    Guide::Instance().InitClick("0_015", Find("Lamp"), 0, "TapLamp", {}, "Unfinished");
    WaitForInput();
    const Rect below = Find("GuidePlate")->CanvasBounds();
    EXPECT_LT(below.max.y, Find("Lamp")->CanvasBounds().min.y);
    expectClear(below);

    // Sign's words now lie below Lamp, where the title stood a moment ago, and the title has to
    // find another place that is still inside the stage.
    Find("Sign")->SetActive(true);
    Guide::Instance().InitClick("0_015", Find("Lamp"), 0, "TapLamp", {}, "Unfinished");
    WaitForInput();
    const Rect above = Find("GuidePlate")->CanvasBounds();
    EXPECT_FALSE(above.Overlaps(Find("Sign")->CanvasBounds()));
    EXPECT_LT(above.max.y, kStageSize.y / 2);
    expectClear(above);

    // In a corner over a column of words, the title slides along its row to a gap rather than hide a word.
    Find("Card")->SetActive(true);
    Guide::Instance().InitClick("0_015", Find("Close"), 0, "Close", {}, "Unfinished");
    WaitForInput();
    const Rect aside = Find("GuidePlate")->CanvasBounds();
    EXPECT_FALSE(aside.Overlaps(Find("Close")->CanvasBounds()));
    // Goes by the bounds of each laid out line and not by the node's box, which can be much wider
    // than its words. The title may lie over the empty part of a box.
    for (const Text* words : Find("Card")->GetAllInChildren<Text>()) {
        for (const TextLayout::Line& line : words->Layout().Lines())
            EXPECT_FALSE(aside.Overlaps(words->GetNode()->ToCanvas().Bounds(line.bounds))) << words->GetText();
    }
}

// One string takes both notes, so a wrong order or a callback that runs twice fails as well. Input
// stays blocked from the start of the work until the end is reported.
TEST_F(ScreenServices, LoadingScreenBeginsTheWorkLateAndEndsAfterItsFade) {
    std::string steps;
    Load("GameLoading");
    GameLoading::Instance()->ShowLoading([&] { steps += "begin "; }, [&] { steps += "end"; });
    Wait(2.9s);
    EXPECT_EQ(steps, "");
    Wait(0.7s);
    EXPECT_EQ(steps, "begin ");
    EXPECT_FALSE(CanTap("Lamp"));
    Wait(0.4s);
    EXPECT_EQ(steps, "begin end");
    EXPECT_TRUE(CanTap("Lamp"));
}

// The wide screen is about 2.17 times as wide as high, but the expected sides keep a ratio of
// 1.775, so the fit does not take on the screen's own shape. The 4:3 screen is marked narrow and
// gets the stage size unchanged.
TEST(ScreenFit, WideScreensGrowAndNarrowOnesKeepTheReference) {
    const ScreenFit wide = ScreenFit::Of({2340, 1080}, kStageSize);
    EXPECT_NEAR(wide.size.x, 1386.7, 0.1);
    EXPECT_NEAR(wide.size.y, 781.2, 0.1);

    const ScreenFit pad = ScreenFit::Of({2048, 1536}, kStageSize);
    EXPECT_TRUE(pad.isNarrow);
    EXPECT_EQ(pad.size, kStageSize);
}

}  // namespace
}  // namespace Hollowmere
