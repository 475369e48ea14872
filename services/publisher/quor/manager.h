/*
 * Gives the game one component through which it reaches the publisher, whatever interface is
 * behind it. Much of it forwards straight to `Interface()`; advert, archive, resource and word
 * requests also register callbacks for a result that may come later. `IsLogin` and the waiting
 * texts are the state kept here. A caller may ask a flag method first, but the show requests of
 * the kinds that have a flag repeat the check themselves.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/publisher/quor/interface.h"

namespace QuorSDK {

/// What follows a request to show an advert. Each may be empty.
struct AdActions {
    // Tells that the advert appeared. For a video, payment hangs on the `success` callback and not
    // on this one.
    Action onAdShowSuccess;
    // Also run when the advert is not ready, with no request sent, and when a splash or banner
    // fails to load.
    Action onAdShowFailed;
    Action onAdClicked;
    Action onAdClosed;
};

/// The game's door to the publisher's SDK: login, adverts, gift codes and the exit dialog.
class QuorSDKManager : public Engine::Component {
public:
    /// A text sent with a show request. When the advert is not ready, it waits for the next request of its kind.
    using Data = std::optional<std::string>;

    static constexpr std::string_view QuorSdkVersion = "1.7.0";
    static constexpr std::string_view QuorSdkMiniVersion = "1.0.6";

    static QuorSDKManager& Instance();
    /// The platform's variant, chosen by `GameSetting` on first use.
    static QuorSDKInterface& Interface();

    // Set from outside, as by the login of the no-advert interface, and read by `Login`, `LogOut`
    // and `SwitchAccount`. A variant that logs in without setting it would leave `LogOut` without
    // effect.
    bool IsLogin = false;

    void Login();
    void LogOut();
    void SwitchAccount();
    void submitExtraData(const QUORUserExtraData& data) { Interface().submitExtraData(data); }
    void Exit() { Interface().Exit(); }
    bool isSupportExit() { return Interface().isSupportExit(); }
    void GetGift(Text code) { Interface().Gift(code); }

    // Asked of the interface each time and not stored, so the answer can change between this call
    // and the show request.
    bool IsInterFlag() { return Interface().getIntersFlag(); }
    bool IsVideoFlag() { return Interface().getVideoFlag(); }
    bool IsHiddenVideoFlag() { return Interface().getHiddenVideoFlag(); }
    bool IsBigNativeFlag() { return Interface().getBigNativeFlag(); }
    bool getFloatIconFlag() { return Interface().getFloatIconFlag(); }
    bool getNativeLucencyFlag() { return Interface().getNativeLucencyFlag(); }

    /// Stops game time until the video has a result, fails or closes.
    void ShowReward(Action success, Action fail, const AdActions& actions = {}, const Data& data = {});
    // Game time runs on during this video. It shares its listeners with `ShowReward`, so the later
    // of two overlapping requests gets the results.
    void ShowHidenVideo(Action success, Action fail, const AdActions& actions = {}, const Data& data = {});
    // Sent without asking for readiness, as is a banner, so a text given here is used up at once
    // and does not wait.
    void ShowSplash(const AdActions& actions = {}, const Data& data = {});
    void ShowBanner(Text position, const AdActions& actions = {}, const Data& data = {});
    // Gives no text, and since `ShowBanner` empties its store each time, the interface receives an
    // empty one.
    void ShowBanners(Text position, const AdActions& actions = {}) { ShowBanner(position, actions); }
    void ShowInters(const AdActions& actions = {}, const Data& data = {});
    void ShowBigNative(const AdActions& actions = {}, const Data& data = {});
    void ShowFloatIcon(float x, float y, const AdActions& actions = {}, const Data& data = {});
    void ShowNativeLucency(float x, float y, const AdActions& actions = {}, const Data& data = {});
    void HidenBanner() { Interface().HideBanner(); }
    void HidenBigNative() { Interface().hideBigNative(); }
    void HidenFloatIcon() { Interface().HideFloatIcon(); }
    void HideNativeLucency() { Interface().HideNativeLucency(); }

    // One interface method serves this and the next two, told apart by 1, 2 and 3.
    void CentermutualPush() { Interface().CentermutualPush(1); }
    void SelectmutualPush() { Interface().CentermutualPush(2); }
    void HiddenMutualPush() { Interface().CentermutualPush(3); }
    void CrossPushAction(int type) { Interface().CrossPushAction(type); }

    // One archive callback waits at a time: a `GetGameArchive` begun before this has answered
    // takes over its listener.
    void SetGameArchive(Text id, Text data, TextCallback callback);
    void GetGameArchive(Text id, TextCallback callback);
    void ClearGameArchive(Text id, TextCallback callback);
    void getGameObbRes(Text version, TextCallback callback);
    void GetBlockedWords(Text words, std::function<void(bool reqSuccess, bool isContain)> callback);

    // Sends an empty text as the data, not an empty JSON object.
    void UmCustomeEvent(Text eventId) { Interface().UmCustomEvent(eventId, {}); }
    // The event id doubles as the key: ("level", "3") is sent as the one pair level: 3.
    void UmCustomeEvents(Text eventId, Text label) { UmCustomeEventDictionary(eventId, {{eventId, label}}); }
    void UmCustomeEventDictionary(Text eventId, const std::map<std::string, std::string>& values);
    void SetUserProperty(Text param) { Interface().setUserProperty(param); }
    void setUserSetOnce(Text param) { Interface().setUserSetOnce(param); }
    void setTrackUserAdd(Text param) { Interface().setTrackUserAdd(param); }

    int RequestChannelValue() { return Interface().requestChannelValue(); }
    std::string RequestDeviceID() { return Interface().requestDeviceID(); }
    bool isSingleGame() { return Interface().isSingleGame(); }
    bool getCustomSwitch() { return Interface().getCustomSwitch(); }
    std::int64_t getNewTime() { return Interface().getNewTime(); }
    int getWidth() const;
    int getHeight() const;

    void showProtocol() { Interface().showProtocol(); }
    void showUserAgreement() { Interface().showUserAgreement(); }
    void setOpenforum() { Interface().Openforum(); }
    void OpenMoreGame() { Interface().OpenMoreGame(); }
    void updateApk() { Interface().updateApk(); }
    void setVibrator(std::int64_t milliseconds) { Interface().setVibrator(milliseconds); }
    // `json` stays optional on the way, so the interface can tell no text from an empty one.
    void callSpecialFinc(Text funname, const Data& json) { Interface().callSpecialFinc(funname, json); }
    void ShowAchievementUI() { Interface().ShowAchievementUI(); }
    void SetAchievementProgress(Text id, float progress) { Interface().SetAchievementProgress(id, progress); }
    void HideAchievementUI() { Interface().HideAchievementUI(); }
    void ShowLeaderboards() { Interface().ShowLeaderboards(); }
    void SetLeaderboardsProgress(Text id, float progress) { Interface().SetLeaderboardsProgress(id, progress); }
    void HideLeaderboards() { Interface().HideLeaderboards(); }
    void Rate(Text appId) { Interface().Rate(appId); }
    void CopyCommentContent() { Interface().CopyCommentContent(); }
    void GameCenter() { Interface().GameCenter(); }
    void OpenURL(Text url) { Interface().OpenURL(url); }
    void CreateShortcut(FlagCallback done) { Interface().CreateShortcut(done); }
    void FollowUserProfile(FlagCallback done) { Interface().FollowUserProfile(done); }
    void showGridGame(int type, int sizeType, int top, int left, Action show, Action close, TextCallback error,
                      Action click) {
        Interface().showGridGame(type, sizeType, top, left, show, close, error, click);
    }
    void hideGridGame(int type) { Interface().hideGridGame(type); }
    void startVRecorder(int maxtime, TextCallback onSuccess, FailureCallback onFail) {
        Interface().startVRecorder(maxtime, onSuccess, onFail);
    }
    void stopVRecorder(TextCallback onSuccess, FailureCallback onFail) { Interface().stopVRecorder(onSuccess, onFail); }
    void shareVRecorder(ShareCallback onSuccess, TextCallback onFail) { Interface().shareVRecorder(onSuccess, onFail); }
    void showSideBar(Action onSuccess, FailureCallback onFail) { Interface().showSideBar(onSuccess, onFail); }

    void OnCreate() override;
    void OnUpdate() override;
    double SecondsUntilDue() const override;
    void OnDestroy() override;

private:
    // One store for each kind, so the text of a refused interstitial can't go out with a rewarded
    // video. Empty means that nothing waits.
    std::string splashData, bannerData, intersData, rewardData, hidenVideoData, bigNativeData, floatIconData,
        nativeLucencyData;
};

}  // namespace QuorSDK
