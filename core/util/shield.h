#pragma once

#include <exception>

#include "engine/base/action.h"
#include "engine/base/log.h"

// For services that must go on whatever their callers' callbacks throw.

template <class Call>
void LogFailureOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Engine::WriteLog(Engine::LogLevel::Error, error.what());
    }
}

/// The same for a call that is made later.
inline Engine::Action LoggingFailures(Engine::Action action) {
    return [action = std::move(action)] { LogFailureOf(action); };
}

template <class Call>
void IgnoreFailureOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Engine::LogInfo("A callback failed: {}", error.what());
    }
}
