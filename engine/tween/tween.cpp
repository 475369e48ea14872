/*
 * Forwards calls on a tween handle to the timeline behind it, which the handle holds only weakly.
 * Every call goes through Lock, which gives null for an empty, expired or dead timeline; the call
 * then does nothing or returns a neutral value. The setters write to the timeline's fields and
 * return the handle for chaining. The calls that steer play also need the timeline to be
 * outermost.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/timeline.h"

namespace Engine {
namespace {

// Field and Value are deduced apart, so the value may differ in type from the field and is
// converted on assignment. With a null timeline it goes unused.
template <class Field, class Value>
void Set(const std::shared_ptr<Timeline>& timeline, Field Timeline::*field, Value&& value) {
    if (timeline) (*timeline).*field = std::forward<Value>(value);
}

bool IsOutermost(const std::shared_ptr<Timeline>& timeline) {
    return timeline && !timeline->isNested;
}

}  // namespace

// A timeline may be dead while something still holds it, so a successful weak lock is not enough
// and IsAlive is asked too.
std::shared_ptr<Timeline> Tween::Lock() const {
    std::shared_ptr<Timeline> timeline = m_Timeline.lock();
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    Set(Lock(), &Timeline::ease, ease);
    return *this;
}
Tween Tween::SetDelay(float seconds) const {
    Set(Lock(), &Timeline::delay, std::max(seconds, 0.f));
    return *this;
}
Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 becomes 1 pass, while negative counts go through unchanged, because kEndless is
    // -1.
    Set(Lock(), &Timeline::loops, count == 0 ? 1 : count);
    Set(Lock(), &Timeline::loopType, type);
    return *this;
}
Tween Tween::SetClock(Clock clock) const {
    Set(Lock(), &Timeline::clock, clock);
    return *this;
}
Tween Tween::SetDrawRate(float drawsPerSecond) const {
    Set(Lock(), &Timeline::drawRate, std::max(drawsPerSecond, 0.f));
    return *this;
}
Tween Tween::Keep() const {
    Set(Lock(), &Timeline::isKept, true);
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    Set(Lock(), &Timeline::onStart, std::move(callback));
    return *this;
}
Tween Tween::OnUpdate(Action callback) const {
    Set(Lock(), &Timeline::onUpdate, std::move(callback));
    return *this;
}
Tween Tween::OnLoop(Action callback) const {
    Set(Lock(), &Timeline::onLoop, std::move(callback));
    return *this;
}
Tween Tween::OnComplete(Action callback) const {
    Set(Lock(), &Timeline::onComplete, std::move(callback));
    return *this;
}
Tween Tween::OnRewind(Action callback) const {
    Set(Lock(), &Timeline::onRewind, std::move(callback));
    return *this;
}

// The next two make a new handle, since a callback may replace or free the one that they were called on.

Tween Tween::Rewind() const {
    // This local shared pointer keeps the timeline in being while Rewind runs, even if a callback
    // drops every other reference. On a dead handle the result is an empty one.
    const auto timeline = Lock();
    if (IsOutermost(timeline)) timeline->Rewind(false);
    return Tween(timeline);
}

Tween Tween::Restart() const {
    const auto timeline = Lock();
    if (IsOutermost(timeline)) timeline->Rewind(true);
    return Tween(timeline);
}

Tween Tween::Pause() const {
    if (const auto timeline = Lock(); IsOutermost(timeline)) timeline->Pause();
    return *this;
}

Tween Tween::Play() const {
    // A dead handle reports false from IsBackward and so takes the forward branch, which then does
    // nothing.
    return IsBackward() ? PlayBackward() : PlayForward();
}

Tween Tween::PlayForward() const {
    if (const auto timeline = Lock(); IsOutermost(timeline)) timeline->Play(false);
    return *this;
}

Tween Tween::PlayBackward() const {
    if (const auto timeline = Lock(); IsOutermost(timeline)) timeline->Play(true);
    return *this;
}

void Tween::Complete() const {
    if (const auto timeline = Lock(); IsOutermost(timeline)) timeline->Complete();
}

void Tween::Kill() const {
    // Leaves out the outermost test, so a tween inside a sequence can be killed too.
    if (const auto timeline = Lock()) timeline->Kill();
}

bool Tween::IsAlive() const {
    return Lock() != nullptr;
}
bool Tween::IsPlaying() const {
    return IsAlive() && Lock()->IsPlaying();
}
bool Tween::IsBackward() const {
    return IsAlive() && Lock()->IsBackward();
}
bool Tween::IsComplete() const {
    return IsAlive() && Lock()->IsComplete();
}
float Tween::Duration() const {
    return IsAlive() ? static_cast<float>(Lock()->Duration()) : 0;
}
float Tween::Elapsed() const {
    return IsAlive() ? static_cast<float>(Lock()->Elapsed()) : 0;
}

}  // namespace Engine
