/*
 * Stands in for a publisher with two interfaces that work inside the process. The base one changes
 * the login flag, raises the matching event and pays for a rewarded video at once, and leaves many
 * other calls empty. The derived one keeps that login, but logs its other requests and turns those
 * for adverts into client events, which a listener must answer for the game to get a result.
 */
#include "engine/base/log.h"
#include "services/publisher/quor/client_events.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/quor/variants.h"

namespace QuorSDK {
namespace {

using Engine::LogInfo;

/// Has no publisher behind it: logs in at once, and pays for a video without showing one.
class QuorSDKInterfaceNoAd : public QUORSDKInterfaceManager {
public:
    // The flag is set before the event, so a listener that reads `IsLogin` during `OnLoginSuccess`
    // already finds true.
    void Login() override {
        LogInfo("登录");
        QuorSDKManager::Instance().IsLogin = true;
        OnLoginSuccess({});
    }
    // Same order as the login: flag first, then event. `QuorSDKManager::LogOut` gets here just
    // when the flag was true.
    void Logout() override {
        LogInfo("登出");
        QuorSDKManager::Instance().IsLogin = false;
        OnLoginOut();
    }
    void submitExtraData(const QUORUserExtraData& userExtraData) override {
        LogInfo("提交游戏中角色数据：{}", userExtraData.ToJson());
    }
    // "1" is the code that `ListenForReward` takes as success. It is raised inside the request, so
    // `QuorSDKManager::ShowReward` must have its listeners in place and game time stopped before
    // it calls this.
    void ShowReward(Text) override { QuorSDKManager::Interface().OnRewardVideo("1"); }

    void switchAccount() override {}
    void Exit() override {}
    void Gift(Text) override {}
    void ShowSplash(Text) override {}
    void ShowBanner(Text, Text) override {}
    void HideBanner() override {}
    // True takes `QuorSDKManager::ShowInters` past its check, so the waiting text is used up by
    // the call.
    bool getIntersFlag() override { return true; }
    void ShowInters(Text) override {}
    bool getVideoFlag() override { return true; }
    bool getHiddenVideoFlag() override { return true; }
    void ShowHiddenVideo(Text) override {}
    bool getBigNativeFlag() override { return true; }
    void showBigNative(Text) override {}
    void hideBigNative() override {}
    // False makes `QuorSDKManager::ShowFloatIcon` run `onAdShowFailed` and keep its text. The
    // derived class inherits this answer.
    bool getFloatIconFlag() override { return false; }
    void ShowFloatIcon(float, float, Text) override {}
    void HideFloatIcon() override {}
    bool getNativeLucencyFlag() override { return false; }
    void ShowNativeLucency(float, float, Text) override {}
    void HideNativeLucency() override {}
    void CentermutualPush(int) override {}
    void setGameArchive(Text, Text) override {}
    void getGameArchive(Text) override {}
    void ClearGameArchive(Text) override {}
    void UmCustomEvent(Text, Text) override {}
    void UmRegisterEvent(Text) override {}
    void setUserProperty(Text) override {}
    void setUserSetOnce(Text) override {}
    void setTrackUserAdd(Text) override {}
    void showProtocol() override {}
    void showUserAgreement() override {}
    void getGameObbRes(Text) override {}
    void getBlockedWords(Text) override {}
    int requestChannelValue() override { return 0; }
    std::string requestDeviceID() override { return {}; }
    bool isSingleGame() override { return true; }
    bool getCustomSwitch() override { return false; }
    void Openforum() override {}
    bool isSupportExit() override { return true; }
};

/// Logs what it is asked, and has the simulator's panels show the adverts.
class QuorSDKInterfaceDefault final : public QuorSDKInterfaceNoAd {
public:
    void ShowBanner(Text msg, Text) override { Show("显示Banner:" + msg, ClientEventType::OpenBanner); }
    void HideBanner() override { Show("隐藏 HideBanner", ClientEventType::HiddenBanner); }
    void ShowInters(Text) override { Show("显示插屏视频", ClientEventType::OpenInters); }
    // Replaces the base's instant "1": no code is raised here, and game time stays stopped until a
    // result is reported from elsewhere.
    void ShowReward(Text) override { Show("显示激励视频", ClientEventType::OpenRewardVideo); }
    // Shares its event with the rewarded video, so a listener can't tell the two apart by event
    // type.
    void ShowHiddenVideo(Text) override { Show("显示隐藏激励视频", ClientEventType::OpenRewardVideo); }
    void showBigNative(Text) override { Show("显示原生大图 showBigNative", ClientEventType::OpenBigNative); }
    void hideBigNative() override { Show("关闭原生大图", ClientEventType::HidenBigNative); }
    // The position goes along as the event's parameters: (10, 20) becomes {10, 20}.
    void ShowFloatIcon(float posx, float posy, Text) override {
        Show("显示悬浮窗", ClientEventType::OpenIcon, {posx, posy});
    }
    void HideFloatIcon() override { Show("隐藏悬浮窗", ClientEventType::HiddenIcon); }
    void ShowNativeLucency(float posx, float posy, Text) override {
        Show("显示透明原生广告", ClientEventType::ShowNativeLucency, {posx, posy});
    }
    void HideNativeLucency() override { Show("隐藏透明广告", ClientEventType::HideNativeLucency); }

    // From here down to `setVibrator` a call leaves a log line and dispatches no event.
    void switchAccount() override { LogInfo("切换账号"); }
    void Exit() override { LogInfo("退出"); }
    void Gift(Text msg) override { LogInfo("兑换礼品：{}", msg); }
    void ShowSplash(Text) override { LogInfo("显示闪屏"); }
    void CentermutualPush(int) override { LogInfo("CentermutualPush"); }
    void setGameArchive(Text version, Text data) override { LogInfo("设置游戏数据：{} {}", version, data); }
    void getGameArchive(Text version) override { LogInfo("获取游戏存档：{}", version); }
    void ClearGameArchive(Text) override { LogInfo("ClearGameArchive"); }
    void UmCustomEvent(Text eventId, Text eventData) override { LogInfo("打点事件：{} {}", eventId, eventData); }
    void UmRegisterEvent(Text eventData) override { LogInfo("注册事件：{}", eventData); }
    void setUserProperty(Text param) override { LogInfo("设置第三方统计用户属性{}", param); }
    void getGameObbRes(Text version) override { LogInfo("查询游戏数据：{}", version); }
    void getBlockedWords(Text words) override { LogInfo("getBlockedWords:{}", words); }
    void Openforum() override { LogInfo("打开论坛"); }
    void OpenMoreGame() override { LogInfo("打开更多游戏"); }
    void setVibrator(std::int64_t milliseconds) override { LogInfo("震动：{}", milliseconds); }

private:
    // Logs before dispatching, so the request stands in the log ahead of what its listeners write.
    // The line is an argument and not the format, so braces in a banner's `msg` are printed as
    // they are.
    static void Show(Text line, ClientEventType event, const ClientEventParams& params = {}) {
        LogInfo("{}", line);
        EventManager::Instance().DispatchClientEvent(event, params);
    }
};

}  // namespace

std::unique_ptr<QuorSDKInterface> MakeNoAdInterface() {
    return std::make_unique<QuorSDKInterfaceNoAd>();
}
std::unique_ptr<QuorSDKInterface> MakeSimulatingInterface() {
    return std::make_unique<QuorSDKInterfaceDefault>();
}

}  // namespace QuorSDK
