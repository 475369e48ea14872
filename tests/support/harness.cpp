/*
 * Drives an engine runtime frame by frame and plays the user's part in it. Time passes only in
 * Step, so waits, gestures and builds all come down to a number of frames. A gesture finds its
 * point through Locate, keeps it in m_Pointer, and queues raw input that the following Step lets
 * the engine handle. Log lines are gathered under a mutex from the first start on, and what cannot
 * be done is thrown as a Failure.
 */
#include "tests/support/harness.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/scene_walk.h"
#include "engine/ui/text.h"
#include "tests/support/node_search.h"

namespace Testing {

using namespace Engine;

namespace {

// Rounds up to whole frames. The tolerance keeps a product just above a whole number from costing
// a frame more: at 60 frames a second 0.1 s gives 6, and 0.11 s gives 7.
int FramesIn(Seconds time) {
    return static_cast<int>(std::ceil((time.count() - Time::kTolerance) * Time::kFramesPerSecond));
}

std::string NoSuchNode(std::string_view path) {
    return fmt::format("there is no node \"{}\"", path);
}

}  // namespace

Harness::Harness(const HarnessOptions& options)
    : m_Listener([this](LogLevel level, std::string_view line) {
          // A line may come from another thread while the test reads the log.
          const std::lock_guard lock(m_LogMutex);
          m_Log.push_back({level, std::string(line)});
      }) {
    host.seed = options.seed;
    host.language = options.language;
    // Made in the body, once the host holds the options, and after the listener, so that lines
    // logged during the start are caught.
    m_Runtime = std::make_unique<Runtime>(host);
}

// Members go in reverse order of declaration, so the runtime ends while the listener, the log and
// the host are still there.
Harness::~Harness() = default;

void Harness::Stop() {
    m_Runtime.reset();
}

void Harness::Restart() {
    // The old runtime must be gone before the next is made, as a plain assignment would build the
    // new one first. The log is kept, so errors from before the restart still count.
    Stop();
    host.hasQuit = false;
    m_Runtime = std::make_unique<Runtime>(host);
}

Node* Harness::Build(const std::function<Node*()>& instantiate) {
    // Only errors beyond this count are blamed on the new scene.
    const std::size_t known = Errors().size();
    Node* node = instantiate();
    const std::vector<std::string> errors = Errors();
    if (!node || errors.size() > known)
        throw Failure("the scene has errors: " + Join(std::span(errors).subspan(known), "\n"));
    Step();
    return node;
}

Node* Harness::Load(std::string_view scene, Node* parent) {
    return Build([&] { return Instantiate(scene, parent); });
}

Node* Harness::LoadJson(std::string_view json, Node* parent) {
    return Build([&] { return Instantiate(ParseScene("inline", json), parent); });
}

Node* Harness::TryFind(std::string_view path) const {
    const std::vector<Node*> nodes = FindNodes(path);
    return nodes.empty() ? nullptr : nodes.front();
}

Node* Harness::Find(std::string_view path) const {
    if (Node* node = TryFind(path)) return node;
    throw Failure(NoSuchNode(path));
}

bool Harness::IsShown(std::string_view path) const {
    const Node* node = TryFind(path);
    return node && node->IsActiveInTree();
}

std::string Harness::TextOf(std::string_view path) const {
    if (const Text* text = Find(path)->GetInChildren<Text>()) return text->GetText();
    throw Failure(fmt::format("\"{}\" has no text", path));
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Runtime::Current().Tick();
        OnFrame();
    }
}

std::vector<int> Harness::FramesDrawn(int frames) {
    // Takes away a request left from before, which would otherwise be counted for frame 0.
    Runtime::Current().TakeRedrawRequest();
    std::vector<int> drawn;
    for (int frame = 0; frame < frames; ++frame) {
        Step();
        if (Runtime::Current().TakeRedrawRequest()) drawn.push_back(frame);
    }
    return drawn;
}

std::optional<int> Harness::FewestFramesBetween(const std::vector<int>& drawn) {
    std::optional<int> fewest;
    for (std::size_t i = 1; i < drawn.size(); ++i)
        fewest = std::min(fewest.value_or(drawn[i]), drawn[i] - drawn[i - 1]);
    return fewest;
}

void Harness::Wait(Seconds time) {
    Step(FramesIn(time));
}

void Harness::WaitUntil(const std::function<bool()>& condition, Seconds limit, std::string_view what) {
    // The condition is looked at before the first frame and again after each one, so a limit of 0
    // still allows one look.
    for (int left = FramesIn(limit); !condition(); --left) {
        if (left <= 0) throw Failure(fmt::format("waited {} s in vain for {}", limit.count(), what));
        Step();
    }
}

// A bare point is taken as it is, covered or not. For a path each fitting node is tried until one
// can be reached, and if none can, the problem told is that of the first, the closest fit.
Reach Harness::Locate(const Target& target) const {
    if (target.point) return {target.point, {}};
    if (target.node) return FindReach(target.node);
    std::optional<Reach> first;
    for (Node* node : FindNodes(target.path)) {
        const Reach reach = FindReach(node);
        if (reach) return reach;
        if (!first) first = reach;
    }
    return first.value_or(Reach{{}, NoSuchNode(target.path)});
}

Vec2 Harness::CenterOf(const Target& target) const {
    if (target.point) return *target.point;
    return (target.node ? target.node : Find(target.path))->CanvasBounds().Center();
}

void Harness::Tap(const Target& target) {
    Press(target);
    Release();
}

void Harness::TapWhenReady(const Target& target, Seconds limit) {
    constexpr int kFramesBetweenLooks = 3;
    // Looks at every third frame, so it may run up to 2 frames past the limit. If the target never
    // gets ready, the Tap below throws with the reason.
    for (int left = FramesIn(limit); left > 0 && !CanTap(target); left -= kFramesBetweenLooks)
        Step(kFramesBetweenLooks);
    Tap(target);
}

void Harness::Press(const Target& target) {
    const Reach reach = Locate(target);
    if (!reach) throw Failure("cannot touch: " + reach.problem);
    // Later moves and the release start from this point, which need not be the node's centre.
    m_Pointer = *reach.point;
    RawInput::Press(Screen::FromCanvas(m_Pointer));
    Step();
}

void Harness::MoveTo(const Target& target, int frames) {
    MoveBy(CenterOf(target) - m_Pointer, frames);
}

void Harness::MoveBy(Vec2 offset, int frames) {
    const Vec2 start = m_Pointer;
    for (int frame = 1; frame <= frames; ++frame) {
        // Each step is reckoned from the start, so rounding does not add up and the last one lands
        // on the full offset: 80 units in 8 frames go 10, 20 and so on to 80.
        m_Pointer = start + offset * (static_cast<float>(frame) / frames);
        RawInput::Move(Screen::FromCanvas(m_Pointer));
        Step();
    }
}

void Harness::Release() {
    RawInput::Release(Screen::FromCanvas(m_Pointer));
    Step();
}

void Harness::Drag(const Target& from, const Target& to, int frames) {
    // The offset runs from centre to centre. If the node is grabbed 5 units right of its centre,
    // the pointer ends 5 units right of the goal and the node's centre lands on it.
    DragBy(from, CenterOf(to) - CenterOf(from), frames);
}

void Harness::DragBy(const Target& from, Vec2 offset, int frames) {
    Press(from);
    MoveBy(offset, frames);
    Release();
}

void Harness::Wheel(const Target& over, float notches) {
    const Reach reach = Locate(over);
    if (!reach) throw Failure("cannot scroll: " + reach.problem);
    // Takes a frame of its own, so the pointer is already over the target when the wheel turns.
    MoveTo(*reach.point);
    RawInput::Wheel({0, notches});
    Step();
}

void Harness::Type(std::string_view text) {
    if (!Input::Focus()) throw Failure("cannot type: no field has the focus");
    RawInput::Type(text);
    Step();
}

void Harness::PressKey(Key key) {
    RawInput::PressKey(key);
    Step();
}

// Gives copies, so the caller can go through them unlocked while new lines come in.
std::vector<std::string> Harness::Log(LogLevel level) const {
    const std::lock_guard lock(m_LogMutex);
    std::vector<std::string> lines;
    for (const LogLine& line : m_Log) {
        if (line.level >= level) lines.push_back(line.text);
    }
    return lines;
}

bool Harness::HasLogged(std::string_view part) const {
    return std::ranges::any_of(Log(), [&](const std::string& line) { return Contains(line, part); });
}

void Harness::ClearLog() {
    const std::lock_guard lock(m_LogMutex);
    m_Log.clear();
}

// Draws the stage as it stands and runs no frame, so the clock does not move.
void Harness::Screenshot(const std::string& path, Int2 window) const {
    DrawList list;
    DrawScene(list);
    if (!RenderOffscreen(list, Global<ScreenFilters>(), window, Time::Now()).SavePng(path))
        throw Failure("cannot write " + path);
}

}  // namespace Testing
