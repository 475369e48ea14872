/*
 * Loads four config tables and answers lookups in them. Each Create reads the rows and, except for
 * the map table, fills an index from key to row number, so the rows must keep their order
 * afterwards. An unknown key gives null or -1. The map table has no index and is searched row by
 * row.
 */
#include "game/data/reserve_tables.h"

#include "engine/base/strings.h"
#include "game/data/table_reader.h"

namespace Hollowmere {

Config_TipData Config_TipData::Create(std::string_view resourceName) {
    Config_TipData table;
    table.TipsData = ReadConfigTable<TipInfo>(resourceName, "TipsData");
    for (std::size_t i = 0; i < table.TipsData.size(); ++i) table.m_Dic.Replace(table.TipsData[i].ID, i);
    return table;
}

const TipInfo* Config_TipData::GetTipInfoByID(std::string_view id) const {
    // A row with an empty ID cannot be found this way.
    return id.empty() ? nullptr : m_Dic.Find(TipsData, id);
}

Config_InterstitialAd Config_InterstitialAd::Create(std::string_view resourceName) {
    Config_InterstitialAd table;
    table.showAdData = ReadConfigTable<InterstitialAdInfo>(resourceName, "showAdData");
    for (std::size_t i = 0; i < table.showAdData.size(); ++i) {
        const std::string& id = table.showAdData[i].ID;
        // A repeated ID is logged and loading goes on, unlike in the language table, where it
        // throws.
        if (!table.m_Dic.Add(id, i)) LogError("------>{}配置表有相同的ID: {}", resourceName, id);
    }
    return table;
}

int Config_InterstitialAd::GetPlayState(std::string_view id) const {
    const InterstitialAdInfo* row = m_Dic.Find(showAdData, id);
    return row ? row->isPay : -1;
}

Config_AnalysisLevel Config_AnalysisLevel::Create(std::string_view resourceName) {
    Config_AnalysisLevel table;
    table.analysisLevel = ReadConfigTable<AnalysisLevel>(resourceName, "analysisLevel");
    for (std::size_t i = 0; i < table.analysisLevel.size(); ++i)
        table.m_Dic.Replace(table.analysisLevel[i].KeyPoint, i);
    return table;
}

int Config_AnalysisLevel::GetLevelByKeyPoint(std::string_view key) const {
    const AnalysisLevel* row = key.empty() ? nullptr : m_Dic.Find(analysisLevel, key);
    return row ? row->Level : -1;
}

Config_MapData Config_MapData::Create(std::string_view resourceName) {
    return {ReadConfigTable<MapInfo>(resourceName, "mapData")};
}

// The pointers lead into mapData, so they hold only while the table exists and its rows stay in
// place.
std::vector<const MapInfo*> Config_MapData::GetMapNameByChapter(int chapter) const {
    std::vector<const MapInfo*> rows;
    for (const MapInfo& row : mapData) {
        // The part before the first underscore is compared as text: for chapter 1, "1_2" matches
        // and "10_2" does not.
        if (Split(row.ID, '_').front() == std::to_string(chapter)) rows.push_back(&row);
    }
    return rows;
}

}  // namespace Hollowmere
