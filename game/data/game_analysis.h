#pragma once

#include <string_view>

#include "game/data/namespace.h"

/// The progress hub, which hears every save into a mission store, and the game's analytics events.
namespace Hollowmere::GameAnalysis {

/// Passes the key, whatever its value, to everything that reacts to progress. A step may save keys of its own.
void SaveData(std::string_view key);
/// Whether the key begins, or finishes, an analytics task.
bool GetStatisticsTaskBegin(std::string_view begin);
bool GetStatisticsTaskFinish(std::string_view finish);

void LuckyEvent(std::string_view name);
void DownEvent(std::string_view name);

// Moments that this build does not report.
inline void CheckGoldNum() {}
inline void OnUse(std::string_view /*item*/, int /*itemNumber*/) {}
inline void OnBegin(std::string_view /*id*/) {}
inline void OnCompleted(std::string_view /*id*/) {}
inline void MissionEvent(std::string_view /*str*/) {}
inline void SetUserLevel(int /*level*/) {}
inline void OpenMoreGame() {}
inline void Umeng_Event(std::string_view /*eventId*/) {}
inline void EventReView(std::string_view /*name*/) {}

}  // namespace Hollowmere::GameAnalysis
