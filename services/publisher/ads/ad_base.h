#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "services/publisher/ads/ad_interface.h"

class AdBase;

/// The registered networks, at most one of each type, in the order of registration.
using AdTable = std::vector<std::unique_ptr<AdBase>>;
AdBase* FindNetwork(const AdTable& table, V_SDK::ADTYPE type);

/// One advert network. It passes requests to its implementation, and announces each show as a service event.
class AdBase : public IAdInterface {
public:
    template <class T>
    static std::unique_ptr<T> CreateObj(ADTYPE type) {
        auto network = std::make_unique<T>();
        network->adType = type;
        network->Init();
        return network;
    }

    /// Adds the network to the table; null when the table has one of that type.
    template <class T>
    static T* CreateObj(ADTYPE type, AdTable& dic) {
        return WarnIfTaken(type, dic) ? nullptr : static_cast<T*>(dic.emplace_back(CreateObj<T>(type)).get());
    }

    /// Alerts the developer when one of the ids is empty.
    static void CheckID(ADTYPE type, std::span<const std::string> appID);

    virtual void RegisterInit() {}
    virtual void Update() {}
    virtual void LoginAccount() {}

    bool IsBannerReady(ADTYPE) override { return Impl().IsBannerReady(ADTYPE::A_Auto); }
    void ShowBannerAd(ADTYPE) override { Impl().ShowBannerAd(ADTYPE::A_Auto); }
    void HideBannerAd() override { Impl().HideBannerAd(); }
    bool IsCubeReady(ADTYPE) override { return Impl().IsCubeReady(ADTYPE::A_Auto); }
    void ShowClueAd(ADTYPE) override { Impl().ShowClueAd(ADTYPE::A_Auto); }
    void HideClueAd() override { Impl().HideClueAd(); }
    bool IsInterAdReady(ADTYPE) override { return Impl().IsInterAdReady(ADTYPE::A_Auto); }
    bool IsInterAd_WaitTimeReady(ADTYPE type) override { return Impl().IsInterAd_WaitTimeReady(type); }
    void ShowInterstitialAd_WaitTime(ADTYPE type) override { Impl().ShowInterstitialAd_WaitTime(type); }
    void ShowInterstitialAd(ADTYPE type) override;
    bool IsRewardAdReady(ADTYPE type) override { return Impl().IsRewardAdReady(type); }
    void ShowRewardAd(ADTYPE type) override;
    void ShowRewardAdConfig() override { Impl().ShowRewardAdConfig(); }
    void ShowRewardAd2() override { Impl().ShowRewardAd2(); }
    bool IsFullScreenVideoAdReady() override { return Impl().IsFullScreenVideoAdReady(); }
    void ShowFullScreenVideoAd() override;
    bool IsExpressFeedReady(ADTYPE type) override { return Impl().IsExpressFeedReady(type); }
    void ShowExpressFeedAd(ADTYPE type) override { Impl().ShowExpressFeedAd(type); }
    void HideExpressFeedAd() override { Impl().HideExpressFeedAd(); }
    void OnExitGame() override { Impl().OnExitGame(); }

    bool IsInitOk = false;
    IAdInterface* m_IAd = nullptr;
    std::string AppID;
    ADTYPE adType = ADTYPE::A_Auto;

private:
    static bool WarnIfTaken(ADTYPE type, const AdTable& dic);
    IAdInterface& Impl() { return m_IAd ? *m_IAd : m_NoAdverts; }

    IAdInterface m_NoAdverts;
};

/// A store's own network, which only that store's build carries.
class M4399Ads final : public AdBase {
public:
    static void Create(ADTYPE, AdTable&) {}
};
