#pragma once

#include <string>

#include "services/publisher/analytics/talking_data.h"

namespace AnalyzeInit {

/// Starts the analytics and the crash reporter. Where real names are checked, analytics wait for the verification.
void Init();

}  // namespace AnalyzeInit

// This build does not carry the services below: starting one only checks that no ids were configured for it.

namespace UmengInit {
void Init();
}

namespace BeaconAction {
void Init();
inline void Event(const std::string& /*actionId*/, const AnalyticsParameters&) {}
}  // namespace BeaconAction

namespace BDTrackAdapter {
void Init();
inline void InitBDTrack(const std::string& /*appId*/, const std::string& /*appName*/, bool /*isDebug*/) {}
inline void registerEvent(const std::string& /*method*/) {}
inline void loginEventByMethod(const std::string& /*method*/) {}
inline void updateLevelEventWithLevel(int /*level*/) {}
inline void questEventWithQuestID(const std::string& /*id*/, const std::string& /*type*/, const std::string& /*name*/,
                                  int /*number*/, const std::string& /*description*/) {}
inline void EventV3(const std::string& /*eventId*/, const AnalyticsParameters&) {}
}  // namespace BDTrackAdapter
