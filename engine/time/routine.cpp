/*
 * Steps coroutines at most once a frame. A co_await leaves a question, a due time or neither in
 * the promise; Routine::Step asks the question before it resumes, and SecondsUntilDue reads the
 * due time to tell how long nothing need run. StartRoutine takes the first step itself, StepAll
 * takes the later ones in the Timers phase and then removes the entries that have ended.
 */
#include "engine/time/routine.h"

#include <list>
#include <string>

#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

struct Running {
    bool HasEnded() const {
        if (isStopped || host.IsOwnerDestroyed()) return true;
        // Comparing counts also catches a host that was hidden and shown again between two checks.
        return host.Owner() && host.Owner()->GetNode()->TimesHidden() != timesHiddenAtStart;
    }
    bool Matches(const Object* object, std::string_view wanted) const {
        return !HasEnded() && host.Owner() == object && (wanted.empty() || name == wanted);
    }
    void Step() {
        // Marks the frame first, so StepAll skips a routine that was started earlier in the same
        // frame.
        lastFrame = Time::Frame();
        if (!routine.Step()) isStopped = true;
    }

    Lease host;
    Routine routine;
    std::string name;
    int timesHiddenAtStart = 0;
    std::int64_t lastFrame = 0;
    bool isStopped = false;
};

struct Routines {
    Routines() {
        AddSystem(
            Phase::Timers, [this] { StepAll(); }, [this] { return SecondsUntilDue(); });
    }

    double SecondsUntilDue() const {
        double seconds = Time::kNeverDue;
        for (const Running& running : all) {
            if (!running.HasEnded()) seconds = std::min(seconds, running.routine.SecondsUntilDue());
        }
        return seconds;
    }

    void StepAll() {
        for (Running& running : all) {
            if (!running.HasEnded() && running.lastFrame < Time::Frame()) running.Step();
        }
        all.remove_if([](const Running& running) { return running.HasEnded(); });
    }

    /// Entries are only marked while routines run, so a routine may stop itself.
    std::list<Running> all;
};

}  // namespace

Wait Wait::NextFrame() {
    return {};
}

Wait Wait::Seconds(float seconds, Clock clock) {
    // The time counts from the making of the Wait, not from its co_await.
    const double due = Time::Now(clock) + seconds;
    return {[clock, due] { return Time::Now(clock) + Time::kTolerance >= due; }, std::pair(clock, due)};
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

bool Routine::Step() {
    if (!m_Handle || m_Handle.done()) return false;
    auto& isWaitOver = m_Handle.promise().isWaitOver;
    if (isWaitOver && !isWaitOver()) return true;
    // Cleared before resuming, because the routine's next co_await fills these fields again;
    // clearing them afterwards would lose the new wait.
    isWaitOver = nullptr;
    m_Handle.promise().waitsUntil.reset();
    m_Handle.resume();
    return !m_Handle.done();
}

double Routine::SecondsUntilDue() const {
    if (!m_Handle || m_Handle.done()) return Time::kNeverDue;
    const auto& until = m_Handle.promise().waitsUntil;
    return until ? Time::RealSecondsFor(until->second - Time::Now(until->first), until->first) : 0;
}

Wait Routine::NextStep() const {
    const bool isTimed = m_Handle && !m_Handle.done() && m_Handle.promise().waitsUntil;
    return {[] { return true; }, isTimed ? m_Handle.promise().waitsUntil : std::nullopt};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    isWaitOver = wait.isOver;
    waitsUntil = wait.until;
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& inner) {
    // Shared because a std::function must be copyable and a Routine can only be moved.
    const auto owned = std::make_shared<Routine>(std::move(inner));
    // An inner routine that ends without waiting costs no frame: the outer one goes straight on.
    if (!owned->Step()) return {.isSkipped = true};
    // Asking steps the inner routine, so it advances once a frame; no due time is set, so the
    // outer one reports 0 seconds meanwhile.
    isWaitOver = [owned] { return !owned->Step(); };
    return {};
}

void StartRoutine(const Object* host, Routine routine, std::string_view name) {
    if (host && (host->IsDestroyed() || !host->GetNode()->IsActiveInTree())) return;
    // Read before the first step, so that a routine which hides its own host ends.
    const int timesHidden = host ? host->GetNode()->TimesHidden() : 0;
    // The entry is in the list before its first step, so the routine can already find and stop
    // itself by name.
    Global<Routines>()
        .all.emplace_back(Running{Lease(host), std::move(routine), std::string(name), timesHidden})
        .Step();
}

void StopRoutines(const Object* host, std::string_view name) {
    for (Running& running : Global<Routines>().all) {
        if (running.Matches(host, name)) running.isStopped = true;
    }
}

bool IsRoutineRunning(const Object* host, std::string_view name) {
    return std::ranges::any_of(Global<Routines>().all,
                               [&](const Running& running) { return running.Matches(host, name); });
}

}  // namespace Engine
