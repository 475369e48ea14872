#pragma once

#include <string>

#include "services/publisher/ads/ad_base.h"

/// For each format of advert: which of the registered networks shows it.
namespace V_SDK {

struct AdReadiness {
    bool isReady = false;
    /// Each ready network, followed by a comma. For log lines.
    std::string names;

    explicit operator bool() const { return isReady; }
};

/// How many weighted draws in a row chose the same network.
struct LookCount {
    ADTYPE type = ADTYPE::A_Auto;
    int count = 0;
};

namespace AdBanner {

AdReadiness IsBannerReady(const AdTable& m_AdDic, ADTYPE adtype);
void ShowBannerAd(const AdTable& m_AdDic, ADTYPE adtype);
void HideBannerAd(const AdTable& m_AdDic);
AdReadiness IsCubeBannerReady(const AdTable& m_AdDic, ADTYPE adtype);
void ShowCubeBannerAd(const AdTable& m_AdDic, ADTYPE adtype);
void HideCubeBannerAd(const AdTable& m_AdDic);
AdReadiness IsExpressFeedReady(const AdTable& m_AdDic, ADTYPE adtype);
void ShowExpressFeedAd(const AdTable& m_AdDic, ADTYPE adtype);
void HideExpressFeedAd(const AdTable& m_AdDic);

}  // namespace AdBanner

namespace AdInterstitial {

/// Never within five seconds of the last one.
AdReadiness IsInterAdReady(ADTYPE adtype, const AdTable& m_AdDic);
void ShowInterstitialAd(ADTYPE adtype, const AdTable& m_AdDic);
void ShowInterstitialAdConfig(LookCount& lookCount, const AdTable& m_AdDic);

}  // namespace AdInterstitial

namespace AdReward {

AdReadiness IsRewardAdReady(ADTYPE adtype, const AdTable& m_AdDic);
void ShowRewardAd(const LookCount& lookCount, ADTYPE adtype, const AdTable& m_AdDic);
void ShowRewardAdConfig(LookCount& lookCount, const AdTable& m_AdDic);

}  // namespace AdReward
}  // namespace V_SDK
