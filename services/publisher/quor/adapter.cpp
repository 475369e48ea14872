/*
 * Joins the publisher's SDK to the game's advert, gift and event services. The start-up function
 * registers an advert network and a gift backend; the adapter behind them starts once, subscribes
 * to the SDK's results and asks for a login after a short delay. Most results go on as
 * `EventCenter` events, while a gift result goes to the callback held in `OnGiftCall`. The
 * handlers share the login state in `QuorSDKManager::IsLogin`.
 */
#include "services/publisher/quor/adapter.h"

#include "core/sdk/event_center.h"
#include "core/sdk/platform.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "engine/host.h"
#include "engine/time/delay.h"
#include "services/maker/gift/gift_code_manager.h"
#include "services/publisher/ads/ad_controller.h"
#include "services/publisher/ads/ad_manager.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/vsdk.h"

using namespace Engine;
using QuorSDK::QuorSDKManager;
using V_SDK::EventCenterName;

namespace {

constexpr float kLoginDelay = .5f;
constexpr float kVideoPreloadDelay = 2;

void Send(EventCenterName event) {
    V_SDK::EventCenter::SendEvent(event);
}

void SendRewardComplete() {
    Send(EventCenterName::RewardComplete);
}
void SendRewardFail() {
    Send(EventCenterName::RewardFail);
}
// Sends both events, in this order, so a listener to either one learns that the video is over.
void SendRewardClose() {
    Send(EventCenterName::RewardClose);
    Send(EventCenterName::AdClose);
}

// The flag is read when the delay runs out, not when it is set, so a login that came through
// meanwhile is not requested again.
void Login() {
    if (!QuorSDKManager::Instance().IsLogin) QuorSDKManager::Instance().Login();
}

/// Asking is what makes the publisher load a video.
void LoadReward() {
    Delay(nullptr, kVideoPreloadDelay, [] { QuorSDKManager::Instance().IsVideoFlag(); });
}

void LoginSuccess(const std::string&) {
    LogInfo("==[QuorSdk]ZorvaneSDK 登录成功");
    QuorSDKManager::Instance().IsLogin = true;
    QuorSDKManager::Instance().submitExtraData(QUORUserExtraData::Fixed());
    LoadReward();
}

// The flag drops before the event goes out, so a listener that reacts to `LoginOut` already finds
// the player logged out.
void LoginOut() {
    LogError("登出账号成功！");
    LogError("Account logout succeeded");
    QuorSDKManager::Instance().IsLogin = false;
    Send(EventCenterName::LoginOut);
}

// Clears the flag because the switch itself is no login; it turns true again when the next login
// success arrives.
void onSwitchAccount(const std::string&) {
    LogError("切换账号成功！");
    LogError("Account switching succeeded");
    QuorSDKManager::Instance().IsLogin = false;
    Send(EventCenterName::SwitchAccount);
}

/// Hears only a result that comes before any request: the first request replaces it.
void RewardVideo(const std::string& code) {
    LogInfo("{}", code == "1" ? "激励视频播放成功" : "激励视频播放失败");
    // "1" gives `RewardComplete`, `RewardClose` and `AdClose`; any other code gives the two close
    // events alone.
    if (code == "1") SendRewardComplete();
    SendRewardClose();
}

}  // namespace

QuorSdkAdapter& QuorSdkAdapter::Create() {
    QuorSdkAdapter& adapter = Global<QuorSdkAdapter>();
    // The flag is set before the two calls run, so a nested or later `Create` does not subscribe
    // again. `Add` keeps earlier listeners, and a second subscription would therefore deliver each
    // event twice.
    if (!std::exchange(adapter.m_IsStarted, true)) {
        adapter.RegisterCallBack();
        adapter.Init();
    }
    return adapter;
}

std::int64_t QuorSdkAdapter::LocalTime() {
    // Adding 500 before the integer division rounds to the nearest second: 1499 ms gives 1999 /
    // 1000 = 1, and 1500 ms gives 2000 / 1000 = 2.
    return (GetHost().UnixMillis() + 500) / 1000;
}

void QuorSdkAdapter::RegisterCallBack() {
    QuorSDK::QuorSDKInterface& sdk = QuorSDKManager::Interface();
    sdk.OnLoginSuccess.Add(LoginSuccess);
    sdk.OnLoginFail.Add([] { LogInfo("==[QuorSdk] login failed"); });
    sdk.OnInitSDKSuccessful.Add([] { LogInfo("==[QuorSdk] started"); });
    sdk.OnInitSDKFail.Add([] { LogInfo("==[QuorSdk] failed to start"); });
    sdk.OnSwitchAccount.Add(onSwitchAccount);
    sdk.OnLoginOut.Add(LoginOut);
    sdk.OnRewardVideo.Add(RewardVideo);
    // The listener captures `this`, so the adapter must live as long as the interface's list. The
    // message and the further rewards are ignored.
    sdk.OnRedeemResult.Add(
        [this](int count, const auto& kind, const auto&, const auto&) { onRedeemResult(count, kind); });
}

void QuorSdkAdapter::Init() {
    Delay(nullptr, kLoginDelay, Login);
}

// The advert kind plays no part in the answer. The query also prompts the publisher to load a
// video, as in `LoadReward`.
bool QuorSdkAdapter::IsRewardAdReady(V_SDK::ADTYPE) {
    const bool isReady = QuorSDKManager::Instance().IsVideoFlag();
    LogInfo("===[QuorSdk]==getVideoFlag:{}", isReady);
    return isReady;
}

void QuorSdkAdapter::ShowRewardAd2() {
    const auto watched = [] {
        SendRewardComplete();
        SendRewardClose();
    };
    const auto closed = [] {
        LogInfo("== RewardAD Close");
        SendRewardClose();
    };
    // A watched video sends `RewardComplete` and then the close events, a plain close sends the
    // close events alone, and a failure sends just `RewardFail`.
    QuorSDKManager::Instance().ShowReward(watched, SendRewardFail,
                                          {.onAdShowFailed = SendRewardFail, .onAdClosed = closed});
}

void QuorSdkAdapter::OnExitGame() {
    QuorSDKManager::Instance().Exit();
}

void QuorSdkAdapter::onRedeemResult(int propNumber, const std::string& propType) const {
    LogInfo("==[QuorSdk] gift code {}", propNumber > 0 ? "redeemed" : "refused");
    // Only a positive count is a success: 3 arrives as a `GiftInfo` with value "3", while 0 or
    // less arrives as `std::nullopt`.
    if (propNumber <= 0) return Run(OnGiftCall, std::nullopt);
    Run(OnGiftCall, GiftInfo{.value = std::to_string(propNumber), .propType = propType});
}

void KWZMgr::GiftExchange(const std::string& giftCode, GiftCallback giftCall) const {
    // The callback is stored before the request, in case the answer comes while `GetGift` is still
    // running. `Create` also makes sure that the listener for gift results is in place. One
    // callback is held at a time, so a new request replaces the last.
    QuorSdkAdapter::Create().OnGiftCall = std::move(giftCall);
    QuorSDKManager::Instance().GetGift(giftCode);
}

bool KWZMgr::getCustomSwitch() {
    const bool isOn = QuorSDKManager::Instance().getCustomSwitch();
    LogInfo("===getCustomSwitch->{}", isOn);
    return isOn;
}

void QuorSdkRegister::OnAfterSceneLoadRuntimeMethod() {
    VSDK::Instance()->Init();
    LogInfo("==注册Zorvane插件");
    std::unique_ptr<QuorSdk> network = QuorSdk::Create(V_SDK::ADTYPE::A_KWZ);
    LogInfo("==注册Zorvane广告");
    // The advert controller takes over the network, so `network` is empty after this line.
    AdManager::Instance()->AdCtr().RegisterAd(std::move(network));
    GiftCodeManager::Instance()->SetPublisherBackend(std::make_shared<KWZMgr>());
    V_SDK::Platform::SetIsKwz(true);
}
