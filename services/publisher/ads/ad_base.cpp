/*
 * Looks up networks by type and announces interstitial and video shows before passing them to the
 * implementation.
 */
#include "services/publisher/ads/ad_base.h"

#include <fmt/core.h>

#include "core/sdk/event_center.h"
#include "core/sdk/log.h"
#include "engine/base/lists.h"
#include "services/publisher/config/config_asset.h"

using V_SDK::EventCenterName;
using V_SDK::EventCenter::SendEvent;

AdBase* FindNetwork(const AdTable& table, V_SDK::ADTYPE type) {
    for (const auto& network : table) {
        if (network->adType == type) return network.get();
    }
    // Null means that no network of this type is registered, so callers must test for it.
    return nullptr;
}

bool AdBase::WarnIfTaken(ADTYPE type, const AdTable& dic) {
    if (!FindNetwork(dic, type)) return false;
    Log::w(fmt::format("== 已经创建过了:{}", ToString(type)));
    return true;
}

void AdBase::CheckID(ADTYPE type, std::span<const std::string> appID) {
    // One alert covers the whole list, however many ids are empty.
    if (Engine::Has(appID, "")) AlertDeveloper(fmt::format("未配置 {} 相关ID", ToString(type)));
}

void AdBase::ShowInterstitialAd(ADTYPE type) {
    // The event carries this network's own type, not the requested one, which may be A_Auto.
    // Full-screen videos are announced under the same event name.
    SendEvent(EventCenterName::PlayInterstitialName, std::string(ToString(adType)));
    Impl().ShowInterstitialAd(type);
}

void AdBase::ShowFullScreenVideoAd() {
    SendEvent(EventCenterName::PlayInterstitialName, std::string(ToString(adType)));
    Impl().ShowFullScreenVideoAd();
}

void AdBase::ShowRewardAd(ADTYPE type) {
    SendEvent(EventCenterName::PlayVideoName, std::string(ToString(adType)));
    Impl().ShowRewardAd(type);
}
