/*
 * Passes the game's publisher requests to the one `IOSSDKManager` component and hands its answers
 * back. A request travels as the name of its operation, a readiness question as the name of its
 * query, and a few plain values come from getters of their own. The class keeps no state, so the
 * login flag and the waiting texts stay with `QuorSDKManager`. Other units get at it through
 * `MakeIosInterface`.
 */
#include "engine/base/log.h"
#include "services/publisher/quor/ios.h"
#include "services/publisher/quor/variants.h"

namespace QuorSDK {
namespace {

// Looked up anew for each call, so the interface holds no reference to the component.
IOSSDKManager& Native() {
    return IOSSDKManager::Instance();
}

class QuorSDKInterfaceIOS final : public QUORSDKInterfaceManager {
public:
    bool isSupportExit() override { return true; }
    // Logs the duration in place of vibrating, and returns at once.
    void setVibrator(std::int64_t milliseconds) override {
        Engine::LogInfo("ios端SDK未实现振动功能：vibratorTime{}", milliseconds);
    }

    // Just asks for the login: `QuorSDKManager::IsLogin` is not set here, so
    // `QuorSDKManager::Login` lets further requests through until other code sets it.
    void Login() override { Native().Request("Login"); }
    void Logout() override { Native().Request("Logout"); }
    void switchAccount() override { Native().Request("switchAccount"); }
    void submitExtraData(const QUORUserExtraData&) override { Native().Request("submitExtraData"); }
    void Exit() override { Native().Request("Exit"); }
    // Unnamed parameters stay behind: `Gift` with the code "A1" sends on the text "Gift" and
    // nothing of the code. To pass arguments on, `Request` itself would have to take them.
    void Gift(Text) override { Native().Request("Gift"); }
    void ShowSplash(Text) override { Native().Request("ShowSplash"); }
    void ShowBanner(Text, Text) override { Native().Request("ShowBanner"); }
    void HideBanner() override { Native().Request("HideBanner"); }
    // `IsReady` answers false for each name, so `QuorSDKManager::ShowInters` runs `onAdShowFailed`
    // and does not get to the request below; its text waits in `intersData`.
    bool getIntersFlag() override { return Native().IsReady("getIntersFlag"); }
    void ShowInters(Text) override { Native().Request("ShowInters"); }
    // False here sends `QuorSDKManager::ShowReward` to its refusal, before game time is stopped.
    bool getVideoFlag() override { return Native().IsReady("getVideoFlag"); }
    void ShowReward(Text) override { Native().Request("ShowReward"); }
    bool getHiddenVideoFlag() override { return Native().IsReady("getHiddenVideoFlag"); }
    void ShowHiddenVideo(Text) override { Native().Request("ShowHiddenVideo"); }
    bool getBigNativeFlag() override { return Native().IsReady("getBigNativeFlag"); }
    void showBigNative(Text) override { Native().Request("showBigNative"); }
    void hideBigNative() override { Native().Request("hideBigNative"); }
    bool getFloatIconFlag() override { return Native().IsReady("getFloatIconFlag"); }
    void ShowFloatIcon(float, float, Text) override { Native().Request("ShowFloatIcon"); }
    void HideFloatIcon() override { Native().Request("HideFloatIcon"); }
    bool getNativeLucencyFlag() override { return Native().IsReady("getNativeLucencyFlag"); }
    void ShowNativeLucency(float, float, Text) override { Native().Request("ShowNativeLucency"); }
    void HideNativeLucency() override { Native().Request("HideNativeLucency"); }
    void CentermutualPush(int) override { Native().Request("CentermutualPush"); }
    void CrossPushAction(int) override { Native().Request("CrossPushAction"); }
    void setGameArchive(Text, Text) override { Native().Request("setGameArchive"); }
    void getGameArchive(Text) override { Native().Request("getGameArchive"); }
    void ClearGameArchive(Text) override { Native().Request("ClearGameArchive"); }
    void UmCustomEvent(Text, Text) override { Native().Request("UmCustomEvent"); }
    void UmRegisterEvent(Text) override { Native().Request("UmRegisterEvent"); }
    void setUserProperty(Text) override { Native().Request("setUserProperty"); }
    void setUserSetOnce(Text) override { Native().Request("setUserSetOnce"); }
    void setTrackUserAdd(Text) override { Native().Request("setTrackUserAdd"); }
    void showProtocol() override { Native().Request("showProtocol"); }
    void showUserAgreement() override { Native().Request("showUserAgreement"); }
    void getGameObbRes(Text) override { Native().Request("getGameObbRes"); }
    void getBlockedWords(Text) override { Native().Request("getBlockedWords"); }
    // Comes from the component as 1; the local interface without a publisher answers 0.
    int requestChannelValue() override { return Native().QuorRequestChannelValue(); }
    std::string requestDeviceID() override { return Native().QuorRequestDeviceID(); }
    bool isSingleGame() override { return Native().isSingleGame(); }
    bool getCustomSwitch() override { return Native().GetCustomSwitch(); }
    void Openforum() override { Native().Request("Openforum"); }
    std::int64_t getNewTime() override { return Native().getNewTime(); }
    void ShowAchievementUI() override { Native().Request("ShowAchievementUI"); }
    void SetAchievementProgress(Text, float) override { Native().Request("SetAchievementProgress"); }
    void HideAchievementUI() override { Native().Request("HideAchievementUI"); }
    void ShowLeaderboards() override { Native().Request("ShowLeaderboards"); }
    void SetLeaderboardsProgress(Text, float) override { Native().Request("SetLeaderboardsProgress"); }
    void HideLeaderboards() override { Native().Request("HideLeaderboards"); }
    void Rate(Text) override { Native().Request("Rate"); }
};

}  // namespace

// The caller owns the object and sees the base type, since the class itself is local to this unit.
std::unique_ptr<QuorSDKInterface> MakeIosInterface() {
    return std::make_unique<QuorSDKInterfaceIOS>();
}

}  // namespace QuorSDK
