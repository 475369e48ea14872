#include "core/time/delay_call.h"

#include "core/scene/scene_objects.h"
#include "core/util/shield.h"
#include "engine/global.h"
#include "engine/time/delay.h"

using Engine::Object;
using Hollowmere::CoroutineManager;

Engine::Routine WhileLeased(Engine::Lease owner, Engine::Routine routine) {
    while (!owner.IsRevoked()) {
        bool goesOn = false;
        LogFailureOf([&] { goesOn = routine.Step(); });
        if (!goesOn) break;
        co_await routine.NextStep();
    }
}

template <class Host>
void RoutineHost<Host>::DelayStart(const Object* owner, float Time, Engine::Action Action) {
    Engine::Delay(owner, Time, LoggingFailures(std::move(Action)));
}

template <class Host>
void RoutineHost<Host>::AddCoroutine(const Object* owner, std::string_view name, Engine::Routine action) {
    RemoveCoroutine(name);
    Engine::StartRoutine(&Host::Instance(), WhileLeased(Engine::Lease(owner), std::move(action)), name);
}

template <class Host>
void RoutineHost<Host>::RemoveCoroutine(std::string_view name) {
    if (!name.empty()) Engine::StopRoutines(&Host::Instance(), name);
}

template class RoutineHost<DelayCallAction>;
template class RoutineHost<CoroutineManager>;

DelayCallAction& DelayCallAction::Instance() {
    auto& host = Engine::Global<Engine::Ref<DelayCallAction>>();
    if (!host)
        host = SceneObjects::KeepAcrossSceneLoads(Engine::Node::Create("DelayCallAction"))->Add<DelayCallAction>();
    return *host.Get();
}

void DelayCallAction::DelayStart(const Object* owner, Frames, Engine::Action Action) {
    Engine::DelayFrames(owner, 1, LoggingFailures(std::move(Action)));
}

void DelayCallAction::DelayAction(const Object* owner, float Time, Engine::Action Action) {
    DelayStart(owner, Time, std::move(Action));
}

CoroutineManager& CoroutineManager::Instance() {
    auto& host = Engine::Global<Engine::Ref<CoroutineManager>>();
    if (!host) host = SceneObjects::GameRoot()->Add<CoroutineManager>();
    return *host.Get();
}

void CoroutineManager::DelayStart(const Object* owner, Engine::Action Action) {
    Engine::DelayFrames(owner, 1, LoggingFailures(std::move(Action)));
}
