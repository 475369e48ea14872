/*
 * Checks the order and timing of animation callbacks and when they give touch back. The component
 * tests write each callback down as one character in a string, so a single comparison covers
 * order, repeats and omissions. The clip tests below count calls instead, with events placed at
 * known times in a clip.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/framework/animation/anim_base.h"
#include "game/framework/animation/animation_component.h"
#include "tests/support/game_harness.h"

namespace {

using namespace Hollowmere;
using namespace Testing;

// A digit in the notes is the step with that index, 'C' is the complete call and 'E' the end call.
class AnimationComponentTest : public testing::Test {
protected:
    /// Gives each step, and the whole, an event that notes itself.
    void Build(int sequenceType, const std::string& steps) {
        game.OpenFixture(
            R"({"MissionBase": {}, "children": [{"name": "Door", "Image": {"alpha": 0.5}, "AnimationComponent": {"m_AnimInfos": )" +
            steps + "}}]}");
        door = game.Find("Door");
        animation = door->Get<AnimationComponent>();
        animation->m_SequenceType = sequenceType;
        char mark = '0';
        // The mark is raised as each lambda is made, so every step keeps its own digit.
        for (AnimComInfo& step : animation->m_AnimInfos) step.m_CallBack.Add([this, own = mark++] { notes += own; });
        animation->m_CompleteCall.Add([this] { notes += 'C'; });
        animation->OnEndCall = [this] { notes += 'E'; };
        animation->InitSequence("DoorOpen");
    }

    // The steps differ in delay so that the two sequence types give different orders.
    const std::string kSteps = R"([
        {"m_AnimType": "Rotate", "m_Image": ".", "m_Value": 90, "m_Delay": 2},
        {"m_AnimType": "Interval", "m_Time": 0.5, "m_Delay": 1.5},
        {"m_AnimType": "FadeCanvasGroup", "m_Image": "."},
        {"m_AnimType": "Color", "m_Image": ".", "m_Value": [255, 0, 0]}])";
    GameHarness game;
    Node* door = nullptr;
    AnimationComponent* animation = nullptr;
    std::string notes;
};

// Appended, the rotation's 2 seconds and the interval's 0.5 add up to 2.5, and the interval's own
// delay of 1.5 adds nothing. The fade leaves no note. The saved key does not silence the steps
// here.
TEST_F(AnimationComponentTest, AppendedStepsFollowEachOtherAndFireEvenOnceTheKeyIsSaved) {
    Build(0, kSteps);
    DataMgr::SaveDo("DoorOpen");
    animation->PlayTweener();
    game.Wait(2.4s);
    EXPECT_EQ(notes, "01");
    EXPECT_FALSE(GameBase::CanTouch());
    game.Wait(.1s);
    EXPECT_EQ(notes, "013CE");
    EXPECT_EQ(door->Get<Image>()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(GameBase::CanTouch());
}

// Inserted, the delays count from the common start: the colour comes first, then the interval at
// 1.5. The key is saved before the rotation has noted itself, so '0' is missing, while the
// complete and end calls still come.
TEST_F(AnimationComponentTest, InsertedStepsStartAtTheirDelaysAndFallSilentOnceTheKeyIsSaved) {
    Build(1, kSteps);
    animation->PlayTweener();
    game.Wait(2s);
    EXPECT_EQ(notes, "31");
    DataMgr::SaveDo("DoorOpen");
    game.Wait(1s);
    EXPECT_EQ(notes, "31CE");
}

// Build has already set the sequence up once. The angle stays at 90 instead of adding up, and only
// one "CE" is noted.
TEST_F(AnimationComponentTest, TheSolvedLookIsAppliedOnceHoweverOftenTheOwnerIsSetUp) {
    Build(1, kSteps);
    DataMgr::SaveDo("DoorOpen");
    for (int i = 0; i < 2; ++i) animation->InitSequence("DoorOpen")->SetComplete();
    EXPECT_EQ(door->Rotation(), 90);
    EXPECT_EQ(notes, "CE");
}

// The second play gives just "CE" and turns nothing. The third, allowed to repeat, turns on from
// where the first stopped: 90 + 90 = 180 about one axis and 180 + 180 = 360 about another.
TEST_F(AnimationComponentTest, ASecondPlayEndsAtOnceUnlessItRepeats) {
    Build(1, R"([{"m_AnimType": "Rotate", "m_Image": ".", "m_Value": [0, 180, 90]}])");
    animation->PlayTweener();
    game.Wait(1s);
    animation->PlayTweener();
    EXPECT_TRUE(GameBase::CanTouch());
    EXPECT_EQ(notes, "0CECE");
    animation->m_repetitionAnim = true;
    animation->PlayTweener();
    game.Wait(1s);
    EXPECT_EQ(door->Rotation(), 180);
    EXPECT_EQ(door->Tilt(), Vec2(0, 360));
}

// An end event at 0.5 frees the touch although the clip runs on to 1, and the clip's end then must
// not call back a second time. With no event the clip's end does it, slightly after 1. With no
// animation set, the callback runs inside PlayAnim.
TEST(EngineAnimComponent, BlocksTouchUntilTheEndEventOrElseTheClipsEnd) {
    for (const auto& [events, seconds] :
         {std::pair(R"({"0.5": "AnimEnd"})", .5s), {R"({"1": "AnimEnd"})", 1.s}, {"{}", 1.05s}}) {
        SCOPED_TRACE(events);
        GameHarness game;
        game.OpenFixture(
            std::string(R"({"MissionBase": {}, "children": [{"name": "Bolt", "EngineAnimComponent": {"m_Anim": "."},
            "AnimBase": {"m_anim": "."}, "AnimationPlayer": {"clips": {"Strike": {"length": 1, "events": )") +
            events + "}}}}]}");
        auto* bolt = game.Get<EngineAnimComponent>("Bolt");
        int calls = 0;
        bolt->PlayAnim([&] { ++calls; });
        game.Wait(seconds - .1s);
        EXPECT_TRUE(game.IsInputBlocked());
        game.Wait(.1s);
        EXPECT_FALSE(game.IsInputBlocked());
        game.Wait(2s);
        EXPECT_EQ(calls, 1);

        bolt->m_Anim = nullptr;
        bolt->PlayAnim([&] { ++calls; });
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(game.IsInputBlocked());
    }
}

// There is one play call, so index 1 at 0.5 does nothing and index 0 at 1 hides Lamp. Unlike the
// component above, this one calls back at both end events.
TEST(AnimatorBase, RepeatsItsCallbackAndIgnoresAnIndexOutOfRange) {
    Harness game;
    auto* receiver =
        game.LoadJson(R"j({"AnimatorBase": {"m_PlayCall": ["Lamp.SetActive(false)"]}, "children": [{"name": "Lamp"}],
        "AnimationPlayer": {"auto": true, "clips": {"A": {"events": {"0.5": ["AnimEnd", "AnimatormPlayCallback(1)"], "1": ["AnimEnd", "AnimatormPlayCallback(0)"]}}}}})j")
            ->Get<AnimatorBase>();
    int calls = 0;
    receiver->PlayAnim([&] { ++calls; });
    game.Wait(.75s);
    EXPECT_TRUE(game.IsShown("Lamp"));
    game.Wait(.25s);
    EXPECT_FALSE(game.IsShown("Lamp"));
    EXPECT_EQ(calls, 2);
}

}  // namespace
