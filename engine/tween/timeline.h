#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// What stands behind the handles of tween.h. Only this folder includes it.

namespace Engine {

/// One move along a timeline and those within it.
struct Seek {
    enum class Mode { Play, Complete, Silent };

    /// Whether a callback has taken control of the outermost timeline since the move began.
    bool IsInterrupted() const { return *currentOrder != order; }
    Seek Reversed() const { return {mode, !isBackward, currentOrder, order}; }
    Seek Silent() const { return {Mode::Silent, isBackward, currentOrder, order}; }

    Mode mode;
    bool isBackward;
    const int* currentOrder;
    int order;
};

/// The clockwork of a tween or sequence: delay, passes, direction and callbacks.
class Timeline {
public:
    Timeline(const Object* owner, const void* target) : target(target), m_Lease(owner) {}
    virtual ~Timeline() = default;

    double Duration() const;
    double Elapsed() const { return m_Time; }
    /// Null once the owner is gone.
    const Object* Owner() const { return m_Lease.Owner(); }
    bool IsEndless() const { return loops < 0; }
    bool IsAlive() const { return !m_IsKilled && !m_Lease.IsRevoked(); }
    bool IsPlaying() const { return m_IsPlaying && !m_IsComplete; }
    bool IsBackward() const { return m_IsBackward; }
    bool IsComplete() const { return m_IsComplete; }

    /// 0 while it moves at every frame, or the time until its next step or its end when it is slow; asked only of a
    /// timeline that plays.
    double SecondsUntilDue() const;
    void Tick();
    void Pause();
    void Play(bool backward);
    void Rewind(bool thenPlay);
    void Complete();
    void Kill();
    /// `time` counts the delay and all passes.
    void MoveTo(double time, const Seek& seek);

    const void* const target;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    /// Of the outermost timeline, for all within it; 0 is every frame.
    float drawRate = 0;
    bool isKept = false;
    bool isNested = false;
    Action onStart, onUpdate, onLoop, onComplete, onRewind;

protected:
    /// Takes the start values.
    virtual void Begin() {}
    virtual void ShowPass(int pass, double time, const Seek& seek) = 0;

    double m_PassSeconds = 0;

private:
    /// Begins a move of its own, which interrupts any under way.
    Seek NewSeek(Seek::Mode mode, bool backward) { return {mode, backward, &m_Order, ++m_Order}; }
    void Show(double time, const Seek& seek);
    /// Runs the callback unless the move is silent. False when the move must end.
    bool Notify(const Action& callback, const Seek& seek);

    Lease m_Lease;
    double m_Time = 0;
    /// Played but not yet shown: a slow timeline keeps its last picture between its own steps.
    UnshownTime m_Unshown;
    int m_Pass = 0;
    int m_Order = 0;
    bool m_IsPlaying = true;
    bool m_IsBackward = false;
    bool m_HasBegun = false;
    bool m_IsComplete = false;
    bool m_IsKilled = false;
};

/// Shows a progress: 0 at the start, 1 at the end, and beyond for overshoots and incremental passes.
using Applier = std::function<void(float progress)>;

/// Lands exactly on `to`, which puzzles compare against.
template <class T>
T Between(const T& from, const T& to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

/// `begin` runs when the tween first plays, and gives what shows it. It may be empty.
Tween StartTween(const Object* owner, const void* target, float seconds, std::function<Applier()> begin);

/// Owns the outermost timelines, in the order they were made, and steps them each frame.
class TweenSystem {
public:
    TweenSystem();

    void Add(std::shared_ptr<Timeline> timeline) { m_Timelines.push_back(std::move(timeline)); }
    /// A copy, so that callbacks may change the list.
    std::vector<std::shared_ptr<Timeline>> WithTarget(const void* target) const;

private:
    void Tick();

    /// 0 while a timeline plays at every frame on a clock that runs; a slow one is due at its next step.
    double SecondsUntilDue() const;

    std::vector<std::shared_ptr<Timeline>> m_Timelines;
};

}  // namespace Engine
