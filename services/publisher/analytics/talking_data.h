#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::string, int, double>;
/// In the order in which they are sent: `{{"Level", 3}, {"Name", "Ward"}}`.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct TalkingDataEvent {
    std::string eventID;
    AnalyticsParameters parameters;
};

/// The analytics service. Events wait here until its plugin reports that it has started.
namespace TalkingDataGA {

void Init(const std::string& appId, const std::string& channelId);
/// An event without parameters is dropped.
void OnEvent(const std::string& eventId, const AnalyticsParameters& parameters);
void onInitSuc();
std::string GetDeviceId();
std::string GetOAID();
void SetGlobalKV(const std::string& key, const AnalyticsValue& val);
void RemoveGlobalKV(const std::string& key);

}  // namespace TalkingDataGA

namespace TalkingDataInit {

/// Starts the service with the configured app id; only the first call counts.
void a(std::string channel);

}  // namespace TalkingDataInit
