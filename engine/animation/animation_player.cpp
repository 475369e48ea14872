/*
 * Plays clips by moving one playhead along them and showing each track's value on its channel.
 * Play starts the head and shows the first pose at once; Step moves it on and, at a clip's end,
 * starts the clip named as next. Rules from the scene data choose a clip by the bool parameters,
 * when the component is enabled and when SetBool changes the choice.
 */
#include "engine/animation/animation_player.h"

#include <fmt/core.h>

#include "engine/scene/type.h"

namespace Engine {

REGISTER_COMPONENT(AnimationPlayer);

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Extends<Animator>()
        .Field("auto", &AnimationPlayer::m_PlaysWhenShown)
        .Field(
            "when",
            +[](AnimationPlayer& self, const SceneValue& value) {
                // The order of the entries is kept, because ClipForBools takes the first rule that
                // holds.
                for (const auto& [parameter, clip] : value.AsRecord())
                    self.m_Rules.emplace_back(parameter, clip.AsText());
            })
        .Operation("Play", Overload<>(&AnimationPlayer::Play))
        .Operation("Play", Overload<std::string_view>(&AnimationPlayer::Play))
        .Operation("Stop", &AnimationPlayer::Stop)
        .Operation("ShowLastFrame", &AnimationPlayer::ShowLastFrame)
        .Operation("SetBool", &AnimationPlayer::SetBool);
}

void AnimationPlayer::Check(DataCheck& check) const {
    Animator::Check(check);
    for (const auto& [parameter, clip] : m_Rules)
        check.Require(HasClip(clip), fmt::format("'when' names no clip '{}'", clip));
}

void AnimationPlayer::OnEnable() {
    // A clip started while the node was hidden takes precedence over the rules and the default.
    if (IsPlaying()) return;
    if (const std::string_view clip = ClipForBools(); !clip.empty()) {
        Play(clip);
    } else if (m_PlaysWhenShown) {
        Play();
    }
}

std::string_view AnimationPlayer::DefaultClip() const {
    // A named default wins, then the first clip; with no clips the result is empty.
    return m_DefaultClip.empty() && !m_Clips.empty() ? m_Clips.front().name : m_DefaultClip;
}

void AnimationPlayer::Play() {
    Play(DefaultClip());
}

void AnimationPlayer::Play(std::string_view name) {
    const Clip* clip = RequireClip(name);
    // An unknown name leaves the head alone, so the present clip goes on.
    if (!clip) return;
    m_Head.Start(clip, clip->loops);
    ShowPose();
}

void AnimationPlayer::ShowLastFrame() {
    const Clip* clip = RequireClip(DefaultClip());
    if (!clip) return;
    // Looping is off and the head is marked as over, so the pose at clip->length stays.
    m_Head.Start(clip, false);
    m_Head.time = clip->length;
    m_Head.isOver = true;
    ShowPose();
}

void AnimationPlayer::Stop() {
    // The head keeps its clip, so CurrentClip still names it after a stop.
    m_Head.isOver = true;
    ++m_Head.serial;
}

std::string_view AnimationPlayer::CurrentClip() const {
    return m_Head.clip ? m_Head.clip->name : std::string_view();
}

void AnimationPlayer::SetBool(std::string_view name, bool value) {
    // Comparing the choice before and after keeps a change that leads to the same clip from
    // restarting it. When no rule holds any more, the present clip plays on.
    const std::string_view before = ClipForBools();
    if (value) {
        m_TrueBools.emplace(name);
    } else {
        m_TrueBools.erase(std::string(name));
    }
    const std::string_view clip = ClipForBools();
    if (!clip.empty() && clip != before) Play(clip);
}

std::string_view AnimationPlayer::ClipForBools() const {
    for (const auto& [parameter, clip] : m_Rules) {
        // "else" holds without a parameter, so rules after it are never reached.
        if (parameter == "else" || GetBool(parameter)) return clip;
    }
    return {};
}

void AnimationPlayer::Step(float seconds) {
    // A clip with no next one leaves its last pose in place.
    if (IsPlaying() && Advance(m_Head, seconds) && m_Head.isOver && !m_Head.clip->next.empty()) Play(m_Head.clip->next);
}

void AnimationPlayer::ShowPose() {
    // Showing a node runs hooks, which may start another clip.
    const Clip* clip = m_Head.clip;
    for (const Clip::Track& track : clip->tracks) {
        // Another clip has then shown its own pose already, and going on would write the old
        // clip's values over it.
        if (m_Head.clip != clip) return;
        const Channel& channel = m_Channels[track.channel];
        channel.Show(track.ValueAt(static_cast<float>(m_Head.time), channel));
    }
}

}  // namespace Engine
