/*
 * Steps the registered animators that are running and moves their playheads through clips. An
 * animator registers itself in OnCreate; in each animation phase the system scales the frame's
 * time by the animator's speed and calls Step, which the derived class implements. For a playhead
 * that Step passes to it, Advance moves the time, calls back into ShowPose and fires the cues
 * passed. An event may restart the playhead in the middle of this, which shows in its serial.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/clip_reader.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace Engine {

class AnimationSystem {
public:
    AnimationSystem() {
        AddSystem(
            Phase::Animation, [this] { Tick(); }, [this] { return SecondsUntilDue(); });
    }

    void Add(Animator* animator) { m_Animators.emplace_back(animator); }

private:
    void Tick() {
        std::erase_if(m_Animators, [](const auto& ref) { return !ref; });
        // An event fired by a step may create animators. Going by index survives the growth of the
        // vector, and the count taken beforehand leaves newcomers to the next tick.
        for (std::size_t i = 0, count = m_Animators.size(); i < count; ++i) {
            Animator* animator = m_Animators[i];
            const float seconds = animator && animator->IsRunning() ? Time::Delta() * animator->m_Speed : 0;
            if (seconds > 0) animator->Step(seconds);
        }
    }

    // A speed of 0, a time scale of 0 and an animator with nothing left to change all count as
    // standing still.
    double SecondsUntilDue() const {
        const bool isMoving = std::ranges::any_of(m_Animators, [](const auto& ref) {
            const Animator* animator = ref.Get();
            return animator && animator->IsRunning() && animator->m_Speed > 0 && animator->IsMoving();
        });
        return Time::DueWhile(isMoving && Time::Scale() > 0);
    }

    std::vector<Ref<Animator>> m_Animators;
};

void Animator::Describe(Type<Animator>& type) {
    type.Field(
            "clips", +[](Animator& self, const SceneValue& value) { ReadClips(value, self.m_Clips, self.m_Channels); })
        .Field("play", &Animator::m_DefaultClip)
        .Field("speed", &Animator::m_Speed)
        .Operation("SetSpeed", &Animator::SetSpeed);
}

float Animator::ClipLength(std::string_view name) const {
    const Clip* clip = FindClip(m_Clips, name);
    return clip ? clip->length : 0;
}

void Animator::Check(DataCheck& check) const {
    check.Require(m_DefaultClip.empty() || HasClip(m_DefaultClip), "'play' names no clip");
    for (const Clip& clip : m_Clips) {
        check.Require(clip.next.empty() || HasClip(clip.next),
                      fmt::format("clip '{}': 'next' names no clip", clip.name));
    }
}

void Animator::OnLoaded() {
    for (Channel& channel : m_Channels) channel.NoteRest();
}

void Animator::OnCreate() {
    Global<AnimationSystem>().Add(this);
}

bool Animator::Advance(Playhead& head, float seconds) {
    const Clip& clip = *head.clip;
    const int serial = head.serial;
    const double time = head.time + seconds;
    // The tolerance ends a clip whose summed frame times fall just short of its length.
    const bool isAtEnd = time + Time::kTolerance >= clip.length;
    head.time = isAtEnd ? clip.length : time;
    head.isOver = isAtEnd && !head.loops;
    // A slow clip keeps its last pose between its steps, so that pictures drawn for something else show it still;
    // its end is shown at once.
    const float drawRate = clip.drawRate > 0 && m_SlowRate > 0 ? std::min(clip.drawRate, m_SlowRate) : clip.drawRate;
    if (head.pace.IsDue(drawRate) || head.isOver) {
        const SlowChanges slow(drawRate);
        ShowPose();
    }
    // A clip that hides its own node still fires the events of that moment.
    const int shownSerial = head.serial;
    while (head.clip == &clip && head.serial == shownSerial && head.nextCue < clip.cues.size()) {
        const Clip::Cue& cue = clip.cues[head.nextCue];
        if (cue.time > head.time + Time::kTolerance) break;
        // Counted before the event runs: an event that restarts the playhead sets nextCue to 0,
        // and counting afterwards would skip the first cue of the new play.
        ++head.nextCue;
        cue.event.Invoke();
    }
    if (!isAtEnd || head.serial != serial) return false;
    if (head.loops) {
        // The overshoot carries into the next pass: with length 2, a time of 2.3 goes on from 0.3,
        // and cues up to there fire in the next step. The max covers a time that reached the end
        // only through the tolerance, which would give a negative remainder.
        head.time = clip.length > 0 ? std::fmod(std::max(time - clip.length, 0.), clip.length) : 0;
        head.nextCue = 0;
    }
    return true;
}

const Clip* Animator::RequireClip(std::string_view name) const {
    const Clip* clip = FindClip(m_Clips, name);
    if (!clip) LogError("{} has no clip '{}'", GetNode()->Path(), name);
    return clip;
}

}  // namespace Engine
