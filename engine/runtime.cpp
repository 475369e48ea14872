/*
 * Holds the state of the one running engine and moves it forward frame by frame. The constructor
 * publishes that state through `g_State`, from which the free functions here reach it. `Tick` runs
 * the tree's hooks and the registered systems in a fixed order of phases. Changes ask for a
 * picture through `Invalidate`, at once or, in a `SlowChanges` scope, after some frames;
 * `TakeRedrawRequest` consumes the request, and `SecondsUntilDue` tells how long nothing will be
 * needed.
 */
#include "engine/runtime.h"

#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/scene/tree.h"
#include "engine/time/time.h"

namespace Engine {

struct Runtime::State {
    struct Made {
        std::size_t slot;
        void (*destroy)(void*);
    };

    void RunSystems(Phase phase) {
        auto& list = systems[static_cast<int>(phase)];
        // The size is read anew each time, so a system added to this phase while it runs still
        // gets its turn in the same pass.
        for (std::size_t i = 0; i < list.size(); ++i) list[i]();
    }

    Host& host;
    Runtime& runtime;
    std::vector<void*> globals;
    std::vector<Made> made;
    /// Deques, because a running system may add another.
    std::array<std::deque<Action>, static_cast<int>(Phase::Layout) + 1> systems;
    std::deque<DueQuery> dues;
    Vec2 screenSize = kStageSize;
    // Time not yet covered by fixed steps, carried from one `Tick` to the next.
    double unsteppedSeconds = 0;
    bool needsRedraw = true;
    /// Frames between drawings that the open `SlowChanges` scope allows; 0 outside one.
    int slowScopeFrames = 0;
    /// The shortest of those that a waiting slow change asked for; 0 when none waits.
    int slowFrames = 0;
    // The game's frame when a redraw was last granted; slow changes count their wait from it.
    std::int64_t drawnFrame = 0;
    bool isPaused = false;
    bool isStopping = false;
};

namespace {

Runtime::State* g_State = nullptr;

Runtime::State& Running() {
    if (!g_State) throw std::logic_error("the engine is used while no Runtime exists");
    return *g_State;
}

}  // namespace

Runtime::Runtime(Host& host) : m_State(new State{host, *this}) {
    if (g_State) throw std::logic_error("only one Runtime can exist at a time");
    // Must come before the tree is made, since adopting a global goes through `Running`.
    g_State = m_State.get();
    Global<Tree>();  // made first, so that nodes outlive every other global
}

Runtime::~Runtime() {
    m_State->isStopping = true;
    Global<Tree>().DestroyAll();
    // Globals go in reverse order of adoption, with `g_State` still set so that their destructors
    // can use the engine. Each is taken off the list before it is destroyed: one adopted meanwhile
    // lands at the back and goes next.
    while (!m_State->made.empty()) {
        const State::Made last = m_State->made.back();
        m_State->made.pop_back();
        last.destroy(m_State->globals[last.slot]);
        m_State->globals[last.slot] = nullptr;
    }
    for (auto& list : m_State->systems) list.clear();
    m_State->dues.clear();
    g_State = nullptr;
}

Runtime& Runtime::Current() {
    return Running().runtime;
}
bool Runtime::Exists() {
    return g_State != nullptr;
}
bool Runtime::IsStopping() const {
    return m_State->isStopping;
}
bool Runtime::TakeRedrawRequest() {
    State& state = *m_State;
    // With `slowFrames` 6 and the last picture at frame 100, this holds from frame 106. Any
    // picture granted shows the waiting slow changes too, so both requests are cleared together.
    const bool isSlowDue = state.slowFrames > 0 && Time::Frame() - state.drawnFrame >= state.slowFrames;
    if (!state.needsRedraw && !isSlowDue) return false;
    state.needsRedraw = false;
    state.slowFrames = 0;
    state.drawnFrame = Time::Frame();
    return true;
}

double Runtime::SecondsUntilDue() const {
    const State& state = *m_State;
    if (state.needsRedraw) return 0;
    double seconds = Global<Tree>().SecondsUntilDue();
    if (state.slowFrames > 0) {
        const std::int64_t left = state.drawnFrame + state.slowFrames - Time::Frame();
        seconds = std::min(seconds, std::max<double>(static_cast<double>(left) / Time::kFramesPerSecond, 0));
    }
    for (std::size_t i = 0; i < state.dues.size() && seconds > 0; ++i) seconds = std::min(seconds, state.dues[i]());
    return std::max(seconds, 0.);
}

void Runtime::Tick(int frames) {
    State& state = *m_State;
    Tree& tree = Global<Tree>();
    state.host.BeginFrame();
    Time::Advance(frames);

    tree.StartNewComponents();
    state.RunSystems(Phase::Dispatch);
    state.RunSystems(Phase::Input);
    tree.StartNewComponents();
    state.unsteppedSeconds += Time::Delta();
    // Runs no step, one or several, and keeps the remainder: with steps of 0.02 s, 0.05 s gives
    // two and leaves 0.01 s.
    for (; state.unsteppedSeconds >= Time::kFixedStepSeconds; state.unsteppedSeconds -= Time::kFixedStepSeconds) {
        tree.RunHook(&Component::OnFixedUpdate);
        state.RunSystems(Phase::Physics);
    }
    tree.RunHook(&Component::OnUpdate);
    for (const Phase phase : {Phase::Update, Phase::Timers, Phase::Animation, Phase::Tweens}) state.RunSystems(phase);
    tree.StartNewComponents();
    tree.RunHook(&Component::OnLateUpdate);
    state.RunSystems(Phase::LateUpdate);
    tree.EndFrame();
    state.RunSystems(Phase::Layout);
}

void Runtime::SetPaused(bool paused) {
    // Setting the same value again calls no hooks.
    if (std::exchange(m_State->isPaused, paused) == paused) return;
    for (Component* component : Node::Root()->GetAllInChildren<Component>()) {
        if (component->IsRunning()) component->OnPause(paused);
    }
}

Host& GetHost() {
    return Running().host;
}

// Systems of one phase run in the order they were added. One without `due` has no say in
// `SecondsUntilDue`.
void AddSystem(Phase phase, Action tick, DueQuery due) {
    Running().systems[static_cast<int>(phase)].push_back(std::move(tick));
    if (due) Running().dues.push_back(std::move(due));
}

void Invalidate() {
    if (!g_State) return;
    const int frames = g_State->slowScopeFrames;
    if (frames == 0) {
        g_State->needsRedraw = true;
    } else if (g_State->slowFrames == 0 || frames < g_State->slowFrames) {
        g_State->slowFrames = frames;
    }
}

namespace {

/// Frames between two pictures at that rate; 0 for one a frame.
int FramesBetweenDraws(float drawsPerSecond) {
    if (drawsPerSecond <= 0) return 0;
    // At 60 frames a second, 8 drawings give 7.5, rounded to 8; a rate above the frame rate still
    // gives 1.
    return std::max(1, static_cast<int>(std::lround(Time::kFramesPerSecond / drawsPerSecond)));
}

}  // namespace

int FramesUntilSlowPicture(float drawsPerSecond) {
    if (!g_State) return 1;
    const std::int64_t frames = g_State->drawnFrame + FramesBetweenDraws(drawsPerSecond) - Time::Frame();
    return static_cast<int>(std::max<std::int64_t>(frames, 1));
}

SlowChanges::SlowChanges(float drawsPerSecond) {
    if (!g_State) return;
    m_Outer = g_State->slowScopeFrames;
    const int frames = FramesBetweenDraws(drawsPerSecond);
    // A nested scope can only slow things further: 3 frames inside 10 stay 10. A rate of 0 or less
    // leaves the outer scope's pace in force.
    if (frames > 0) g_State->slowScopeFrames = std::max(frames, m_Outer);
}

// True once per step, and at once when the rate changes; asking marks the step as shown. With 6
// frames between pictures, frames 12 to 17 are step 2: after the first call there, it is false
// until 18.
bool SlowPace::IsDue(float drawsPerSecond) {
    const int frames = FramesBetweenDraws(drawsPerSecond);
    if (frames <= 1) {
        m_ShownStep = -1;
        return true;
    }
    // Steps are counted from the clock's start, so that changes of one rate, or of rates that divide each other,
    // fall in the same pictures.
    const std::int64_t step = Time::Frame() / frames;
    if (frames == m_Frames && step == m_ShownStep) return false;
    m_Frames = frames;
    m_ShownStep = step;
    return true;
}

int SlowPace::FramesUntilDue(float drawsPerSecond) const {
    const int frames = FramesBetweenDraws(drawsPerSecond);
    if (frames <= 1 || frames != m_Frames || Time::Frame() / frames != m_ShownStep) return 1;
    // With 6 frames a step, step 2 shown and the clock at 14, this is 3 * 6 - 14 = 4.
    return static_cast<int>((m_ShownStep + 1) * frames - Time::Frame());
}

bool UnshownTime::IsDue(float drawsPerSecond) {
    if (!m_Pace.IsDue(drawsPerSecond)) return false;
    Drop();
    return true;
}

void UnshownTime::Reset() {
    Drop();
    m_Pace.Reset();
}

SlowChanges::~SlowChanges() {
    // Scopes must end in the reverse order of their start, or a stale pace would be put back.
    if (g_State) g_State->slowScopeFrames = m_Outer;
}

Vec2 Screen::Size() {
    return Running().screenSize;
}

void Screen::SetSize(Vec2 pixels) {
    Running().screenSize = pixels;
    Invalidate();
}

std::size_t Detail::NewGlobalSlot() {
    // Counted for the whole process, not per Runtime, so a slot may lie beyond the end of a
    // Runtime's `globals`.
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void* Detail::FindGlobal(std::size_t slot) {
    const std::vector<void*>& globals = Running().globals;
    return slot < globals.size() ? globals[slot] : nullptr;
}

// The Runtime owns the instance from here on and calls `destroy` on it as it ends.
void Detail::AdoptGlobal(std::size_t slot, void* instance, void (*destroy)(void*)) {
    Runtime::State& state = Running();
    if (slot >= state.globals.size()) state.globals.resize(slot + 1);
    state.globals[slot] = instance;
    state.made.push_back({slot, destroy});
}

}  // namespace Engine
