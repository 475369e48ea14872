// The named values of the data hub. Their keys, odd spellings included, are those of the players' save files.

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "game/data/announcer.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/mission_name.h"

namespace Hollowmere::GameDataManager {
namespace {

using DataMgr::GetSettingInt;
using DataMgr::SaveSettingInt;

// These are read until a value has been saved. Reading does not store them, so changing one also
// changes the games that have no saved value yet.
constexpr int kStartingAttribute = 10;
constexpr int kStartingNegotiateScore = 10;
constexpr int kStartingConsciousness = 30;

// Lives in memory only, so each start of the game begins again with these values.
struct DeveloperSwitches {
    bool isDebug = false;
    bool isHideUI = false;
    std::int64_t endNewYearTime = 1644163200;
};

const char* SwitchText(bool on) {
    return on ? "True" : "False";
}
// Only the exact text "True" counts as on; "1" or "true" reads as off. The default has to be
// passed as text: a bool would choose the overload of GetSetttingData that asks only whether a
// text is stored, and a saved "False" would then read as on.
bool GetSwitch(std::string_view key, bool defaultValue) {
    return GetSetttingData(key, SwitchText(defaultValue)) == "True";
}
void SaveSwitch(std::string_view key, bool on) {
    SaveSetting(key, SwitchText(on));
}
// There is no separator: "NegotiateScore" and 3 give "NegotiateScore3".
std::string Numbered(const char* key, int number) {
    return key + std::to_string(number);
}

}  // namespace

int Gold() {
    return GetSettingInt("Gold");
}

// Saved before the announcement, so that windows asking for Gold in response get the new balance.
void SetGold(int value) {
    SaveSettingInt("Gold", value);
    RefreshGold();
}

void RefreshGold() {
    GetAnnouncer().GoldChanged();
}

// The limit works only upwards: a stored 12 reads as 8, while -1 passes through for CurrentChapter
// to turn into 0.
int LastMission() {
    return std::min(GetSettingInt("LastMission"), kLastChapter);
}

// The highest chapter can only rise here. With LastMaxMission at 5, setting 3 leaves it at 5, and
// setting 6 raises it to 6. The chapter is limited first, so 12 is saved as 8.
void SetLastMission(int chapter) {
    chapter = std::min(chapter, kLastChapter);
    SaveSettingInt("LastMission", chapter);
    if (chapter > LastMaxMission()) SetLastMaxMission(chapter);
}

int CurrentChapter() {
    return LastMission() == -1 ? 0 : LastMission();
}
int LastMaxMission() {
    return std::min(GetSettingInt("LastMaxMission"), kLastChapter);
}
void SetLastMaxMission(int chapter) {
    SaveSettingInt("LastMaxMission", std::min(chapter, kLastChapter));
}
int NowChapter() {
    return GetSettingInt("NowChapter");
}
// Does not touch the open stores. They change when GetMissionDatas next runs without an argument
// and reads this setting.
void SetNowChapter(int chapter) {
    SaveSettingInt("NowChapter", chapter);
}

// An unset language reads as simplified Chinese, so LanguageManager::Init tests the stored text
// itself to recognise a first start.
int Language() {
    return GetSettingInt("Language", LanguageCode::SimplifiedChinese);
}

// The order matters: ChooseGlyphForms reads the saved setting, and the windows are told last, when
// the setting and the glyph forms both follow the new language.
void SetLanguage(int code) {
    SaveSettingInt("Language", code);
    LanguageManager::ChooseGlyphForms();
    GetAnnouncer().LanguageChanged();
}

// Codes 1, 3 and 4 give 0, 2 and 3; English and unknown codes give 1. ChooseGlyphForms indexes its
// array with the result, so both orders have to stay the same.
int GetLanguageIndex() {
    switch (Language()) {
        case LanguageCode::SimplifiedChinese: return 0;
        case LanguageCode::Japanese: return 2;
        case LanguageCode::TraditionalChinese: return 3;
        default: return 1;
    }
}

int AdCount() {
    return GetSettingInt("AdCount");
}
void SetAdCount(int value) {
    SaveSettingInt("AdCount", value);
}
// A 64-bit number, so it is parsed here instead of through GetSettingInt. A missing or unreadable
// stamp reads as 0.
std::int64_t AdRefenshTime() {
    return ParseLong(GetSetttingData("AdRefenshTime")).value_or(0);
}
void SetAdRefenshTime(std::int64_t seconds) {
    SaveSetting("AdRefenshTime", std::to_string(seconds));
}

int Communication() {
    return GetSettingInt("Communication", kStartingAttribute);
}
void SetCommunication(int value) {
    SaveSettingInt("Communication", value);
}
int Observe() {
    return GetSettingInt("Observe", kStartingAttribute);
}
void SetObserve(int value) {
    SaveSettingInt("Observe", value);
}
int Memory() {
    return GetSettingInt("Memory", kStartingAttribute);
}
void SetMemory(int value) {
    SaveSettingInt("Memory", value);
}
int Inference() {
    return GetSettingInt("Inference", kStartingAttribute);
}
void SetInference(int value) {
    SaveSettingInt("Inference", value);
}

int LuckyTime() {
    return GetSettingInt("LuckyTime");
}
void SetLuckyTime(int value) {
    SaveSettingInt("LuckyTime", value);
}
int LuckyCount() {
    return GetSettingInt("LuckyCount");
}
void SetLuckyCount(int value) {
    SaveSettingInt("LuckyCount", value);
}

bool IsAppraise() {
    return GetSwitch("Appraise", false);
}
void SetIsAppraise(bool value) {
    SaveSwitch("Appraise", value);
}
// Reads as on until "False" is saved, unlike IsAppraise, which starts as off.
bool IsOpenBgSound() {
    return GetSwitch("OpenSoundBg", true);
}
void SetIsOpenBgSound(bool value) {
    SaveSwitch("OpenSoundBg", value);
}
bool IsOpenSound() {
    return GetSwitch("OpenSound", true);
}
void SetIsOpenSound(bool value) {
    SaveSwitch("OpenSound", value);
}
bool IsOpenShake() {
    return GetSwitch("OpenShake", true);
}
void SetIsOpenShake(bool value) {
    SaveSwitch("OpenShake", value);
}

int GetCurrentDay() {
    return GetSettingInt("CurrentDay");
}

void SetCurrentDay(int day) {
    LogInfo("SetCurrentDay{}", day);
    SaveSettingInt("CurrentDay", day);
}

// The chapter number is only part of the key and does not choose the file. The value comes from
// whichever mission store is open.
int GetNegotiateScore(int chapter) {
    return DataMgr::GetInt(Numbered("NegotiateScore", chapter), kStartingNegotiateScore);
}

void SetNegotiateScore(int chapter, int value) {
    LogInfo("{}SetNegotiateScoremission{}", chapter, value);
    DataMgr::SaveInt(Numbered("NegotiateScore", chapter), value);
}

int GetConsciousness(int chapter) {
    return DataMgr::GetInt(Numbered("Consciousness", chapter), kStartingConsciousness);
}
void SetConsciousness(int chapter, int value) {
    DataMgr::SaveInt(Numbered("Consciousness", chapter), value);
}
int M5BombTime() {
    return DataMgr::GetInt("M5BombTime");
}
void SetM5BombTime(int seconds) {
    DataMgr::SaveInt("M5BombTime", seconds);
}

// Each day has its own flag, such as "IsArrange5".
bool IsArrange(int day) {
    return DataMgr::IsDoGame(Numbered("IsArrange", day));
}

void SetArrange(int day) {
    LogInfo("SetArrange{}", day);
    DataMgr::SaveDoGame(Numbered("IsArrange", day));
}

bool IsMissionOver(int chapter) {
    return DataMgr::IsNegotiate(chapter);
}
int GetAdAlreadyCount(int chapter) {
    return DataMgr::GetGameInt(Numbered("AdAlreadyCount", chapter));
}
void SetAdAlreadyCount(int chapter, int value) {
    DataMgr::SaveGameInt(Numbered("AdAlreadyCount", chapter), value);
}

bool IsDubug() {
    return Global<DeveloperSwitches>().isDebug;
}
void SetIsDubug(bool value) {
    Global<DeveloperSwitches>().isDebug = value;
}
bool IsHideUI() {
    return Global<DeveloperSwitches>().isHideUI;
}
void SetIsHideUI(bool value) {
    Global<DeveloperSwitches>().isHideUI = value;
}
std::int64_t EndNewYearTime() {
    return Global<DeveloperSwitches>().endNewYearTime;
}
void SetEndNewYearTime(std::int64_t seconds) {
    Global<DeveloperSwitches>().endNewYearTime = seconds;
}

}  // namespace Hollowmere::GameDataManager
