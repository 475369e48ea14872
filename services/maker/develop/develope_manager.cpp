/*
 * Holds the developer shortcuts, the forwarding of error logs and the one-time start of the
 * manager. `EditorCheatUpdate` reads input that is valid for one frame, so it must run every
 * frame. The log callback and the start of a swipe are kept in global state, not in the manager,
 * so they work before an instance exists.
 */
#include "services/maker/develop/develope_manager.h"

#include <algorithm>

#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"
#include "core/time/delay_call.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/time/time.h"

namespace Velmora::Develope {

using namespace Engine;

namespace {

constexpr float kMinTimeScale = .01f, kMaxTimeScale = 100, kSlowMotion = .1f;
constexpr float kSwipeShareOfHeight = 2.f / 3;

struct State {
    std::function<void(const std::string&)> onLog;
    std::optional<Vec2> swipeStart;
};

bool DidSwipeUp() {
    std::optional<Vec2>& start = Global<State>().swipeStart;
    if (Input::WasPressed()) start = Input::PointerPosition();
    if (!Input::WasReleased() || !start) return false;
    // `exchange` clears the start, so each press is judged once, at its release. On a screen 1200
    // high, y must have grown by more than about 800.
    return Input::PointerPosition().y - std::exchange(start, std::nullopt)->y > Screen::Size().y * kSwipeShareOfHeight;
}

void ScaleTime(float factor) {
    // Doubling 64 gives 100, not 128. A scale of 0 becomes 0.01 with either key, so both also set
    // stopped time going again.
    Time::SetScale(std::clamp(Time::Scale() * factor, kMinTimeScale, kMaxTimeScale));
}

// The flag is tested before the first wait, so with `canInit` true, its default, no frame is
// spent.
Routine WaitUntilAllowed(const DevelopeManager* manager) {
    while (!manager->canInit) co_await Wait::NextFrame();
}

}  // namespace

std::function<void(const std::string&)>& DevelopeManager::OnLogCallback() {
    return Global<State>().onLog;
}

void DevelopeManager::LogCallback(const std::string& message, const std::string&, LogLevel level) {
    if (level == LogLevel::Error && V_SDK::Tools::IsDev()) Run(OnLogCallback(), "<color=red>" + message + "</color>");
}

void DevelopeManager::EditorCheatUpdate() {
    if (Input::WasBackPressed() || (V_SDK::Tools::Channel() == V_SDK::ChannelID::KWZ && DidSwipeUp())) Instance();
    if (Input::WasKeyPressed(Key::Period)) ScaleTime(2);
    if (Input::WasKeyPressed(Key::Comma)) ScaleTime(.5f);
    if (Input::WasKeyPressed(Key::Slash)) Time::SetScale(1);
    if (Input::WasKeyPressed(Key::M)) Time::SetScale(kSlowMotion);
}

void DevelopeManager::InitIfNeed() {
    // The flag is set before the coroutine is added, so later calls do nothing.
    if (!std::exchange(Inited, true)) ::DelayCallAction::AddCoroutine(this, "DevelopeManager", WaitUntilAllowed(this));
}

}  // namespace Velmora::Develope
