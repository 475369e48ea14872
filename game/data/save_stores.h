#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/io/json_fields.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// Texts under text keys, in insertion order. The whole file is rewritten at every change; a failed write is
/// reported, and the change stays in memory until the next write.
class TemplateData {
public:
    /// Reads the file. A missing or damaged one gives an empty store; nothing is written.
    static TemplateData Create(std::string fileName);

    /// The default when the key is absent or holds null.
    std::string GetData(std::string_view key, std::string_view defaultValue = {}) const;
    /// Refuses an empty key, and writes nothing when the value is unchanged.
    bool SaveData(std::string_view key, std::string_view value);
    bool SaveData() const;
    /// Whether the key was there. With `isSave` the file is rewritten either way.
    bool RemoveData(std::string_view key, bool isSave);
    /// For developers: removes the newest key and shows it in a toast.
    void DeleteLastData();
    /// Empties the store in memory only, whatever `isSave` says.
    void Clear(bool isSave = false);

    const std::string& FileName() const { return m_DataFileName; }

private:
    struct ValueItem {
        std::optional<std::string> Value = "";
        JSON_FIELDS(Value)
    };
    struct File;
    using Entry = std::pair<std::string, ValueItem>;

    std::string m_DataFileName;
    std::vector<Entry> data;
};

// The stores differ only in the file they are given.
using Save_SettingData = TemplateData;
using Save_GameData = TemplateData;
using Save_MissionData = TemplateData;
using Save_NegotiateData = TemplateData;
using Save_AnalysisData = TemplateData;
using Save_TipData = TemplateData;
using Save_AdData = TemplateData;

/// The names of the items in one chapter's bag, in the order they entered it. A name may occur twice.
class Save_BagData {
public:
    static Save_BagData Create(std::string fileName);

    int Count() const { return static_cast<int>(data.size()); }
    const std::vector<std::string>& GetBagItems() const { return data; }
    bool HaveBagData(std::string_view name) const;
    void AddBagData(std::string_view name);
    /// Removes the first occurrence, if there is one.
    bool RemoveBagData(std::string_view name);
    void ClearData();
    bool SaveData() const;

    JSON_FIELDS(data)

private:
    std::string m_DataFileName;
    std::vector<std::string> data;
};

}  // namespace Hollowmere
