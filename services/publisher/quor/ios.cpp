/*
 * Receives the iOS side's messages on a scene node and passes them to the handlers of the shared
 * publisher interface. Creating `IOSSDKManager` also brings up that node, whose operations are
 * registered by name. Login and logout messages keep a saved mark and `IsLogin` in step. Gift and
 * advert messages arrive as JSON, and one that cannot be read is logged and dropped, so no
 * exception leaves those callbacks.
 */
#include "services/publisher/quor/ios.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/prefs.h"
#include "engine/scene/type.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/quor/message.h"
#include "services/publisher/service_node.h"

namespace QuorSDK {

using namespace Engine;
using Message::IntOf;
using Message::TextOf;

// The saved mark is 100 after a login and 0 after a logout.
constexpr std::string_view kLoginKey = "Logo";

IOSSDKManager& IOSSDKManager::Instance() {
    return ServiceOnNode<IOSSDKManager>("IOSSDKManager");
}
void IOSSDKManager::OnCreate() {
    // The receiving node comes up together with the manager, so that messages sent to it by name
    // find it.
    IosEngineCallBack::InitCallback();
}
void IOSSDKManager::Request(std::string_view operation) const {
    LogInfo("IOSSDKManager: {}", operation);
}

REGISTER_COMPONENT(IosEngineCallBack);
void IosEngineCallBack::Describe(Type<IosEngineCallBack>& type) {
    // The strings are the names that messages are matched against, so a renamed method must keep
    // its string.
    type.Operation("LogoInCallBack", &IosEngineCallBack::LogoInCallBack)
        .Operation("LogoOutCallBack", &IosEngineCallBack::LogoOutCallBack)
        .Operation("ShowOnLoginSuccessful", &IosEngineCallBack::ShowOnLoginSuccessful)
        .Operation("ShowOnLoginFailed", &IosEngineCallBack::ShowOnLoginFailed)
        .Operation("ShowVideoCallBack", &IosEngineCallBack::ShowVideoCallBack)
        .Operation("GameCenterCallBack", &IosEngineCallBack::GameCenterCallBack)
        .Operation("OnRedeemResult", &IosEngineCallBack::OnRedeemResult)
        .Operation("OnAdStatusResult", &IosEngineCallBack::OnAdStatusResult);
}

IosEngineCallBack& IosEngineCallBack::InitCallback() {
    return ServiceOnNode<IosEngineCallBack>("OSEvent");
}

// Both marks are set before the listeners run, so a listener that reads `IsLogin` already sees
// true.
void IosEngineCallBack::LogoInCallBack(const std::string& msg) {
    LogInfo("回调登录成功");
    Prefs::SetInt(kLoginKey, 100);
    QuorSDKManager::Instance().IsLogin = true;
    QuorSDKManager::Interface().OnLoginSuccess(msg);
}

// Changes the two marks only; `OnLoginOut` is not run from here.
void IosEngineCallBack::LogoOutCallBack(const std::string&) {
    Prefs::SetInt(kLoginKey, 0);
    QuorSDKManager::Instance().IsLogin = false;
    LogInfo("回调登出");
}

// Leaves the marks alone, unlike `LogoInCallBack`; the adapter's `LoginSuccess` listener sets
// `IsLogin` itself.
void IosEngineCallBack::ShowOnLoginSuccessful(const std::string& msg) {
    QuorSDKManager::Interface().OnLoginSuccess(msg);
}
void IosEngineCallBack::ShowOnLoginFailed(const std::string&) {
    QuorSDKManager::Interface().OnLoginFail();
}

// The message's text is ignored: its arrival alone stands for a video watched to the end.
void IosEngineCallBack::ShowVideoCallBack(const std::string&) {
    QuorSDKManager::Interface().OnRewardVideo("1");
    LogInfo("播放激励视频回调");
}

void IosEngineCallBack::GameCenterCallBack(const std::string& msg) {
    // Only the exact text "0" is logged as a failure; an empty message is logged as a success.
    LogInfo("{}", msg == "0" ? "失败" : "成功");
}

// The `try` spans the whole function, so an exception thrown by a listener is also caught and
// logged as a dropped result.
void IosEngineCallBack::OnRedeemResult(const std::string& msg) try {
    const auto& handler = QuorSDKManager::Interface().OnRedeemResult;
    if (!handler) return;
    const Json json = Message::Parse(msg);
    // The message supplies no list of further rewards, so `{}` passes an empty string for it.
    handler(IntOf(json, "propNumber"), TextOf(json, "propTypeStr"), TextOf(json, "msgStr"), {});
} catch (const std::exception& error) {
    LogError("QuorSDK: a gift result was dropped: {}", error.what());
}

void IosEngineCallBack::OnAdStatusResult(const std::string& msg) try {
    const Json json = Message::Parse(msg);
    AdParams report{.platform = "ios",
                    .adCode = TextOf(json, "adCode"),
                    .adSource = std::to_string(IntOf(json, "adSource")),
                    .adType = IntOf(json, "adType"),
                    .adStatus = IntOf(json, "adStatus")};
    // An absent and an empty `msg` have the same effect: `error` keeps its default.
    if (json.contains("msg") && !TextOf(json, "msg").empty()) report.error = TextOf(json, "msg");
    // Kinds numbered above `AD_TYPE_NATIVEBIG` stop here without a log line.
    if (report.adType <= AdParams::AD_TYPE_NATIVEBIG) QuorSDKManager::Interface().Report(report);
} catch (const std::exception& error) {
    LogError("QuorSDK: an advert report was dropped: {}", error.what());
}

}  // namespace QuorSDK
