#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "tests/support/test_host.h"

namespace Testing {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Thrown when a player could not do what was asked. Left uncaught, it fails the test with its message.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What to touch: a path, a node, a component's node, or a point in canvas units.
///
/// A path's first name may be at any depth, and each later one anywhere below the one before: "Lantern/Switch2".
/// Where several nodes fit, shown ones come before hidden ones, and closer fits before looser ones.
struct Target {
    Target(const char* path) : path(path) {}
    Target(std::string_view path) : path(path) {}
    Target(const std::string& path) : path(path) {}
    Target(const Engine::Object* object) : node(object ? object->GetNode() : nullptr) {}
    Target(Engine::Vec2 point) : point(point) {}

    std::string path;
    Engine::Node* node = nullptr;
    std::optional<Engine::Vec2> point;
};

/// Where a touch lands on a target, or why none can.
struct Reach {
    std::optional<Engine::Vec2> point;  ///< in canvas units
    std::string problem;

    explicit operator bool() const { return point.has_value(); }
};

struct HarnessOptions {
    std::uint64_t seed = 1;
    std::string language = "en_GB";
};

/// A running engine with no window, on a virtual clock, played through the real input queue and ray-cast.
class Harness {
public:
    explicit Harness(const HarnessOptions& options = {});
    virtual ~Harness();

    /// Ends the engine, as closing the program would. The host and its folders stay.
    void Stop();
    /// Starts a fresh engine on the same folders, with whatever `host` now says.
    virtual void Restart();

    /// Builds a scene by id or template name, from the archives that are loaded, and runs a frame.
    Engine::Node* Load(std::string_view scene, Engine::Node* parent = nullptr);
    /// The same from text. Both fail on any error in the scene's data.
    Engine::Node* LoadJson(std::string_view json, Engine::Node* parent = nullptr);

    /// Fails when there is no such node; `TryFind` gives null.
    Engine::Node* Find(std::string_view path) const;
    Engine::Node* TryFind(std::string_view path) const;
    template <class T>
    T* Get(std::string_view path) const {
        if (T* found = Find(path)->Get<T>()) return found;
        throw Failure("\"" + std::string(path) + "\" lacks the component asked for");
    }
    bool IsShown(std::string_view path) const;
    /// The words of the first text on or below the node.
    std::string TextOf(std::string_view path) const;

    // Time.

    void Step(int frames = 1);
    /// Runs `frames` frames and gives those, counted from 0, in which a picture was asked for.
    std::vector<int> FramesDrawn(int frames);
    /// The fewest frames between two of those pictures; none for fewer than two.
    static std::optional<int> FewestFramesBetween(const std::vector<int>& drawn);
    void Wait(Seconds time);
    /// Fails, naming `what`, when the condition does not come true in time.
    void WaitUntil(const std::function<bool()>& condition, Seconds limit = 10s, std::string_view what = "a condition");

    // The player's hand. Each runs the frames that it takes. A touch on a node lands on an uncovered point of it, as
    // near its centre as may be, and fails with the name of what covers it when there is none.

    Reach Locate(const Target& target) const;
    bool CanTap(const Target& target) const { return Locate(target).point.has_value(); }
    void Tap(const Target& target);
    /// Waits for the target to be shown and uncovered first.
    void TapWhenReady(const Target& target, Seconds limit = 10s);
    void Press(const Target& target);
    /// To a point or a node's centre, covered or not, in equal steps.
    void MoveTo(const Target& target, int frames = 1);
    void MoveBy(Engine::Vec2 offset, int frames = 1);
    void Release();
    /// Carries the centre of `from` to `to`, wherever it had to be grabbed.
    void Drag(const Target& from, const Target& to, int frames = 8);
    void DragBy(const Target& from, Engine::Vec2 offset, int frames = 8);
    void Wheel(const Target& over, float notches);
    void Type(std::string_view text);
    void PressKey(Engine::Key key);
    void Back() { PressKey(Engine::Key::Back); }

    // What came of it.

    /// Every line of at least that level since the harness was made or the log cleared.
    std::vector<std::string> Log(Engine::LogLevel level = Engine::LogLevel::Info) const;
    std::vector<std::string> Errors() const { return Log(Engine::LogLevel::Error); }
    bool HasLogged(std::string_view part) const;
    void ClearLog();
    /// Saves the stage as a PNG file.
    void Screenshot(const std::string& path, Engine::Int2 window = Engine::Int2(Engine::kStageSize)) const;

    TestHost host;

protected:
    /// After every frame.
    virtual void OnFrame() {}

private:
    struct LogLine {
        Engine::LogLevel level;
        std::string text;
    };

    Engine::Node* Build(const std::function<Engine::Node*()>& instantiate);
    Engine::Vec2 CenterOf(const Target& target) const;

    mutable std::mutex m_LogMutex;
    std::vector<LogLine> m_Log;
    Engine::LogListener m_Listener;
    std::unique_ptr<Engine::Runtime> m_Runtime;
    Engine::Vec2 m_Pointer{0};  ///< in canvas units
};

}  // namespace Testing
