/*
 * Translates the advert interface into named calls on one plugin class. Readiness questions return
 * the plugin's answer directly, while requests to show or hide ignore it. The advert type is not
 * passed on, so the plugin gets the same call whichever type was asked for.
 */
#pragma once

#include <memory>
#include <string>

#include "services/publisher/ads/ad_interface.h"

/// A network whose adverts come from a plugin class on the phone's side.
class AdAndroid final : public IAdInterface {
public:
    using IAdInterface::Init;
    /// Null off Android. A plugin that fails to start is logged, and then has nothing ready.
    static std::unique_ptr<AdAndroid> Init(const std::string& jsonConfig, std::string androidJavaClass);

    // The method names travel as text, so the compiler cannot check them; a changed name must also
    // change in the plugin class.
    void RetryInitSdk() override { Call("retryInitSdk"); }
    bool IsBannerReady(ADTYPE) override { return Call("isBannerReady"); }
    void ShowBannerAd(ADTYPE) override { Call("showBanner"); }
    void HideBannerAd() override { Call("hideBanner"); }
    bool IsCubeReady(ADTYPE) override { return Call("isCubeReady"); }
    void ShowClueAd(ADTYPE) override { Call("showCube"); }
    void HideClueAd() override { Call("hideCube"); }
    bool IsInterAdReady(ADTYPE) override { return Call("isInterstitialReady"); }
    // There is no separate waiting format here: both _WaitTime methods behave as the ordinary
    // interstitial.
    bool IsInterAd_WaitTimeReady(ADTYPE type) override { return IsInterAdReady(type); }
    // Interstitials and rewarded videos are posted instead of called directly, so this returns
    // before the plugin is asked.
    void ShowInterstitialAd(ADTYPE) override { CallNextFrame("showInterteristal"); }
    void ShowInterstitialAd_WaitTime(ADTYPE type) override { ShowInterstitialAd(type); }
    bool IsRewardAdReady(ADTYPE) override { return Call("isRewardVideoReady"); }
    void ShowRewardAd(ADTYPE) override { CallNextFrame("showRewardVideo"); }
    bool IsFullScreenVideoAdReady() override { return Call("isFullScreenVideoReady"); }
    void ShowFullScreenVideoAd() override { Call("showFullScreenVideo"); }
    bool IsExpressFeedReady(ADTYPE) override { return Call("isExpressFeedReady"); }
    void ShowExpressFeedAd(ADTYPE) override { Call("showExpressFeedAd"); }
    void HideExpressFeedAd() override { Call("hideExpressFeedAd"); }
    void OnExitGame() override { Call("OnExit"); }

private:
    /// Whether the plugin answered true.
    bool Call(std::string_view method) const;
    void CallNextFrame(std::string method) const;

    std::string m_Class;
};
