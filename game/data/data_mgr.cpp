/*
 * Turns typed progress values into texts and back on top of GameDataManager, which holds the
 * stores. The plain functions use the open chapter's store, while those with Game, Setting,
 * Negotiate or Analysis in their calls go to a store of their own, so one key can have a different
 * value in each. Flags in all of them are judged by IsDone. Only the revisit flag bypasses the
 * stores and lives in a global object.
 */
#include "game/data/data_mgr.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/global.h"
#include "game/data/game_data_manager.h"

namespace Hollowmere::DataMgr {
namespace {

namespace Hub = GameDataManager;

struct Revisit {
    bool isOn = false;
};

// "1" and "3" are done; "0", "-2", an empty text and one that does not parse are not.
bool IsDone(std::string_view text) {
    return ParseInt(text).value_or(0) > 0;
}
std::string Numbered(std::string_view key, int chapter) {
    return fmt::format("{}{}", key, chapter);
}
// The chapter is looked up on each call, so LastMission must already be right when a panel is
// saved or read: with 3, "ExitPanelName" becomes "ExitPanelName3".
std::string ResumeKey(std::string_view key) {
    return Numbered(key, Hub::LastMission());
}

}  // namespace

bool IsDo(std::string_view key) {
    return IsDone(Hub::GetData(key));
}
void SaveDo(std::string_view key, std::string_view value) {
    Hub::SaveData(key, value);
}
// IsDo works on the same text, so a saved 2 also counts as done and a saved 0 does not.
void SaveInt(std::string_view key, int value) {
    SaveDo(key, std::to_string(value));
}
void SaveLong(std::string_view key, std::int64_t value) {
    SaveDo(key, std::to_string(value));
}
void SaveFloat(std::string_view key, float value) {
    SaveDo(key, fmt::format("{}", value));
}
void SaveBool(std::string_view key, bool value) {
    // False is stored as "0" rather than left out, since GetBool would answer an absent key with
    // the caller's default, which may be true.
    SaveDo(key, value ? "1" : "0");
}
void SaveString(std::string_view key, std::string_view value) {
    SaveDo(key, value);
}
void DeleteData(std::string_view key) {
    Hub::DeleteData(key);
}
int GetInt(std::string_view key, int defaultValue) {
    // The default covers both an absent key and a text that does not parse; the caller cannot tell
    // which it was.
    return ParseInt(Hub::GetData(key)).value_or(defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) {
    return ParseFloat(Hub::GetData(key)).value_or(defaultValue);
}
std::string GetString(std::string_view key, std::string_view /*defaultValue*/) {
    return Hub::GetData(key);
}

bool GetBool(std::string_view key, bool defaultValue) {
    const std::string text = Hub::GetData(key);
    // Looser than IsDo: "-1" is true here but not done there.
    return text.empty() ? defaultValue : text != "0";
}

std::string ExitPanelName() {
    return GetString(ResumeKey("ExitPanelName"));
}
void SetExitPanelName(std::string_view name) {
    SaveString(ResumeKey("ExitPanelName"), name);
}
std::string ExitPanelP1Name() {
    return GetString(ResumeKey("ExitPanelP1Name"));
}
void SetExitPanelP1Name(std::string_view name) {
    SaveString(ResumeKey("ExitPanelP1Name"), name);
}
std::string ExitPanelP2Name() {
    return GetString(ResumeKey("ExitPanelP2Name"));
}
void SetExitPanelP2Name(std::string_view name) {
    SaveString(ResumeKey("ExitPanelP2Name"), name);
}

int CompassCount() {
    return GetInt("CompassCount", 0);
}
void SetCompassCount(int value) {
    SaveInt("CompassCount", value);
}
int PassByCount() {
    return GetInt("PassByCount", 0);
}
void SetPassByCount(int value) {
    SaveInt("PassByCount", value);
}
int CompassDirection() {
    // The default of -1 keeps "nothing saved" apart from a saved 0.
    return GetInt("CompassDirection", -1);
}
void SetCompassDirection(int value) {
    SaveInt("CompassDirection", value);
}

bool IsRetrospect() {
    return Global<Revisit>().isOn;
}
void SetIsRetrospect(bool value) {
    Global<Revisit>().isOn = value;
}

bool IsDoGame(std::string_view key) {
    return IsDone(Hub::GetGameData(key));
}
void SaveDoGame(std::string_view key) {
    Hub::SaveGame(key, "1");
}
int GetGameInt(std::string_view key, int defaultValue) {
    return ParseInt(Hub::GetGameData(key)).value_or(defaultValue);
}
void SaveGameInt(std::string_view key, int value) {
    Hub::SaveGame(key, std::to_string(value));
}
void DeleteGameData(std::string_view key) {
    Hub::DeleteGameData(key);
}
// The key is the prefix and the chapter number, "QNW_Negotiate2" for chapter 2. DoNegotiate must
// build the same one, or the flag is never found.
bool IsNegotiate(int chapter) {
    return IsDoGame(Numbered("QNW_Negotiate", chapter));
}
void DoNegotiate(int chapter) {
    SaveDoGame(Numbered("QNW_Negotiate", chapter));
}
bool IsDeleteChapter(int chapter) {
    return IsDoGame(Numbered("IsDeleteChapter", chapter));
}
void DoDeleteChapter(int chapter) {
    SaveDoGame(Numbered("IsDeleteChapter", chapter));
}
bool IsGuide() {
    return IsDoGame(Hub::NoviceGuide);
}
bool IsGuide2() {
    return IsDoGame(Hub::NoviceGuide2);
}

bool IsDoSetting(std::string_view key) {
    return IsDone(Hub::GetSetttingData(key));
}
void SaveDoSetting(std::string_view key) {
    Hub::SaveSetting(key, "1");
}
int GetSettingInt(std::string_view key, int defaultValue) {
    return ParseInt(Hub::GetSetttingData(key)).value_or(defaultValue);
}
void SaveSettingInt(std::string_view key, int value) {
    Hub::SaveSetting(key, std::to_string(value));
}
// Reads the negotiation store by a free key; IsNegotiate reads the game store, so setting one flag
// leaves the other as it was.
bool IsDoNegotiate(std::string_view key) {
    return IsDone(Hub::GetNegotiateData(key));
}
void SaveDoNegotiate(std::string_view key) {
    Hub::SaveNegotiate(key, "1");
}
bool IsDoAnalysis(std::string_view key) {
    return IsDone(Hub::GetAnalysisData(key));
}
void SaveDoAnalysis(std::string_view key) {
    Hub::SaveAnalysisData(key, "1");
}

}  // namespace Hollowmere::DataMgr
