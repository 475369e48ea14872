#pragma once

// Brings in the whole JSON library: include it from source files only.

#include "core/io/json_util.h"
#include "engine/base/log.h"
#include "game/data/file_manager.h"

/// Records as save files.
namespace Hollowmere::FileManager {

/// Writes the record as compact JSON. False when the file could not be replaced.
template <class T>
bool SaveFile(std::string_view fileName, const T& record) {
    try {
        return WriteFile(fileName, Velmora::Core::JsonUtil::ToJson(record));
    } catch (const std::exception& error) {
        LogError("Cannot write the save file {}: {}", fileName, error.what());
        return false;
    }
}

/// The record that `text`, read from that file, holds. An empty text gives an empty record; so does a damaged one,
/// whose file is then set aside.
template <class T>
T ParseSaveFile(std::string_view fileName, std::string_view text) {
    if (text.empty()) return {};
    if (std::optional<T> record = Velmora::Core::JsonUtil::FromJson<T>(text)) return std::move(*record);
    SetAside(fileName);
    return {};
}

}  // namespace Hollowmere::FileManager
