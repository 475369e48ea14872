#pragma once

#include <memory>

#include "engine/base/action.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace Engine {

class Object;
class Timeline;

enum class LoopType {
    Restart,
    Yoyo,
    /// Each pass goes on from where the last one ended. A sequence restarts instead.
    Incremental,
};
inline constexpr int kEndless = -1;

/// A handle to a change over time; the functions of engine/tween/tweens.h make them. It is cheap to copy, and every
/// call on an empty or dead one is harmless.
///
/// A tween plays by itself, takes its start value when it first plays, and dies when it completes unless it is kept.
/// It is dropped silently when its target's realm ends. On a destroyed target it still runs to its end, unless it is
/// endless or paused. Tweens that end in one frame complete in the order they were made.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : m_Timeline(std::move(timeline)) {}

    /// `OutQuad` unless set; `Linear` for sequences and shakes.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `kEndless`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    /// Pictures a second that its change needs, for ambient motion that goes on by itself (see `SlowChanges`); 0, the
    /// default, draws it in every frame. Its values still change in every frame. Leave it for what the player causes.
    Tween SetDrawRate(float drawsPerSecond) const;
    /// Stays alive after completing, to be rewound or played again.
    Tween Keep() const;

    // Each replaces the callback given before.

    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    /// At the end of every pass.
    Tween OnLoop(Action callback) const;
    Tween OnComplete(Action callback) const;
    /// When `Rewind` or backward play brings it back to its start.
    Tween OnRewind(Action callback) const;

    // A tween that is part of a sequence ignores these, apart from `Kill`.

    Tween Pause() const;
    /// Goes on in its present direction. Like the next two, does nothing when there is no way left to go.
    Tween Play() const;
    Tween PlayForward() const;
    Tween PlayBackward() const;
    /// Plays from the start values that it first took.
    Tween Restart() const;
    /// Back to its start values, paused.
    Tween Rewind() const;
    /// Jumps to the end and runs the completion callbacks, also those of a sequence's tweens, but not the callbacks
    /// placed in a sequence. An endless tween has no end and goes on.
    void Complete() const;
    /// Ends it where it stands, with no callback.
    void Kill() const;

    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;
    bool IsBackward() const;
    /// Alive and standing at its end.
    bool IsComplete() const;
    /// With its delay and all its passes.
    float Duration() const;
    float Elapsed() const;

protected:
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> m_Timeline;
};

/// Tweens, waits and callbacks on one timeline. Set a tween up before adding it; an endless one plays one pass.
class Sequence : public Tween {
public:
    using Tween::Tween;
    /// `[this]` is safe in the callbacks of a sequence that `this` owns. The owner is also its target, and may be null.
    static Sequence Create(const Object* owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Placed callbacks run whenever play passes them, in either direction.
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float time, Action callback) const;
};

}  // namespace Engine
