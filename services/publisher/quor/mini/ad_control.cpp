/*
 * Holds the advert settings received as JSON and keeps advert units loaded. `MggControl` must have
 * its ids before a unit's `Init`, which takes them over. From then on a timer and each close ask
 * for a load, and the outcomes come in through `OnLoad`, `OnShow`, `OnClose` and `OnClick`, which
 * pass them to the manager's interface and the analytics.
 */
#include "services/publisher/quor/mini/ad_control.h"

#include "core/io/json_util.h"
#include "core/sdk/shuffle.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "services/publisher/quor/game_setting.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/quor/mini/analytics.h"
#include "services/publisher/quor/mini/http_request.h"

namespace QuorSDK {
namespace {

using namespace Engine;

constexpr std::string_view TAG = "QUORSDK-Mini-AD:";
constexpr float kReloadSeconds = 5;
constexpr int kMaxFailures = 10;

const char* PlatformName() {
    const GameSetting& setting = *GameSetting::Instance();
    if (setting.IsChatter()) return "weixin";
    return setting.IsTiKTok() ? "tiktok" : "default";
}

}  // namespace

// Empty or unreadable text, or one with `advertSwitch` off, changes no setting. Otherwise a member
// left out keeps its present value.
void MggControl::analysisMggControlData(const std::string& jsonstr) {
    if (jsonstr.empty()) return;
    LogInfo("{}{}", TAG, jsonstr);
    const auto params = Velmora::Core::JsonUtil::FromJson<AdvertParams>(jsonstr);
    if (!params || !params->advertSwitch) return LogInfo("{}Adall--------No", TAG);

    isAdSwitch = true;
    switches = params->adSwitch.value_or(switches);
    banner = params->adBannerControl.value_or(banner);
    interstitial = params->adIntersControl.value_or(interstitial);
    combination = params->adCombineControl.value_or(combination);
    delayed = params->adCombineDelayed.value_or(delayed);
    video = params->adIncentiveVideoControl.value_or(video);

    const AdvertIdMini ids = params->advertIdMini.value_or(AdvertIdMini{});
    TakeIds(MggAdType::Banner, ids.bannerAdvertId);
    TakeIds(MggAdType::Interst, ids.intersAdvertId);
    TakeIds(MggAdType::Reward, ids.incentiveVideoAdvertId);
    TakeIds(MggAdType::NativeBanner, ids.nativeBannerAdvertId);
    TakeIds(MggAdType::NativeInterst, ids.nativeIntersAdvertId);
    TakeIds(MggAdType::NativeBig, ids.nativeBigPictureAdvertId);
    TakeIds(MggAdType::FloatIcon, ids.floatIconAdvertId);
}

void MggControl::TakeIds(MggAdType type, const std::string& ids) {
    // "a;b;c" becomes three ids in random order; an empty text keeps the ids already held.
    if (!ids.empty()) advertIds[type] = V_SDK::Tools::RandomSort(Split(ids, ';'));
}

void MggAdInterface::Init(MggAdType type) {
    adtype = type;
    advertIds = MggControl::Instance().advertIds;
    loadAD(type);
    // The timer holds a weak pointer, so it does not keep the unit alive. The unit must already
    // belong to a `shared_ptr`, or `weak_from_this` is expired and the timer does nothing.
    HttpRequest::DelayTime(kReloadSeconds, -1, [unit = weak_from_this(), type] {
        if (!unit.expired()) unit.lock()->loadAD(type);
    });
}

void MggAdInterface::loadAD(MggAdType type) {
    // Ten failures in a row stop further loads until a successful load, a show report or a close
    // resets the count.
    if (isload || failnum >= kMaxFailures) return;
    // The hidden video shares the rewarded video's ids, and keeps one step ahead of it.
    const bool isHidden = type == MggAdType::HiddenVideo;
    const std::vector<std::string>& ids = advertIds[isHidden ? MggAdType::Reward : type];
    // With three ids and `nextnum` at 2, a rewarded video takes index 2 and a hidden one 3 % 3 =
    // 0.
    const int turn = nextnum++ + (isHidden ? 1 : 0);
    // Also keeps the modulo below from dividing by zero.
    if (ids.empty()) return;
    adid = ids[turn % ids.size()];
    load(adid);
}

void MggAdInterface::OnLoad(bool loads, const std::string& msg) {
    LogInfo("{}load {} {}", TAG, loads, msg);
    isload = loads;
    failnum = loads ? 0 : failnum + 1;
    AdCallback(loads ? AdParams::AD_LOAD_SUCCESS : AdParams::AD_LOAD_FAILED);
}

void MggAdInterface::OnShow(bool shown, const std::string& msg) {
    LogInfo("{}show {} {}", TAG, shown, msg);
    isShow = shown;
    failnum = 0;
    AdCallback(shown ? AdParams::AD_SHOW_SUCCESS : AdParams::AD_SHOW_FAILED);
}

void MggAdInterface::OnClose() {
    // The count and `isload` are cleared first, since `loadAD` returns at once while an advert
    // counts as loaded or the failures are used up.
    failnum = 0;
    isload = isShow = false;
    loadAD(adtype);
    AdCallback(AdParams::AD_CLOSE);
}

void MggAdInterface::OnClick() {
    AdCallback(AdParams::AD_CLICK);
}
// Goes straight to the reward event, where "1" pays and "0" fails; the status reports carry no
// payment.
void MggAdInterface::RewardCallBack(const std::string& code) {
    QuorSDKManager::Interface().OnRewardVideo(code);
}

// An exception from a listener or the analytics is logged and stops here, so it does not reach the
// code that reported the status. If `Report` throws, the analytics are skipped.
void MggAdInterface::AdCallback(int adStatus) try {
    const int kind = static_cast<int>(adtype);
    const AdParams report{PlatformName(), adid, std::to_string(kind), kind, adStatus, "", gamedata};
    if (kind == AdParams::AD_TYPE_BANNER && adStatus == AdParams::AD_CLOSE) ++MggControl::Instance().bannerCloseNum;
    QuorSDKManager::Interface().Report(report);
    AnalyticsManager::Instance().TrackAdEvent(report);
} catch (const std::exception& error) {
    LogError("QUORSDK-Mini-SDK  AdCallback:{}", error.what());
}

}  // namespace QuorSDK
