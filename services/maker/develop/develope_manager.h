#pragma once

#include <functional>
#include <string>

#include "core/scene/mono_singleton.h"
#include "engine/base/log.h"

namespace Velmora::Develope {

/// Where a developer build would show the panel and take its shortcuts. In this build it shows nothing.
class DevelopeManager : public Core::MonoSingleton<DevelopeManager> {
public:
    static void InitAuto() { Instance(); }

    /// In a developer build, passes errors on to `OnLogCallback`, marked red.
    static void LogCallback(const std::string& message, const std::string& stackTrace, Engine::LogLevel level);
    static std::function<void(const std::string&)>& OnLogCallback();

    /// The shortcuts, for a caller that runs it every frame. Escape, or a long swipe up on the publisher's channel,
    /// makes the manager. "." doubles the time scale and "," halves it; "/" sets it to 1 and "M" to 0.1.
    static void EditorCheatUpdate();

    void InitIfNeed();
    void Init() {}
    void Open() {}
    void Close() {}
    void Toggle() {}

    bool Inited = false;
    bool canInit = true;
};

}  // namespace Velmora::Develope
