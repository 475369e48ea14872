/*
 * Checks the animation player, the figure built from blended tracks, the particles, and how seldom
 * slow changes ask for a new picture. Scenes are written as JSON, loaded through the harness and
 * advanced at 60 frames a second, so the expected values can be worked out from frame counts. Two
 * things are watched: the state of the nodes after some time, and Runtime's redraw request, which
 * is cleared by taking it. The drawing tests go further and read the command list or the rendered
 * pixels.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/animation/figure.h"
#include "engine/animation/particles.h"
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_walk.h"
#include "tests/support/harness.h"

namespace {

using namespace Engine;
using namespace Testing;

TEST(AnimationPlayer, PlaysKeysFromTheRestPoseFiresEventsAndGoesOn) {
    Harness game;
    auto* player = game.LoadJson(R"j({"AnimationPlayer": {"clips": {
        "Open": {"Paper.pos": {"0": [0, -600], "1 Linear": [0, 0]}, "alpha": {"0": 0, "1": 1}, "?Missing.rot": 1,
                 "Paper.color": "#ff0000", "events": {"1": "Stamp.SetActive(true)"}, "next": "Idle"},
        "Idle": {"length": 2, "loop": true, "ease": "Linear", "Paper.scale": [1, 2, 1]}}},
        "children": [{"name": "Paper", "pos": [10, 20], "scale": 3, "Image": {}}, {"name": "Stamp", "active": false}]})j")
                       ->Get<AnimationPlayer>();
    const Node* paper = game.Find("Paper");
    player->Play();
    // Positions in a clip are offsets from the rest pose: (10, 20) plus the key (0, -600).
    EXPECT_EQ(paper->AnchoredPosition(), Vec2(10, -580));
    EXPECT_EQ(player->Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(paper->Get<Image>()->GetColor(), (Color{1, 0, 0, 1}));
    player->SetSpeed(2);
    // At double speed one second of the clip takes 30 frames, so the event is due in the frame
    // after these 29.
    game.Step(29);
    EXPECT_FALSE(game.IsShown("Stamp"));
    game.Step();
    EXPECT_TRUE(game.IsShown("Stamp"));
    // 1.25 seconds at double speed are 2.5 seconds of Idle, half a second into its second round.
    // The factor there is 1.5, and with the resting scale of 3 it gives 4.5.
    game.Wait(1.25s);
    // Idle does not move the paper, so it must be back at its rest position rather than where Open
    // put it.
    EXPECT_EQ(paper->AnchoredPosition(), Vec2(10, 20));
    EXPECT_NEAR(paper->Scale().y, 4.5, .01);
}

TEST(AnimationPlayer, FollowsItsBoolsAlsoWhenShownAgain) {
    Harness game;
    auto* player =
        game.LoadJson(R"({"AnimationPlayer": {"when": {"IsUnlocking": "Unlock", "IsLocked": "Locked", "else": "Free"},
        "clips": {"Free": {"x": 1}, "Locked": {"x": 2}, "Unlock": {"x": {"0": 3, "1": 4}}}}})")
            ->Get<AnimationPlayer>();
    EXPECT_EQ(player->CurrentClip(), "Free");
    player->SetBool("IsUnlocking", true);
    game.Wait(1s);
    // Both bools are set now, but IsUnlocking is listed first and keeps its clip, which stands on
    // its last key, 4.
    player->SetBool("IsLocked", true);
    EXPECT_EQ(player->GetNode()->AnchoredPosition().x, 4);
    // Hiding keeps the bools but not the progress: when shown again, Unlock starts over from 3.
    player->SetActive(false);
    player->SetActive(true);
    EXPECT_EQ(player->GetNode()->AnchoredPosition().x, 3);
    player->SetBool("IsUnlocking", false);
    EXPECT_EQ(player->CurrentClip(), "Locked");
}

TEST(AnimationPlayer, AClipThatHidesItselfStillReportsItsEnd) {
    Harness game;
    game.LoadJson(R"j({"children": [{"name": "Done", "active": false}, {"name": "Cut", "AnimationPlayer": {"auto": true,
        "clips": {"Go": {"active": {"1": false}, "events": {"1": "Done.SetActive(true)"}}}}}]})j");
    // At one second the clip switches off its own node and fires an event. The event must not get
    // lost with the node.
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("Cut"));
    EXPECT_TRUE(game.IsShown("Done"));
}

TEST(AnimationPlayer, TakesClipsFromALibraryAndReplacesSome) {
    Harness game;
    Assets::Override(
        AssetKind::Scene, "moves",
        ParseScene("moves", R"({"ClipLibrary": {"clips": {"Nod": {"Head.rot": 5}, "Wag": {"Tail.rot": 5}}}})"));
    // Sources are read in order, and a later clip replaces an earlier one of the same name. The
    // library's Wag turns a Tail that this scene lacks, so only the replacement can reach the
    // head.
    auto* player =
        game.LoadJson(
                R"({"AnimationPlayer": {"clips": ["moves", {"Wag": {"Head.rot": 7}}]}, "children": [{"name": "Head"}]})")
            ->Get<AnimationPlayer>();
    player->Play("Nod");
    EXPECT_EQ(game.Find("Head")->Rotation(), 5);
    player->Play("Wag");
    EXPECT_EQ(game.Find("Head")->Rotation(), 7);
}

TEST(AnimationPlayer, NamesWhatIsWrongWithAClip) {
    // Each pair is the body of a clip and a part of the message it must log.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Nobody.x": 1)", "no node 'Nobody'"},
        {R"("spin": 1)", "unknown property"},
        {R"("x": [0, 1])", "needs the clip's length"},
        {R"("x": {"1 Wobbly": 1})", "unknown ease"},
        {R"("fill": 1)", "has no image"},
        {R"("length": 1, "events": {"2": "Stop"})", "beyond its length"},
        {R"("length": 1, "pos": [3, 4])", "[x, y]"},
        {R"("next": "Gone")", "names no clip"}};
    for (const auto& [clip, problem] : cases) {
        // A new harness for each case, so a message from an earlier one cannot satisfy this check.
        Harness game;
        Instantiate(ParseScene("bad", R"({"AnimationPlayer": {"clips": {"A": {)" + clip + "}}}}"));
        EXPECT_TRUE(game.HasLogged(problem)) << clip;
    }
}

class FigureTest : public testing::Test {
protected:
    Harness game;
    // Members are initialised in the order of their declaration: game has to come before the scene
    // is loaded, and the scene before head and arm are looked up.
    Figure* figure =
        game.LoadJson(R"({"Figure": {"play": "Idle", "blend": 0.5, "skins": {"NoArm": {"Arm.active": false}}, "clips": {
        "Idle": {"length": 1, "Head.rot": 10}, "Wave": {"length": 1, "Arm.rot": 90}, "Nod": {"length": 1, "Head.rot": -20}}},
        "children": [{"name": "Head", "Image": {}}, {"name": "Arm"}]})")
            ->Get<Figure>();
    Node* head = game.Find("Head");
    Node* arm = game.Find("Arm");
};

TEST_F(FigureTest, BlendsBetweenClipsAndLetsTheUpperTrackWin) {
    figure->Play(0, "Wave", true);
    // Halfway through the blend of 0.5 seconds: the head is between Idle's 10 and rest, the arm
    // between rest and Wave's 90.
    game.Wait(.25s);
    EXPECT_NEAR(head->Rotation(), 5, .01);
    EXPECT_NEAR(arm->Rotation(), 45, .01);
    figure->Play(1, "Nod", false);
    figure->Play(0, "Idle", true);
    game.Wait(2s);
    // Nod lasts one second and does not loop, yet a second later its last pose still covers Idle's
    // 10 on the lower track.
    EXPECT_EQ(head->Rotation(), -20);
    EXPECT_EQ(arm->Rotation(), 0);
}

TEST_F(FigureTest, QueuesAndReportsEnds) {
    int ends = 0;
    figure->Play(0, "Wave", true, [&] { ++ends; });
    // Nod is due 2.5 seconds after the call, so Wave is still current at 2.4 and replaced by 2.6.
    // Nod ends at 3.5, and its callback starts Idle on the same track from within the update.
    figure->Queue(0, "Nod", false, 2.5f, [&] { figure->Play(0, "Idle", true); });
    game.Wait(2.4s);
    EXPECT_EQ(figure->CurrentClip(0), "Wave");
    game.Wait(.2s);
    EXPECT_EQ(figure->CurrentClip(0), "Nod");
    game.Wait(1s);
    EXPECT_EQ(figure->CurrentClip(0), "Idle");
    // A looping clip reports each finished round, here at one and at two seconds. The round that
    // is cut off at 2.5 does not count.
    EXPECT_EQ(ends, 2);
}

TEST_F(FigureTest, WearsSkinsAndTints) {
    // A skin's value holds only while it is worn: taking it off makes the arm active again.
    figure->SetSkin("NoArm");
    EXPECT_FALSE(arm->IsActive());
    figure->SetSkin("");
    EXPECT_TRUE(arm->IsActive());
    figure->SetTint(kBlack);
    EXPECT_EQ(head->Get<Image>()->Tint(), kBlack);
}

TEST(Particles, EmitForTheirDurationAndThenStopAskingForFrames) {
    Harness game;
    auto* particles =
        game.LoadJson(R"({"Particles": {"burst": 5, "rate": 10, "duration": 1.05, "life": 2}})")->Get<Particles>();
    game.Wait(1.5s);
    // The burst of 5 plus 10 for the 1.05 seconds of emission, since half a particle is not
    // emitted. With a life of 2 seconds none has died yet.
    EXPECT_EQ(particles->Count(), 15);
    EXPECT_EQ(particles->SecondsUntilDue(), 0);
    game.Wait(2s);
    // Taken only to clear it, so that the later check sees nothing but the request of the one step
    // that follows.
    Runtime::Current().TakeRedrawRequest();
    game.Step();
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_FALSE(Runtime::Current().TakeRedrawRequest());
    EXPECT_EQ(particles->SecondsUntilDue(), Time::kNeverDue) << "nothing left to move, so no frames of logic";
}

TEST(Particles, AnEndlessStreamThatNamesNoRateIsDrawnTwentyTimesASecondAndATimedOneInEveryFrame) {
    // At 60 frames a second a draw rate of 20 means every third frame and a rate of 30 every
    // second one. A stream with a duration and no rate of its own is drawn in each.
    const struct {
        const char* json;
        std::vector<int> drawn;
    } cases[] = {
        {R"({"Particles": {"rate": 90, "life": 0.9, "speed": 900, "prewarm": true}})", {3, 6, 9}},
        {R"({"Particles": {"rate": 90, "life": 0.9, "speed": 900, "drawRate": 30}})", {2, 4, 6, 8}},
        {R"({"Particles": {"rate": 90, "duration": 5, "life": 0.9, "speed": 900}})", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& [json, drawn] : cases) {
        Harness game;
        game.LoadJson(json);
        game.Step(10);
        // Drops the request left from the first ten steps, which would otherwise count as frame 1.
        Runtime::Current().TakeRedrawRequest();
        std::vector<int> seen;
        for (int frame = 1; frame <= 9; ++frame) {
            game.Step();
            if (Runtime::Current().TakeRedrawRequest()) seen.push_back(frame);
        }
        EXPECT_EQ(seen, drawn) << json;
    }
}

// A far drift stepped in every other picture of a near one: were their dots one command, the painter would draw the far
// one's again in each of the near one's pictures.
TEST(Particles, StreamsDrawnAtTwoRatesAreCommandsOfTheirOwn) {
    Harness game;
    game.LoadJson(R"j({"children": [
        {"Particles": {"rate": 20, "life": 5, "speed": 20, "drawRate": 5, "prewarm": true}},
        {"Particles": {"rate": 20, "life": 5, "speed": 40, "drawRate": 10, "prewarm": true}}]})j");
    game.Step(13);
    // Collects the corner positions of every textured command, one list for each. Comparing two
    // results shows which streams have moved.
    const auto dots = [] {
        DrawList list;
        DrawScene(list);
        std::vector<std::vector<Vec2>> streams;
        for (const DrawList::Command& command : list.Commands()) {
            if (!command.paint.texture) continue;
            std::vector<Vec2>& corners = streams.emplace_back();
            for (int i = 0; i < command.vertexCount; ++i)
                corners.push_back(list.Vertices()[command.firstVertex + i].position);
        }
        return streams;
    };
    std::vector<std::vector<Vec2>> before = dots();
    // Two commands, one per stream; a single one would mean that they had been merged.
    ASSERT_EQ(before.size(), 2U);
    std::array<int, 2> changes{};
    for (int frame = 0; frame < 24; ++frame) {
        game.Step();
        const std::vector<std::vector<Vec2>> now = dots();
        ASSERT_EQ(now.size(), 2U);
        for (std::size_t stream = 0; stream < now.size(); ++stream) changes[stream] += now[stream] != before[stream];
        before = now;
    }
    // 24 frames are 0.4 seconds, which gives 2 pictures at 5 a second and 4 at 10.
    EXPECT_EQ(changes, (std::array{2, 4}));
}

TEST(Particles, ADotIsSolidInItsInnerHalfAndFadesToItsRim) {
    Harness game;
    // A single dot that stays in the middle, with a radius of 100 units.
    game.LoadJson(R"({"Particles": {"burst": 1, "life": 10, "speed": 0, "size": 200}})");
    game.Step();
    DrawList list;
    DrawScene(list);
    const Bitmap picture = RenderOffscreen(list);
    // White over black, a unit to a pixel, across the middle.
    const auto whiteAt = [&](int x) { return picture.At(picture.size.x / 2 + x, picture.size.y / 2).r / 255.f; };
    // The inner half ends at 50, and from there the white falls off towards 100. At 75 it is
    // halfway, hence .5.
    for (const int x : {0, 40, -40}) EXPECT_NEAR(whiteAt(x), 1, .02f) << x;
    for (const int x : {75, -75}) EXPECT_NEAR(whiteAt(x), .5f, .08f) << x;
    for (const int x : {99, -99}) EXPECT_NEAR(whiteAt(x), 0, .1f) << x;
    // Nothing of the quad shows around the disc.
    for (const int x : {108, -108, 130}) EXPECT_EQ(whiteAt(x), 0) << x;
}

}  // namespace

TEST(SlowChanges, AreDrawnAtTheirRateWhileWhatThePlayerCausesIsDrawnAtOnce) {
    Harness game;
    game.LoadJson(R"j({"children": [
        {"name": "Lamp", "Image": {}, "AnimationPlayer": {"auto": true, "clips": {
            "Sway": {"length": 3, "loop": true, "drawRate": 10, "rot": [-4, 4, -4]}}}},
        {"name": "Dust", "Particles": {"rate": 5, "life": 4, "speed": 20, "drawRate": 20, "prewarm": true}},
        {"name": "Door", "Image": {}}]})j");
    // Returns the numbers of the frames that asked for a picture, counted from 1 in each call.
    // eachFrame runs before the step, so a change it makes belongs to that same frame.
    const auto drawnFrames = [&](int frames, const std::function<void(int)>& eachFrame = {}) {
        std::vector<int> drawn;
        for (int frame = 1; frame <= frames; ++frame) {
            if (eachFrame) eachFrame(frame);
            game.Step();
            if (Runtime::Current().TakeRedrawRequest()) drawn.push_back(frame);
        }
        return drawn;
    };
    // The result is ignored: these frames use up the pictures that loading the scene asks for.
    drawnFrames(10);
    // The dust's rate is the higher of the two, and logic still runs every frame.
    EXPECT_EQ(drawnFrames(12), (std::vector<int>{3, 6, 9, 12}));
    game.Find("Dust")->SetActive(false);
    // Hiding the dust is itself a change to be drawn, and these frames take it in. The numbers
    // expected next count from here, so another length would shift them.
    drawnFrames(7);
    EXPECT_EQ(drawnFrames(12), (std::vector<int>{6, 12}));

    // A door that the player moves is drawn in every frame.
    Node* door = game.Find("Door");
    EXPECT_EQ(drawnFrames(4,
                          [&](int frame) {
                              door->SetAnchoredPosition({float(frame), 0});
                          }),
              (std::vector<int>{1, 2, 3, 4}));
}

TEST(SlowChanges, KeepTheirLastPictureInFramesDrawnForSomethingElse) {
    Harness game;
    // Lamp and Twin run the same clip, but only Lamp has a draw rate. Twin therefore shows at
    // every frame where Lamp would stand without one.
    game.LoadJson(R"j({"children": [
        {"name": "Lamp", "Image": {}, "AnimationPlayer": {"auto": true, "clips": {
            "Fade": {"length": 3, "loop": true, "drawRate": 10, "ease": "Linear", "alpha": [1, 0.4, 1]}}}},
        {"name": "Twin", "Image": {}, "AnimationPlayer": {"auto": true, "clips": {
            "Fade": {"length": 3, "loop": true, "ease": "Linear", "alpha": [1, 0.4, 1]}}}},
        {"name": "Magnifier", "Image": {}},
        {"name": "Dust", "Particles": {"rate": 60, "life": 9, "speed": 20, "drawRate": 20}}]})j");
    const Image* lamp = game.Find("Lamp")->Get<Image>();
    const Image* twin = game.Find("Twin")->Get<Image>();
    const Particles* dust = game.Find("Dust")->Get<Particles>();
    Node* magnifier = game.Find("Magnifier");
    // The dust is the one command drawn with a picture, its dot.
    DrawList list;
    // Bounds and vertex count together identify a picture of the dust. Without a textured command
    // the result is an empty pair.
    const auto drawnDust = [&list] {
        DrawScene(list);
        for (const DrawList::Command& command : list.Commands())
            if (command.paint.texture) return std::pair(command.bounds, command.vertexCount);
        return std::pair(Rect{}, 0);
    };
    game.Step(7);
    // The magnifier wiggles in every frame, and every frame is drawn; the lamp and the dust change only at their
    // own rates, every 6 and every 3 frames, and then show where they stand by then: none of their time is lost.
    std::vector<int> faded, blown;
    int drawn = 0;
    auto dustBefore = drawnDust();
    for (int frame = 1; frame <= 24; ++frame) {
        // Read before the step, so that a difference afterwards belongs to this frame. In these 31
        // frames, about half a second, the clip is still in its falling half, so two samples in a
        // row are never equal.
        const float alpha = lamp->Alpha();
        magnifier->SetRotation(frame % 2 ? 3.f : -3.f);
        game.Step();
        drawn += Runtime::Current().TakeRedrawRequest();
        if (lamp->Alpha() != alpha) {
            faded.push_back(frame);
            // The lamp must jump to where its clip has got to by now, not continue from the last
            // picture.
            EXPECT_EQ(lamp->Alpha(), twin->Alpha()) << frame;
        }
        const auto dustNow = drawnDust();
        if (dustNow != dustBefore) {
            blown.push_back(frame);
            // Four corners for each particle. No particle dies this early and new ones keep
            // coming, so the count matches only if the picture is up to date.
            EXPECT_EQ(dustNow.second, 4 * dust->Count()) << frame;
        }
        dustBefore = dustNow;
    }
    // The magnifier turns every time, so no frame may go without a picture.
    EXPECT_EQ(drawn, 24);
    // 24 frames at one picture in 6 give 4 changes. Only the distances between them are checked,
    // which leaves open the frame in which the first one falls.
    ASSERT_EQ(faded.size(), 4u);
    for (std::size_t i = 1; i < faded.size(); ++i) EXPECT_EQ(faded[i] - faded[i - 1], 6);
    // One picture in 3 frames gives 8 changes for the dust.
    ASSERT_EQ(blown.size(), 8u);
    for (std::size_t i = 1; i < blown.size(); ++i) EXPECT_EQ(blown[i] - blown[i - 1], 3);
}
