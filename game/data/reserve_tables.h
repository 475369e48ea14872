/*
 * Declares four tables of rows, three of which pair a public list with a private index that finds
 * a row by text. The index stores positions in the list, so rows must not be inserted, erased or
 * sorted once it is built.
 */
#pragma once

#include "game/data/content/tip_manager.h"
#include "game/data/table.h"

// Tables that the game can read but does not load today.

namespace Hollowmere {

using TipInfo = TipsInfo;

class Config_TipData {
public:
    static Config_TipData Create(std::string_view resourceName);
    const TipInfo* GetTipInfoByID(std::string_view id) const;

    std::vector<TipInfo> TipsData;

private:
    RowIndex<std::string> m_Dic;
};

struct InterstitialAdInfo {
    std::string ID;
    std::string condition;
    // GetPlayState answers -1 without a row, so a row holding -1 would look absent.
    int isPay = 0;
    JSON_FIELDS(ID, condition, isPay)
};

class Config_InterstitialAd {
public:
    static Config_InterstitialAd Create(std::string_view resourceName);
    /// The row's `isPay`; -1 without a row.
    int GetPlayState(std::string_view id) const;

    std::vector<InterstitialAdInfo> showAdData;

private:
    RowIndex<std::string> m_Dic;
};

struct AnalysisLevel {
    int Level = 0;
    std::string KeyPoint;
    JSON_FIELDS(Level, KeyPoint)
};

class Config_AnalysisLevel {
public:
    static Config_AnalysisLevel Create(std::string_view resourceName);
    /// -1 without a row.
    int GetLevelByKeyPoint(std::string_view key) const;

    std::vector<AnalysisLevel> analysisLevel;

private:
    RowIndex<std::string> m_Dic;
};

struct MapInfo {
    std::string ID;  ///< begins with the chapter number and "_"
    std::string PosX, PosY, Width, Height;
    int Scene = 0;
    JSON_FIELDS(ID, PosX, PosY, Width, Height, Scene)
};

class Config_MapData {
public:
    static Config_MapData Create(std::string_view resourceName);
    // MapInfo has no InSection, so RowsInSection cannot pick these rows; the "_" in the ID is what
    // tells chapter 1 from chapter 10.
    std::vector<const MapInfo*> GetMapNameByChapter(int chapter) const;

    std::vector<MapInfo> mapData;
};

}  // namespace Hollowmere
