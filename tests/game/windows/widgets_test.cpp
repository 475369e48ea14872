/*
 * Checks small interface components one at a time on nodes loaded from JSON. Each test steps a
 * simulated clock and compares alpha, position, colour or callback counts at moments worked out
 * from the configured durations. The harness runs 60 frames a second, which is where the frame
 * counts come from.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/windows/widgets/auto_motion.h"
#include "game/windows/widgets/blink.h"
#include "game/windows/widgets/play_frame_by_sprites.h"
#include "game/windows/widgets/repeat_button.h"
#include "tests/support/harness.h"

namespace {

using namespace Hollowmere;
using namespace Testing;

TEST(Blink, TogglesThenRestoresTheAlphaAndReportsOnce) {
    Harness game;
    Node* node = game.LoadJson(R"({"Image": {"alpha": 0.5}, "Blink": {}})");
    const Image* image = node->Get<Image>();
    int ends = 0;
    // The second start replaces the first while the image is already dimmed. It must still restore
    // the loaded alpha of .5, not .001, and just one of the two callbacks may run.
    for (int i = 0; i < 2; ++i) node->Get<Blink>()->StartBlink(1, 2, [&] { ++ends; });
    // Two blinks in 1 s last .5 s each, half of it dark and half lit, so the value changes every
    // .25 s until .5 comes back.
    for (const float alpha : {.001f, 1.f, .001f, 1.f, .5f, .5f}) {
        EXPECT_EQ(image->Alpha(), alpha);
        game.Wait(.25s);
    }
    EXPECT_EQ(ends, 1);

    // Zero blinks still report their end, so a caller waiting for the callback is not left
    // hanging.
    node->Get<Blink>()->StartBlink(1, 0, [&] { ++ends; });
    game.Wait(1s);
    EXPECT_EQ(ends, 2);
}

TEST(Blink, AnEndlessOneEndsSilentlyWhenHiddenAndAloudWhenStopped) {
    Harness game;
    Node* node = game.LoadJson(R"({"CanvasGroup": {}, "CanvasGroupBlink": {"duration": 1, "blinks": -1}})");
    int ends = 0;
    node->Get<ImageBlink>()->m_EndCallEvent.Add([&] { ++ends; });
    game.Wait(5.25s);
    EXPECT_EQ(node->Get<CanvasGroup>()->Alpha(), .001f);
    // Hiding must end the blink without a report, since the single count expected below belongs to
    // Stop.
    node->SetActive(false);
    node->SetActive(true);
    node->Get<ImageBlink>()->Stop();
    game.Wait(.75s);
    EXPECT_EQ(node->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(ends, 1);
}

TEST(PlayFrameBySprites, ShowsItsFramesInOrderAndEnds) {
    // In the expected strings a digit is the sprite on show and a dot is the end callback. A
    // negative repeat count runs on until the loop cuts it off at 8 characters, but with no
    // sprites it ends at once. PingPong counts each direction as one pass and does not repeat the
    // turning frame: 012, 10, 12 for three passes.
    const struct {
        PlayFrameType type;
        int sprites, repeats;
        std::string shown;
    } cases[] = {{PlayFrameType::Forward, 3, 2, "012012."},   {PlayFrameType::Forward, 2, -1, "01010101"},
                 {PlayFrameType::Forward, 2, 0, "."},         {PlayFrameType::Forward, 0, -1, "."},
                 {PlayFrameType::PingPong, 3, 3, "0121012."}, {PlayFrameType::PingPong, 1, 2, "00."}};
    for (const auto& c : cases) {
        Harness game;
        auto* frames =
            game.LoadJson(
                    R"({"Image": {}, "PlayFrameBySprites": {"m_PlayOnEnable": false, "m_PlaySpd": 0.25, "m_EndType": "Disable"}})")
                ->Get<PlayFrameBySprites>();
        for (int i = 0; i < c.sprites; ++i) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::to_string(i);
            frames->m_SpriteList.push_back(sprite);
        }
        frames->m_PlayType = c.type;
        frames->m_RepeatTime = c.repeats;
        std::string shown;
        frames->m_EndCall = [&] { shown += '.'; };
        // Each wait equals m_PlaySpd, so every round sees the next frame. The length limit is what
        // ends the endless case.
        for (frames->Play(); frames->IsRunning() && shown.size() < 8; game.Wait(.25s))
            shown += frames->GetImage()->GetSprite()->name;
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(AutoMotion, HidingPausesMoversButNotSpinners) {
    Harness game;
    Node* root = game.LoadJson(R"({"children": [
        {"name": "Bird", "MoveAuto": {"m_WaiteTimes": 1, "m_MoveInfo": [{"m_Times": 1, "m_MovePoint": [100, 0]},
                                     {"m_Times": 1, "m_MovePoint": [0, 50], "m_ScaleVect": [-1, 1], "m_WaiteTimes": 1}]}},
        {"name": "Wheel", "RotateAuto": {"m_times": 4}},
        {"name": "Finger", "ComponentCursorMove": {"m_Direction": "Left"}},
        {"name": "Glow", "Image": {"alpha": 0}, "FadeAuto": {"m_times": 2, "m_LoopType": "Yoyo"}}]})");
    const Node *bird = game.Find("Bird"), *finger = game.Find("Finger");
    // Drawn 15 times a second, each stands where its last picture showed it: within a fifteenth of a second's move.
    game.Step(209);
    EXPECT_NEAR(game.Get<Image>("Glow")->Alpha(), .25, .5f / 15);
    root->SetActive(false);
    // Bird has waited 1 s and made both moves, and rests at (0, 50) while hidden. Wheel turns on
    // to 5 s, which is one and a quarter turns of 4 s, or -90 degrees.
    game.Wait(1.5s);
    EXPECT_EQ(bird->LocalPosition(), Vec2(0, 50));
    EXPECT_EQ(bird->Scale().x, -1);
    EXPECT_NEAR(finger->AnchoredPosition().x, -10, .1);
    EXPECT_NEAR(game.Find("Wheel")->Rotation(), -90, .01);
    root->SetActive(true);
    // Half a second of rest is left, then come the 1 s wait and the 1 s move to x = 100. Had the
    // hidden time counted, Bird would be back at x = 0.
    game.Wait(2.5s);
    EXPECT_NEAR(bird->LocalPosition().x, 100, .2);
}

TEST(Buttons, ShowThatTheyAreHeld) {
    Harness game;
    game.LoadJson(R"({"children": [
        {"name": "Grey", "size": [80, 80], "Image": {"color": "#ff000080"}, "ColorButton": {}, "children": [{"name": "Label", "Text": {"color": "#00ff00"}}]},
        {"name": "Small", "pos": [200, 0], "size": [80, 80], "Image": {}, "ScaleButton": {}}]})");
    game.Press("Grey");
    // The held colour replaces the red instead of darkening it, but the image keeps its own alpha.
    EXPECT_EQ(game.Get<Image>("Grey")->GetColor(), (Color{.6f, .6f, .6f, 128 / 255.f}));
    EXPECT_EQ(game.Get<Text>("Label")->GetColor().g, .6f);
    game.Release();
    // Letting go gives the label its own colour back, so the button has to remember the colours of
    // its children too.
    EXPECT_EQ(game.Get<Text>("Label")->GetColor(), (Color{0, 1, 0, 1}));

    game.Press("Small");
    game.Wait(.1s);
    EXPECT_EQ(game.Find("Small")->Scale(), Vec2(.85f));
    game.Release();
    game.Wait(.1s);
    EXPECT_EQ(game.Find("Small")->Scale(), Vec2(1));
}

TEST(RepeatButton, RepeatsAfterItsIntervalUntilThePointerLeaves) {
    Harness game;
    auto* button =
        game.LoadJson(R"({"name": "Hold", "size": [80, 80], "Image": {}, "RepeatButton": {}})")->Get<RepeatButton>();
    int presses = 0, releases = 0;
    button->onPress.Add([&] { ++presses; });
    button->onRelease.Add([&] { ++releases; });
    game.MoveTo("Hold");
    // Passing over the button without pressing is not a release.
    game.MoveBy({300, 0});
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(button->SecondsUntilDue(), Time::kNeverDue) << "a button left alone asks for no frames";

    game.Press("Hold");
    EXPECT_GT(button->SecondsUntilDue(), 0.9) << "a hold waits out its interval";
    game.Wait(1.5s);
    // The first second is the interval, and the remaining .5 s gives 30 presses at one a frame.
    EXPECT_EQ(presses, 30);
    EXPECT_EQ(button->SecondsUntilDue(), 0) << "and then repeats in every frame";
    // Leaving while still held stops the repeats and counts as the release.
    game.MoveBy({300, 0});
    game.Wait(1s);
    EXPECT_EQ(presses, 30);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(button->SecondsUntilDue(), Time::kNeverDue);
    game.Release();

    button->invokeOnce = true;
    game.Press("Hold");
    game.Wait(2s);
    // With invokeOnce a hold of 2 s adds a single press to the 30.
    EXPECT_EQ(presses, 31);
}

TEST(HotAir, ScrollsWhileShownAndTheSlowKindKeepsGrowing) {
    Harness game;
    // Both images name the same shared material, yet they must scroll to different values.
    Node* root = game.LoadJson(R"({"children": [
        {"name": "Slow", "Image": {"material": {"shader": "HeatShimmer", "share": "air"}}, "HotAirSlow": {"m_XOffset": 1, "m_Time": 1}},
        {"name": "Fast", "Image": {"material": {"shader": "HeatShimmer", "share": "air"}}, "HotAir": {"m_XOffset": 1, "m_Time": 1}}]})");
    game.Step(149);
    // Hidden after about 2.5 s, both must stand still during the wait. At one unit a second Fast
    // wraps round to .5, while Slow has grown to 2.5.
    root->SetActive(false);
    game.Wait(.25s);
    EXPECT_NEAR(game.Get<Image>("Fast")->GetMaterial()->GetFloat("_DistortionScrollX"), .5, .01);
    EXPECT_NEAR(game.Get<Image>("Slow")->GetMaterial()->GetFloat("_DistortionScrollX"), 2.5, .01);
}

}  // namespace
