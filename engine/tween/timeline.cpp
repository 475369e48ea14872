/*
 * Drives tweens and sequences from the frame clock. TweenSystem ticks the outermost timelines;
 * Tick gathers time and calls MoveTo, which finds the pass, shows its picture through ShowPass and
 * runs the callbacks. A nested timeline is not ticked here but moved by its sequence. NewSeek,
 * Pause, Kill and a change of direction raise m_Order, by which a move under way notices that a
 * callback has taken over and stops.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>

#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

class ValueTimeline final : public Timeline {
public:
    ValueTimeline(const Object* owner, const void* target, float seconds, std::function<Applier()> begin)
        : Timeline(owner, target), m_Begin(std::move(begin)) {
        m_PassSeconds = std::max(seconds, 0.f);
    }

private:
    void Begin() override {
        if (m_Begin) m_Apply = m_Begin();
    }

    void ShowPass(int pass, double time, const Seek& seek) override {
        if (!m_Apply) return;
        // Without a length there is nothing to divide by: forward shows the end, backward the
        // start.
        const double fraction = m_PassSeconds > 0 ? time / m_PassSeconds : !seek.isBackward;
        const int passesBefore = loopType == LoopType::Incremental ? pass : 0;
        // Incremental passes build on each other: pass 2 at an eased 0.5 gives a progress of 2.5.
        m_Apply(static_cast<float>(passesBefore) + Eased(ease, static_cast<float>(fraction)));
    }

    std::function<Applier()> m_Begin;
    Applier m_Apply;
};

}  // namespace

double Timeline::Duration() const {
    // The delay counts once, not per pass: 0.5 s and 3 passes of 2 s make 6.5 s.
    return IsEndless() ? std::numeric_limits<double>::infinity() : delay + m_PassSeconds * loops;
}

double Timeline::SecondsUntilDue() const {
    if (Time::RealSecondsFor(1, clock) == Time::kNeverDue) return Time::kNeverDue;
    // Between its steps a slow timeline only gathers the time: it is due at its next step or, where that comes before
    // its picture could be drawn, once it could be. An end, at either side, is shown at once.
    const int frames = std::max(m_Unshown.FramesUntilDue(drawRate), FramesUntilSlowPicture(drawRate));
    if (frames <= 1) return 0;
    const double left = (m_IsBackward ? m_Time : Duration() - m_Time) - m_Unshown.Seconds();
    return std::min(static_cast<double>(frames) / Time::kFramesPerSecond,
                    Time::RealSecondsFor(std::max(left, 0.), clock));
}

void Timeline::Tick() {
    // Endless or stopped timelines would never finish by themselves after their owner is gone. A
    // finite one that plays may still run to its end unless its lease is revoked.
    if (m_Lease.IsOwnerDestroyed() && (IsEndless() || !IsPlaying())) Kill();
    if (!IsAlive() || !IsPlaying()) return;
    if (Time::Delta(clock) <= 0) return;
    const double unshown = m_Unshown.Add(Time::Delta(clock));
    // Its end, at either side, is shown at once.
    const double to = m_Time + (m_IsBackward ? -unshown : unshown);
    const bool isAtAnEnd = m_IsBackward ? to <= Time::kTolerance : to + Time::kTolerance >= Duration();
    if (isAtAnEnd) {
        // The gathered time is already part of the target time, so nothing is lost.
        m_Unshown.Drop();
    } else if (!m_Unshown.IsDue(drawRate)) {
        return;
    }
    const Seek seek = NewSeek(Seek::Mode::Play, m_IsBackward);
    {
        const SlowChanges slow(drawRate);
        MoveTo(to, seek);
    }
    // Reached the start going backward. If a callback has paused or redirected the timeline
    // meanwhile, its choice stands.
    if (seek.isBackward && m_Time <= 0 && !seek.IsInterrupted()) {
        m_IsPlaying = false;
        Run(onRewind);
    }
}

void Timeline::Pause() {
    ++m_Order;
    m_IsPlaying = false;
}

void Timeline::Play(bool backward) {
    if (backward != m_IsBackward) {
        ++m_Order;
        // This time was gathered for the other direction and must not be played in the new one.
        m_Unshown.Drop();
    }
    m_IsBackward = backward;
    m_IsPlaying = backward ? m_Time > 0 : !m_IsComplete;
    // Clearing the flag lets a finished timeline run back, since IsPlaying is false while it is
    // complete.
    if (backward && m_IsPlaying) m_IsComplete = false;
}

void Timeline::Rewind(bool thenPlay) {
    m_Unshown.Drop();
    // Read before MoveTo resets both; a timeline that never moved reports no rewind.
    const bool hasMoved = m_Time > 0 || m_IsComplete;
    MoveTo(0, NewSeek(Seek::Mode::Silent, true));
    m_IsBackward = false;
    m_IsPlaying = thenPlay;
    if (hasMoved && !thenPlay) Run(onRewind);
}

void Timeline::Complete() {
    // An endless timeline has no end to jump to. The Complete mode still runs the timeline's own
    // callbacks, but not those placed in a sequence.
    if (!IsEndless() && !m_IsComplete) MoveTo(Duration(), NewSeek(Seek::Mode::Complete, false));
}

void Timeline::Kill() {
    ++m_Order;
    m_IsKilled = true;
}

void Timeline::MoveTo(double time, const Seek& seek) {
    const bool isAtEnd = !seek.isBackward && time + Time::kTolerance >= Duration();
    // Snaps to the ends within the tolerance: for a duration of 0.5, 0.49995 becomes 0.5. This
    // keeps frame sums from stopping just short.
    m_Time = isAtEnd ? Duration() : time < Time::kTolerance && seek.isBackward ? 0 : std::min(time, Duration());
    m_IsComplete = false;
    // Backward there is nothing to undo before the first begin; forward the delay must pass first,
    // so start values are taken after it.
    if (seek.isBackward ? !m_HasBegun : m_Time + Time::kTolerance < delay) return;
    if (!std::exchange(m_HasBegun, true)) {
        // Start values are taken before onStart can change them.
        Begin();
        if (!Notify(onStart, seek)) return;
    }

    const double played = std::max(m_Time - delay, 0.);
    int pass = m_PassSeconds > 0 ? static_cast<int>((played + Time::kTolerance) / m_PassSeconds) : 0;
    // Three passes of 1 s played to 3 s give pass 3, but the end belongs to the last one, pass 2.
    if (!IsEndless()) pass = isAtEnd ? loops - 1 : std::min(pass, loops - 1);
    // Steps over the passes one by one, so that a long frame still shows the edge of those in
    // between and the items of a sequence there are reached.
    while (m_Pass != pass) {
        const bool isNext = pass > m_Pass;
        // The target pass may lie against the seek's direction; the edge is then shown with the
        // direction turned round.
        const Seek across = isNext == seek.isBackward ? seek.Reversed() : seek;
        Show(isNext ? m_PassSeconds : 0, across);
        if (seek.IsInterrupted()) return;
        m_Pass += isNext ? 1 : -1;
        // Takes the next pass to its near edge without callbacks, which also resets a sequence's
        // items for another round. A yoyo pass already begins where the last one ended.
        if (loopType != LoopType::Yoyo) Show(isNext ? 0 : m_PassSeconds, across.Reversed().Silent());
        if (!Notify(onLoop, seek)) return;
    }
    Show(isAtEnd ? m_PassSeconds : std::clamp(played - pass * m_PassSeconds, 0., m_PassSeconds), seek);
    if (!Notify(onUpdate, seek) || !isAtEnd) return;

    m_IsComplete = true;
    // The final pass counts as a loop too, so 3 loops call onLoop three times before onComplete.
    if (Notify(onLoop, seek)) Notify(onComplete, seek);
    // Asked again because a callback may have rewound the timeline or played it backward. A nested
    // one stays alive so that its sequence can take it back.
    if (m_IsComplete && !isKept && !isNested) Kill();
}

void Timeline::Show(double time, const Seek& seek) {
    if (loopType == LoopType::Yoyo && m_Pass % 2 == 1) {
        // Odd yoyo passes run mirrored: 0.2 s into a 1 s pass shows 0.8 s, with the direction
        // reversed.
        ShowPass(m_Pass, m_PassSeconds - time, seek.Reversed());
    } else {
        ShowPass(m_Pass, time, seek);
    }
}

bool Timeline::Notify(const Action& callback, const Seek& seek) {
    const auto goesOn = [&] { return IsAlive() && !seek.IsInterrupted(); };
    if (seek.mode != Seek::Mode::Silent && goesOn()) Run(callback);
    // Checked again after the callback, which may have killed or moved the timeline.
    return goesOn();
}

Tween StartTween(const Object* owner, const void* target, float seconds, std::function<Applier()> begin) {
    const auto timeline = std::make_shared<ValueTimeline>(owner, target, seconds, std::move(begin));
    Global<TweenSystem>().Add(timeline);
    return Tween(timeline);
}

TweenSystem::TweenSystem() {
    AddSystem(
        Phase::Tweens, [this] { Tick(); }, [this] { return SecondsUntilDue(); });
}

std::vector<std::shared_ptr<Timeline>> TweenSystem::WithTarget(const void* target) const {
    std::vector<std::shared_ptr<Timeline>> found;
    for (const auto& timeline : m_Timelines) {
        // Nested timelines are left to their sequence, and a null target matches nothing, not even
        // tweens made without one.
        if (target && timeline->target == target && !timeline->isNested) found.push_back(timeline);
    }
    return found;
}

double TweenSystem::SecondsUntilDue() const {
    double seconds = Time::kNeverDue;
    for (const auto& timeline : m_Timelines) {
        // What moves in a room that is not shown, such as its fans and moths, can go on in larger steps unseen.
        const Object* owner = timeline->Owner();
        const bool isShown = !(owner && owner->GetNode() && !owner->GetNode()->IsActiveInTree());
        if (!timeline->isNested && timeline->IsAlive() && timeline->IsPlaying() && isShown) {
            seconds = std::min(seconds, timeline->SecondsUntilDue());
        }
        if (seconds == 0) break;
    }
    return seconds;
}

void TweenSystem::Tick() {
    // Tweens made by a callback begin in the next frame.
    for (std::size_t i = 0, count = m_Timelines.size(); i < count; ++i) {
        if (!m_Timelines[i]->isNested) m_Timelines[i]->Tick();
    }
    // Removal waits until the loop is over, so indices stay valid. Nested timelines leave the list
    // here because their sequence holds them.
    std::erase_if(m_Timelines, [](const auto& timeline) { return timeline->isNested || !timeline->IsAlive(); });
}

}  // namespace Engine
