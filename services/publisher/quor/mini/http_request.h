#pragma once

#include <string>
#include <string_view>

#include "engine/base/action.h"
#include "engine/net/web_request.h"

/// How a mini-game reaches the publisher's web API and its attribution service.
namespace QuorSDK::HttpRequest {

struct Endpoint {
    std::string_view hostSetting, path;

    /// With `rest` after the path. Empty when the host is not set.
    std::string Url(std::string_view rest = {}) const;
};

inline constexpr std::string_view Baseurl = "publisher.apiHost";
inline constexpr std::string_view trackBaseurl = "publisher.trackHost";

inline constexpr Endpoint loginApi{Baseurl, "/api/zorvane-quorsdk-server/mobile/login/getMiniToken"};
inline constexpr Endpoint refToeknApi{Baseurl, "/api/zorvane-quorsdk-server/mobile/login/loginQuorToken"};
inline constexpr Endpoint reportUser{Baseurl, "/api/zorvane-quorsdk-server/mobile/reportUserAscribeTrack"};
inline constexpr Endpoint exGift{Baseurl, "/api/zorvane-quorsdk-server/mobile/giftbag/exchangeGiftbag"};
inline constexpr Endpoint adConfig{Baseurl, "/api/zorvane-quorsdk-advert/mobile/advert/downAdConfigure"};
inline constexpr Endpoint trackLinkApi{trackBaseurl, "/track/link/"};
inline constexpr Endpoint trackActivateMultiApi{trackBaseurl, "/track/mobile/activateMulti"};

// Both carry the login's token, and call back after a failure too: at once, for an empty address.
void HttpRequestGet(std::string url, Engine::WebCallback callback);
void HttpRequestPost(std::string url, const Engine::WebForm& form, Engine::WebCallback callback);

/// Runs the action every `time` seconds, `count` times, or for ever when `count` is negative.
/// With a `time` of 0 it runs once, now.
void DelayTime(float time, int count, Engine::Action action);

}  // namespace QuorSDK::HttpRequest

namespace QuorSDK::QuorSDKMD5 {

/// 32 upper-case hexadecimal digits.
std::string EncryptMD5_32(std::string_view text);

}  // namespace QuorSDK::QuorSDKMD5
