#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/scene/mono_singleton.h"
#include "engine/time/routine.h"

namespace V_SDK {

/// The SDK layer's host of timed work: delayed actions, named routines and named per-frame actions.
/// `owner` is the scene object that the work uses, or null (engine/time/delay.h).
class DelayCallAction : public ::MonoSingleton<DelayCallAction> {
public:
    /// A mark of the other singleton family, so it has no effect and the host lands on the default path.
    static constexpr Velmora::Core::MonoSingletonAttribute kPlacement{"[DelayCallAction]"};

    using UpdateAction = std::function<void(float deltaTime)>;

    static void DelayAction(const Engine::Object* owner, float seconds, Engine::Action action);
    static void DelayStart(const Engine::Object* owner, float seconds, Engine::Action action);
    static void NextFrame(const Engine::Object* owner, Engine::Action action);
    /// The same waits as routines, for the caller to start.
    static Engine::Routine DelayFloat(float seconds, Engine::Action action);
    static Engine::Routine Delay(Engine::Action action);

    /// Starts a routine that cannot be stopped from outside.
    static void StartCoroutine(Engine::Routine routine);
    /// Stops the routine of that name, if any, and starts this one in its place.
    static void AddCoroutine(const Engine::Object* owner, const std::string& name, Engine::Routine routine);
    static void RemoveCoroutine(const std::string& name);
    static void RemoveAllCoroutine();

    /// Replaces the action of that name. One added during the per-frame pass is first called in the next.
    static void AddUpdateAction(const std::string& name, UpdateAction action);
    static void RemoveUpdateAction(const std::string& name);
    static void RemoveAllUpdateAction();

    void OnUpdate() override;
    double SecondsUntilDue() const override;

private:
    using NamedActions = std::vector<std::pair<std::string, UpdateAction>>;

    std::set<std::string> m_Coroutines;
    NamedActions updateActions;
    NamedActions updateActionsTempDic;
    bool isRunAction = false;
};

}  // namespace V_SDK
