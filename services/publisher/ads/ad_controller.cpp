/*
 * Fills the network table and passes life-cycle calls to each network in it, in the order of
 * registration.
 */
#include "services/publisher/ads/ad_controller.h"

#include <algorithm>

#include "core/sdk/log.h"
#include "engine/base/log.h"
#include "services/publisher/analytics/analyze_init.h"

namespace V_SDK {

void AdCtr::Init() {
    lookCount = lookInterstitialCount = {};
    M4399Ads::Create(ADTYPE::A_M4399, m_AdDic);
    BDTrackAdapter::Init();
    // Only networks that are in the table by now get RegisterInit, so register them before calling
    // Init.
    std::ranges::for_each(m_AdDic, &AdBase::RegisterInit);
}

void AdCtr::RegisterAd(std::unique_ptr<AdBase> ad) {
    if (!ad) return;
    // The refused duplicate is destroyed on return, as this function owns it.
    if (FindNetwork(m_AdDic, ad->adType)) return Log::w(fmt::format("===已经创建过了:{}", ToString(ad->adType)));
    Engine::LogInfo("===RegisterAd:{}", ToString(ad->adType));
    m_AdDic.push_back(std::move(ad));
}

void AdCtr::Update() {
    std::ranges::for_each(m_AdDic, &AdBase::Update);
}
void AdCtr::LoginAccount() {
    std::ranges::for_each(m_AdDic, &AdBase::LoginAccount);
}
void AdCtr::OnExitGame() {
    std::ranges::for_each(m_AdDic, &AdBase::OnExitGame);
}

void AdCtr::ShowBannerAd(ADTYPE type) {
    if (IsBannerReady(type)) AdBanner::ShowBannerAd(m_AdDic, type);
}

void AdCtr::ShowInterstitialAd(ADTYPE type) {
    // A_Config means a draw by weights; other types go straight to the interstitial chooser.
    if (type == ADTYPE::A_Config) return ShowInterstitialAdConfig();
    AdInterstitial::ShowInterstitialAd(type, m_AdDic);
}

}  // namespace V_SDK
