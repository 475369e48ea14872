#pragma once

// Brings in the whole JSON library: include it from source files only.

#include "core/io/json_util.h"
#include "core/kv/kv_data.h"

namespace Velmora::Core::KvData {

/// The record stored as JSON under the key; nothing when there is none or it does not fit `T`.
template <class T>
std::optional<T> GetString(const std::string& key) {
    return JsonUtil::FromJson<T>(GetString(key, ""));
}

}  // namespace Velmora::Core::KvData
