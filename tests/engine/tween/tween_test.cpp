/*
 * Checks tweens and sequences by stepping a harness at 60 frames a second and reading where the
 * node stands. Most tests slide the node with a linear ease, so the expected position follows from
 * the frame count alone. Callbacks append a letter to a shared string, which records both whether
 * they ran and in what order. The tests on draw rates look instead at which frames ask for a new
 * picture.
 */
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "tests/support/harness.h"

namespace {

using namespace Engine;
using namespace Testing;

class TweenTest : public testing::Test {
protected:
    Action Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    float X() const { return node->AnchoredPosition().x; }
    // Linear, so that a position can be worked out from the time: a quarter of the way through, a
    // slide from 0 to 100 is at 25.
    Tween SlideTo(float x, float seconds = 1) { return Tweens::MoveX(node, x, seconds).SetEase(Ease::Linear); }

    Harness game;
    Node* node = Node::Create("Thing");
    std::string notes;
};

TEST(Ease, MatchesTheStandardCurves) {
    // The expected values follow from the formulas, for example 0.5 cubed = 0.125 for InCubic and
    // 2 to the power of -5 = 0.03125 for InExpo. Results above 1 are right for OutBack and
    // OutElastic, which overshoot. An unset ease gives 1 - 0.5 * 0.5 = 0.75.
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {{Ease::Unset, .5f, .75f},           {Ease::InCubic, .5f, .125f},
                 {Ease::InOutSine, .75f, .85355f},   {Ease::InExpo, .5f, .03125f},
                 {Ease::OutBack, .5f, 1.0877f},      {Ease::OutBounce, .5f, .76563f},
                 {Ease::OutElastic, .15f, 1.35355f}, {Ease::InOutBounce, .25f, .11719f}};
    for (const auto& c : cases) EXPECT_NEAR(Eased(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease);
}

TEST_F(TweenTest, TakesItsStartWhenItFirstPlaysAndEndsOnTheExactFrame) {
    const Tween tween = SlideTo(100, .5f).SetDelay(.5f).OnComplete(Note('c'));
    game.Step(10);
    node->SetAnchoredPosition({50, 7});
    game.Step(35);
    // 45 frames are 0.75 s, so the slide is half done after its delay. It began at 50, where the
    // node was moved during the delay, and is at 75; a start taken at creation would give 50.
    EXPECT_NEAR(X(), 75, .01);
    game.Step(14);
    EXPECT_EQ(notes, "");
    game.Step();
    EXPECT_EQ(notes, "c");
    EXPECT_EQ(node->AnchoredPosition(), Vec2(100, 7));
    EXPECT_FALSE(tween.Restart().IsAlive());
}

TEST_F(TweenTest, CallbacksRunInOrderOfMakingAndMayKillOrStartOthers) {
    Tween victim;
    // 0.11 s is 6.6 frames and 0.105 s is 6.3, so all three slides end in the seventh frame. The
    // third is due slightly earlier but was made last, so its callback comes last.
    SlideTo(1, .11f).OnComplete([&] {
        notes += 'a';
        victim.Kill();
        // Many tweens are added while the tweens are being stepped. Though they have no length,
        // they wait for the next frame, which is why 'c' is missing after the seventh.
        for (int i = 0; i < 100; ++i) SlideTo(0, 0);
        SlideTo(5, 0).OnComplete(Note('c'));
    });
    victim = SlideTo(2, .11f).OnComplete(Note('x'));
    SlideTo(3, .105f).OnComplete(Note('b'));
    game.Step(7);
    EXPECT_EQ(notes, "ab");
    game.Step();
    EXPECT_EQ(notes, "abc");
}

TEST_F(TweenTest, Loops) {
    for (const auto& [type, midway, end] :
         {std::tuple(LoopType::Restart, 25, 100), {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}}) {
        node->SetAnchoredPosition({0, 0});
        SlideTo(100).SetLoops(2, type);
        // 75 frames are a quarter into the second loop: 25 from the start again, 75 on the way
        // back, or 100 + 25 when loops add up.
        game.Step(75);
        EXPECT_NEAR(X(), midway, .01);
        game.Step(45);
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweenTest, AnAmbientLoopIsDrawnAtItsRateAndWhatThePlayerStartsAtOnce) {
    const auto drawnFrames = [&](int frames) {
        std::vector<int> drawn;
        for (int frame = 1; frame <= frames; ++frame) {
            game.Step();
            if (Runtime::Current().TakeRedrawRequest()) drawn.push_back(frame);
        }
        return drawn;
    };
    // The rate of a sequence holds for the tweens within it.
    Node* glow = Node::Create("Glow");
    // Both loops here have steps of four frames and must share the same beat. Were they out of
    // step, twelve frames would ask for more than three pictures.
    Sequence::Create(nullptr).Append(Tweens::MoveX(glow, 50, 1)).SetLoops(kEndless).SetDrawRate(15);
    Tweens::RotateBy(node, 360, 5).SetEase(Ease::Linear).SetLoops(kEndless).SetDrawRate(15);
    const double started = Time::Now();
    drawnFrames(10);
    const std::vector<int> drawn = drawnFrames(12);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1] - drawn[0], 4);
    EXPECT_EQ(drawn[2] - drawn[1], 4);

    // A slide that the player starts is drawn in every frame; the turn goes on at its own rate, and stands where a
    // turn in every frame would whenever it changes.
    SlideTo(100, .2f);
    // The slide lasts 0.2 s, which is these twelve frames, so each one is drawn while the turn
    // moves in only three of them.
    std::vector<int> turned;
    for (int frame = 1; frame <= 12; ++frame) {
        const float before = node->Rotation();
        game.Step();
        EXPECT_TRUE(Runtime::Current().TakeRedrawRequest()) << frame;
        if (node->Rotation() == before) continue;
        turned.push_back(frame);
        // A full turn in five seconds is 72 degrees a second, counted from when the turn was made.
        EXPECT_NEAR(node->Rotation(), 72 * (Time::Now() - started), .01) << frame;
    }
    EXPECT_EQ(turned.size(), 3u);
}

TEST(TweenRates, ATweenWithinASequenceIsDrawnAtItsOwnRateUnlessTheSequencesIsLower) {
    // The lower of two set rates wins: 15 within 10 and 10 within 15 both give a picture every six
    // frames. A rate of 0 sets no limit.
    const struct {
        float tweenRate, sequenceRate;
        std::vector<int> drawn;
    } cases[] = {
        {15, 0, {4, 8, 12}}, {15, 10, {6, 12}}, {10, 15, {6, 12}}, {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    for (const auto& [tweenRate, sequenceRate, drawn] : cases) {
        Harness game;
        Node* node = Node::Create("Sign");
        Sequence::Create(nullptr)
            .Append(Tweens::MoveX(node, 100, 1).SetDrawRate(tweenRate))
            .Append(Tweens::MoveX(node, 0, 0))
            .SetLoops(kEndless)
            .SetDrawRate(sequenceRate);
        // These ten frames and the twelve below stay within the first one-second move, so the jump
        // back to 0 is never part of what is counted.
        game.Step(10);
        Runtime::Current().TakeRedrawRequest();
        std::vector<int> seen;
        for (int frame = 1; frame <= 12; ++frame) {
            game.Step();
            if (Runtime::Current().TakeRedrawRequest()) seen.push_back(frame);
        }
        EXPECT_EQ(seen, drawn) << tweenRate << " within " << sequenceRate;
    }
}

TEST_F(TweenTest, AKeptTweenPlaysBackToItsStart) {
    // Keep is what lets the tween be played again after it has ended. Completing gives 'c', and
    // playing forward from the end adds nothing; then come 'r' on the way back, 'c' forward again
    // and 'r' from the rewind.
    const Tween tween = SlideTo(34).Pause().Keep().OnComplete(Note('c')).OnRewind(Note('r'));
    tween.Complete();
    tween.PlayForward();
    game.Wait(2s);
    tween.PlayBackward();
    game.Wait(1s);
    EXPECT_EQ(X(), 0);
    tween.PlayForward();
    game.Wait(1s);
    tween.Rewind();
    game.Wait(1s);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "crcr");
}

TEST_F(TweenTest, TurnsStackWithoutDriftOrTakeTheShortWay) {
    // A new turn starts every 7 frames while each lasts 60, so up to nine overlap. The sum still
    // has to be exactly 40 * -90.
    for (int i = 0; i < 40; ++i, game.Step(7)) Tweens::RotateBy(node, -90, 1);
    game.Wait(1s);
    EXPECT_EQ(node->Rotation(), -3600);
    // The node stands at a whole number of turns, so 340 is 20 degrees away backwards. Halfway is
    // -10, that is 350; the long way would be at 170.
    Tweens::Rotate(node, 340, 1).SetEase(Ease::Linear);
    game.Step(30);
    EXPECT_NEAR(WrapDegrees(node->Rotation()), 350, .01);
}

TEST_F(TweenTest, JumpsCurvesAndShakesPassWhereTheyShould) {
    Tweens::Jump(node, {100, 0}, 40, 1).SetEase(Ease::Linear);
    game.Step(30);
    EXPECT_LT(Distance(node->AnchoredPosition(), {50, 40}), .01);
    game.Step(30);
    Tweens::Path(node, {{50, 50}, {0, 0}}, 1).SetEase(Ease::Linear);
    game.Step(30);
    EXPECT_LT(Distance(node->AnchoredPosition(), {50, 50}), .01);
    game.Step(30);
    // The second shake starts while the first has the node displaced. Had it taken that spot for
    // its resting place, the node would not return exactly to zero.
    for (int i = 0; i < 2; ++i, game.Step(5)) Tweens::Shake(node, .5f, {.strength = {8, 0}, .vibrato = 50});
    EXPECT_NE(X(), 0);
    game.Wait(1s);
    EXPECT_EQ(node->AnchoredPosition(), Vec2(0));
}

TEST_F(TweenTest, ScrambledTextSettlesOnItsWords) {
    Text* text = node->Add<Text>();
    text->SetText("1234");
    Tweens::ScrambleText(text, "✓", .5f);
    game.Step();
    EXPECT_EQ(text->GetText().size(), 4u);
    EXPECT_NE(text->GetText(), "1234");
    // The tween belongs to the text component, so completing the tweens of its node leaves it
    // running.
    Tweens::Complete(node);
    EXPECT_TRUE(Tweens::IsTweening(text));
    Tweens::Complete(text);
    EXPECT_EQ(text->GetText(), "✓");
}

TEST_F(TweenTest, ASequencePlacesItsPartsAndCompletesWithoutPlacedCallbacks) {
    const Tween sequence = Sequence::Create(node)
                               .Append(SlideTo(60).OnComplete(Note('a')))
                               .AppendCallback(Note('1'))
                               .AppendInterval(.5f)
                               .Append(SlideTo(0).OnComplete(Note('b')))
                               .Join(Tweens::Scale(node, 2, 2))
                               .InsertCallback(.5f, Note('0'))
                               .Keep()
                               .OnComplete(Note('!'));
    // The first slide ends at 1 s and the interval at 1.5 s. The second slide and the joined scale
    // both start there, and the two seconds of the scale make 3.5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
    game.Wait(2s);
    EXPECT_NEAR(X(), 30, .01);
    game.Wait(1.5s);
    EXPECT_EQ(std::exchange(notes, ""), "0a1b!");

    sequence.Rewind();
    EXPECT_EQ(node->Scale(), Vec2(1));
    // Jumping to the end runs the callbacks of the tweens and of the sequence, but skips '0' and
    // '1', which were placed at points in time.
    sequence.Complete();
    EXPECT_EQ(node->Scale(), Vec2(2));
    EXPECT_EQ(notes, "ab!");
}

TEST_F(TweenTest, ASequencePassesItsCallbacksOnEveryLoopRestartAndWayBack) {
    Sequence sequence = Sequence::Create(node).AppendCallback(Note('s')).Append(SlideTo(60)).AppendCallback(Note('e'));
    sequence.SetLoops(kEndless);
    game.Wait(2.5s);
    EXPECT_NEAR(X(), 30, .01);
    // Two and a half passes of one second: 's' and 'e' twice, then the 's' of the third pass.
    EXPECT_EQ(std::exchange(notes, ""), "seses");
    sequence.Kill();

    sequence = Sequence::Create(node).AppendCallback(Note('s')).Append(SlideTo(90)).AppendCallback([&] {
        // The lambda refers to the variable, so it restarts the sequence assigned here. Because it
        // restarts at its very end, it never completes and 'x' is never noted.
        sequence.Restart();
    });
    sequence.OnComplete(Note('x'));
    game.Wait(1.5s);
    // Half a second into the second pass, the way back takes another half and passes the first
    // callback again, giving the third 's'. The slide had started at 30, where the killed sequence
    // left the node.
    sequence.PlayBackward();
    game.Wait(1s);
    EXPECT_NEAR(X(), 30, .01);
    EXPECT_EQ(notes, "sss");
}

TEST_F(TweenTest, OutlivesADestroyedTargetButNotItsRealm) {
    Realm realm;
    Node* guest = Instantiate(ParseScene("guest", "{}"), nullptr, &realm);
    Tweens::MoveX(guest, 1, 1).OnComplete(Note('x'));
    // The sequence has no target of its own, so it outlives the realm and still completes, though
    // its only part ends without a callback.
    Sequence::Create(nullptr).Append(Tweens::MoveX(guest, 1, 1).OnComplete(Note('y'))).OnComplete(Note('s'));
    SlideTo(1).OnComplete(Note('c'));
    const Tween endless = SlideTo(1).SetLoops(kEndless);
    game.Step(5);
    Destroy(node);
    realm.End();
    game.Wait(1s);
    EXPECT_EQ(notes, "sc");
    // A loop without end could never finish by itself on a destroyed target, so it has to be
    // dropped.
    EXPECT_FALSE(endless.IsAlive());
}

}  // namespace
