/*
 * Holds calls that wait for both a frame and a clock time, and runs them in the Timers phase. The
 * functions that make a call go through Add, and some then adjust the entry it returns. Cancelling
 * only marks an entry; RunDue removes the dropped ones after its loop, so actions may make or
 * cancel calls while it runs.
 */
#include "engine/time/delay.h"

#include <list>
#include <optional>
#include <string>

#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

struct Call {
    bool IsDropped() const { return isDone || owner.IsRevoked() || (!name.empty() && owner.IsOwnerDestroyed()); }
    bool IsNamed(const Object* object, std::string_view wanted) const {
        return !name.empty() && !IsDropped() && owner.Owner() == object && (wanted.empty() || name == wanted);
    }

    Lease owner;
    Action action;
    // Keeps a call with no delay out of the present frame, even one that an action adds to the
    // list while RunDue is walking it.
    std::int64_t firstFrame = Time::Frame() + 1;
    Clock clock = Clock::Game;
    double due = 0;
    std::string name;
    std::optional<float> interval;
    bool isDone = false;
};

struct Calls {
    Calls() {
        AddSystem(
            Phase::Timers, [this] { RunDue(); }, [this] { return SecondsUntilDue(); });
    }

    double SecondsUntilDue() const {
        double seconds = Time::kNeverDue;
        for (const Call& call : pending) {
            if (call.IsDropped()) continue;
            const double frames = static_cast<double>(call.firstFrame - Time::Frame()) / Time::kFramesPerSecond;
            // Both the frame and the clock must be reached, so the later of the two counts.
            seconds =
                std::min(seconds, std::max(frames, Time::RealSecondsFor(call.due - Time::Now(call.clock), call.clock)));
        }
        return seconds;
    }

    void RunDue() {
        for (Call& call : pending) {
            if (call.IsDropped() || Time::Frame() < call.firstFrame ||
                Time::Now(call.clock) + Time::kTolerance < call.due)
                continue;
            // Set before the action runs, so that a repeating call can cancel itself without its
            // mark being overwritten.
            call.isDone = !call.interval;
            // Counts from the old due time, so lateness does not add up: due at 5 and run at 5.02,
            // a 1-second repeat is next due at 6. After a long gap it catches up by one run per
            // frame.
            call.due += call.interval.value_or(0);
            if (call.action) call.action();
        }
        pending.remove_if([](const Call& call) { return call.IsDropped(); });
    }

    /// Entries are only marked while calls run, and a list keeps them in place when more are added.
    std::list<Call> pending;
};

Call& Add(const Object* owner, Action action, float seconds, Clock clock) {
    return Global<Calls>().pending.emplace_back(
        Call{.owner = Lease(owner), .action = std::move(action), .clock = clock, .due = Time::Now(clock) + seconds});
}

}  // namespace

void Delay(const Object* owner, float seconds, Action action, Clock clock) {
    Add(owner, std::move(action), seconds, clock);
}

void DelayFrames(const Object* owner, int frames, Action action) {
    // With no seconds to wait, the frame number alone decides; 0 or a negative count means the
    // next frame.
    Add(owner, std::move(action), 0, Clock::Real).firstFrame = Time::Frame() + std::max(frames, 1);
}

void CallLater(const Object* owner, std::string_view name, float seconds, Action action) {
    Add(owner, std::move(action), seconds, Clock::Game).name = name;
}

void CallRepeating(const Object* owner, std::string_view name, float firstSeconds, float interval, Action action) {
    Call& call = Add(owner, std::move(action), firstSeconds, Clock::Game);
    call.name = name;
    call.interval = interval;
}

void CancelCalls(const Object* owner, std::string_view name) {
    for (Call& call : Global<Calls>().pending) {
        if (call.IsNamed(owner, name)) call.isDone = true;
    }
}

}  // namespace Engine
