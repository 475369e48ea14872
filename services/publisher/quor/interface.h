/*
 * Defines the contract between the game and the publisher's SDK: virtual operations lead out, and
 * public lists of listeners bring results back. Callers subscribe first and then call an
 * operation, because a variant may report during the call itself. `QUORSDKInterfaceManager` gives
 * each required operation a throwing body, so a variant overrides just those it supports. Most
 * optional operations do nothing by default.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/action.h"
#include "services/publisher/quor/protocol.h"
#include "services/publisher/quor/user_extra_data.h"

namespace QuorSDK {

using Engine::Action;
using Text = const std::string&;
using TextCallback = std::function<void(Text)>;
using FlagCallback = std::function<void(bool)>;
using FailureCallback = std::function<void(int code, Text message)>;
using ShareCallback = std::function<void(const std::map<std::string, std::string>&)>;

/// The listeners for one kind of result.
template <class... Args>
class ResultHandler {
public:
    using Listener = std::function<void(Args...)>;

    // Listeners run in the order of adding, and one added twice runs twice. There is no way to
    // remove a single listener, so whatever it captures must outlive this handler or its next
    // `Set`.
    void Add(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    /// Replaces all earlier listeners.
    void Set(Listener listener) { m_Listeners = {std::move(listener)}; }
    // Lets a caller skip the work of preparing a result that nobody would hear, as the iOS gift
    // callback does.
    explicit operator bool() const { return !m_Listeners.empty(); }
    // Loops over a copy, so a listener may call `Add` or `Set` on this same handler; the change
    // counts from the next result. Without the copy, such a call could free the storage that the
    // loop is reading. With no listeners the call does nothing.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(m_Listeners)) Engine::Run(listener, args...);
    }

private:
    std::vector<Listener> m_Listeners;
};

using AdResultHandler = ResultHandler<const AdParams&>;

/// What every platform's variant of the publisher's SDK offers, and where its results arrive.
class QuorSDKInterface {
public:
    // Variants are held and deleted through a pointer to this base, which needs a virtual
    // destructor.
    virtual ~QuorSDKInterface() = default;

    // Public because two sides use them: the game adds listeners, and the platform's callbacks
    // call the handlers to deliver a result.
    ResultHandler<> OnInitSDKSuccessful, OnInitSDKFail, OnLoginFail, OnLoginOut;
    // `Text` is a reference to the sender's string, so a listener that needs the text after it
    // returns must copy it.
    ResultHandler<Text> OnLoginSuccess, OnSwitchAccount, OnResourceResult, OnGameArchiveResult, OnThirdPartyResult;
    /// The count, the kind of reward, a message and a list of further rewards.
    ResultHandler<int, Text, Text, Text> OnRedeemResult;
    /// Whether the request succeeded, and whether the text holds blocked words.
    ResultHandler<bool, bool> OnBlockedWordsResult;
    // `HandlerFor` picks among these by the report's kind. A new kind needs both a handler here
    // and a case there; otherwise its reports are dropped.
    AdResultHandler OnSplashResult, OnBannerResult, OnIntersResult, OnVideoResult, OnNativeResult, OnFloatIconResult,
        OnNativeLucencyResult;
    /// "1" for a video watched to its end, "0" for one that was not.
    ResultHandler<Text> OnRewardVideo;

    /// Null for an unknown kind.
    AdResultHandler* HandlerFor(int adType);
    /// Hands a report to the handler of its kind.
    void Report(const AdParams& report);

    // The operations from here to `getNewTime` are pure, so a class that derives directly from
    // this interface must supply them all. Those that return nothing tell the caller nothing about
    // success; outcomes come through the handlers above.
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void switchAccount() = 0;
    virtual void submitExtraData(const QUORUserExtraData& userExtraData) = 0;
    virtual void Exit() = 0;
    virtual void Gift(Text msg) = 0;
    virtual void ShowSplash(Text data) = 0;
    virtual void ShowBanner(Text msg, Text data) = 0;
    virtual void HideBanner() = 0;
    // The flag queries answer through their return value, unlike the show requests beside them.
    virtual bool getIntersFlag() = 0;
    virtual void ShowInters(Text data) = 0;
    virtual bool getVideoFlag() = 0;
    // The outcome comes through `OnVideoResult` or `OnRewardVideo`, depending on the platform:
    // Android reports a failed request to the first, and the iOS callback for a watched video uses
    // the second.
    virtual void ShowReward(Text data) = 0;
    virtual bool getHiddenVideoFlag() = 0;
    virtual void ShowHiddenVideo(Text data) = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual void showBigNative(Text data) = 0;
    virtual void hideBigNative() = 0;
    virtual bool getFloatIconFlag() = 0;
    virtual void ShowFloatIcon(float posx, float posy, Text data) = 0;
    virtual void HideFloatIcon() = 0;
    virtual bool getNativeLucencyFlag() = 0;
    virtual void ShowNativeLucency(float posx, float posy, Text data) = 0;
    virtual void HideNativeLucency() = 0;
    virtual void CentermutualPush(int valueType) = 0;
    virtual void CrossPushAction(int type) = 0;
    virtual void setGameArchive(Text version, Text data) = 0;
    virtual void getGameArchive(Text version) = 0;
    virtual void ClearGameArchive(Text version) = 0;
    virtual void UmCustomEvent(Text eventId, Text eventData) = 0;
    virtual void UmRegisterEvent(Text eventData) = 0;
    virtual void setUserProperty(Text param) = 0;
    virtual void setUserSetOnce(Text param) = 0;
    virtual void setTrackUserAdd(Text param) = 0;
    virtual void showProtocol() = 0;
    virtual void showUserAgreement() = 0;
    virtual void getGameObbRes(Text version) = 0;
    virtual void getBlockedWords(Text words) = 0;
    virtual int requestChannelValue() = 0;
    virtual std::string requestDeviceID() = 0;
    virtual bool isSingleGame() = 0;
    virtual bool getCustomSwitch() = 0;
    virtual void Openforum() = 0;
    virtual std::int64_t getNewTime() = 0;

    // Only some platforms have these.
    virtual void OpenMoreGame() {}
    // False is the default, so a platform that does not answer counts as having no exit of its
    // own.
    virtual bool isSupportExit() { return false; }
    virtual void setVibrator(std::int64_t /*milliseconds*/) {}
    virtual void updateApk() {}
    // `std::nullopt` means that there is no argument, which a variant can tell from an empty
    // string.
    virtual void callSpecialFinc(Text /*funname*/, const std::optional<std::string>& /*json*/) {}
    virtual void ShowAchievementUI() {}
    virtual void SetAchievementProgress(Text /*achievementId*/, float /*progress*/) {}
    virtual void HideAchievementUI() {}
    virtual void ShowLeaderboards() {}
    virtual void SetLeaderboardsProgress(Text /*rankingId*/, float /*progress*/) {}
    virtual void HideLeaderboards() {}
    virtual void Rate(Text /*appId*/) {}
    virtual void CopyCommentContent() {}
    virtual void GameCenter() {}
    // Empty here, but `QUORSDKInterfaceManager` overrides it to throw, so variants built on that
    // class do not ignore it silently like its neighbours.
    virtual void OpenURL(Text /*url*/) {}
    // The default drops the callback without running it, and the operations below do the same with
    // theirs. A caller must therefore not wait for an answer on a platform that lacks the
    // operation.
    virtual void CreateShortcut(FlagCallback) {}
    virtual void FollowUserProfile(FlagCallback) {}
    virtual void showGridGame(int /*type*/, int /*sizeType*/, int /*top*/, int /*left*/, Action /*show*/,
                              Action /*close*/, TextCallback /*error*/, Action /*click*/) {}
    virtual void hideGridGame(int /*type*/) {}
    virtual void startVRecorder(int /*maxtime*/, TextCallback /*onSuccess*/, FailureCallback) {}
    virtual void stopVRecorder(TextCallback /*onSuccess*/, FailureCallback) {}
    virtual void shareVRecorder(ShareCallback /*onSuccess*/, TextCallback /*onFail*/) {}
    virtual void showSideBar(Action /*onSuccess*/, FailureCallback) {}
};

// Being a `std::logic_error`, it is also caught by handlers for `std::exception`, such as those
// around the iOS callbacks.
struct NotImplemented : std::logic_error {
    using std::logic_error::logic_error;
};

// The default argument is evaluated where the call stands, so `caller` describes the function that
// called, and the message names the missing operation. `[[noreturn]]` tells the compiler that the
// overrides below which promise a value need no return statement.
[[noreturn]] void Unsupported(std::source_location caller = std::source_location::current());

/// The base of the variants: an operation that a variant does not supply throws `NotImplemented`.
class QUORSDKInterfaceManager : public QuorSDKInterface {
public:
    // Each body calls `Unsupported` directly; through a shared helper, the message would name the
    // helper and not the operation.
    void Login() override { Unsupported(); }
    void Logout() override { Unsupported(); }
    void switchAccount() override { Unsupported(); }
    void submitExtraData(const QUORUserExtraData&) override { Unsupported(); }
    void Exit() override { Unsupported(); }
    void Gift(Text) override { Unsupported(); }
    void ShowSplash(Text) override { Unsupported(); }
    void ShowBanner(Text, Text) override { Unsupported(); }
    void HideBanner() override { Unsupported(); }
    // Queries throw too and do not answer false, so code that runs on several variants cannot take
    // a missing flag for "not ready".
    bool getIntersFlag() override { Unsupported(); }
    void ShowInters(Text) override { Unsupported(); }
    bool getVideoFlag() override { Unsupported(); }
    void ShowReward(Text) override { Unsupported(); }
    bool getHiddenVideoFlag() override { Unsupported(); }
    void ShowHiddenVideo(Text) override { Unsupported(); }
    bool getBigNativeFlag() override { Unsupported(); }
    void showBigNative(Text) override { Unsupported(); }
    void hideBigNative() override { Unsupported(); }
    bool getFloatIconFlag() override { Unsupported(); }
    void ShowFloatIcon(float, float, Text) override { Unsupported(); }
    void HideFloatIcon() override { Unsupported(); }
    bool getNativeLucencyFlag() override { Unsupported(); }
    void ShowNativeLucency(float, float, Text) override { Unsupported(); }
    void HideNativeLucency() override { Unsupported(); }
    void CentermutualPush(int) override { Unsupported(); }
    void CrossPushAction(int) override { Unsupported(); }
    void setGameArchive(Text, Text) override { Unsupported(); }
    void getGameArchive(Text) override { Unsupported(); }
    void ClearGameArchive(Text) override { Unsupported(); }
    void UmCustomEvent(Text, Text) override { Unsupported(); }
    void UmRegisterEvent(Text) override { Unsupported(); }
    void setUserProperty(Text) override { Unsupported(); }
    void setUserSetOnce(Text) override { Unsupported(); }
    void setTrackUserAdd(Text) override { Unsupported(); }
    void showProtocol() override { Unsupported(); }
    void showUserAgreement() override { Unsupported(); }
    void getGameObbRes(Text) override { Unsupported(); }
    void getBlockedWords(Text) override { Unsupported(); }
    int requestChannelValue() override { Unsupported(); }
    std::string requestDeviceID() override { Unsupported(); }
    bool isSingleGame() override { Unsupported(); }
    bool getCustomSwitch() override { Unsupported(); }
    void Openforum() override { Unsupported(); }
    std::int64_t getNewTime() override { Unsupported(); }
    void OpenURL(Text) override { Unsupported(); }
};

}  // namespace QuorSDK
