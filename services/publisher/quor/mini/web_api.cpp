#include "services/publisher/quor/mini/web_api.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/prefs.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/quor/message.h"
#include "services/publisher/quor/mini/ad_control.h"
#include "services/publisher/quor/mini/analytics.h"
#include "services/publisher/quor/mini/http_request.h"
#include "services/publisher/quor/mini/mini_config.h"

namespace QuorSDK::QuorSDKMiniManager {
namespace {

using namespace Engine;
using Message::TextOf;
using Fields = std::initializer_list<std::pair<std::string, std::string>>;

constexpr std::string_view TAG = "QUORSDK-Mini-SDK:";
constexpr std::string_view AdKey = "AdConfigData";
constexpr int kGameTypeWithoutAdverts = 2;
constexpr const char* kOsType = "3";

/// Logs a failed request, and what `done` throws, under the name of the step.
WebCallback Logged(std::string_view step, WebCallback done) {
    return [step, done](const WebResponse& response) {
        if (!response.Succeeded()) LogWarning("{}{} failed: {}", TAG, step, response.error);
        try {
            done(response);
        } catch (const std::exception& error) {
            LogError("Exception-{}:{}", step, error.what());
        }
    };
}

void Post(std::string_view step, std::string url, Fields fields, WebCallback done) {
    WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    HttpRequest::HttpRequestPost(std::move(url), form, Logged(step, std::move(done)));
}

/// The "data" of a reply whose "status" is 200.
std::optional<Json> DataOf(const WebResponse& response) {
    if (!response.Succeeded()) return std::nullopt;
    const Json reply = Message::Parse(response.body);
    if (const int status = Message::IntOf(reply, "status"); status != 200) {
        LogWarning("{}status {}", TAG, status);
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, reply.at("data"));
}

void FinishLogin(const WebResponse& response) {
    const std::optional<Json> data = DataOf(response);
    if (!data) {
        QuorSDKManager::Instance().IsLogin = false;
        return QuorSDKManager::Interface().OnLoginFail();
    }

    MiniSDKConfig config = MiniSDKConfig::Get();
    config.token = TextOf(*data, "token");
    config.userId = TextOf(*data, "userId");
    config.nickName = TextOf(*data, "nickName");
    config.openId = TextOf(*data, "channelUserId");
    MiniSDKConfig::Get() = config;
    MiniTtrackConfig& track = MiniTtrackConfig::Get();
    track.trackOpenId = config.openId;

    QuorSDKManager::Instance().IsLogin = true;
    QuorSDKManager::Interface().OnLoginSuccess({});
    AnalyticsManager::Instance().Login(data->dump());
    if (config.gameType != kGameTypeWithoutAdverts) getAdConfigToApp();
    if (track.trackSwitch) track.trackParams.empty() ? ascribeTrackActive() : ascribeTrackLink();
}

void TakeAdConfig(const WebResponse& response) {
    if (const std::optional<Json> data = DataOf(response)) Prefs::SetString(AdKey, data->dump());
    MggControl::Instance().analysisMggControlData(Prefs::GetString(AdKey));
}

void FinishActivation(const WebResponse& response) {
    const std::optional<Json> data = DataOf(response);
    if (!data) return;
    MiniTtrackConfig track = MiniTtrackConfig::Get();
    track.deviceSource = TextOf(*data, "deviceSource");
    track.trackDeviceId = TextOf(*data, "trackDeviceId");
    track.trackToken = TextOf(*data, "trackToken");
    MiniTtrackConfig::Get() = track;
    reportUserAscribeTrack();
}

void Skip(std::string_view step) {
    LogInfo("sdkConfig is null , can not do {}", step);
}

}  // namespace

void login(const std::string& json) {
    const MiniSDKConfig& config = MiniSDKConfig::Get();
    LogInfo("{}login", TAG);
    Post("login", HttpRequest::loginApi.Url(),
         {{"channelId", std::to_string(config.channelId)},
          {"extension", json},
          {"gameVersion", config.gameVersion},
          {"sdkVersionCode", config.sdkVersionCode}},
         FinishLogin);
}

void getAdConfigToApp() {
    const MiniSDKConfig& config = MiniSDKConfig::Get();
    const std::string query =
        fmt::format("?channelId={}&gameVersion={}", config.channelId, UrlEscape(config.gameVersion));
    HttpRequest::HttpRequestGet(HttpRequest::adConfig.Url(query), Logged("getAdConfigToApp", TakeAdConfig));
}

void ascribeTrackLink() {
    const MiniTtrackConfig& track = MiniTtrackConfig::Get();
    if (track.trackParams.empty() || track.trackOpenId.empty()) return Skip("ascribeTrackLink");
    Post("ascribeTrackLink", HttpRequest::trackLinkApi.Url(UrlEscape(track.trackChannelId)),
         {{"trackParams", track.trackParams}, {"openId", track.trackOpenId}},
         [](const WebResponse&) { ascribeTrackActive(); });
}

void ascribeTrackActive() {
    const MiniTtrackConfig& track = MiniTtrackConfig::Get();
    if (track.trackChannelId.empty() || track.trackAppKey.empty()) return Skip("ascribeTrackActive");
    Post("ascribeTrackActive", HttpRequest::trackActivateMultiApi.Url(),
         {{"trackChannelId", track.trackChannelId},
          {"gameAppId", CharRange(track.trackChannelId, 0, 4)},
          {"osType", kOsType},
          {"sign", QuorSDKMD5::EncryptMD5_32(track.trackChannelId + kOsType + track.trackAppKey)}},
         FinishActivation);
}

void reportUserAscribeTrack() {
    const MiniSDKConfig& config = MiniSDKConfig::Get();
    const MiniTtrackConfig& track = MiniTtrackConfig::Get();
    if (config.channelId == 0 || track.trackAppKey.empty()) return Skip("login report");
    Post("reportUserAscribeTrack", HttpRequest::reportUser.Url(),
         {{"channelId", std::to_string(config.channelId)},
          {"deviceSource", track.deviceSource},
          {"trackChannelId", track.trackChannelId},
          {"trackDeviceId", track.trackDeviceId},
          {"userId", config.userId}},
         [](const WebResponse& response) { LogInfo("{}{}", TAG, response.body); });
}

}  // namespace QuorSDK::QuorSDKMiniManager
