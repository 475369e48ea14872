/*
 * Sends analytics events to TalkingData, and the general ones to the registered services as well.
 * The OnEvent overloads lead to the one that takes a parameter list, which does the sending. The
 * level and advert events call TalkingData directly, so the registered services do not hear them.
 */
#include "services/publisher/analytics/analytics_ga.h"

#include "engine/base/log.h"
#include "engine/global.h"
#include "engine/prefs.h"

namespace AnalyticsGA {
namespace {

constexpr std::string_view kLevelKey = "talkingdatalevel";
constexpr const char* kTrigger = "触发条件";

auto& Sinks() {
    return Engine::Global<std::vector<std::shared_ptr<IAnalytics>>>();
}

// An empty value means that no event is sent.
void SendUnlessEmpty(const std::string& eventId, const std::string& key, const std::string& value) {
    if (!value.empty()) TalkingDataGA::OnEvent(eventId, {{key, value}});
}

}  // namespace

// Shares ownership and does not call Init. A service registered twice hears each general event
// twice.
void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics) {
    Sinks().push_back(std::move(analytics));
}

void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) {
    TalkingDataGA::OnEvent(actionId, parameters);
    for (const auto& sink : Sinks()) sink->OnEvent(actionId, parameters);
}

// A registered service gets two calls: first the parameter form, with "1" under kTrigger, then the
// plain form. TalkingData gets only the first.
void OnEvent(const std::string& eventId) {
    OnEvent(eventId, kTrigger, "1");
    for (const auto& sink : Sinks()) sink->OnEvent(eventId);
}

void OnEvent(const std::string& eventId, const std::string& value) {
    OnEvent(eventId, kTrigger, value);
    for (const auto& sink : Sinks()) sink->OnEvent(eventId, value);
}

void OnEvent(const std::string& eventId, const std::string& parameterKey, const std::string& parameterVal) {
    OnEvent(eventId, AnalyticsParameters{{parameterKey, parameterVal}});
}

// An id of 3 is sent as Chapter3_Completed.
void ChapterCompleted(const std::string& chapterID) {
    if (!chapterID.empty()) OnEvent("Chapter" + chapterID + "_Completed");
}

// The highest reported level is kept in the preferences. With 5 stored, 4 and 5 are only logged,
// while 6 is sent and then stored.
void SetLevel(int level) {
    if (level <= Engine::Prefs::GetInt(kLevelKey)) return Engine::LogInfo("当前统计等级小于旧等级,放弃上报");
    TalkingDataGA::OnEvent("等级", {{"Level", level}});
    Engine::Prefs::SetInt(kLevelKey, level);
}

void SkipGame(const std::string& eventID) {
    SendUnlessEmpty("看广告", "跳过小游戏", eventID);
}
void BuyTip(const std::string& eventID) {
    SendUnlessEmpty("看广告", "购买提示", eventID);
}
void OnEventReward(const std::string& parameter) {
    SendUnlessEmpty("广告统计", "激励广告", parameter);
}
void OnWatchIntAds() {
    TalkingDataGA::OnEvent("onWatchIntAds", {{"插页广告", 1}});
}

void OnStartWatchRewardAds(const std::string& parameterKey, const std::string& paramVal) {
    TalkingDataGA::OnEvent("onStartWatchRewardAds", {{parameterKey, paramVal}});
}

void OnWatchRewardAds(const std::string& parameterKey, const std::string& paramVal) {
    TalkingDataGA::OnEvent("onWatchRewardAds", {{parameterKey, paramVal}});
}

}  // namespace AnalyticsGA
