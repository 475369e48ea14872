#pragma once

#include <exception>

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

template <class Call>
void IgnoreFailureOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Engine::LogInfo("A callback failed: {}", error.what());
    }
}
