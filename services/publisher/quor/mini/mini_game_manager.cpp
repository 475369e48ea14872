#include "engine/base/log.h"
#include "engine/host.h"
#include "services/publisher/quor/game_setting.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/quor/mini/ad_control.h"
#include "services/publisher/quor/mini/analytics.h"
#include "services/publisher/quor/mini/mini_config.h"
#include "services/publisher/quor/mini/named_classes.h"
#include "services/publisher/quor/variants.h"

namespace QuorSDK {
namespace {

std::string_view PlatformClassName(GameSetting::ChannelType channel) {
    using enum GameSetting::ChannelType;
    switch (channel) {
        case Chatter: return "WXInterfaceMini";
        case TiKTok: return "TiTokInterfaceMini";
        case HuaWei: return "QuorSDK.HuaWeiInterfaceMini";
        case Oppo: return "OppoInterfaceMini";
        case ViVo: return "VivoInterfaceMini";
        case XiaoMi: return "XiaoMiInterfaceMini";
        case KuaiShou: return "KuaishouInterfaceMini";
        default: return {};
    }
}

AnalyticsManager& Analytics() {
    return AnalyticsManager::Instance();
}

/// Wraps the interface of one mini-game platform. In a build without that platform's class, requests do nothing.
class MiniGameManager final : public QUORSDKInterfaceManager {
public:
    MiniGameManager() {
        const std::string_view className = PlatformClassName(GameSetting::Instance()->appChannelType);
        m_Platform = className.empty() ? MakeSimulatingInterface() : NamedClasses<QuorSDKInterface>::Make(className);
        if (!m_Platform) Engine::LogError("MiniGameManager: this build has no class {}", className);
        Engine::LogInfo("MiniGameManager.........{}", QuorSDKManager::QuorSdkMiniVersion);
        Analytics().Init();
    }

    void ShowBanner(Text msg, Text) override { Forward(&QuorSDKInterface::ShowBanner, msg, ""); }
    void UmCustomEvent(Text eventId, Text eventData) override { Analytics().setCustom(eventId, eventData); }
    void UmRegisterEvent(Text eventData) override { Analytics().setRegister(eventData); }
    void setUserProperty(Text param) override { Analytics().setUserProperty(param); }
    void setUserSetOnce(Text param) override { Analytics().setUserSetOnce(param); }
    void setTrackUserAdd(Text param) override { Analytics().setTrackUserAdd(param); }
    int requestChannelValue() override { return MiniSDKConfig::Get().channelId; }
    bool isSingleGame() override { return !MiniSDKConfig::Get().onlineGame; }
    bool getCustomSwitch() override { return MggControl::Instance().switches.customSwitch; }
    std::int64_t getNewTime() override { return Engine::GetHost().UnixMillis() % 1000; }

    void Login() override { Forward(&QuorSDKInterface::Login); }
    void Logout() override { Forward(&QuorSDKInterface::Logout); }
    void switchAccount() override { Forward(&QuorSDKInterface::switchAccount); }
    void submitExtraData(const QUORUserExtraData& userExtraData) override {
        Forward(&QuorSDKInterface::submitExtraData, userExtraData);
    }
    void Exit() override { Forward(&QuorSDKInterface::Exit); }
    void Gift(Text msg) override { Forward(&QuorSDKInterface::Gift, msg); }
    void ShowSplash(Text data) override { Forward(&QuorSDKInterface::ShowSplash, data); }
    void HideBanner() override { Forward(&QuorSDKInterface::HideBanner); }
    bool getIntersFlag() override { return m_Platform && m_Platform->getIntersFlag(); }
    void ShowInters(Text data) override { Forward(&QuorSDKInterface::ShowInters, data); }
    bool getVideoFlag() override { return m_Platform && m_Platform->getVideoFlag(); }
    void ShowReward(Text data) override { Forward(&QuorSDKInterface::ShowReward, data); }
    bool getHiddenVideoFlag() override { return m_Platform && m_Platform->getHiddenVideoFlag(); }
    void ShowHiddenVideo(Text data) override { Forward(&QuorSDKInterface::ShowHiddenVideo, data); }
    bool getBigNativeFlag() override { return m_Platform && m_Platform->getBigNativeFlag(); }
    void showBigNative(Text data) override { Forward(&QuorSDKInterface::showBigNative, data); }
    void hideBigNative() override { Forward(&QuorSDKInterface::hideBigNative); }
    bool getFloatIconFlag() override { return m_Platform && m_Platform->getFloatIconFlag(); }
    void ShowFloatIcon(float posx, float posy, Text data) override {
        Forward(&QuorSDKInterface::ShowFloatIcon, posx, posy, data);
    }
    void HideFloatIcon() override { Forward(&QuorSDKInterface::HideFloatIcon); }
    bool getNativeLucencyFlag() override { return m_Platform && m_Platform->getNativeLucencyFlag(); }
    void ShowNativeLucency(float posx, float posy, Text data) override {
        Forward(&QuorSDKInterface::ShowNativeLucency, posx, posy, data);
    }
    void HideNativeLucency() override { Forward(&QuorSDKInterface::HideNativeLucency); }
    void CentermutualPush(int valueType) override { Forward(&QuorSDKInterface::CentermutualPush, valueType); }
    void CrossPushAction(int type) override { Forward(&QuorSDKInterface::CrossPushAction, type); }
    void setGameArchive(Text version, Text data) override { Forward(&QuorSDKInterface::setGameArchive, version, data); }
    void getGameArchive(Text version) override { Forward(&QuorSDKInterface::getGameArchive, version); }
    void ClearGameArchive(Text version) override { Forward(&QuorSDKInterface::ClearGameArchive, version); }
    void showProtocol() override { Forward(&QuorSDKInterface::showProtocol); }
    void showUserAgreement() override { Forward(&QuorSDKInterface::showUserAgreement); }
    void getGameObbRes(Text version) override { Forward(&QuorSDKInterface::getGameObbRes, version); }
    void getBlockedWords(Text words) override { Forward(&QuorSDKInterface::getBlockedWords, words); }
    void Openforum() override { Forward(&QuorSDKInterface::Openforum); }
    void CreateShortcut(FlagCallback done) override { Forward(&QuorSDKInterface::CreateShortcut, done); }
    void FollowUserProfile(FlagCallback done) override { Forward(&QuorSDKInterface::FollowUserProfile, done); }
    void showGridGame(int type, int sizeType, int top, int left, Action show, Action close, TextCallback error,
                      Action click) override {
        Forward(&QuorSDKInterface::showGridGame, type, sizeType, top, left, show, close, error, click);
    }
    void hideGridGame(int type) override { Forward(&QuorSDKInterface::hideGridGame, type); }
    void startVRecorder(int maxtime, TextCallback onSuccess, FailureCallback onFail) override {
        Forward(&QuorSDKInterface::startVRecorder, maxtime, onSuccess, onFail);
    }
    void stopVRecorder(TextCallback onSuccess, FailureCallback onFail) override {
        Forward(&QuorSDKInterface::stopVRecorder, onSuccess, onFail);
    }
    void shareVRecorder(ShareCallback onSuccess, TextCallback onFail) override {
        Forward(&QuorSDKInterface::shareVRecorder, onSuccess, onFail);
    }
    void showSideBar(Action onSuccess, FailureCallback onFail) override {
        Forward(&QuorSDKInterface::showSideBar, onSuccess, onFail);
    }

private:
    template <class Method, class... Args>
    void Forward(Method method, const Args&... args) {
        if (m_Platform) ((*m_Platform).*method)(args...);
    }

    std::unique_ptr<QuorSDKInterface> m_Platform;
};

}  // namespace

std::unique_ptr<QuorSDKInterface> MakeMiniGameInterface() {
    return std::make_unique<MiniGameManager>();
}

}  // namespace QuorSDK
