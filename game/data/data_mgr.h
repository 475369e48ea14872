#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/namespace.h"

/// The player's progress: texts under text keys. A flag is done when its text is a whole number above 0.
/// A store that is not open reads as empty and takes no writes.
namespace Hollowmere::DataMgr {

// The open chapter's store. Every save, changed or not, also passes its key to `GameAnalysis::SaveData`.

bool IsDo(std::string_view key);
inline bool HaveKey(std::string_view key) {
    return IsDo(key);
}
void SaveDo(std::string_view key, std::string_view value = "1");
void SaveInt(std::string_view key, int value);
void SaveLong(std::string_view key, std::int64_t value);
void SaveFloat(std::string_view key, float value);
void SaveBool(std::string_view key, bool value);
void SaveString(std::string_view key, std::string_view value);
void DeleteData(std::string_view key);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
/// An absent key gives the empty text: the default is not used.
std::string GetString(std::string_view key, std::string_view defaultValue = {});
/// Any stored text but "0" is true.
bool GetBool(std::string_view key, bool defaultValue = false);

/// The panel in which the chapter `LastMission` resumes, and those of its first and second part.
std::string ExitPanelName();
void SetExitPanelName(std::string_view name);
std::string ExitPanelP1Name();
void SetExitPanelP1Name(std::string_view name);
std::string ExitPanelP2Name();
void SetExitPanelP2Name(std::string_view name);

/// Chapter 1's crossing.
int CompassCount();
void SetCompassCount(int value);
int PassByCount();
void SetPassByCount(int value);
int CompassDirection();
void SetCompassDirection(int value);

/// Whether the chapter being entered is a revisit. Not saved.
bool IsRetrospect();
void SetIsRetrospect(bool value);

// The game store, which outlives chapters.

bool IsDoGame(std::string_view key);
void SaveDoGame(std::string_view key);
int GetGameInt(std::string_view key, int defaultValue = 0);
void SaveGameInt(std::string_view key, int value);
void DeleteGameData(std::string_view key);
/// The chapter's closing negotiation was held.
bool IsNegotiate(int chapter);
void DoNegotiate(int chapter);
/// The player deleted the chapter's record in the dossier.
bool IsDeleteChapter(int chapter);
void DoDeleteChapter(int chapter);
/// The first, and the second, tutorial is finished.
bool IsGuide();
bool IsGuide2();

// The settings, negotiation and analysis stores.

bool IsDoSetting(std::string_view key);
void SaveDoSetting(std::string_view key);
int GetSettingInt(std::string_view key, int defaultValue = 0);
void SaveSettingInt(std::string_view key, int value);
bool IsDoNegotiate(std::string_view key);
void SaveDoNegotiate(std::string_view key);
bool IsDoAnalysis(std::string_view key);
void SaveDoAnalysis(std::string_view key);

}  // namespace Hollowmere::DataMgr
