/*
 * Passes the game's advert requests to the controller and hands the results back through a queue.
 * A result arrives as an event or as a named operation, and its handler only appends a step;
 * OnUpdate runs the steps, so the game's callbacks run inside the frame update and not inside the
 * report. The same update counts down the wait between interstitials. Init subscribes to the
 * events, so it has to run before their results can arrive.
 */
#include "services/publisher/ads/ad_manager.h"

#include "core/sdk/event_center.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

using namespace Engine;

namespace {

// Held in a Global, so the static accessors reach both actions without an AdManager instance.
struct CloseActions {
    Action onAdClose;
    Action onRewardClose;
};

void RunVideoCloseActions() {
    Run(AdManager::OnRewardClose());
    Run(AdManager::OnAdClose());
}

}  // namespace

REGISTER_COMPONENT(AdManager);
void AdManager::Describe(Type<AdManager>& type) {
    type.Operation("NativeRewardComplete", &AdManager::NativeRewardComplete)
        .Operation("NativeRewardClose", &AdManager::NativeRewardClose)
        .Operation("NativeInterstitialClose", &AdManager::NativeInterstitialClose)
        .Operation("AdLog", &AdManager::AdLog);
}

Action& AdManager::OnAdClose() {
    return Global<CloseActions>().onAdClose;
}
Action& AdManager::OnRewardClose() {
    return Global<CloseActions>().onRewardClose;
}

void AdManager::Init() {
    using V_SDK::EventCenterName;
    using V_SDK::EventCenter::AddEvent;
    LogInfo("===AdManager init");
    isInterstitialWaitTimeOK = false;
    m_AdCtr.Init();
    AddEvent(this, EventCenterName::RewardComplete, [this] { RewardComplete(); });
    AddEvent(this, EventCenterName::RewardClose, [this] { RewardClose(); });
    AddEvent(this, EventCenterName::InterstitialClose, [this] { InterstitialClose(); });
    AddEvent(this, EventCenterName::RewardFail, [this] { RewardFail(); });
    IsInit = true;
}

// Zero while steps are queued, so that the next update comes at once. Otherwise the rest of the
// interstitial wait counts, and once that is over nothing is due.
double AdManager::SecondsUntilDue() const {
    if (!callbackQueue.empty()) return 0;
    return isInterstitialWaitTimeOK ? Engine::Time::kNeverDue
                                    : Engine::Time::RealSecondsFor(interstitialAdWaitTime, Engine::Clock::Game);
}

void AdManager::OnUpdate() {
    if (!isInterstitialWaitTimeOK) {
        interstitialAdWaitTime -= Time::Delta();
        if (interstitialAdWaitTime <= 0) {
            isInterstitialWaitTimeOK = true;
            // Refills the counter now, ready for the moment ShowInterstitialAd_WaitTime clears the
            // flag. With the defaults the first wait runs from 180 down to 0, and the counter then
            // restarts from 5.
            ResetInterstitialAdWaitTime();
        }
    }
    while (!callbackQueue.empty()) {
        // Taken off the queue before it runs, because the step may request another advert and so
        // append to the queue. Steps added that way still run in this loop.
        const Action step = std::move(callbackQueue.front());
        callbackQueue.pop_front();
        step();
    }
    m_AdCtr.Update();
}

void AdManager::WarnIfNotStarted() const {
    // Only logs; the request goes ahead all the same.
    if (!IsInit) LogInfo("VSDK 还未初始化!");
}

void AdManager::ShowRewardAd(RewardCallback action, ADTYPE type) {
    // Stored before the controller is called, so it replaces the earlier callback even when no
    // video is shown.
    OnAdRewarded = std::move(action);
    WarnIfNotStarted();
    m_AdCtr.ShowRewardAd(type);
}

void AdManager::ShowRewardAdConfig(RewardCallback action) {
    OnAdRewarded = std::move(action);
    m_AdCtr.ShowRewardAdConfig();
}

void AdManager::ShowInterstitialAd(Action closeCallBack, ADTYPE type) {
    WarnIfNotStarted();
    OnAdInterstitialClose = std::move(closeCallBack);
    m_AdCtr.ShowInterstitialAd(type);
}

bool AdManager::IsInterAd_WaitTimeOk() {
    // The end of the wait is not enough; a network must also have an advert ready.
    if (isInterstitialWaitTimeOK) return IsInterAdOk();
    LogInfo("====插页剩余等待时间==== {}", interstitialAdWaitTime);
    return false;
}

void AdManager::ShowInterstitialAd_WaitTime(Action closeCallBack) {
    if (!isInterstitialWaitTimeOK) return LogInfo("====插页剩余等待时间===={}", interstitialAdWaitTime);
    // The wait starts again with the request itself.
    isInterstitialWaitTimeOK = false;
    ShowInterstitialAd(std::move(closeCallBack), ADTYPE::A_Auto);
}

void AdManager::ShowBannerAd() {
    LogInfo("====显示 底部横条广告====");
    m_AdCtr.ShowBannerAd(ADTYPE::A_Auto);
}

void AdManager::HideBannerAd() {
    LogInfo("====隐藏 底部横条广告====");
    m_AdCtr.HideBannerAd();
}

void AdManager::ShowClueAd() {
    LogInfo("====显示 中间方形广告====");
    m_AdCtr.ShowClueAd(ADTYPE::A_Auto);
}

void AdManager::HideClueAd() {
    LogInfo("====隐藏 中间方形广告====");
    m_AdCtr.HideClueAd();
}

void AdManager::RewardComplete() {
    LogInfo("====:激励发放奖励回调!");
    // OnAdRewarded is read when the step runs, not when it is queued.
    callbackQueue.push_back([this] { Run(OnAdRewarded, true); });
}

void AdManager::RewardClose() {
    LogInfo("====:激励广告关闭回调!");
    callbackQueue.push_back(RunVideoCloseActions);
}

void AdManager::RewardFail() {
    LogInfo("====:激励广告错误!");
    // One step covers the whole failure: the callback hears false, then the close actions run,
    // with no separate RewardClose.
    callbackQueue.push_back([this] {
        Run(OnAdRewarded, false);
        RunVideoCloseActions();
    });
}

void AdManager::InterstitialClose() {
    callbackQueue.push_back([this] {
        Run(OnAdInterstitialClose);
        Run(OnAdClose());
    });
}

// Queues the reward ahead of the close, so the game is paid before its close actions run.
void AdManager::NativeRewardComplete(const std::string&) {
    RewardComplete();
    RewardClose();
}

void AdManager::AdLog(const std::string& str) {
    LogInfo("{}", str);
}
