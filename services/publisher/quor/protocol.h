/*
 * Lays down the vocabulary of the bridge: numbered requests that go out through one method of the
 * activity, and numbered answers that come back as JSON to one operation of one node. The receiver
 * registers its handler under the names given here, casts the incoming number straight to
 * `FromAndroid`, and turns an advert answer into an `AdParams`. The names and numbers are
 * therefore a contract with the other side and cannot be tidied up on this side alone.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the game and the publisher's side say to each other. Names and spellings are the publisher's.
namespace QuorSDK {

/// The activity's method that takes a request type and a text payload.
inline constexpr std::string_view kRequestMethod = "ReciveMessageFromEngine";
/// Answers are JSON texts {"type", "msg"}, sent to this operation of this node.
inline constexpr std::string_view kReceiverNode = "QuorReceive";
// The receiver registers its handler under this very text, so the spelling has to match what the
// other side calls.
inline constexpr std::string_view kReceiverOperation = "recieveMessageFromAndroid";

// Each value is written out, and 2, 7, 9, 10, 21, 29 and 36 are unused, so a new request must not
// shift the ones after it.
enum class SendAndroid {
    Login = 1,
    ShowInter = 3,
    ShowBanner = 4,
    ShowRewardedVideo = 5,
    Gift = 6,
    Exit = 8,
    ShowSplash = 11,
    getGameObbRes = 12,
    OpenMoment = 13,
    HideBanner = 14,
    getBigNativeFlag = 15,
    hideBigNative = 16,
    checkBigNative = 17,
    OpenMoreGame = 18,
    showBigNative = 19,
    UmCustomEvent = 20,
    switchAccount = 22,
    onLogout = 23,
    UmRegisterEvent = 24,
    setGameArchive = 25,
    getGameArchive = 26,
    showNativeInters = 27,
    setVibrator = 28,
    getBlockedWords = 30,
    ClearGameArchive = 31,
    showHiddenVideo = 32,
    callSpecialFinc = 33,
    ShowFloatIcon = 34,
    HideFloatIcon = 35,
    SelectmutualPush = 37,
    setUserProperty = 38,
    submitExtraData = 39,
    showProtocol = 40,
    showUserAgreement = 41,
    ShowNativeLucency = 42,
    HideNativeLucency = 43,
    SelectCrossPush = 44,
    updateApk = 45,
    setUserSetOnce = 46,
    setTrackUserAdd = 47,
};

// The number in a message's "type" is cast to this without a check. 5 and 11 have no name here;
// the receiver's switch passes over such a number without calling a handler.
enum class FromAndroid {
    InitSDKSuccessful = 0,
    InitSDKFail = 1,
    LoginSuccess = 2,
    LoginFail = 3,
    Exit = 4,
    onRedeemResult = 6,
    onResult = 7,
    onResourceResult = 8,
    LogOut = 9,
    onSwitchAccount = 10,
    getGameArchive = 12,
    OnSelectResult = 13,
    onAdResult = 14,
    ThirdResult = 15,
};

namespace CallSpecialFinc {
inline constexpr std::string_view TAPTAPSHARE = "TaptapShare";
}

/// One report on an advert's progress.
struct AdParams {
    // A report that gives no type keeps this value.
    static constexpr int AD_TYPE_UNKNOW = 0;
    static constexpr int AD_TYPE_SPLASH = 1;
    static constexpr int AD_TYPE_BANNER = 2;
    static constexpr int AD_TYPE_INTERSTITIAL = 3;
    static constexpr int AD_TYPE_VIDEO = 4;
    static constexpr int AD_TYPE_NATIVEBIG = 5;
    static constexpr int AD_TYPE_FLOAT_ICON = 6;
    static constexpr int AD_TYPE_NATIVE_LUCENCY = 7;

    // The statuses start at 501 and skip 503. The default status 0 is none of them, so a report
    // without a status can be told apart.
    static constexpr int AD_LOAD_SUCCESS = 501;
    static constexpr int AD_LOAD_FAILED = 502;
    static constexpr int AD_SHOW_SUCCESS = 504;
    static constexpr int AD_SHOW_FAILED = 505;
    static constexpr int AD_CLICK = 506;
    static constexpr int AD_CLOSE = 507;

    std::string platform;
    // Empty optionals stand for a key that was missing or held an empty text; `adSource` has no
    // such distinction and just becomes empty.
    std::optional<std::string> adCode;
    std::string adSource;
    int adType = AD_TYPE_UNKNOW;
    int adStatus = 0;
    std::optional<std::string> error;
    // Not filled from the publisher's report by the receiver's parser.
    std::string gamedata;
};

}  // namespace QuorSDK
