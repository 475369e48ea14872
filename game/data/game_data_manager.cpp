/*
 * Keeps the open save stores and the config tables in one shared object and gives the game access
 * to them by key. Init opens the four lasting stores, reads the tables and then starts the
 * managers. GetMissionDatas comes after it, since without an argument it takes the chapter from
 * the settings. Reads from a store that is not open give the caller's default, and writes to it
 * are dropped. Mission progress goes through SaveData, which stores the value and then passes the
 * key to GameAnalysis.
 */
#include "game/data/game_data_manager.h"

#include <limits>
#include <utility>

#include "core/assets/asset_bundle_manager.h"
#include "core/sdk/log.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "game/data/announcer.h"
#include "game/data/config_tables.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/content/analytics_tables.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/mail_manager.h"
#include "game/data/content/phone_chat_manager.h"
#include "game/data/content/schedule_manager.h"
#include "game/data/content/show_ad_manager.h"
#include "game/data/content/skip_manager.h"
#include "game/data/content/tip_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/file_manager.h"
#include "game/data/game_analysis.h"
#include "game/data/mission_name.h"
#include "game/data/save_stores.h"

namespace Hollowmere::GameDataManager {
namespace {

// The stores are optional because they open at different times, mission and bag only with a
// chapter. The tables are plain members, so they can be referred to even before Init.
struct Slots {
    std::optional<Save_SettingData> setting;
    std::optional<Save_GameData> game;
    std::optional<Save_AnalysisData> analysis;
    std::optional<Save_NegotiateData> negotiate;
    std::optional<Save_MissionData> mission;
    std::optional<Save_BagData> bag;

    Config_BagData items;
    Config_ChatData dialogues;
    Config_ChatTextData lines;
    Config_RoleData roles;
};

Slots& Hub() {
    return Global<Slots>();
}

// The pointer leads into the slot itself. Opening another chapter replaces what lies behind it, so
// fetch it anew instead of keeping it.
template <class Store>
Store* IfOpen(std::optional<Store>& slot) {
    return slot ? &*slot : nullptr;
}

std::string Read(const TemplateData* store, std::string_view key, std::string_view defaultValue) {
    return store ? store->GetData(key, defaultValue) : std::string(defaultValue);
}

// The store is checked first, so an empty key is warned about only while the store is open. In
// both cases nothing is saved.
void Write(TemplateData* store, std::string_view key, std::string_view value, const char* emptyKeyWarning) {
    if (!store) return;
    if (key.empty()) {
        Log::w(emptyKeyWarning);
    } else {
        store->SaveData(key, value);
    }
}

/// The settings that only these values make sense for.
struct Bounds {
    std::string_view key;
    int lowest;
    int highest = std::numeric_limits<int>::max();
};
/// The calendar's last day lies one past the day from which the trailer is shown.
constexpr int kLastDay = 24;
/// No chapter has been played before the opening's first tap.
constexpr int kBeforeTheFirstChapter = -1;
// The keys have to match those of the getters and setters. LastMission may be -1, while the others
// start at 0. Without a highest value, the range of int is the only upper limit.
constexpr Bounds kSettingBounds[] = {
    {"CurrentDay", 0, kLastDay},
    {"LastMission", kBeforeTheFirstChapter, kLastChapter},
    {"LastMaxMission", 0, kLastChapter},
    {"NowChapter", 0, kLastChapter},
    {"Gold", 0},
    {"AdCount", 0},
    {"LuckyCount", 0},
};

/// A value that no game reaches is damage, not something to show or count on. The file is copied aside, and the value
/// is dropped so that it reads as its default.
void DropDamagedSettings(TemplateData& store) {
    bool isDamaged = false;
    for (const auto& [key, lowest, highest] : kSettingBounds) {
        const std::string text = store.GetData(key);
        const std::optional<int> value = ParseInt(text);
        // A missing setting reads as empty and is left alone. With CurrentDay limited to 0 to 24,
        // "24" stays, while "25", "-1" and "abc" are dropped.
        if (text.empty() || (value && *value >= lowest && *value <= highest)) continue;
        // The exchange lets only the first damaged value make the copy. It is made before anything
        // is removed, so it still holds all the old values.
        if (!std::exchange(isDamaged, true)) FileManager::CopyAside(store.FileName());
        LogError("The setting {} holds \"{}\", which no game reaches; it starts again from its default", key, text);
        store.RemoveData(key, false);
    }
}

// For changes to the bag, which are dropped with a log line while it is closed. HaveBagItem asks
// BagData directly and so stays silent.
Save_BagData* BagOrLog() {
    if (!BagData()) LogInfo("--BagData is NULL--");
    return BagData();
}

}  // namespace

void Init() {
    Slots& hub = Hub();
    hub.setting = Save_SettingData::Create(m_SettingName);
    // Has to run before the managers start, or they could read a damaged setting during their
    // Init.
    DropDamagedSettings(*hub.setting);
    hub.game = Save_GameData::Create(m_GameName);
    hub.analysis = Save_AnalysisData::Create(m_AnalysisName);
    hub.negotiate = Save_NegotiateData::Create(m_NegotiateName);

    hub.items = Config_BagData::Create("BagItem");
    hub.dialogues = Config_ChatData::Create("ChatData");
    hub.lines = Config_ChatTextData::Create("ChatTexts");
    hub.roles = Config_RoleData::Create("RoleData");

    // The managers come last, so that the lasting stores and the tables are in place when their
    // Init runs. Init itself does not open the mission and bag stores.
    SkipManager::Instance().Init();
    TipManager::Instance().Init("TipConfig", "Tipsword", m_TipName);
    LevelManager::Instance().Init();
    ShowAdManager::Instance().Init();
    TaskManager::Instance().Init();
    ScheduleManager::Instance().Init();
    TransformationManager::Instance().Init();
    AchievementManager::Instance().Init();
    ClueManager::Instance().Init();
    PhoneChatManager::Instance().Init();
    MailManager::Instance().Init();
}

void GetMissionDatas() {
    GetMissionDatas(NowChapter());
}

void GetMissionDatas(int chapter) {
    Hub().bag = Save_BagData::Create(BagFileName(chapter));
    Hub().mission = Save_MissionData::Create(MissionFileName(chapter));
}

void ClearMissionDatas(int chapter) {
    FileManager::DeleteFile(MissionFileName(chapter));
    FileManager::DeleteFile(BagFileName(chapter));
}

void ClearNegotiateData() {
    // The file is deleted first, so that the store created under the same name does not take up
    // the old content. Unlike ClearMissionDatas, this also replaces the store in memory.
    FileManager::DeleteFile(m_NegotiateName);
    Hub().negotiate = Save_NegotiateData::Create(m_NegotiateName);
}

void DeleteLastMissionData() {
    if (TemplateData* store = MissionData()) store->DeleteLastData();
}

TemplateData* SettingData() {
    return IfOpen(Hub().setting);
}
TemplateData* GameData() {
    return IfOpen(Hub().game);
}
TemplateData* AnalysisData() {
    return IfOpen(Hub().analysis);
}
TemplateData* NegotiateData() {
    return IfOpen(Hub().negotiate);
}
TemplateData* MissionData() {
    return IfOpen(Hub().mission);
}
Save_BagData* BagData() {
    return IfOpen(Hub().bag);
}

const Config_BagData& ConfigBagData() {
    return Hub().items;
}
const Config_ChatData& ConfigChatData() {
    return Hub().dialogues;
}
const Config_ChatTextData& ConfigChatText() {
    return Hub().lines;
}
const Config_RoleData& ConfigRoleData() {
    return Hub().roles;
}

std::string GetData(std::string_view key, std::string_view defaultValue) {
    return Read(MissionData(), key, defaultValue);
}
std::string GetSetttingData(std::string_view key, std::string_view defaultValue) {
    return Read(SettingData(), key, defaultValue);
}
std::string GetGameData(std::string_view key, std::string_view defaultValue) {
    return Read(GameData(), key, defaultValue);
}
std::string GetNegotiateData(std::string_view key, std::string_view defaultValue) {
    return Read(NegotiateData(), key, defaultValue);
}
std::string GetAnalysisData(std::string_view key, std::string_view defaultValue) {
    return Read(AnalysisData(), key, defaultValue);
}

// The value is saved first, so that whatever reacts to the key can already read it. While no
// mission store is open, the value is dropped but the key still goes to GameAnalysis.
void SaveData(std::string_view key, std::string_view value) {
    SaveDoMissionData(key, value);
    GameAnalysis::SaveData(key);
}

void SaveDoMissionData(std::string_view key, std::string_view value) {
    if (TemplateData* store = MissionData()) store->SaveData(key, value);
}

void SaveSetting(std::string_view key, std::string_view value) {
    Write(SettingData(), key, value, "---保存的设置数据 key 不能为空----");
}

void SaveGame(std::string_view key, std::string_view value) {
    // A closed store is reported here with key and value, since Write returns silently in that
    // case.
    if (!GameData()) Log::report(fmt::format("-----SaveGame is NULL---Key:{},Value:{}", key, value));
    Write(GameData(), key, value, "---保存的游戏数据 key 不能为空----");
}

void SaveNegotiate(std::string_view key, std::string_view value) {
    Write(NegotiateData(), key, value, "---保存的谈判 key 不能为空----");
}

void SaveAnalysisData(std::string_view key, std::string_view value) {
    if (!AnalysisData()) Log::report(fmt::format("-----SaveAnalysisData is NULL---Key:{},Value:{}", key, value));
    Write(AnalysisData(), key, value, "---保存统计等级任务数据 key 不能为空----");
}

void DeleteData(std::string_view key) {
    if (TemplateData* store = MissionData()) store->RemoveData(key, true);
}

void DeleteGameData(std::string_view key) {
    if (TemplateData* store = GameData()) store->RemoveData(key, true);
}

void SaveGetBagData(std::string_view name) {
    if (Save_BagData* bag = BagOrLog()) bag->AddBagData(name);
}

void SaveUseBagData(std::string_view name) {
    if (Save_BagData* bag = BagOrLog()) bag->RemoveBagData(name);
}

void ClearBagData() {
    if (Save_BagData* bag = BagOrLog()) bag->ClearData();
    // Announced even when no bag is open.
    GetAnnouncer().BagCleared();
}

bool HaveBagItem(std::string_view name) {
    return BagData() && BagData()->HaveBagData(name);
}

std::optional<ItemInfo> GetItemInfo(std::string_view name) {
    const Config_BagInfo* row = ConfigBagData().GetConfig_BagInfo(name);
    if (!row) return std::nullopt;

    // A Type that is not a number counts as 0, which is Normal; "3" gives Combi.
    ItemInfo item(row->Name, static_cast<ItemType>(ParseInt(row->Type).value_or(0)));
    item.m_SecondaryCompound = row->SecondaryCompound;
    item.m_compoundName = row->CompoundName;
    item.m_ChatId = row->ChatId;

    // The pictures follow the chapter played last, not NowChapter, which chooses the bag file.
    // With LastMission at -1 the archive is hm_textureschapter0.
    const std::string archive = ChapterTextureArchive(CurrentChapter());
    item.m_Sprite = AssetBundleManager::Instance().LoadAsset<Sprite>(archive, row->PicName);
    // Without a big picture, m_BigSprite stays null.
    if (!row->BigPicName.empty())
        item.m_BigSprite = AssetBundleManager::Instance().LoadAsset<Sprite>(archive, row->BigPicName);
    return item;
}

}  // namespace Hollowmere::GameDataManager
