/*
 * Carries the game's requests to the chosen interface and the answers back to the callbacks given
 * with them. An advert request stores its text and sets its listeners; then, for the kinds that
 * have a readiness flag, it checks that flag before handing the text over. Listeners go in before
 * the request because an interface may answer within the call. They belong to the interface, so a
 * later request of the same kind replaces the callbacks of an earlier one.
 */
#include "services/publisher/quor/manager.h"

#include "core/io/json_util.h"
#include "core/sdk/platform.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "services/publisher/quor/game_setting.h"
#include "services/publisher/quor/message.h"
#include "services/publisher/quor/receiver.h"
#include "services/publisher/quor/toast_mgr.h"
#include "services/publisher/quor/variants.h"
#include "services/publisher/service_node.h"

namespace QuorSDK {
namespace {

using namespace Engine;

// The no-advert setting is tested first, so it wins over `IsTiKTok` when both hold.
std::unique_ptr<QuorSDKInterface> MakeInterface() {
    const GameSetting& setting = *GameSetting::Instance();
    if (setting.IsNoAd()) return MakeNoAdInterface();
    return setting.IsTiKTok() ? MakeMiniGameInterface() : MakeAndroidInterface();
}

/// Sends the reports on one kind of advert to `actions`, in place of those of the request before.
void Listen(int kind, const AdActions& actions) {
    // The lambda holds its own copy of the actions, since a report may arrive after the caller's
    // object is gone.
    QuorSDKManager::Interface().HandlerFor(kind)->Set([kind, actions](const AdParams& report) {
        if (report.adType != kind) return;
        switch (report.adStatus) {
            case AdParams::AD_LOAD_FAILED:
                // Only these two are loaded by the request to show them.
                if (kind == AdParams::AD_TYPE_SPLASH || kind == AdParams::AD_TYPE_BANNER) Run(actions.onAdShowFailed);
                break;
            case AdParams::AD_SHOW_SUCCESS: return Run(actions.onAdShowSuccess);
            case AdParams::AD_SHOW_FAILED: return Run(actions.onAdShowFailed);
            case AdParams::AD_CLICK: return Run(actions.onAdClicked);
            case AdParams::AD_CLOSE: return Run(actions.onAdClosed);
        }
    });
}

// An absent text leaves the stored one alone. After `ShowInters` with "a" is refused, a ready
// `ShowInters` without a text sends "a"; with "b" it sends "b".
void Prepare(int kind, const AdActions& actions, std::string& pending, const QuorSDKManager::Data& data) {
    if (data) pending = *data;
    Listen(kind, actions);
}

// Empties the store as it reads, so a text goes out once and the next request without one sends an
// empty string.
std::string Take(std::string& pending) {
    return std::exchange(pending, {});
}

// A code other than "1" or "0" runs neither callback. The rewarded and the hidden video share this
// event, so the request made last gets the result.
void ListenForReward(Action success, Action fail) {
    QuorSDKManager::Interface().OnRewardVideo.Set([success, fail](Text code) {
        if (code == "1") Run(success);
        if (code == "0") Run(fail);
    });
}

// Both callbacks run, so a caller that puts the same handler in `onAdShowFailed` and `fail` has it
// called twice.
void RefuseVideo(const AdActions& actions, const Action& fail) {
    Run(actions.onAdShowFailed);
    ToastMgr::Instance()->Show("暂时没有广告！");
    Run(fail);
}

// Set, get and clear share this listener, so starting one replaces the callback of another still
// waiting. {"gameArchive":"x"} passes "x" on; without that member `TextOf` throws before the
// callback runs.
void ListenForArchive(TextCallback callback) {
    QuorSDKManager::Interface().OnGameArchiveResult.Set(
        [callback](Text msg) { Run(callback, Message::TextOf(Message::Parse(msg), "gameArchive")); });
}

}  // namespace

QuorSDKManager& QuorSDKManager::Instance() {
    return ServiceOnNode<QuorSDKManager>("QuorSDKManager");
}

// `GameSetting` is read when the variant is made; a later change of setting does not swap it.
QuorSDKInterface& QuorSDKManager::Interface() {
    auto& variant = Global<std::unique_ptr<QuorSDKInterface>>();
    if (!variant) variant = MakeInterface();
    return *variant;
}

void QuorSDKManager::OnCreate() {
    QuorSDKCallback::InitCallback();
    LogInfo("QuorSDK {}", QuorSdkVersion);
}

/// It only answers to keys, and the input wakes for those.
double QuorSDKManager::SecondsUntilDue() const {
    return Time::kNeverDue;
}

void QuorSDKManager::OnUpdate() {
    if (!V_SDK::Platform::IsAndroid()) return;
    if (Input::WasBackPressed()) Exit();
    if (Input::WasKeyPressed(Key::Home)) Exit();
}

// Removing the component in a running game ends the game; the check avoids asking to quit again
// when it is already stopping.
void QuorSDKManager::OnDestroy() {
    if (!Runtime::Current().IsStopping()) GetHost().Quit();
}

void QuorSDKManager::Login() {
    if (IsLogin) return LogInfo("玩家已经登录");
    Interface().Login();
}

void QuorSDKManager::LogOut() {
    if (IsLogin) Interface().Logout();
}

void QuorSDKManager::SwitchAccount() {
    if (!IsLogin) return LogInfo("玩家未登录，请直接登录账号，无需切换账号");
    Interface().switchAccount();
}

void QuorSDKManager::ShowReward(Action success, Action fail, const AdActions& actions, const Data& data) {
    Prepare(AdParams::AD_TYPE_VIDEO, actions, rewardData, data);
    ListenForReward(success, fail);
    // Added after `ListenForReward`, whose `Set` replaces earlier listeners and would drop this
    // one.
    Interface().OnRewardVideo.Add([](Text) { Time::SetScale(1); });
    Interface().OnVideoResult.Add([](const AdParams& report) {
        if (report.adStatus == AdParams::AD_SHOW_FAILED || report.adStatus == AdParams::AD_CLOSE) Time::SetScale(1);
    });
    // The refusal comes before the clock stops, so a refused video leaves game time as it was.
    if (!IsVideoFlag()) return RefuseVideo(actions, fail);
    // Must precede the request: an interface that pays within the call sets the scale to 1 there,
    // and stopping afterwards would leave the game frozen.
    Time::SetScale(0);
    Interface().ShowReward(Take(rewardData));
}

// Has its own text but the listeners of the rewarded video, and leaves the game clock running.
void QuorSDKManager::ShowHidenVideo(Action success, Action fail, const AdActions& actions, const Data& data) {
    Prepare(AdParams::AD_TYPE_VIDEO, actions, hidenVideoData, data);
    ListenForReward(success, fail);
    if (!IsHiddenVideoFlag()) return RefuseVideo(actions, fail);
    Interface().ShowHiddenVideo(Take(hidenVideoData));
}

void QuorSDKManager::ShowSplash(const AdActions& actions, const Data& data) {
    Prepare(AdParams::AD_TYPE_SPLASH, actions, splashData, data);
    Interface().ShowSplash(Take(splashData));
}

void QuorSDKManager::ShowBanner(Text position, const AdActions& actions, const Data& data) {
    Prepare(AdParams::AD_TYPE_BANNER, actions, bannerData, data);
    Interface().ShowBanner(position, Take(bannerData));
}

void QuorSDKManager::ShowInters(const AdActions& actions, const Data& data) {
    Prepare(AdParams::AD_TYPE_INTERSTITIAL, actions, intersData, data);
    if (!IsInterFlag()) return Run(actions.onAdShowFailed);
    Interface().ShowInters(Take(intersData));
}

void QuorSDKManager::ShowBigNative(const AdActions& actions, const Data& data) {
    Prepare(AdParams::AD_TYPE_NATIVEBIG, actions, bigNativeData, data);
    if (!IsBigNativeFlag()) return Run(actions.onAdShowFailed);
    Interface().showBigNative(Take(bigNativeData));
}

void QuorSDKManager::ShowFloatIcon(float x, float y, const AdActions& actions, const Data& data) {
    Prepare(AdParams::AD_TYPE_FLOAT_ICON, actions, floatIconData, data);
    if (!getFloatIconFlag()) return Run(actions.onAdShowFailed);
    Interface().ShowFloatIcon(x, y, Take(floatIconData));
}

void QuorSDKManager::ShowNativeLucency(float x, float y, const AdActions& actions, const Data& data) {
    Prepare(AdParams::AD_TYPE_NATIVE_LUCENCY, actions, nativeLucencyData, data);
    if (!getNativeLucencyFlag()) return Run(actions.onAdShowFailed);
    Interface().ShowNativeLucency(x, y, Take(nativeLucencyData));
}

void QuorSDKManager::SetGameArchive(Text id, Text data, TextCallback callback) {
    ListenForArchive(std::move(callback));
    Interface().setGameArchive(id, data);
}

void QuorSDKManager::GetGameArchive(Text id, TextCallback callback) {
    ListenForArchive(std::move(callback));
    Interface().getGameArchive(id);
}

void QuorSDKManager::ClearGameArchive(Text id, TextCallback callback) {
    ListenForArchive(std::move(callback));
    Interface().ClearGameArchive(id);
}

// The result goes to the callback as it arrives; unlike an archive result, it is not parsed here.
void QuorSDKManager::getGameObbRes(Text version, TextCallback callback) {
    Interface().OnResourceResult.Set(std::move(callback));
    Interface().getGameObbRes(version);
}

// Empty input is sent as "default".
void QuorSDKManager::GetBlockedWords(Text words, std::function<void(bool, bool)> callback) {
    Interface().OnBlockedWordsResult.Set(std::move(callback));
    Interface().getBlockedWords(words.empty() ? "default" : words);
}

void QuorSDKManager::UmCustomeEventDictionary(Text eventId, const std::map<std::string, std::string>& values) {
    Interface().UmCustomEvent(eventId, Velmora::Core::JsonUtil::ToJson(values));
}

// The cast drops a fraction: 1179.6 becomes 1179.
int QuorSDKManager::getWidth() const {
    return static_cast<int>(Screen::Size().x);
}
int QuorSDKManager::getHeight() const {
    return static_cast<int>(Screen::Size().y);
}

}  // namespace QuorSDK
