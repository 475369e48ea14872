/*
 * Chooses which registered network shows a banner, an interstitial or a rewarded video. A request
 * for a named network tries that one first and falls back on a candidate list that depends on the
 * device's language. Banner formats shuffle that list, while interstitials and videos follow its
 * order. The Config variants draw by weight instead and keep a streak to limit repeats.
 * Interstitials also share a global time of the last show, which enforces a gap between them.
 */
#include "services/publisher/ads/ad_formats.h"

#include <algorithm>
#include <functional>

#include "core/sdk/event_center.h"
#include "core/sdk/shuffle.h"
#include "core/sdk/time_tools.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "engine/host.h"
#include "services/publisher/ads/ad_weights.h"

namespace V_SDK {
namespace {

using namespace Engine;
using enum ADTYPE;
using AdTypes = std::vector<ADTYPE>;
using ReadyTest = std::function<bool(AdBase&)>;

// These two values name no particular network, so the searches below accept any network for them.
bool IsAnyNetwork(ADTYPE type) {
    return type == A_Auto || type == A_Config;
}

bool IsSimplifiedChinese() {
    const std::string language = GetHost().SystemLanguage();
    // Only these forms count as simplified: zh_Hans_HK does, but zh_TW and a bare "zh" do not.
    return language == "zh_CN" || language == "zh_SG" || language.starts_with("zh_Hans");
}

AdReadiness Readiness(const AdTable& table, ADTYPE asked, const ReadyTest& isReady) {
    AdReadiness answer;
    for (const auto& network : table) {
        if (!isReady(*network)) continue;
        // The names list all ready networks, even those not asked for. If A_GDT is asked for and
        // only A_Admob is ready, the list holds A_Admob's name while isReady stays false.
        answer.names += fmt::format("{},", ToString(network->adType));
        if (IsAnyNetwork(asked) || network->adType == asked) answer.isReady = true;
    }
    return answer;
}

AdBase* FirstReady(const AdTable& table, ADTYPE asked, const ReadyTest& isReady) {
    for (const auto& network : table) {
        // The type is compared first, so networks that were not asked for are not queried.
        if ((IsAnyNetwork(asked) || network->adType == asked) && isReady(*network)) return network.get();
    }
    return nullptr;
}

/// The preferred networks for the device's language, and then the other registered ones.
AdTypes Candidates(const AdTable& table, const AdTypes& chinese, const AdTypes& other) {
    // The preferred types may include networks that are not registered; the attempts to show skip
    // those.
    AdTypes candidates = IsSimplifiedChinese() ? chinese : other;
    for (const auto& network : table) {
        if (!Has(candidates, network->adType)) candidates.push_back(network->adType);
    }
    return candidates;
}

// Banners, square banners and feeds.

struct BannerFormat {
    // Pointers to members let the three banner formats share one way of choosing. The calls stay
    // virtual, so a network's own override still runs.
    bool (AdBase::*isReady)(ADTYPE);
    void (AdBase::*show)(ADTYPE);
    std::string_view label;

    AdReadiness IsReady(const AdTable& table, ADTYPE asked) const {
        return Readiness(table, asked, [this](AdBase& network) { return (network.*isReady)(A_Auto); });
    }

    bool TryShow(const AdTable& table, ADTYPE type) const {
        // Readiness is tested again for this one network, because the check in Show may have been
        // passed by a different one.
        AdBase* network = FindNetwork(table, type);
        if (!network || !(network->*isReady)(A_Auto)) return false;
        LogInfo("======显示 {}{}", ToString(type), label);
        (network->*show)(A_Auto);
        return true;
    }

    void Show(const AdTable& table, ADTYPE asked) const {
        AdTypes order{asked};
        // A named network that is ready is the only one tried. If it is not ready, or the choice
        // is automatic, any ready network may step in, in random order.
        if (asked == A_Auto || !IsReady(table, asked)) {
            if (!IsReady(table, A_Auto)) return;
            order = Tools::RandomSortList(
                Candidates(table, {A_TTAd, A_GDT, A_Admob, A_MTGAD}, {A_Admob, A_GDT, A_TTAd, A_MTGAD}));
        }
        for (ADTYPE type : order) {
            // Stops at the first success, so one request shows at most one advert.
            if (TryShow(table, type)) return;
        }
    }
};

constexpr BannerFormat kBanner{&AdBase::IsBannerReady, &AdBase::ShowBannerAd, " Banner"};
constexpr BannerFormat kCube{&AdBase::IsCubeReady, &AdBase::ShowClueAd, "中间方形 Banner"};
constexpr BannerFormat kFeed{&AdBase::IsExpressFeedReady, &AdBase::ShowExpressFeedAd, "信息流广告"};

// Interstitials.

constexpr std::int64_t kInterstitialGap = 5;

struct InterstitialState {
    std::int64_t lastPlayTime = 0;
};

bool IsGapOver() {
    // The gap must be exceeded, not just reached: after a show at 100, a time of 105 is still too
    // early and 106 is allowed.
    return Tools::GetNowTimeStamp() - Global<InterstitialState>().lastPlayTime > kInterstitialGap;
}

bool HasInterstitial(AdBase& network) {
    return network.IsFullScreenVideoAdReady() || network.IsInterAdReady(A_Auto);
}

bool TryShowInterstitial(ADTYPE type, const AdTable& table) {
    AdBase* network = FirstReady(table, type, HasInterstitial);
    // The gap is tested here as well as in IsInterAdReady, because ShowInterstitialAd can be
    // called without asking for readiness first.
    if (!network || !IsGapOver()) return false;
    Global<InterstitialState>().lastPlayTime = Tools::GetNowTimeStamp();
    // A full-screen video takes precedence when the network has both kinds ready. Both use up the
    // same gap.
    if (network->IsFullScreenVideoAdReady()) {
        network->ShowFullScreenVideoAd();
    } else {
        network->ShowInterstitialAd(type);
    }
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

// Rewarded videos.

bool HasVideo(AdBase& network) {
    return network.IsRewardAdReady(A_Auto);
}

bool TryShowVideo(ADTYPE type, const AdTable& table) {
    // Unlike interstitials, videos have no minimum gap, so readiness alone decides.
    AdBase* network = FirstReady(table, type, HasVideo);
    if (!network) return false;
    network->ShowRewardAd(type);
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

// The weighted choice.

using TypeTest = std::function<bool(ADTYPE)>;

// Fixed weights for the replacement draw in DrawExcluding; the first draw uses the weights that
// were read from the configuration.
int GetAdLoacWeight(ADTYPE type) {
    switch (type) {
        case A_Admob: return 50;
        case A_TTAd:
        case A_GDT: return 30;
        default: return 10;
    }
}

ADTYPE DrawExcluding(ADTYPE excluded, const TypeTest& isReady) {
    WeightedNetworks others;
    for (int i = 0; i < Count(kAllAdTypes); ++i) {
        const ADTYPE type = kAllAdTypes[i];
        if (type != excluded && isReady(type))
            others.push_back({GetAdLoacWeight(type), i, std::string(ToString(type)), type});
    }
    const std::optional<ItemRandomObject> drawn = AdRandomCtr::GetItemRandom3(others);
    // When no other network is ready the result is A_Auto, which leaves the choice to the caller's
    // show function.
    return drawn ? drawn->adtype : A_Auto;
}

/// Nothing while no weights have been read.
std::optional<ADTYPE> DrawNetwork(const AdWeights& weights, LookCount& streak, const TypeTest& isReady,
                                  bool isInterstitial) {
    LogInfo("======{}{} 随机=======", isInterstitial ? "插页 " : "", IsSimplifiedChinese() ? "CN" : "Other");
    // This is a copy, so removing the networks that are not ready leaves the stored weights intact
    // for the next draw.
    std::optional<WeightedNetworks> list = IsSimplifiedChinese() ? weights.cn : weights.other;
    if (!list) return std::nullopt;
    std::erase_if(*list, [&](const ItemRandomObject& entry) { return !isReady(entry.adtype); });

    ADTYPE drawn = A_Auto, chosen = A_Auto;
    if (const std::optional<ItemRandomObject> entry = AdRandomCtr::GetItemRandom3(*list)) {
        chosen = drawn = entry->adtype;
        // A different network restarts the count at 1. With a limit of 2, a third draw of A_GDT in
        // a row gives 3, so another network is drawn in its place and the streak is cleared. If
        // nothing can be drawn, the streak stays as it was.
        streak = {drawn, streak.type == drawn ? streak.count + 1 : 1};
        if (streak.count > weights.oneAdPlayMaxCount) {
            chosen = DrawExcluding(drawn, isReady);
            streak = {};
        }
    }
    LogInfo("随机命中:{}  {}广告类型:{} 播放次数: {}   即将播放{}广告: {}", ToString(drawn),
            isInterstitial ? "插页" : "观看", ToString(streak.type), streak.count, isInterstitial ? "插页" : "",
            ToString(chosen));
    return chosen;
}

}  // namespace

namespace AdBanner {

AdReadiness IsBannerReady(const AdTable& m_AdDic, ADTYPE adtype) {
    return kBanner.IsReady(m_AdDic, adtype);
}
AdReadiness IsCubeBannerReady(const AdTable& m_AdDic, ADTYPE adtype) {
    return kCube.IsReady(m_AdDic, adtype);
}
AdReadiness IsExpressFeedReady(const AdTable& m_AdDic, ADTYPE adtype) {
    return kFeed.IsReady(m_AdDic, adtype);
}

void ShowBannerAd(const AdTable& m_AdDic, ADTYPE adtype) {
    kBanner.Show(m_AdDic, adtype);
}
void ShowCubeBannerAd(const AdTable& m_AdDic, ADTYPE adtype) {
    kCube.Show(m_AdDic, adtype);
}
void ShowExpressFeedAd(const AdTable& m_AdDic, ADTYPE adtype) {
    kFeed.Show(m_AdDic, adtype);
}

void HideBannerAd(const AdTable& m_AdDic) {
    // All networks are told to hide, since no record is kept of which one is showing.
    std::ranges::for_each(m_AdDic, &AdBase::HideBannerAd);
}
void HideCubeBannerAd(const AdTable& m_AdDic) {
    std::ranges::for_each(m_AdDic, &AdBase::HideClueAd);
}
void HideExpressFeedAd(const AdTable& m_AdDic) {
    std::ranges::for_each(m_AdDic, &AdBase::HideExpressFeedAd);
}

}  // namespace AdBanner

namespace AdInterstitial {

AdReadiness IsInterAdReady(ADTYPE adtype, const AdTable& m_AdDic) {
    // During the gap the answer is empty as a whole: not ready, and without names.
    return IsGapOver() ? Readiness(m_AdDic, adtype, HasInterstitial) : AdReadiness{};
}

void ShowInterstitialAd(ADTYPE adtype, const AdTable& m_AdDic) {
    // A_Auto skips this attempt, because it would take the first ready network in registration
    // order and bypass the preferences below.
    if (adtype != A_Auto && TryShowInterstitial(adtype, m_AdDic)) return;
    for (ADTYPE type : Candidates(m_AdDic, {A_TTAd, A_Admob, A_GDT, A_EngineAd, A_VungleAd},
                                  {A_Admob, A_GDT, A_TTAd, A_EngineAd, A_VungleAd})) {
        if (TryShowInterstitial(type, m_AdDic)) return;
    }
}

void ShowInterstitialAdConfig(LookCount& lookCount, const AdTable& m_AdDic) {
    // The test includes the gap, so during it the draw finds no candidates and yields A_Auto,
    // which ShowInterstitialAd then refuses for the same reason.
    const auto isReady = [&](ADTYPE type) { return IsInterAdReady(type, m_AdDic).isReady; };
    if (const auto type = DrawNetwork(AdRandomCtr::Interstitials(), lookCount, isReady, true))
        ShowInterstitialAd(*type, m_AdDic);
}

}  // namespace AdInterstitial

namespace AdReward {

AdReadiness IsRewardAdReady(ADTYPE adtype, const AdTable& m_AdDic) {
    return Readiness(m_AdDic, adtype, HasVideo);
}

void ShowRewardAd(const LookCount& lookCount, ADTYPE adtype, const AdTable& m_AdDic) {
    // A named network that has no video ready does not end the request; the candidates below get
    // their turn.
    if (adtype != A_Auto && TryShowVideo(adtype, m_AdDic)) return;
    AdTypes order = Candidates(m_AdDic, {A_TTAd, A_GDT, A_Admob, A_EngineAd, A_VungleAd},
                               {A_Admob, A_FaceBook, A_EngineAd, A_MTGAD, A_VungleAd});
    // A network that has just been drawn twice running is the last resort.
    if (lookCount.count > 1) std::ranges::stable_partition(order, [&](ADTYPE type) { return type != lookCount.type; });
    for (ADTYPE type : order) {
        if (TryShowVideo(type, m_AdDic)) return;
    }
}

void ShowRewardAdConfig(LookCount& lookCount, const AdTable& m_AdDic) {
    const auto isReady = [&](ADTYPE type) { return IsRewardAdReady(type, m_AdDic).isReady; };
    // A drawn A_Auto takes the first ready network in registration order. Without weights nothing
    // is shown.
    if (const auto type = DrawNetwork(AdRandomCtr::Videos(), lookCount, isReady, false)) TryShowVideo(*type, m_AdDic);
}

}  // namespace AdReward
}  // namespace V_SDK
