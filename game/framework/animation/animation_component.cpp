/*
 * Builds a tween sequence from a list of steps and plays it, or jumps to its end, for the owner on
 * the same node. InitSequence stores the owner's key and prepares the sequence paused; playing and
 * jumping build it on demand if that has not happened. Both routes finish in CompleteTween, which
 * reopens touch and tells the listeners. Step events depend on whether the owner's key counts as
 * done, and the moment of that test differs between the two kinds of sequence.
 */
#include "game/framework/animation/animation_component.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Hollowmere {
namespace {

constexpr float kMaxChannel = 255;

void ReadStepValue(AnimComInfo& step, const SceneValue& value) {
    if (value.IsNumber()) {
        // A single number writes z alone: 90 turns the default value into (0, 0, 90), which a
        // rotation reads as a turn about z without tilt.
        Read(value, step.m_Value.z);
    } else if (value.AsList().size() == 2) {
        Vec2 flat;
        Read(value, flat);
        step.m_Value = Vec3(flat, 0);
    } else {
        Read(value, step.m_Value);
    }
}

/// A turn about z, and about x and y with it when the step asks for that.
Tween Turn(const AnimComInfo& step, const Tween& spin, Tween (*tilt)(const Object*, Vec2, float), bool tilts) {
    if (!tilts) return spin.SetEase(step.m_Ease);
    return Sequence::Create(step.m_Image)
        .Append(spin.SetEase(step.m_Ease))
        .Join(tilt(step.m_Image, Vec2(step.m_Value), step.m_Time).SetEase(step.m_Ease));
}

/// Empty for a wait, an unknown kind or a missing target.
Tween TweenOf(const AnimComInfo& step) {
    Image* image = step.m_Image;
    const Vec2 xy(step.m_Value);
    const float z = step.m_Value.z, time = step.m_Time;
    // A text fade needs m_Text and the other kinds need m_Image. An empty tween tells the caller
    // to leave the step out.
    if (step.m_AnimType == AnimType::TextFade ? !step.m_Text : !image) return {};

    Tween tween;
    switch (step.m_AnimType) {
        // This turn is relative, so x and y of zero mean that there is nothing to tilt.
        case AnimType::Rotate: return Turn(step, Tweens::RotateBy(image, z, time), Tweens::TiltBy, xy != Vec2(0));
        case AnimType::RotateFast:
            // This turn is absolute, so x and y are compared with the node's present tilt: a
            // target of (0, 0) still needs a tilt if the node stands at (10, 0). The tilt is read
            // while the sequence is built, not when the step begins.
            return Turn(step, Tweens::RotateWorld(image, z, time), Tweens::Tilt, xy != image->GetNode()->Tilt());
        case AnimType::Move: tween = Tweens::Move(image, xy, time); break;
        case AnimType::Jump: tween = Tweens::Jump(image, xy, step.m_jumpHeight, time); break;
        case AnimType::Fade: tween = Tweens::Fade(image, z, time); break;
        case AnimType::FadeCanvasGroup:
            // Without a CanvasGroup the tween stays empty, and the step is left out together with
            // its event.
            if (auto* group = image->Get<CanvasGroup>()) tween = Tweens::Fade(group, z, time);
            break;
        case AnimType::Scale: tween = Tweens::Scale(image, xy, time); break;
        case AnimType::Size: tween = Tweens::Size(image, xy, time); break;
        case AnimType::Color:
            // Scales the channels to the range 0 to 1, so (255, 0, 51) becomes (1, 0, 0.2). Alpha
            // is set to 1, so a transparent image ends up opaque.
            tween = Tweens::Recolor(image, {xy.x / kMaxChannel, xy.y / kMaxChannel, z / kMaxChannel, 1}, time);
            break;
        case AnimType::FillAmount: tween = Tweens::FillAmount(image, z, time); break;
        case AnimType::TextFade: tween = Tweens::Fade(step.m_Text, z, time); break;
        case AnimType::Interval: break;
    }
    return tween.SetEase(step.m_Ease);
}

}  // namespace

void AnimComInfo::Describe(Type<AnimComInfo>& type) {
    type.Field<&AnimComInfo::m_AnimType>()
        .Field<&AnimComInfo::m_Image>()
        .Field("m_Value", ReadStepValue)
        .Field<&AnimComInfo::m_Delay>()
        .Field<&AnimComInfo::m_Time>()
        .Field<&AnimComInfo::m_jumpHeight>()
        .Field<&AnimComInfo::m_Ease>()
        .Field<&AnimComInfo::m_Text>()
        .Field<&AnimComInfo::m_CallBack>();
}

REGISTER_COMPONENT(AnimationComponent);

void AnimationComponent::Describe(Type<AnimationComponent>& type) {
    type.Extends<GameBase>()
        .Field<&AnimationComponent::m_SequenceType>()
        .Field<&AnimationComponent::m_AnimInfos>()
        .Field<&AnimationComponent::m_CompleteCall>()
        .Field<&AnimationComponent::m_repetitionAnim>()
        .Operation("InitSequence", &AnimationComponent::InitSequence)
        .Operation("PlayTweener", &AnimationComponent::PlayTweener)
        .Operation("SetComplete", &AnimationComponent::SetComplete);
}

AnimationComponent* AnimationComponent::InitSequence(std::string_view name) {
    m_m_OperationName = std::string(name);
    if (!m_Tweener.IsPlaying()) m_Tweener.Kill();
    m_Tweener = Sequence::Create(this);
    m_Tweener.Pause().Keep().OnComplete([this] { CompleteTween(); });
    for (const AnimComInfo& step : m_AnimInfos) m_SequenceType == 0 ? AppendStep(step) : InsertStep(step);
    return this;
}

void AnimationComponent::AppendStep(const AnimComInfo& step) {
    if (step.m_AnimType == AnimType::Interval) {
        // In a chain a wait lasts m_Time, and m_Delay is not used.
        m_Tweener.AppendInterval(step.m_Time);
    } else if (const Tween tween = TweenOf(step)) {
        m_Tweener.Append(tween);
    } else {
        // Leaves before the callback is added, so a step without a tween does not fire its event
        // either.
        return;
    }
    // Tested now, not when the step ends: a lock that saves its key before it plays still fires these.
    if (!IsComplete()) m_Tweener.AppendCallback([event = step.m_CallBack] { event.Invoke(); });
}

void AnimationComponent::InsertStep(const AnimComInfo& step) {
    const auto fire = [this, event = step.m_CallBack] {
        // Tested when the step ends, unlike in AppendStep, so a key saved while the sequence plays
        // silences the events still to come.
        if (!IsComplete()) event.Invoke();
    };
    if (step.m_AnimType == AnimType::Interval) {
        // With explicit start times a wait takes up no time and is just an event at m_Delay; its
        // m_Time is ignored.
        m_Tweener.InsertCallback(step.m_Delay, fire);
    } else if (const Tween tween = TweenOf(step)) {
        m_Tweener.Insert(step.m_Delay, tween.OnComplete(fire));
    }
}

void AnimationComponent::PlayTweener() {
    // With nothing to play, or after a finished run that may not repeat, the end is still
    // reported, so an owner waiting for OnEndCall goes on.
    if (m_AnimInfos.empty() || (m_Tweener.IsComplete() && !m_repetitionAnim)) return CompleteTween();
    SetCanTouch(false);
    // A repeating animation is rebuilt for each run with the stored key, so its tweens are made
    // anew from the state the node is in now.
    if (m_repetitionAnim || !m_Tweener) InitSequence(m_m_OperationName);
    // Cleared before playing, so that SetComplete can cut a running animation short.
    m_ShowsEnd = false;
    m_Tweener.PlayForward();
}

void AnimationComponent::SetComplete() {
    // Some owners are set up twice, and a relative turn must not be added again.
    if (m_ShowsEnd) return;
    if (!m_Tweener) InitSequence(m_m_OperationName);
    m_Tweener.Complete();
}

void AnimationComponent::CompleteTween() {
    // Set before the callbacks run, so a SetComplete called from one of them returns at once.
    m_ShowsEnd = true;
    SetCanTouch(true);
    m_CompleteCall.Invoke();
    Run(OnEndCall);
    // Repeated because a callback may have blocked touch; it is open when this returns.
    SetCanTouch(true);
}

bool AnimationComponent::IsComplete() const {
    // Without a key nothing counts as done, and step events fire on each run.
    return !m_m_OperationName.empty() && IsDo(m_m_OperationName);
}

}  // namespace Hollowmere
