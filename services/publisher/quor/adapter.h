#pragma once

#include <cstdint>
#include <string>

#include "services/maker/gift/gift_info.h"
#include "services/publisher/ads/ad_base.h"

/// Presents the publisher to the advert layer as a network that has rewarded videos only. It also logs in, and turns
/// the publisher's results into service events.
class QuorSdkAdapter final : public IAdInterface {
public:
    /// The one adapter, which starts on first use.
    static QuorSdkAdapter& Create();
    /// Unix time, rounded to seconds.
    static std::int64_t LocalTime();

    void Init() override;
    bool IsRewardAdReady(V_SDK::ADTYPE) override;
    void ShowRewardAd(V_SDK::ADTYPE) override { ShowRewardAd2(); }
    void ShowRewardAdConfig() override { ShowRewardAd2(); }
    void ShowRewardAd2() override;
    void OnExitGame() override;

    /// Stays after use, so a repeated result reaches the last caller again.
    GiftCallback OnGiftCall;

private:
    void RegisterCallBack();
    void onRedeemResult(int propNumber, const std::string& propType) const;

    bool m_IsStarted = false;
};

/// The publisher's entry in the advert controller's table.
class QuorSdk final : public AdBase {
public:
    static std::unique_ptr<QuorSdk> Create(V_SDK::ADTYPE adType) { return CreateObj<QuorSdk>(adType); }
    void Init() override { m_IAd = &QuorSdkAdapter::Create(); }
};

/// Redeems gift codes with the publisher.
class KWZMgr {
public:
    void GiftExchange(const std::string& giftCode, GiftCallback giftCall) const;
    static bool getCustomSwitch();
};

namespace QuorSdkRegister {

/// Starts the facade and makes the publisher the source of adverts and gifts.
void OnAfterSceneLoadRuntimeMethod();

}  // namespace QuorSdkRegister
