#pragma once

#include "engine/bridge.h"

/// A plugin's answer; the empty value when the call failed or gave another type.
template <class T>
T AskPlugin(std::string_view className, std::string_view method, const Engine::Bridge::Args& args = {}) {
    const std::optional<Engine::Bridge::Value> answer = Engine::Bridge::Call(className, method, args);
    return answer && std::holds_alternative<T>(*answer) ? std::get<T>(*answer) : T{};
}
