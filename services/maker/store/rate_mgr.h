#pragma once

#include <optional>
#include <string>

#include "core/scene/mono_singleton.h"
#include "engine/time/routine.h"

namespace Velmora {

/// Prepares the in-app review of the Google Play channel. On any other it does nothing.
class RateMgr : public ::MonoSingleton<RateMgr> {
public:
    static void OnAfterSceneLoadRuntimeMethod() { Instance(); }

    void Init() {}
    void ShowReview(const std::string& url);

    void OnStart() override;

private:
    /// Goes on asking until the store has given the information.
    Engine::Routine IReqReview();
    Engine::Routine LaunchReviewFlow();

    std::optional<std::string> _playReviewInfo;
};

}  // namespace Velmora
