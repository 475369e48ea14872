/*
 * Gives the game one entry point for adverts of all formats. The controller owns the networks and
 * the draw counters but decides little itself: AdBanner, AdInterstitial and AdReward get the table
 * with each request and pick the network.
 */
#pragma once

#include "services/publisher/ads/ad_formats.h"

namespace V_SDK {

/// Keeps the advert networks, and hands each request to the chooser of its format.
class AdCtr final : public IAdInterface {
public:
    void Init() override;
    /// The first network of a type stays.
    void RegisterAd(std::unique_ptr<AdBase> ad);
    // The table still owns the networks, so pointers taken from it must not outlive the
    // controller.
    const AdTable& Networks() const { return m_AdDic; }

    void Update();
    void LoginAccount();
    void OnExitGame() override;

    // The chooser also reports the names of the ready networks; the readiness methods here keep
    // just the yes or no.
    bool IsBannerReady(ADTYPE type) override { return AdBanner::IsBannerReady(m_AdDic, type).isReady; }
    void ShowBannerAd(ADTYPE type) override;
    void HideBannerAd() override { AdBanner::HideBannerAd(m_AdDic); }
    bool IsCubeReady(ADTYPE type) override { return AdBanner::IsCubeBannerReady(m_AdDic, type).isReady; }
    void ShowClueAd(ADTYPE type) override { AdBanner::ShowCubeBannerAd(m_AdDic, type); }
    void HideClueAd() override { AdBanner::HideCubeBannerAd(m_AdDic); }
    bool IsExpressFeedReady(ADTYPE type) override { return AdBanner::IsExpressFeedReady(m_AdDic, type).isReady; }
    void ShowExpressFeedAd(ADTYPE type) override { AdBanner::ShowExpressFeedAd(m_AdDic, type); }
    void HideExpressFeedAd() override { AdBanner::HideExpressFeedAd(m_AdDic); }

    bool IsInterAdReady(ADTYPE type) override { return AdInterstitial::IsInterAdReady(type, m_AdDic).isReady; }
    void ShowInterstitialAd(ADTYPE type) override;
    void ShowInterstitialAdConfig() { AdInterstitial::ShowInterstitialAdConfig(lookInterstitialCount, m_AdDic); }

    bool IsRewardAdReady(ADTYPE type) override { return AdReward::IsRewardAdReady(type, m_AdDic).isReady; }
    void ShowRewardAd(ADTYPE type) override { AdReward::ShowRewardAd(lookCount, type, m_AdDic); }
    /// Takes the automatic choice, in spite of its name.
    void ShowRewardAdConfig() override { ShowRewardAd(ADTYPE::A_Auto); }
    void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }

private:
    LookCount lookCount;
    // Remembers which network the weighted interstitial draw chose last and how many times
    // running. It has to persist between shows, or the limit on repeats could never be reached.
    LookCount lookInterstitialCount;
    // The order of registration matters, because a search for any ready network takes the first in
    // this table.
    AdTable m_AdDic;
};

}  // namespace V_SDK
