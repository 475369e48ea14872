/*
 * Compares the two things that walking the scene gives: the picture that is drawn and the nodes
 * that a touch hits. The tests load a scene, render it offscreen and probe single points in both,
 * using the same coordinates from the center. The last two check when a new picture is asked for,
 * since a loop that sleeps between frames depends on that request.
 */
#include "engine/ui/scene_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/sprite.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/harness.h"

namespace Engine {
namespace {

// The last one is opaque black, which is what the offscreen picture holds where nothing was drawn.
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNothing{0, 0, 0, 255};

// Names come with the topmost node first, so one string checks both which nodes are hit and their
// order.
std::string HitsAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Node* node : Raycast(Screen::FromCanvas(point))) names.push_back(node->Name());
    return Join(names, " ");
}

struct Picture {
    Picture() {
        DrawList list;
        DrawScene(list);
        bitmap = RenderOffscreen(list);
    }
    // Moves the origin from the corner of the bitmap to its middle, so that the points used for
    // touches can be used for pixels as well.
    Pixel At(int x, int y) const { return bitmap.At(x + bitmap.size.x / 2, y + bitmap.size.y / 2); }

    Bitmap bitmap;
};

/// 40 units square: red on the left half, clear on the right.
Sprite HalfRed() {
    Bitmap bitmap({40, 40});
    // Counts through 20 columns by 40 rows: the remainder is the column and the quotient the row,
    // so the right half is never written.
    for (int i = 0; i < 20 * 40; ++i) bitmap.At(i % 20, i / 20) = kRed;
    return {.name = "half", .size = Vec2(40), .texture = Texture::FromPixels(bitmap)};
}

TEST(SceneWalk, OnlyWhatAsksForTouchesTakesThem) {
    Testing::Harness game;
    game.LoadJson(R"({"children": [
        {"name": "Clear", "size": 100, "Image": {"alpha": 0, "touch": true}},
        {"name": "Handled", "size": 100, "Image": {}, "Button": {}},
        {"name": "Bare", "size": 100, "Button": {}},
        {"name": "Padded", "pos": [30, 0], "size": 10, "TouchArea": {"touchPadding": 30}},
        {"name": "Mirrored", "pos": [40, 0], "size": 100, "scale": [-1, 1], "TouchArea": {}},
        {"name": "Decoration", "size": 100, "Image": {}},
        {"name": "Refused", "size": 100, "Image": {"touch": false}, "Button": {}},
        {"name": "Disabled", "size": 100, "Image": {"enabled": false}, "Button": {}},
        {"name": "Flat", "size": 100, "scale": 0, "TouchArea": {}},
        {"name": "Turned", "pos": [45, 45], "size": 100, "rot": 45, "TouchArea": {}},
        {"CanvasGroup": {"touch": false}, "children": [{"name": "Grouped", "size": 100, "TouchArea": {}}]}]})");
    // Padded spans 25 to 35 and its padding of 30 stretches that to -5. Turned would cover this
    // point if it stood upright, but its edge is 50 from its center and the point is about 64 away
    // along the diagonal. Decoration has an image but nothing that asks for touches, while Clear
    // asks for them and is hit although it is invisible.
    EXPECT_EQ(HitsAt({0, 0}), "Mirrored Padded Bare Handled Clear");
}

TEST(SceneWalk, PictureAndTouchesAgreeOnOrderAndClipping) {
    Testing::Harness game;
    game.LoadJson(R"({"children": [
        {"size": 100, "RectMask": {}, "children": [
            {"name": "Red", "size": 300, "Image": {"color": "#f00", "touch": true}},
            {"name": "Green", "pos": [100, 0], "size": [200, 20], "Canvas": {"order": 1}, "Image": {"color": "#0f0", "touch": true}}]},
        {"name": "Blue", "pos": [30, 0], "size": [20, 300], "Image": {"color": "#00f", "touch": true}}]})");
    const Picture picture;
    // Red is 300 wide but cut to -50 to 50 by its parent's mask. Green has a canvas of its own, so
    // it escapes that mask and reaches 200, and its order puts it above Blue, which comes later in
    // the scene.
    const std::tuple<Int2, Pixel, std::string> cases[] = {{{-30, 0}, kRed, "Red"},
                                                          {{-80, 0}, kNothing, ""},
                                                          {{30, 30}, kBlue, "Blue Red"},
                                                          {{30, 0}, kGreen, "Green Blue Red"},
                                                          {{150, 0}, kGreen, "Green"}};
    for (const auto& [point, pixel, hits] : cases) {
        EXPECT_EQ(picture.At(point.x, point.y), pixel) << hits;
        EXPECT_EQ(HitsAt(point), hits);
    }
}

TEST(SceneWalk, ASpritesShapeServesForHitsMasksAndOutlines) {
    Testing::Harness game;
    game.LoadJson(R"({"children": [
        {"name": "Shaped", "size": 40, "Image": {"touch": true, "hitAlpha": 0.1}, "Outline": {"color": "#00f", "width": 6}},
        {"name": "Hole", "pos": [0, 200], "size": 40, "Image": {}, "Mask": {"show": false},
         "children": [{"size": [100, 20], "Image": {"color": "#0f0"}}]}]})");
    for (const char* name : {"Shaped", "Hole"}) game.Get<Image>(name)->SetSprite(std::make_shared<Sprite>(HalfRed()));
    EXPECT_EQ(HitsAt({-10, 0}), "Shaped");
    // Inside the rectangle of the image, but over the clear half of its sprite, where the alpha is
    // below 0.1.
    EXPECT_EQ(HitsAt({10, 0}), "");
    const Picture picture;
    // Three units right of the red half and so within the outline's width of 6: the outline
    // follows the visible shape, not the rectangle.
    EXPECT_EQ(picture.At(3, 0), kBlue);
    EXPECT_EQ(picture.At(-10, 200), kGreen);
    // The mask itself is not shown, yet its clear half still cuts the green child. The point below
    // is inside the mask's red half but beyond the child, which is only 20 high.
    EXPECT_EQ(picture.At(10, 200), kNothing);
    EXPECT_EQ(picture.At(-10, 215), kNothing);
}

TEST(SceneWalk, BordersKeepTheirWidthAndFillsCutThePicture) {
    Testing::Harness game;
    game.LoadJson(R"({"children": [
        {"name": "Sliced", "size": [400, 40], "Image": {}},
        {"pos": [0, 100], "size": [400, 40], "Image": {"color": "#0f0", "fill": "FromRight", "fillAmount": 0.25}},
        {"pos": [0, -200], "size": 100, "Image": {"color": "#00f", "fill": "Clockwise", "fillAmount": 0.3}}]})");
    auto sprite = std::make_shared<Sprite>(HalfRed());
    // The left 24 and right 8 units keep their size when the image is stretched to 400. Red
    // therefore fills only -200 to -180, while plain stretching would carry it to the middle.
    sprite->border = {24, 0, 8, 0};
    game.Get<Image>("Sliced")->SetSprite(sprite);
    const Picture picture;
    EXPECT_EQ(picture.At(-185, 0), kRed);
    EXPECT_EQ(picture.At(-170, 0), kNothing);
    // A quarter of 400 is the last 100 units, so the fill begins at x = 100.
    EXPECT_EQ(picture.At(105, 100), kGreen);
    EXPECT_EQ(picture.At(95, 100), kNothing);
    // The fill runs clockwise from the top and covers 0.3 of a turn, or 108 degrees. This point is
    // at 45 degrees; the next is at about 153.
    EXPECT_EQ(picture.At(45, -155), kBlue);
    EXPECT_EQ(picture.At(20, -240), kNothing);
}

TEST(SceneWalk, OnlyVisibleChangesAskForAPicture) {
    Testing::Harness game;
    // The odd sizes and spacing do not fall on whole units. A layout that never came to rest on
    // them would go on asking for pictures.
    game.LoadJson(R"({"name": "List", "size": [100.3, 77.7], "CanvasGroup": {}, "ScrollView": {}, "children": [
        {"VerticalLayout": {"spacing": 0.3}, "SizeFitter": {"height": true}, "children": [
            {"name": "Shown", "Text": {"text": "a"}, "SizeFitter": {"width": true, "height": true}},
            {"name": "Hidden", "active": false, "Text": {}}]}]})");
    const auto redraws = [&] {
        game.Step();
        return Runtime::Current().TakeRedrawRequest();
    };
    // Lets the first layout settle; the call after it takes any request left over, so that the
    // checks below start from none.
    game.Step(60);
    redraws();
    // Setting the same text, changing a hidden one and moving the pointer over the list all leave
    // the picture as it is.
    game.Get<Text>("Shown")->SetText("a");
    game.Get<Text>("Hidden")->SetText("b");
    game.MoveTo("List");
    EXPECT_FALSE(redraws());
    game.Get<Text>("Shown")->SetText("b");
    EXPECT_TRUE(redraws());
    game.Get<CanvasGroup>("List")->SetAlpha(.5f);
    EXPECT_TRUE(redraws());
}

TEST(SceneWalk, TextWhoseFaceIsOpeningComesInThePictureAfterIt) {
    using namespace std::chrono_literals;
    // As the window's loop draws: what the walk itself asks for, such as new glyphs, is in the picture it makes.
    const auto draw = [] {
        Runtime::Current().TakeRedrawRequest();
        const Picture picture;
        // Without this, a request made during the walk would still be there later and would end
        // the waiting loop below too early.
        Runtime::Current().TakeRedrawRequest();
        return picture.bitmap;
    };
    const auto isBlank = [](const Bitmap& picture) {
        return std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel == kNothing; });
    };
    Testing::Harness game;
    constexpr std::string_view kScene =
        R"({"size": [300, 60], "Text": {"text": "抽奖次数 <b>已用完</b>", "richText": true}})";
    game.LoadJson(kScene);
    const Bitmap waitedFor = draw();
    ASSERT_FALSE(isBlank(waitedFor));

    // From here on the harness no longer waits for a face to open, so the first picture comes
    // without the text.
    game.host.isRealTime = true;
    game.Restart();  // with the Chinese faces closed again
    game.LoadJson(kScene);
    EXPECT_TRUE(isBlank(draw()));
    EXPECT_EQ(Runtime::Current().SecondsUntilDue(), 0) << "the loop would sleep with the text left out";

    // Measured on the real clock, because the face opens in its own time and not after a fixed
    // number of frames.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (game.Step(); !Runtime::Current().TakeRedrawRequest(); game.Step()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the text is never drawn";
        std::this_thread::sleep_for(1ms);
    }
    // The late text must look exactly like the text that was waited for, and after it the loop has
    // no more work.
    EXPECT_EQ(draw().pixels, waitedFor.pixels);
    EXPECT_EQ(Runtime::Current().SecondsUntilDue(), Time::kNeverDue);
}

}  // namespace
}  // namespace Engine
