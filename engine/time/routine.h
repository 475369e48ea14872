#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/time/time.h"

namespace Engine {

class Object;

/// What a routine awaits. It is asked once a frame, from the next frame on, whether the wait is over.
struct Wait {
    std::function<bool()> isOver;
    /// When the wait is over by itself, for one that only waits for a time: then nothing need ask sooner.
    std::optional<std::pair<Clock, double>> until;

    static Wait NextFrame();
    static Wait Seconds(float seconds, Clock clock = Clock::Game);
    static Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }
};

/// A function that can pause: `co_await Wait::Seconds(1)`, or `co_await` another routine to run it to its end.
/// Write routines as (member) functions that take their parameters by value; a lambda's captures would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Goes on if what it waits for is over. False once the routine has ended.
    bool Step();
    /// Real seconds until what it waits for is over by itself; 0 when it has to be asked each frame.
    double SecondsUntilDue() const;
    /// For a routine that steps another: a wait that is over in each frame, and due when the other's wait is.
    Wait NextStep() const;

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

struct Routine::promise_type {
    struct Pause {
        bool isSkipped = false;
        bool await_ready() const noexcept { return isSkipped; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    Pause await_transform(const Wait& wait);
    Pause await_transform(Routine&& inner);

    std::function<bool()> isWaitOver;
    std::optional<std::pair<Clock, double>> waitsUntil;
};

/// Runs the routine up to its first wait, then once a frame. It ends when its host is hidden or destroyed, and does
/// not start on such a host. With a null host it lives as long as the engine.
void StartRoutine(const Object* host, Routine routine, std::string_view name = {});
/// With no name, stops all of the host's routines.
void StopRoutines(const Object* host, std::string_view name = {});
bool IsRoutineRunning(const Object* host, std::string_view name);

}  // namespace Engine
