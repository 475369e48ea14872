#pragma once

// Brings in the whole JSON library: include it from source files only.

#include "core/io/json_util.h"
#include "engine/base/log.h"
#include "game/data/file_manager.h"

/// Records as save files.
namespace Hollowmere::FileManager {

/// Writes the record as compact JSON, as `WriteFile` does. False when it cannot be made into JSON, or while the disk
/// refuses the file.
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
/// whose file is then set aside. A file is damaged when it does not parse, when a value does not fit its field, or,
/// with a `member` given, when it is not an object that has that member.
template <class T>
T ParseSaveFile(std::string_view fileName, std::string_view text, std::string_view member = {}) {
    if (text.empty()) return {};
    if (const std::optional<Velmora::Core::JsonUtil::Json> json = Velmora::Core::JsonUtil::Parse(text)) {
        if (member.empty() || (json->is_object() && json->contains(member))) {
            try {
                T record{};
                Velmora::Core::JsonUtil::ReadValue(*json, record);
                return record;
            } catch (const std::exception&) {
                // Damaged like a text that does not parse.
            }
        }
    }
    SetAside(fileName);
    return {};
}

}  // namespace Hollowmere::FileManager
