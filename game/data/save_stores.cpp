/*
 * Keeps small stores in memory and mirrors each to a JSON file of its own. Create parses the file
 * and then notes its name; lookups search the list from the front, and a change to an entry edits
 * the list before SaveData writes all of it back.
 */
#include "game/data/save_stores.h"

#include "core/sdk/log.h"
#include "engine/base/lists.h"
#include "game/data/announcer.h"
#include "game/data/save_file.h"

namespace Hollowmere {

/// A store as its file has it.
struct TemplateData::File {
    // The ordered map keeps the file's order, so the newest key stays last. The optional lets a
    // null entry be read, for Create to drop.
    nlohmann::ordered_map<std::string, std::optional<ValueItem>> data;
    JSON_FIELDS(data)
};

TemplateData TemplateData::Create(std::string fileName) {
    Log::i("加载用户数据:" + fileName);
    const std::string text = FileManager::ReadFile(fileName);
    Log::i("加载用户数据 LoadSaveFile:" + text);

    TemplateData store;
    // Binding to the member keeps the whole temporary File alive for the loop. A text such as {}
    // parses but has no "data", so it counts as damaged.
    for (auto& [key, item] : FileManager::ParseSaveFile<File>(fileName, text, "data").data) {
        if (item) store.data.emplace_back(key, std::move(*item));
    }
    store.m_DataFileName = std::move(fileName);
    return store;
}

std::string TemplateData::GetData(std::string_view key, std::string_view defaultValue) const {
    const auto entry = std::ranges::find(data, key, &Entry::first);
    // A stored empty text is a value, so it is returned instead of the default.
    return entry != data.end() && entry->second.Value ? *entry->second.Value : std::string(defaultValue);
}

bool TemplateData::SaveData(std::string_view key, std::string_view value) {
    if (key.empty()) {
        LogWarning("---⚠️警告--保存的Key为空 放弃保存---");
        return false;
    }
    const auto entry = std::ranges::find(data, key, &Entry::first);
    if (entry == data.end()) {
        data.emplace_back(key, ValueItem{std::string(value)});
    } else if (entry->second.Value == value) {
        LogWarning("---⚠️警告--重复保存---{}", value);
        return true;
    } else {
        // A changed value keeps its place; only new keys go to the end, where DeleteLastData
        // looks.
        entry->second.Value = value;
    }
    return SaveData();
}

bool TemplateData::SaveData() const {
    File file;
    file.data.reserve(data.size());
    // This appends without looking for duplicates, relying on SaveData adding a key only after a
    // search has missed it.
    for (const auto& [key, item] : data) file.data.emplace_back(key, item);
    return FileManager::SaveFile(m_DataFileName, file);
}

bool TemplateData::RemoveData(std::string_view key, bool isSave) {
    if (m_DataFileName.empty()) return false;
    const auto entry = std::ranges::find(data, key, &Entry::first);
    const bool isPresent = entry != data.end();
    if (isPresent) {
        data.erase(entry);
    } else {
        LogWarning("文件{}不存在删除的KEY:{}", m_DataFileName, key);
    }
    if (isSave) SaveData();
    return isPresent;
}

void TemplateData::DeleteLastData() {
    if (data.empty()) return;
    GetAnnouncer().ShowToast(data.back().first);
    data.pop_back();
    SaveData();
}

void TemplateData::Clear(bool /*isSave*/) {
    // The file keeps its old entries until a later SaveData.
    data.clear();
}

Save_BagData Save_BagData::Create(std::string fileName) {
    auto store = FileManager::ParseSaveFile<Save_BagData>(fileName, FileManager::ReadFile(fileName), "data");
    // The name is not among the JSON fields, so parsing leaves it empty and it must be set
    // afterwards.
    store.m_DataFileName = std::move(fileName);
    return store;
}

bool Save_BagData::HaveBagData(std::string_view name) const {
    return Has(data, name);
}

void Save_BagData::AddBagData(std::string_view name) {
    data.emplace_back(name);
    SaveData();
}

bool Save_BagData::RemoveBagData(std::string_view name) {
    // From a, b, a, removing a leaves b, a.
    if (const int index = IndexOf(data, name); index >= 0) data.erase(data.begin() + index);
    SaveData();
    return true;
}

void Save_BagData::ClearData() {
    data.clear();
    SaveData();
}

bool Save_BagData::SaveData() const {
    return FileManager::SaveFile(m_DataFileName, *this);
}

}  // namespace Hollowmere
