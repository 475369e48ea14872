/*
 * Carries the publisher's operations to the Android activity over the bridge. A request goes out
 * as a `SendAndroid` number with one text payload, and its outcome comes back later through the
 * inherited handlers. A question instead calls a Java method by name and takes the answer from the
 * return value. Failures of either are logged, and only a rewarded video turns a failed request
 * into a report. `MakeAndroidInterface` is the one way to obtain the class from outside.
 */
#include <nlohmann/json.hpp>

#include "core/sdk/android_java_class_mgr.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/bridge.h"
#include "services/publisher/quor/variants.h"

namespace QuorSDK {
namespace {

using namespace Engine;

// The enumerator's number is what crosses the bridge, so renumbering `SendAndroid` changes what a
// request means. True says that the call went through, not that the operation succeeded.
bool Send(SendAndroid type, Text payload = {}) {
    const auto number = static_cast<std::int64_t>(type);
    if (Bridge::Call(AndroidJavaClassMgr::kActivityClass, kRequestMethod, {number, payload})) return true;
    LogError("QuorSDK: request {} failed", number);
    return false;
}

void SendJson(SendAndroid type, const Json& payload) {
    // -1 writes the JSON on one line. `replace` puts a substitute character where the text is not
    // valid UTF-8; the library's default would throw out of the operation instead.
    Send(type, payload.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Accepts the answer only if it holds exactly `T`. A failed call or another type gives false, 0 or
// an empty string, which the caller cannot tell from a real answer; the log line is the only
// difference.
template <class T>
T Query(std::string_view method) {
    const std::optional<Bridge::Value> answer = Bridge::Call(AndroidJavaClassMgr::kActivityClass, method);
    if (answer && std::holds_alternative<T>(*answer)) return std::get<T>(*answer);
    LogError("QuorSDK: query {} failed", method);
    return T{};
}

// Builds an object, since each inner pair starts with a string: x 10, y 20 and data "a" give
// {"PosX":10.0,"PosY":20.0,"data":"a"}. The data stays a string even if it holds JSON itself. The
// keys are part of the message format, so they can change only together with the receiver.
Json Placement(float x, float y, Text data) {
    return {{"PosX", x}, {"PosY", y}, {"data", data}};
}

// An operation that is left out here keeps its inherited body: `OpenURL` throws `NotImplemented`,
// while `Rate` or `GameCenter` does nothing.
class QuorSDKInterfaceAndroid final : public QUORSDKInterfaceManager {
public:
    // On failure the listeners run before this method returns, so they must be set before the
    // call. A request that goes through reports nothing from here.
    void ShowReward(Text data) override {
        if (Send(SendAndroid::ShowRewardedVideo, data)) return;
        // No report will come from the other side, and the game stands still until one does.
        Report({.platform = "android", .adType = AdParams::AD_TYPE_VIDEO, .adStatus = AdParams::AD_SHOW_FAILED});
    }

    // Parses the data so that it travels as nested JSON, not as an escaped string: {"n":1} becomes
    // an object under `data`. With empty data the key is left out.
    void UmCustomEvent(Text eventId, Text eventData) override {
        Json payload{{"eventId", eventId}};
        if (!eventData.empty()) {
            Json data = Engine::ParseOutsideJson(eventData);
            // Data that cannot be parsed drops the whole event, its id included.
            if (data.is_discarded()) return LogError("QuorSDK: the data of event {} is not JSON", eventId);
            payload["data"] = std::move(data);
        }
        SendJson(SendAndroid::UmCustomEvent, payload);
    }

    // Unlike `UmCustomEvent`, this passes the text on unparsed, as a string value. `std::nullopt`
    // leaves the key out, whereas an empty string still sends it.
    void callSpecialFinc(Text funname, const std::optional<std::string>& json) override {
        Json payload{{"funname", funname}};
        if (json) payload["data"] = *json;
        SendJson(SendAndroid::callSpecialFinc, payload);
    }

    void Login() override { Send(SendAndroid::Login); }
    void Logout() override { Send(SendAndroid::onLogout); }
    void switchAccount() override { Send(SendAndroid::switchAccount); }
    void submitExtraData(const QUORUserExtraData& userExtraData) override {
        Send(SendAndroid::submitExtraData, userExtraData.ToJson());
    }
    void Exit() override { Send(SendAndroid::Exit); }
    void Gift(Text msg) override { Send(SendAndroid::Gift, msg); }
    void ShowSplash(Text data) override { Send(SendAndroid::ShowSplash, data); }
    void ShowBanner(Text msg, Text data) override {
        SendJson(SendAndroid::ShowBanner, Json{{"postion", msg}, {"data", data}});
    }
    void HideBanner() override { Send(SendAndroid::HideBanner); }
    void ShowInters(Text data) override { Send(SendAndroid::ShowInter, data); }
    void ShowHiddenVideo(Text data) override { Send(SendAndroid::showHiddenVideo, data); }
    void showBigNative(Text data) override { Send(SendAndroid::showBigNative, data); }
    void hideBigNative() override { Send(SendAndroid::hideBigNative); }
    void ShowFloatIcon(float posx, float posy, Text data) override {
        SendJson(SendAndroid::ShowFloatIcon, Placement(posx, posy, data));
    }
    void HideFloatIcon() override { Send(SendAndroid::HideFloatIcon); }
    void ShowNativeLucency(float posx, float posy, Text data) override {
        SendJson(SendAndroid::ShowNativeLucency, Placement(posx, posy, data));
    }
    void HideNativeLucency() override { Send(SendAndroid::HideNativeLucency); }
    // The payload is text, so numbers travel in decimal form: 3 is sent as "3".
    void CentermutualPush(int valueType) override { Send(SendAndroid::SelectmutualPush, std::to_string(valueType)); }
    void CrossPushAction(int type) override { Send(SendAndroid::SelectCrossPush, std::to_string(type)); }
    // Joins both parts into one payload: version "2" and data "abc" give "2_abc". The first
    // underscore marks the end of the version only while the version itself holds none.
    void setGameArchive(Text version, Text data) override { Send(SendAndroid::setGameArchive, version + "_" + data); }
    void getGameArchive(Text version) override { Send(SendAndroid::getGameArchive, version); }
    void ClearGameArchive(Text version) override { Send(SendAndroid::ClearGameArchive, version); }
    void UmRegisterEvent(Text eventData) override { Send(SendAndroid::UmRegisterEvent, eventData); }
    void setUserProperty(Text param) override { Send(SendAndroid::setUserProperty, param); }
    void setUserSetOnce(Text param) override { Send(SendAndroid::setUserSetOnce, param); }
    void setTrackUserAdd(Text param) override { Send(SendAndroid::setTrackUserAdd, param); }
    void showProtocol() override { Send(SendAndroid::showProtocol); }
    void showUserAgreement() override { Send(SendAndroid::showUserAgreement); }
    void getGameObbRes(Text version) override { Send(SendAndroid::getGameObbRes, version); }
    void getBlockedWords(Text words) override { Send(SendAndroid::getBlockedWords, words); }
    // The request's name differs from the method's, so search for `OpenMoment` when following this
    // message.
    void Openforum() override { Send(SendAndroid::OpenMoment); }
    void OpenMoreGame() override { Send(SendAndroid::OpenMoreGame); }
    void setVibrator(std::int64_t milliseconds) override {
        Send(SendAndroid::setVibrator, std::to_string(milliseconds));
    }
    void updateApk() override { Send(SendAndroid::updateApk); }

    // The flags are asked afresh at each call and nothing is cached. A failed query reads as
    // false, so the advert then counts as not ready.
    bool getIntersFlag() override { return Query<bool>("getIntersFlag"); }
    bool getVideoFlag() override { return Query<bool>("getVideoFlag"); }
    bool getHiddenVideoFlag() override { return Query<bool>("getHiddenVideoFlag"); }
    bool getBigNativeFlag() override { return Query<bool>("getBigNativeFlag"); }
    bool getFloatIconFlag() override { return Query<bool>("getFloatIconFlag"); }
    bool getNativeLucencyFlag() override { return Query<bool>("getNativeLucencyFlag"); }
    // `Query` needs the exact type held in the answer, hence the 64-bit query and the cast
    // afterwards; the value is expected to fit an `int`.
    int requestChannelValue() override { return static_cast<int>(Query<std::int64_t>("requestChannelValue")); }
    std::string requestDeviceID() override { return Query<std::string>("requestDeviceID"); }
    bool isSingleGame() override { return Query<bool>("isSingleGame"); }
    bool getCustomSwitch() override { return Query<bool>("getCustomSwitch"); }
    // 0 can also mean that the query failed.
    std::int64_t getNewTime() override { return Query<std::int64_t>("getNewTime"); }
    bool isSupportExit() override { return Query<bool>("isSupportExit"); }
};

}  // namespace

std::unique_ptr<QuorSDKInterface> MakeAndroidInterface() {
    return std::make_unique<QuorSDKInterfaceAndroid>();
}

}  // namespace QuorSDK
