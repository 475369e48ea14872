/*
 * Checks where layout groups put their children, and how a scroll view moves content that a layout
 * has sized. Expected positions are worked out by hand from sizes, padding and spacing, with the
 * origin in the middle of the parent. The scrolling tests share a fixture whose offset is 0 at the
 * top and grows as the list scrolls down.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/support/harness.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(Layout, GroupsPlaceTheirActiveChildren) {
    // The parent reaches from -100 to 100. In the first case A is 40 by 20 with its left edge at
    // -99 and its top at 96, which gives the center (-79, 86); B's top is at 96 - 20 - 10 = 66. In
    // the grid, two cells of 120 do not fit side by side, so B goes below A.
    const std::tuple<const char*, Vec2, Vec2> cases[] = {
        {R"("VerticalLayout": {"spacing": 10, "padding": [1, 2, 3, 4]})", {-79, 86}, {-69, 41}},
        {R"("VerticalLayout": {"align": "Bottom", "reverse": true})", {0, -90}, {0, -55}},
        {R"("HorizontalLayout": {"align": "Center", "spacing": 20})", {-40, 0}, {30, 0}},
        {R"("GridLayout": {"cell": [120, 50], "spacing": 10})", {-40, 75}, {-40, 15}},
    };
    for (const auto& [group, first, second] : cases) {
        Testing::Harness game;
        // A has an unusual pivot to show that placing does not depend on it. The children of size
        // 99 are inactive or ignored and must take no space.
        game.LoadJson(fmt::format(R"({{"size": 200, {}, "children": [{{"name": "A", "size": [40, 20], "pivot": [0, 1]}},
            {{"size": 99, "active": false}}, {{"size": 99, "LayoutElement": {{"ignore": true}}}},
            {{"name": "B", "size": [60, 50]}}]}})",
                                  group));
        EXPECT_EQ(game.Find("A")->CanvasBounds().Center(), first) << group;
        EXPECT_EQ(game.Find("B")->CanvasBounds().Center(), second) << group;
    }
}

TEST(Layout, NestedFittersSettleInOneFrameAndLeaveAMovedChildAlone) {
    Testing::Harness game;
    const Node* bubble =
        game.LoadJson(R"({"VerticalLayout": {"padding": 5}, "SizeFitter": {"width": true, "height": true},
        "children": [{"name": "Words", "Text": {"size": 20}, "SizeFitter": {"width": true, "height": true, "max": [100, 999]}},
                     {"name": "Disc", "size": 30, "LayoutElement": {}}]})");
    game.Get<Text>("Words")->SetText("wrapped between these");
    game.Step();
    // The text wraps at its maximum width of 100, and padding adds 5 on each side. It makes three
    // lines of 25, with the disc's 30 and the padding's 10 below and around them.
    EXPECT_EQ(bubble->Size(), Vec2(110, 3 * 25 + 30 + 10));

    Node* disc = game.Find("Disc");
    const Vec2 place = disc->AnchoredPosition();
    // Moving a child by hand does not make the group lay out again; the setter further down does.
    disc->SetAnchoredPosition({500, 0});
    game.Step();
    EXPECT_EQ(disc->AnchoredPosition(), Vec2(500, 0));
    disc->Get<LayoutElement>()->SetIgnoresLayout(false);
    game.Step();
    EXPECT_EQ(disc->AnchoredPosition(), place);
}

/// Ten rows of 100 in a view of 300.
struct Scrolling : testing::Test {
    // Ten rows make 1000 of content in a view of 300, so the list can scroll by 700. The content
    // is anchored and pivoted at its top and grows downwards from a height of 0.
    Scrolling() {
        view = game.LoadJson(R"({"name": "List", "size": 300, "RectMask": {}, "ScrollView": {}, "children": [
            {"name": "Rows", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [300, 0], "VerticalLayout": {},
             "SizeFitter": {"height": true}, "children": [{"name": "Row", "size": [300, 100], "Button": {}, "grid": {"count": 10}}]}]})")
                   ->Get<ScrollView>();
    }
    float Offset() const { return view->Content()->AnchoredPosition().y; }

    Testing::Harness game;
    ScrollView* view;
};

TEST_F(Scrolling, AFlickCoastsAndDoesNotClickTheRowItBeganOn) {
    bool isClicked = false;
    game.Get<Button>("Row2")->onClick.Add([&] { isClicked = true; });
    game.DragBy("Row2", {30, 80});
    EXPECT_NEAR(Offset(), 80, 15);
    game.Wait(5s);
    // The content went on well past the 80 it was dragged, so the speed of the drag was kept.
    EXPECT_GT(Offset(), 200);
    EXPECT_FALSE(view->IsMoving());
    EXPECT_FALSE(isClicked);
    EXPECT_EQ(view->Content()->AnchoredPosition().x, 0);
}

TEST_F(Scrolling, TheEndsGiveAndSpringBackUnlessClamped) {
    game.Press("List");
    game.MoveBy({0, -100});
    // Past its end the content follows only part of a pull of 100.
    EXPECT_LT(Offset(), -20);
    EXPECT_GT(Offset(), -60);
    game.Release();
    game.Wait(1s);
    EXPECT_EQ(Offset(), 0);

    view->SetMovement(ScrollView::Movement::Clamped);
    game.DragBy("List", {0, -100});
    EXPECT_EQ(Offset(), 0);
}

TEST_F(Scrolling, ThePositionIsReportedWhoeverMovesTheContent) {
    std::vector<float> reports;
    view->onValueChanged.Add([&] { reports.push_back(view->NormalizedPosition().y); });
    view->SetVerticalPosition(.5f);
    game.Step(5);
    // Half of the 700 that can be scrolled. Position 1 is the top and 0 the bottom, which the
    // wheel then reaches.
    EXPECT_EQ(Offset(), 350);
    game.Wheel("List", -20);
    // One report for each change, although several frames passed in between.
    EXPECT_EQ(reports, (std::vector{.5f, 0.f}));

    // The one row left is shorter than the view, so the content has to return to the top.
    for (int i = 1; i < 10; ++i) view->Content()->Child(i)->SetActive(false);
    game.Wait(1s);
    EXPECT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace Engine
