#pragma once

// Brings in the whole JSON library: include it from source files only.

#include "core/io/json_util.h"
#include "engine/base/log.h"

namespace EngineExtensions {

/// A copy made through JSON, so it holds only what the record writes. Nothing, with an error line, on a failure.
template <class T>
std::optional<T> CloneObj(const T& object) {
    namespace JsonUtil = Velmora::Core::JsonUtil;
    try {
        return JsonUtil::FromJson<T>(JsonUtil::ToJson(object));
    } catch (const std::exception& error) {
        Engine::LogError("Clone 失败 {}", error.what());
        return std::nullopt;
    }
}

}  // namespace EngineExtensions
