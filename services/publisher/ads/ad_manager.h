#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/scene/mono_singleton.h"
#include "services/publisher/ads/ad_controller.h"

/// Where the game asks for adverts. Results come back on a later frame.
///
///     AdManager::Instance()->ShowRewardAd(Guard([this](bool isPaid) { ... }), V_SDK::ADTYPE::A_Auto);
class AdManager : public Velmora::Core::MonoSingleton<AdManager> {
public:
    using ADTYPE = V_SDK::ADTYPE;
    using RewardCallback = std::function<void(bool isPaid)>;

    static constexpr Velmora::Core::MonoSingletonAttribute kPlacement{"V_SDK/AdManager"};

    static void Describe(Engine::Type<AdManager>& type);
    static void Create() { Instance()->Init(); }
    /// Runs after every advert that closed or failed. Assign to it.
    static Engine::Action& OnAdClose();
    /// Runs before that, for rewarded videos only.
    static Engine::Action& OnRewardClose();

    V_SDK::AdCtr& AdCtr() { return m_AdCtr; }

    bool IsRewardAdOk(ADTYPE type = ADTYPE::A_Auto) { return m_AdCtr.IsRewardAdReady(type); }
    /// The callback stays until the next request, so a result that is reported twice reaches it twice.
    /// It is not called when no network has a video.
    void ShowRewardAd(RewardCallback action, ADTYPE type = ADTYPE::A_Auto);
    void ShowRewardAdConfig(RewardCallback action);
    void ShowRewardAd2() { m_AdCtr.ShowRewardAd(ADTYPE::A_Auto); }

    bool IsInterAdOk(ADTYPE type = ADTYPE::A_Auto) { return m_AdCtr.IsInterAdReady(type); }
    void ShowInterstitialAd(ADTYPE type = ADTYPE::A_Auto) { ShowInterstitialAd(nullptr, type); }
    void ShowInterstitialAd(Engine::Action closeCallBack, ADTYPE type);
    /// The same, held back by a wait: three minutes at first, and a shorter one after each show.
    bool IsInterAd_WaitTimeOk();
    void ShowInterstitialAd_WaitTime(Engine::Action closeCallBack);
    void SetInterstitialAdWaitTime(float seconds) { waitTime = interstitialAdWaitTime = seconds; }
    void ResetInterstitialAdWaitTime() { interstitialAdWaitTime = waitTime; }

    bool IsBannerReady() { return m_AdCtr.IsBannerReady(ADTYPE::A_Auto); }
    void ShowBannerAd();
    void HideBannerAd();
    bool IsCubeReady() { return m_AdCtr.IsCubeReady(ADTYPE::A_Auto); }
    void ShowClueAd();
    void HideClueAd();
    bool IsExpressFeedReady(ADTYPE type) { return m_AdCtr.IsExpressFeedReady(type); }
    void ShowExpressFeedAd(ADTYPE type) { m_AdCtr.ShowExpressFeedAd(type); }
    void HideExpressFeedAd() { m_AdCtr.HideExpressFeedAd(); }
    bool IsFullScreenVideoAdReady() { return m_AdCtr.IsFullScreenVideoAdReady(); }
    void ShowFullScreenVideoAd() { m_AdCtr.ShowFullScreenVideoAd(); }

    bool CanShowPause() const { return true; }
    void ExitGame() { m_AdCtr.OnExitGame(); }
    void LoginAccount() { m_AdCtr.LoginAccount(); }
    void RetryInitSdk() { m_AdCtr.RetryInitSdk(); }

    void OnUpdate() override;
    double SecondsUntilDue() const override;

private:
    void Init();
    void WarnIfNotStarted() const;

    void RewardComplete();
    void RewardClose();
    void RewardFail();
    void InterstitialClose();

    // For plugins that address this node directly.
    void NativeRewardComplete(const std::string&);
    void NativeRewardClose(const std::string&) { RewardClose(); }
    void NativeInterstitialClose(const std::string&) { InterstitialClose(); }
    void AdLog(const std::string& str);

    V_SDK::AdCtr m_AdCtr;
    std::deque<Engine::Action> callbackQueue;
    RewardCallback OnAdRewarded;
    Engine::Action OnAdInterstitialClose;
    bool IsInit = false;
    bool isInterstitialWaitTimeOK = false;
    float waitTime = 5;
    float interstitialAdWaitTime = 180;
};
