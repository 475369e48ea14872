#pragma once

#include <memory>
#include <string>

#include "services/publisher/analytics/talking_data.h"

/// A further service that hears the general events.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Init() = 0;
    virtual void OnEvent(const std::string& actionId) = 0;
    virtual void OnEvent(const std::string& actionId, const std::string& value) = 0;
    virtual void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) = 0;
};

/// Analytics events under their agreed names.
namespace AnalyticsGA {

void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics);

// These also reach the registered services.
void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters);
void OnEvent(const std::string& eventId);
void OnEvent(const std::string& eventId, const std::string& value);
void OnEvent(const std::string& eventId, const std::string& parameterKey, const std::string& parameterVal);
inline void Event(const std::string& eventId, const std::string& value) {
    OnEvent(eventId, value);
}
void ChapterCompleted(const std::string& chapterID);

/// Only a level above every earlier one is reported.
void SetLevel(int level);
void SkipGame(const std::string& eventID);
void BuyTip(const std::string& eventID);
void OnEventReward(const std::string& parameter);
void OnWatchIntAds();
void OnStartWatchRewardAds(const std::string& parameterKey, const std::string& paramVal);
void OnWatchRewardAds(const std::string& parameterKey, const std::string& paramVal);

}  // namespace AnalyticsGA
