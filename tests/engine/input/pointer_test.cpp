/*
 * Feeds presses, moves and releases to the input system, through the harness or as raw events, and
 * compares the exact order of events that two probes write down. Raw events wait until game.Step()
 * handles a frame. The Room scene puts Left and Right side by side, with a touchable Knob inside
 * Left and a Blocker that is switched off until a test needs it.
 */
#include "engine/input/pointer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/realm.h"
#include "engine/ui/button.h"
#include "tests/support/harness.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// Writes down what it hears.
struct Probe : Button, DragHandler {
    void OnPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }
    void OnBeginDrag(const PointerEvent& event) override {
        // Rounded canvas units keep the notes exact enough to compare as text.
        heard.push_back(fmt::format("begin@{}", std::lround(event.CanvasPosition().x)));
    }
    void OnDrag(const PointerEvent& event) override {
        heard.push_back(fmt::format("drag{:+}", std::lround(event.CanvasDelta().x)));
    }
    // Empties the record, so each check sees only what came since the last one.
    std::string Take() { return Join(std::exchange(heard, {}), " "); }

    std::vector<std::string> heard;
};

struct PointerTest : testing::Test {
    PointerTest() {
        game.LoadJson(R"({"name": "Room", "children": [
            {"name": "Left", "pos": [-200, 0], "size": 200, "children": [
                {"name": "Knob", "size": 50, "TouchArea": {}}]},
            {"name": "Right", "pos": [200, 0], "size": 200},
            {"name": "Blocker", "size": 2000, "active": false, "TouchArea": {}}]})");
        left = game.Find("Left")->Add<Probe>();
        right = game.Find("Right")->Add<Probe>();
    }

    Testing::Harness game;
    Probe* left;
    Probe* right;
};

TEST_F(PointerTest, ATapBubblesToTheNearestHandlerAndSurvivesAShakyHand) {
    // Knob can be touched but handles nothing, so the events go up to Left. The move of 5 is too
    // small to begin a drag.
    game.Press("Knob");
    game.MoveBy({5, 0});
    game.Release();
    EXPECT_EQ(left->Take(), "enter down up click");
}

TEST_F(PointerTest, ADragBeginsAtThePressAndStaysWithItsNodeWhileOthersHearItPass) {
    // A screen of twice the stage's size tells pixels from canvas units: from -200 to 200 in two
    // steps must still read as +200 each.
    Screen::SetSize(kStageSize * 2.f);
    game.Drag("Left", "Right", 2);
    EXPECT_EQ(left->Take(), "enter down exit begin@-200 drag+200 drag+200 up end");
    EXPECT_EQ(right->Take(), "enter");
}

TEST_F(PointerTest, MotionIsMergedAndAQuickClickKeepsBothItsFrames) {
    // All five events arrive before a single step. The first frame takes only the press; the
    // second merges the moves and the release into one drag from -200 to -160, hence +40. The
    // touch still counts in the frame of its release and is gone in the next.
    RawInput::Press(Screen::FromCanvas({-200, 0}));
    for (const float x : {-190.f, -180.f, -170.f}) RawInput::Move(Screen::FromCanvas({x, 0}));
    RawInput::Release(Screen::FromCanvas({-160, 0}));
    game.Step();
    EXPECT_TRUE(Input::WasPressed());
    EXPECT_EQ(left->Take(), "enter down");
    game.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(left->Take(), "begin@-200 drag+40 up click end");
    game.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerTest, TheReleaseButNoClickReachesThePressedNodeBehindANewBlocker) {
    game.Press("Left");
    game.Find("Blocker")->SetActive(true);
    game.Release();
    EXPECT_EQ(left->Take(), "enter down exit up");
    EXPECT_THAT([&] { game.Tap("Left"); }, testing::ThrowsMessage<Testing::Failure>(HasSubstr("Room/Blocker")));
}

TEST_F(PointerTest, LosingThePointerEndsThePressWithoutAClick) {
    game.Press("Left");
    RawInput::Leave();
    game.Step();
    EXPECT_EQ(left->Take(), "enter down up exit");
}

TEST_F(PointerTest, TheHarnessFindsTheUncoveredPartOfATarget) {
    // Right now spans -270 to -70 and Left -300 to -100, so Left's middle is covered and only a
    // strip 30 wide can be tapped.
    game.Find("Right")->SetAnchoredPosition({-170, 0});
    game.Tap("Room/Left");
    EXPECT_EQ(left->Take(), "enter down up click");
    EXPECT_EQ(right->Take(), "");
}

TEST_F(PointerTest, AClickMayFreeTheSceneItCameFrom) {
    Realm chapter;
    Instantiate(ParseScene("door", R"({"name": "Door", "size": 100, "Button": {}})"), nullptr, &chapter);
    // Ending the realm frees the button while its own onClick is still running, so the dispatch
    // must not touch the node afterwards. The tap on Right shows that input goes on working.
    game.Get<Button>("Door")->onClick.Add([&] { chapter.End(); });
    game.Tap("Door");
    EXPECT_FALSE(game.TryFind("Door"));
    game.Tap("Right");
    EXPECT_EQ(right->Take(), "enter down up click");
}

}  // namespace
}  // namespace Engine
