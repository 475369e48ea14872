/*
 * Connects animation clips with game code: events on a clip call named operations, which make
 * sounds, shake the screen or report the end. A caller hands over a callback that is stored until
 * the clip's AnimEnd event runs it. EngineAnimComponent adds a touch block and a timer around
 * this, so that a clip without that event cannot leave the screen blocked.
 */
#include "game/framework/animation/anim_base.h"

#include "engine/animation/animation_player.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kShakeSeconds = 0.5f;
/// Lets an event on the clip's last frame come first.
constexpr float kEndEventGrace = 2 * Time::kFrameSeconds;

}  // namespace

void ClipEventReceiver::Describe(Type<ClipEventReceiver>& type) {
    type.Field<&ClipEventReceiver::m_CompleteCall>()
        .Operation("AnimEnd", &ClipEventReceiver::AnimEnd)
        .Operation("DoShake", &ClipEventReceiver::DoShake)
        .Operation("PlaySound", &ClipEventReceiver::PlaySound)
        .Operation("PlayEffectNoSuccession", &ClipEventReceiver::PlayEffectNoSuccession);
}

void ClipEventReceiver::AnimEnd() {
    // The stored callback comes first and the event set up in scene data second.
    Run(m_callback);
    m_CompleteCall.Invoke();
}

void ClipEventReceiver::DoShake() {
    Stage::Current().Shake(kShakeSeconds);
}
void ClipEventReceiver::PlaySound(std::string_view name) {
    Stage::Current().PlayEffect(name);
}
void ClipEventReceiver::PlayEffectNoSuccession(std::string_view name) {
    Stage::Current().PlayEffectNoSuccession(name);
}

REGISTER_COMPONENT(AnimBase);

void AnimBase::Describe(Type<AnimBase>& type) {
    type.Extends<ClipEventReceiver>().Field<&AnimBase::m_anim>().Operation("Play", &AnimBase::Play);
}

void AnimBase::PlayAnim(Action callback) {
    // Stored before playing, so that it is in place for the clip's first event. Without a player
    // the callback is kept but nothing runs it, which is why EngineAnimComponent tests for one
    // beforehand.
    m_callback = std::move(callback);
    Play();
}

void AnimBase::Play() {
    if (m_anim) m_anim->Play();
}

REGISTER_COMPONENT(AnimatorBase);

void AnimatorBase::Describe(Type<AnimatorBase>& type) {
    type.Extends<ClipEventReceiver>().Field<&AnimatorBase::m_PlayCall>().Operation(
        "AnimatormPlayCallback", &AnimatorBase::AnimatormPlayCallback);
}

void AnimatorBase::AnimatormPlayCallback(int index) {
    // An index from clip data that is out of range is ignored; with two entries, 0 and 1 work.
    // std::ssize keeps the comparison signed.
    if (index >= 0 && index < std::ssize(m_PlayCall)) m_PlayCall[index].Invoke();
}

REGISTER_COMPONENT(EngineAnimComponent);

void EngineAnimComponent::Describe(Type<EngineAnimComponent>& type) {
    type.Extends<GameBase>().Field<&EngineAnimComponent::m_Anim>();
}

void EngineAnimComponent::PlayAnim(Action callback) {
    const AnimationPlayer* player = m_Anim ? m_Anim->m_anim : nullptr;
    if (!player) return Run(callback);

    enum class Outcome { Waiting, Reported, GivenUp };
    // Shared by the event and the timer, both of which outlive this call.
    const auto outcome = std::make_shared<Outcome>(Outcome::Waiting);
    const auto finish = [outcome, callback](Outcome how) {
        *outcome = how;
        SetCanUITouch(true);
        Run(callback);
    };
    SetCanUITouch(false);
    m_Anim->PlayAnim([outcome, finish] {
        // An AnimEnd that arrives after the timer gave up is ignored, as the callback has already
        // run.
        if (*outcome != Outcome::GivenUp) finish(Outcome::Reported);
    });
    // A clip of 3 seconds at speed 2 gives 1.5. A speed of zero or less would make the division
    // meaningless, so only the grace time is waited.
    const float seconds = player->Speed() > 0 ? player->ClipLength(player->DefaultClip()) / player->Speed() : 0;
    Delay(seconds + kEndEventGrace, [outcome, finish] {
        if (*outcome == Outcome::Waiting) finish(Outcome::GivenUp);
    });
}

}  // namespace Hollowmere
