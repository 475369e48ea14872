#pragma once

#include <optional>
#include <string>

#include "core/io/json_fields.h"

/// The advert configuration that the publisher's web API gives a mini-game.
namespace QuorSDK {

struct AdRecord {
    int id = 0;
    int channelId = 0;
    int configType = 0;
    std::string configTypeValue;
};

struct AdSwitch : AdRecord {
    bool bannerSwitch = false;
    bool intersSwitch = false;
    bool splashSwitch = false;
    bool videoSwitch = false;
    bool nativeBannerSwitch = false;
    bool nativeIntersSwitch = false;
    bool nativeBigSwitch = false;
    bool intersVideoSwitch = false;
    bool floatSwitch = false;
    bool disableRealnameSwitch = false;
    bool jumpRealnameSwitch = false;
    bool rebootSkipLoginSwitch = false;
    bool nativeLucencyAdvertSwitch = false;
    bool nativeSplashSwitch = false;
    bool customSwitch = false;
    JSON_FIELDS(id, channelId, configType, configTypeValue, bannerSwitch, intersSwitch, splashSwitch, videoSwitch,
                nativeBannerSwitch, nativeIntersSwitch, nativeBigSwitch, intersVideoSwitch, floatSwitch,
                disableRealnameSwitch, jumpRealnameSwitch, rebootSkipLoginSwitch, nativeLucencyAdvertSwitch,
                nativeSplashSwitch, customSwitch)
};

struct AdBannerControl : AdRecord {
    int refreshRate = 0;
    int loadIntervalTime = 0;
    std::string priority;
    int maxCloseNum = 0;
    JSON_FIELDS(id, channelId, configType, configTypeValue, refreshRate, loadIntervalTime, priority, maxCloseNum)
};

struct AdIntersControl : AdRecord {
    int startNum = 0;
    int intervalNum = 0;
    int intervalTime = 0;
    JSON_FIELDS(id, channelId, configType, configTypeValue, startNum, intervalNum, intervalTime)
};

struct AdCombineControl : AdRecord {
    bool enableSwitch = false;
    int intersRatio = 0;
    int nativeIntersRatio = 0;
    int intersVideoRatio = 0;
    int splashAdvertRatio = 0;
    int incentiveVideoRatio = 0;
    JSON_FIELDS(id, channelId, configType, configTypeValue, enableSwitch, intersRatio, nativeIntersRatio,
                intersVideoRatio, splashAdvertRatio, incentiveVideoRatio)
};

struct AdCombineDelayed : AdRecord {
    bool delayedSwitch = false;
    int ejectionTime = 0;
    int ejectionInterval = 0;
    int ejectionEndTime = 0;
    JSON_FIELDS(id, channelId, configType, configTypeValue, delayedSwitch, ejectionTime, ejectionInterval,
                ejectionEndTime)
};

struct AdIncentiveVideoControl : AdRecord {
    bool enableSwitch = false;
    int startNum = 0;
    int intervalTime = 0;
    int limitNum = 0;
    JSON_FIELDS(id, channelId, configType, configTypeValue, enableSwitch, startNum, intervalTime, limitNum)
};

struct AdDynamicNativeInters : AdRecord {
    bool enableSwitch = false;
    bool pasterSwitch = false;
    int startNum = 0;
    int intervalNum = 0;
    int intervalTime = 0;
    int nativeIntersRatio = 0;
    int pasterRatio = 0;
    JSON_FIELDS(id, channelId, configType, configTypeValue, enableSwitch, pasterSwitch, startNum, intervalNum,
                intervalTime, nativeIntersRatio, pasterRatio)
};

/// Each text holds advert ids, parted by ";".
struct AdvertIdMini {
    int channelId = 0;
    bool enableSwitch = false;
    std::string bannerAdvertId, intersAdvertId, incentiveVideoAdvertId, nativeBannerAdvertId, nativeIntersAdvertId,
        nativeBigPictureAdvertId, floatIconAdvertId;
    JSON_FIELDS(channelId, enableSwitch, bannerAdvertId, intersAdvertId, incentiveVideoAdvertId, nativeBannerAdvertId,
                nativeIntersAdvertId, nativeBigPictureAdvertId, floatIconAdvertId)
};

struct AdInoutControlEntity {
    int channelId = 0;
    bool enableSwitch = false;
    int popupType = 0;
    int intervalNum = 0;
    int intervalTime = 0;
    int intersRatio = 0;
    int nativeIntersRatio = 0;
    int nativeSplashRatio = 0;
    int splashAdvertRatio = 0;
    JSON_FIELDS(channelId, enableSwitch, popupType, intervalNum, intervalTime, intersRatio, nativeIntersRatio,
                nativeSplashRatio, splashAdvertRatio)
};

struct AdVirtualKeyControl {
    bool virtualKeySwitch = false;
    int virtualProbability = 0;
    JSON_FIELDS(virtualKeySwitch, virtualProbability)
};

struct AdReturnKeyControl {
    bool returnKeySwitch = false;
    int returnProbability = 0;
    int popupType = 0;
    JSON_FIELDS(returnKeySwitch, returnProbability, popupType)
};

struct AdvertParams {
    std::optional<AdIntersControl> adIntersControl;
    std::optional<AdInoutControlEntity> adInoutControlEntity;
    bool advertSwitch = false;
    std::optional<AdDynamicNativeInters> adDynamicNativeInters;
    std::optional<AdCombineControl> adCombineControl;
    std::optional<AdCombineDelayed> adCombineDelayed;
    std::optional<AdVirtualKeyControl> adVirtualKeyControl;
    std::optional<AdSwitch> adSwitch;
    std::string ip;
    std::optional<AdBannerControl> adBannerControl;
    std::optional<AdIncentiveVideoControl> adIncentiveVideoControl;
    std::optional<AdReturnKeyControl> adReturnKeyControl;
    std::optional<AdvertIdMini> advertIdMini;
    JSON_FIELDS(adIntersControl, adInoutControlEntity, advertSwitch, adDynamicNativeInters, adCombineControl,
                adCombineDelayed, adVirtualKeyControl, adSwitch, ip, adBannerControl, adIncentiveVideoControl,
                adReturnKeyControl, advertIdMini)
};

}  // namespace QuorSDK
