#include "core/sdk/delay_call_action.h"

#include <algorithm>

#include "core/time/delay_call.h"
#include "core/util/shield.h"
#include "engine/time/delay.h"
#include "engine/time/time.h"

namespace V_SDK {

using Engine::Object;
using Engine::Routine;
using Engine::Wait;

void DelayCallAction::DelayAction(const Object* owner, float seconds, Engine::Action action) {
    if (action) Engine::Delay(owner, seconds, LoggingFailures(std::move(action)));
}

void DelayCallAction::DelayStart(const Object* owner, float seconds, Engine::Action action) {
    DelayAction(owner, seconds, std::move(action));
}

void DelayCallAction::NextFrame(const Object* owner, Engine::Action action) {
    if (action) Engine::DelayFrames(owner, 1, LoggingFailures(std::move(action)));
}

Routine DelayCallAction::DelayFloat(float seconds, Engine::Action action) {
    co_await Wait::Seconds(seconds);
    Engine::Run(action);
}

Routine DelayCallAction::Delay(Engine::Action action) {
    co_await Wait::NextFrame();
    Engine::Run(action);
}

void DelayCallAction::StartCoroutine(Routine routine) {
    Engine::StartRoutine(Instance(), WhileLeased({}, std::move(routine)));
}

void DelayCallAction::AddCoroutine(const Object* owner, const std::string& name, Routine routine) {
    RemoveCoroutine(name);
    Instance()->m_Coroutines.insert(name);
    Engine::StartRoutine(Instance(), WhileLeased(Engine::Lease(owner), std::move(routine)), name);
}

void DelayCallAction::RemoveCoroutine(const std::string& name) {
    if (Instance()->m_Coroutines.erase(name) && !name.empty()) Engine::StopRoutines(Instance(), name);
}

void DelayCallAction::RemoveAllCoroutine() {
    for (const std::string& name : std::set(Instance()->m_Coroutines)) RemoveCoroutine(name);
}

void DelayCallAction::AddUpdateAction(const std::string& name, UpdateAction action) {
    DelayCallAction& host = *Instance();
    NamedActions& actions = host.isRunAction ? host.updateActionsTempDic : host.updateActions;
    std::erase_if(actions, [&](const auto& entry) { return entry.first == name; });
    actions.emplace_back(name, std::move(action));
}

void DelayCallAction::RemoveUpdateAction(const std::string& name) {
    std::erase_if(Instance()->updateActions, [&](const auto& entry) { return entry.first == name; });
}

void DelayCallAction::RemoveAllUpdateAction() {
    Instance()->updateActions.clear();
}

double DelayCallAction::SecondsUntilDue() const {
    return Engine::Time::DueWhile(!updateActions.empty() || !updateActionsTempDic.empty());
}

void DelayCallAction::OnUpdate() {
    isRunAction = true;
    for (const auto& entry : NamedActions(updateActions)) {
        const bool wasRemoved = std::ranges::count(updateActions, entry.first, &NamedActions::value_type::first) == 0;
        if (!wasRemoved) LogFailureOf([&] { Engine::Run(entry.second, Engine::Time::Delta()); });
    }
    isRunAction = false;
    for (auto& [name, action] : std::exchange(updateActionsTempDic, {})) AddUpdateAction(name, std::move(action));
}

}  // namespace V_SDK
