/*
 * Checks how long the runtime says it can sleep before work is due, for delays, routines, tweens,
 * bodies and input. The tests start some work, ask Due(), step the harness and ask again: 0 means
 * the very next frame, infinity means that nothing is waiting. Sleeping also means that one tick
 * may stand for many frames, so two of the tests advance with Tick and a frame count and compare
 * the clocks afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/runtime.h"
#include "engine/time/delay.h"
#include "engine/time/routine.h"
#include "engine/tween/tweens.h"
#include "tests/support/harness.h"

namespace {

using namespace Engine;
using namespace Testing;

constexpr double kNever = std::numeric_limits<double>::infinity();

class DueTest : public testing::Test {
protected:
    DueTest() { game.Step(); }

    /// As a loop sees it once the frame is drawn.
    static double Due() {
        // The pending request is taken first, so the answer concerns work still to come and not a
        // picture that has just been drawn.
        Runtime::Current().TakeRedrawRequest();
        return Runtime::Current().SecondsUntilDue();
    }

    // The wait is taken by value, so the suspended coroutine keeps its own copy after the caller's
    // temporary is gone. It writes through the fixture, which has to outlive it.
    Routine WaitThenNote(Wait wait) {
        co_await wait;
        notes += 'r';
    }
    /// As a host that guards what it runs steps it.
    static Routine Stepping(Routine inner) {
        while (inner.Step()) co_await inner.NextStep();
    }

    Harness game;
    Node* node = Node::Create("Thing");
    std::string notes;
};

TEST_F(DueTest, EachKindOfPendingWorkSaysWhenItIsDue) {
    EXPECT_EQ(Due(), kNever);

    Delay(nullptr, 0.5f, [] {});
    EXPECT_NEAR(Due(), 0.5, 1e-6);
    // The nearest work decides: three frames are 0.05 s, well before the 0.5 s of the delay above.
    DelayFrames(nullptr, 3, [] {});
    EXPECT_NEAR(Due(), 3. / 60, 1e-6);
    game.Step(40);
    EXPECT_EQ(Due(), kNever);

    StartRoutine(node, WaitThenNote(Wait::Seconds(2)));
    EXPECT_NEAR(Due(), 2, 1e-6);
    StartRoutine(node, WaitThenNote(Wait::Until([] { return false; })), "asking");
    EXPECT_EQ(Due(), 0) << "a condition has to be asked every frame";
    StopRoutines(node, "asking");
    game.Step();
    EXPECT_NEAR(Due(), 2 - 1. / 60, 1e-6) << "the stopped routines are gone, the timed one's wait is not";

    // The two-second wait is still pending here, but it counts game time, so at scale 0 no moment
    // can be named for it.
    Time::SetScale(0);
    game.Step();
    EXPECT_EQ(Due(), kNever) << "game time stands still";
    Time::SetScale(1);
}

TEST_F(DueTest, ARoutineSteppedByAnotherIsDueWhenItsOwnWaitIs) {
    StartRoutine(node, Stepping(WaitThenNote(Wait::Seconds(2))));
    EXPECT_NEAR(Due(), 2, 1e-6);
    // 119 frames are 1.983 s, just short of the wait; the 120th reaches 2 s.
    game.Step(119);
    EXPECT_EQ(notes, "");
    game.Step();
    EXPECT_EQ(notes, "r");
    EXPECT_EQ(Due(), kNever);

    StartRoutine(node, Stepping(WaitThenNote(Wait::Until([] { return false; }))));
    EXPECT_EQ(Due(), 0) << "a condition is still asked every frame";
}

TEST_F(DueTest, MotionIsDueOnlyWhereItCanBeSeen) {
    Node* hidden = Node::Create("Elsewhere");
    hidden->SetActive(false);
    Tweens::MoveX(hidden, 100, 1).SetLoops(-1);
    game.Step();
    EXPECT_EQ(Due(), kNever) << "a room not shown goes on in larger steps";

    const Tween shown = Tweens::MoveX(node, 100, 1);
    EXPECT_EQ(Due(), 0);
    shown.Pause();
    EXPECT_EQ(Due(), kNever);
    shown.Play();

    game.Step(61);
    EXPECT_EQ(Due(), kNever) << "a finished tween is gone";
}

TEST_F(DueTest, ASlowTweenIsDueAtItsStepsAndAtItsEnd) {
    const double start = Time::Now(Clock::Real);
    // Steps of four frames, which do not divide its eighteen.
    Tweens::RotateBy(node, 90, 0.3f).SetEase(Ease::Linear).SetDrawRate(15);
    // As the window's loop does: it sleeps until something is due, and then runs the frames it slept as one.
    std::vector<int> stretches;
    // The second condition ends the loop if the turn never arrives, so a failure shows up in the
    // checks below and not as a hang.
    while (node->Rotation() < 90 && stretches.size() < 30) {
        // A due time of 0 still has to move the clock, hence at least one frame.
        stretches.push_back(std::max(1, static_cast<int>(std::lround(Due() * Time::kFramesPerSecond))));
        Runtime::Current().Tick(stretches.back());
    }
    EXPECT_NEAR(Time::Now(Clock::Real) - start, 0.3, 1e-6) << "its end comes at its time, not at a step";
    // 0.3 s is 18 frames and a step is 60 / 15 = 4. Even if the first step comes after one frame,
    // 1 + 4 + 4 + 4 + 4 + 1 makes six stretches.
    EXPECT_LE(stretches.size(), 6u) << "a picture every four frames needs no logic between them";
    EXPECT_LE(std::ranges::max(stretches), 4) << "a step was left out";
}

TEST_F(DueTest, ABodyIsDueUntilItIsStill) {
    Node* box = game.LoadJson(R"j({"children": [{"name": "Held", "size": [40, 40], "Body": {"gravity": 0}}]})j");
    Body* held = box->Find("Held")->Get<Body>();
    game.Step();
    EXPECT_EQ(Due(), kNever);
    held->SetGravityScale(1);
    game.Step();
    EXPECT_EQ(Due(), 0) << "falling";
    held->SetGravityScale(0);
    // Without gravity the body would keep the speed it gained while falling, so it has to be
    // halted as well.
    held->Halt();
    game.Step();
    EXPECT_EQ(Due(), kNever);
}

TEST_F(DueTest, APressAndTheFrameAfterItAreDue) {
    RawInput::Press({10, 10});
    EXPECT_EQ(Due(), 0);
    game.Step();
    EXPECT_TRUE(Input::WasPressed());
    EXPECT_EQ(Due(), 0) << "held";
    RawInput::Release({10, 10});
    game.Step();
    EXPECT_EQ(Due(), 0) << "the release counts for a frame";
    game.Step();
    EXPECT_EQ(Due(), kNever);
}

TEST_F(DueTest, AFrameThatCoversManyKeepsEveryClockRight) {
    float seconds = 0;
    AddSystem(Phase::Update, [&] { seconds += Time::Delta(); });
    Delay(nullptr, 0.25f, [&] { notes += 'd'; });
    StartRoutine(node, WaitThenNote(Wait::Seconds(0.2f)));
    const double start = Time::Now(Clock::Real);

    // 14 frames are 0.233 s, past the routine's 0.2 but short of the delay's 0.25, which the
    // fifteenth frame reaches.
    Runtime::Current().Tick(14);
    EXPECT_EQ(notes, "r");
    Runtime::Current().Tick(1);
    EXPECT_EQ(notes, "rd") << "the call fires in the first frame that reaches its time";
    EXPECT_NEAR(Time::Now(Clock::Real) - start, 0.25, 1e-6);
    EXPECT_NEAR(seconds, 0.25f, 1e-5) << "what adds up each frame's time loses none";
    EXPECT_NEAR(Time::Delta(), 1.f / 60, 1e-7);
}

}  // namespace
