#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/item_info.h"

namespace Hollowmere {

class Config_BagData;
class Config_ChatData;
class Config_ChatTextData;
class Config_RoleData;
class Save_BagData;
class TemplateData;

/// The data hub: it owns the open save stores and the config tables, and names the player's settings.
namespace GameDataManager {

inline constexpr char m_gameMame[] = "Hollowmere";
inline constexpr char m_SettingName[] = "Hollowmere_Setting";
inline constexpr char m_GameName[] = "Hollowmere_Game";
inline constexpr char m_AnalysisName[] = "Hollowmere_Analysis";
inline constexpr char m_NegotiateName[] = "Hollowmere_Negotiate";
inline constexpr char m_TipName[] = "Hollowmere_TipsInfo";
inline constexpr char m_InitMissionFileName[] = "Hollowmere_Mission";
inline constexpr char m_InitBagFileName[] = "Hollowmere_Bag";
inline std::string MissionFileName(int chapter) {
    return m_InitMissionFileName + std::to_string(chapter);
}
inline std::string BagFileName(int chapter) {
    return m_InitBagFileName + std::to_string(chapter);
}

/// Game flags: the two tutorials are finished.
inline constexpr char NoviceGuide[] = "NoviceGuide";
inline constexpr char NoviceGuide2[] = "NoviceGuide2";
/// Mission flag: panels may be turned over.
inline constexpr char GetQnWChild[] = "GetQnWChild";
inline constexpr int BaseLuckyCount = 5;
inline constexpr int AdMaxCount = 999999;

/// Opens the lasting stores, loads the tables and starts the content managers. Throws `TableError`.
void Init();
/// Opens the bag and mission stores of `NowChapter`, or of the given chapter, in place of those that were open.
void GetMissionDatas();
void GetMissionDatas(int chapter);
/// Deletes the chapter's two files. Stores that are open keep their content.
void ClearMissionDatas(int chapter);
void ClearNegotiateData();
void DeleteLastMissionData();

// The stores; null until opened.
TemplateData* SettingData();
TemplateData* GameData();
TemplateData* AnalysisData();
TemplateData* NegotiateData();
TemplateData* MissionData();
Save_BagData* BagData();

// The tables (config_tables.h). One that failed to load has no rows.
const Config_BagData& ConfigBagData();
const Config_ChatData& ConfigChatData();
const Config_ChatTextData& ConfigChatText();
const Config_RoleData& ConfigRoleData();

// Plain access to the stores. Game code goes through `DataMgr`.

std::string GetData(std::string_view key, std::string_view defaultValue = {});
std::string GetSetttingData(std::string_view key, std::string_view defaultValue = {});
std::string GetGameData(std::string_view key, std::string_view defaultValue = {});
std::string GetNegotiateData(std::string_view key, std::string_view defaultValue = {});
std::string GetAnalysisData(std::string_view key, std::string_view defaultValue = {});
/// Whether the key holds a text. The default counts only while the store is not open.
bool GetSetttingData(std::string_view key, std::same_as<bool> auto defaultValue) {
    return SettingData() ? !GetSetttingData(key).empty() : defaultValue;
}
bool GetGameData(std::string_view key, std::same_as<bool> auto defaultValue) {
    return GameData() ? !GetGameData(key).empty() : defaultValue;
}
bool GetNegotiateData(std::string_view key, std::same_as<bool> auto defaultValue) {
    return NegotiateData() ? !GetNegotiateData(key).empty() : defaultValue;
}
/// Saves into the mission store, then runs the progress hub.
void SaveData(std::string_view key, std::string_view value);
/// The same without the progress hub.
void SaveDoMissionData(std::string_view key, std::string_view value = "1");
void SaveSetting(std::string_view key, std::string_view value);
void SaveGame(std::string_view key, std::string_view value);
void SaveNegotiate(std::string_view key, std::string_view value);
void SaveAnalysisData(std::string_view key, std::string_view value);
void DeleteData(std::string_view key);
void DeleteGameData(std::string_view key);

// The bag.

void SaveGetBagData(std::string_view name);
void SaveUseBagData(std::string_view name);
void ClearBagData();
bool HaveBagItem(std::string_view name);
/// A new record with its pictures from the current chapter; nothing when the bag table has no such row.
std::optional<ItemInfo> GetItemInfo(std::string_view name);

// Settings. A stored text that is not a number reads as the default.

int Gold();
void SetGold(int value);
/// Has the open windows show the balance again.
void RefreshGold();
/// The chapter played last. Setting it also raises `LastMaxMission`. Neither goes past the last chapter.
int LastMission();
void SetLastMission(int chapter);
/// `LastMission`, with -1 read as 0.
int CurrentChapter();
int LastMaxMission();
void SetLastMaxMission(int chapter);
/// The chapter whose files are opened.
int NowChapter();
void SetNowChapter(int chapter);
/// A `LanguageCode`.
int Language();
void SetLanguage(int code);
/// The language's place in the windows' lists: simplified Chinese, English, Japanese, traditional Chinese.
int GetLanguageIndex();
/// Rewarded adverts watched since the daily reset, and the time stamp of the next reset.
int AdCount();
void SetAdCount(int value);
std::int64_t AdRefenshTime();
void SetAdRefenshTime(std::int64_t seconds);
int Communication();
void SetCommunication(int value);
int Observe();
void SetObserve(int value);
int Memory();
void SetMemory(int value);
int Inference();
void SetInference(int value);
int LuckyTime();
void SetLuckyTime(int value);
/// Spins left on the wheel.
int LuckyCount();
void SetLuckyCount(int value);
/// The rating prompt was answered.
bool IsAppraise();
void SetIsAppraise(bool value);
bool IsOpenBgSound();
void SetIsOpenBgSound(bool value);
bool IsOpenSound();
void SetIsOpenSound(bool value);
bool IsOpenShake();
void SetIsOpenShake(bool value);
int GetCurrentDay();
void SetCurrentDay(int day);

// Values in the mission store.

int GetNegotiateScore(int chapter);
void SetNegotiateScore(int chapter, int value);
int GetConsciousness(int chapter);
void SetConsciousness(int chapter, int value);
int M5BombTime();
void SetM5BombTime(int seconds);

// Values in the game store.

/// The day's plan was made.
bool IsArrange(int day);
void SetArrange(int day);
bool IsMissionOver(int chapter);
int GetAdAlreadyCount(int chapter);
void SetAdAlreadyCount(int chapter, int value);

// The developers' switches. They are not saved.

bool IsDubug();
void SetIsDubug(bool value);
/// While set, the HUD and the bag do not open.
bool IsHideUI();
void SetIsHideUI(bool value);
std::int64_t EndNewYearTime();
void SetEndNewYearTime(std::int64_t seconds);

}  // namespace GameDataManager
}  // namespace Hollowmere
