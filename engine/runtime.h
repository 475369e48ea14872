#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/action.h"
#include "engine/base/math.h"
#include "engine/global.h"
#include "engine/host.h"

namespace Engine {

/// The steps of a frame, in order.
enum class Phase {
    Dispatch,  ///< results of workers, messages from the phone, finished loads
    Input,
    Physics,  ///< once for each fixed step, after the components' `OnFixedUpdate`
    Update,   ///< after the components' `OnUpdate`
    Timers,   ///< delayed calls and routines
    Animation,
    Tweens,
    LateUpdate,  ///< after the components' `OnLateUpdate`
    Layout,      ///< last, after destroyed nodes have left the tree
};

/// One running engine: its scene, clocks and globals. There is at most one at a time.
class Runtime {
public:
    explicit Runtime(Host& host);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    /// Runs one frame of logic: 1/60 s, or that many frames' time at once, which only a loop that has found nothing
    /// due (`SecondsUntilDue`) should ask for.
    void Tick(int frames = 1);
    /// Real seconds until a frame of logic would do anything by itself: 0 while anything moves, is held, waits to be
    /// drawn or cannot tell; infinity while everything waits for the player or the window.
    double SecondsUntilDue() const;
    /// Tells the components that the player left or came back.
    void SetPaused(bool paused);
    /// Whether the picture should be drawn again: something visible changed since this was last asked, or a slow
    /// change has waited as long as its rate allows.
    bool TakeRedrawRequest();
    /// True while the engine is being torn down, when nothing new should be made.
    bool IsStopping() const;

    struct State;

private:
    std::unique_ptr<State> m_State;
};

/// Real seconds until a system next has work of its own; see `Runtime::SecondsUntilDue`.
using DueQuery = std::function<double()>;

/// Runs `tick` in that phase of every frame. A system calls this once, from the constructor of its `Global`. One
/// that can have work of its own, such as anything that moves or waits for a time, says when with `due`; without
/// it, the system only answers to what others change in the same frame.
void AddSystem(Phase phase, Action tick, DueQuery due = {});

/// Asks for the picture to be drawn again.
void Invalidate();

/// While one lives, what is invalidated asks to be drawn only that many times a second, at the least often of the
/// scopes around it. For slow motion that goes on by itself; what the player causes is drawn at once.
class SlowChanges {
public:
    /// 0 or less changes nothing.
    explicit SlowChanges(float drawsPerSecond);
    ~SlowChanges();
    SlowChanges(const SlowChanges&) = delete;
    SlowChanges& operator=(const SlowChanges&) = delete;

private:
    int m_Outer = 0;
};

/// Frames of logic until a change made at that rate would be drawn, counted from the last picture: 1 when the next
/// frame's would.
int FramesUntilSlowPicture(float drawsPerSecond);

/// Paces a slow change so that its picture changes only at its own rate, even while frames are drawn for something
/// else: a change is shown in the first frame that asks, and then once in each stretch of `1/rate` seconds, on steps
/// that all slow changes of one rate share. Between its steps the change keeps its last picture, and the time that
/// passed is shown at its next step.
class SlowPace {
public:
    /// Whether a change at that rate is to be shown in this frame; always, for a rate of 0 or less.
    bool IsDue(float drawsPerSecond);
    /// Frames of logic until `IsDue` says yes again at that rate, had it said so now: 1 when the next frame's would.
    int FramesUntilDue(float drawsPerSecond) const;
    /// Makes the next question due, as when the change starts anew.
    void Reset() { m_ShownStep = -1; }

private:
    std::int64_t m_ShownStep = -1;
    int m_Frames = 0;
};

/// The time that a slow change has lived through since it was last shown: it gathers each frame's time, and all of
/// it is shown at once at the next step of the change's pace.
class UnshownTime {
public:
    /// Gathers a frame's time, and gives all that is not yet shown.
    double Add(double seconds) { return m_Seconds += seconds; }
    /// Whether the change is to be shown in this frame at that rate; if so, what was gathered counts as shown.
    bool IsDue(float drawsPerSecond);
    int FramesUntilDue(float drawsPerSecond) const { return m_Pace.FramesUntilDue(drawsPerSecond); }
    /// What was gathered and not yet shown.
    double Seconds() const { return m_Seconds; }
    /// Counts what was gathered as shown, as when the change is shown at once or moves otherwise.
    void Drop() { m_Seconds = 0; }
    /// Drops what was gathered and makes the next question due, as when the change starts anew.
    void Reset();

private:
    SlowPace m_Pace;
    double m_Seconds = 0;
};

/// The stage as the window shows it. Screen points are pixels from its bottom left corner.
namespace Screen {

Vec2 Size();
void SetSize(Vec2 pixels);
inline float PixelsPerUnit() {
    return Size().y / kStageSize.y;
}
inline Vec2 ToCanvas(Vec2 pixel) {
    return (pixel / Size() - .5f) * kStageSize;
}
inline Vec2 FromCanvas(Vec2 point) {
    return (point / kStageSize + .5f) * Size();
}

}  // namespace Screen
}  // namespace Engine
