/*
 * Runs the maker's side of the game from one lasting component. `Init` brings up time, analytics,
 * adverts and event logging once, while `OnStart` begins two endless routines that watch the
 * network and count play time. The back key is followed from frame to frame and ends in
 * `ExitGame`. Answers from the device plugin arrive at the operations registered in `Describe`,
 * which pass them to stored callbacks, the event centre or the tools.
 */
#include "services/publisher/vsdk.h"

#include "core/sdk/android_java_class_mgr.h"
#include "core/sdk/channel.h"
#include "core/sdk/delay_call_action.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/event_center.h"
#include "core/sdk/log.h"
#include "core/sdk/platform.h"
#include "core/sdk/user_data.h"
#include "core/time/server_time.h"
#include "core/time/time_mgr.h"
#include "engine/input/input.h"
#include "engine/prefs.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "services/maker/archive/zip_helper.h"
#include "services/publisher/ads/ad_manager.h"
#include "services/publisher/analytics/analyze_init.h"
#include "services/publisher/plugin_classes.h"
#include "services/publisher/service_node.h"
#include "services/web_address.h"

using namespace Engine;
using Velmora::Core::UserData;
namespace Tools = V_SDK::Tools;

namespace {

constexpr float kCrashHandlerDelay = .5f;
constexpr float kNetworkCheckInterval = 3;
// Serves both as the wait and as the amount added, so the two cannot drift apart.
constexpr int kPlayTimeInterval = 5;

enum LanguageCode { kChinese = 1, kOtherLanguage = 2, kJapanese = 6 };

struct AlertTexts {
    const char *title, *message, *button;
};

// Any code other than Chinese or Japanese gets the English texts.
AlertTexts NetworkAlert(int language) {
    if (language == kChinese) {
        return {"网络错误", "请打开网络后重启游戏，独立游戏不易，广告是我们唯一的收入来源，还请支持与理解，谢谢！",
                "退出游戏"};
    }
    if (language == kJapanese) {
        return {"ネットワークエラー",
                "ネットを開けってゲームを再開してください、ゲームの開発をサポートしてありがとうございます。",
                "クローズ"};
    }
    return {
        "Network error",
        "Please enable network and try again, indie game development is not easy, please understand and support us!",
        "Exit"};
}

// Makes an event handler that logs which network shows an advert. It keeps only the pointer, so
// `format` must outlive the handler, as a string literal does. An event whose value is not a
// `std::string` is passed over silently.
auto ShowLogger(const char* format) {
    return [format](const std::any& network) {
        if (const auto* name = std::any_cast<std::string>(&network))
            Log::i(fmt::format("VSDK====播放{} {} 广告", format, *name));
    };
}

}  // namespace

REGISTER_COMPONENT(VSDK);
void VSDK::Describe(Type<VSDK>& type) {
    // These texts are the names the operations are called by; renaming a method must leave them
    // unchanged.
    type.Operation("AlertCallBack", &VSDK::AlertCallBack)
        .Operation("PrivacyCall", &VSDK::PrivacyCall)
        .Operation("IdafCallBack", &VSDK::IdafCallBack)
        .Operation("UnZipCallBack", &VSDK::UnZipCallBack);
}

VSDK* VSDK::Instance() {
    return &ServiceOnNode<VSDK>(ReceiverNode::kFacade);
}

std::string VSDK::ChannelName() {
    return Tools::ChannelName();
}
bool VSDK::IsHardCore() {
    return Tools::IsHardCore();
}

int VSDK::GetNowLanguage() {
    if (Tools::IsChinese()) return kChinese;
    return GetHost().SystemLanguage().starts_with("ja") ? kJapanese : kOtherLanguage;
}

void VSDK::GetServerTime() {
    // A time above zero is already usable, and nothing further is asked for.
    if (V_SDK::GetServerTime::NTPServerTime() <= 0) V_SDK::GetServerTime::DataStandardTime();
}

void VSDK::ShowWebView(const std::string& Url) {
    if (!IsWebAddress(Url)) return LogWarning("VSDK: only http and https addresses are opened");
    AndroidJavaClassMgr::Instance().ShowPrivacyWeb(Url);
}

void VSDK::Init() {
    // Besides the services, this keeps the start count at one for each run and the advert loggers
    // from being added twice.
    if (IsSdkInit) return;
    GetServerTime();
    AnalyzeInit::Init();
    AdManager::Create();
    Velmora::Core::TimeMgr::Instance();
    V_SDK::EventCenter::AddEvent(this, V_SDK::EventCenterName::PlayVideoName, ShowLogger("激励"));
    V_SDK::EventCenter::AddEvent(this, V_SDK::EventCenterName::PlayInterstitialName, ShowLogger("插页"));
    V_SDK::DelayCallAction::DelayAction(nullptr, kCrashHandlerDelay, Tools::InitSelfCrash);
    UserData::GetData().AddStartCount();
    IsSdkInit = true;
}

void VSDK::ExitGame() {
    AdManager::Instance()->ExitGame();
}

bool VSDK::IsLogin() const {
    // The flag matters only for a mini-game or on Kwz; elsewhere the answer is true even after
    // `SetIsLogin(false)`.
    return _isLogin || !(Tools::IsMiniGame() || V_SDK::Platform::IsKwz());
}

void VSDK::OnStart() {
    StartRoutine(this, WatchNetwork());
    StartRoutine(this, CountPlayTime());
}

double VSDK::SecondsUntilDue() const {
    // Depends only on a pending back press, which the next `OnUpdate` has to turn into an exit.
    return Time::DueWhile(m_WasBackDown);
}

void VSDK::OnUpdate() {
    // A key is down for one frame, and the facade acts as it comes up.
    if (std::exchange(m_WasBackDown, Input::WasBackPressed())) ExitGame();
}

Routine VSDK::WatchNetwork() {
    while (true) {
        // Waiting first puts the earliest check three seconds after the start.
        co_await Wait::Seconds(kNetworkCheckInterval);
        CheckAndShowNetworkError();
    }
}

Routine VSDK::CountPlayTime() {
    while (true) {
        // Each interval is credited as it begins, at 0, 5 and 10 seconds, so a run of 12 seconds
        // adds 15.
        UserData::GetData().AddTotalTime(kPlayTimeInterval);
        co_await Wait::Seconds(kPlayTimeInterval);
    }
}

void VSDK::CheckAndShowNetworkError() {
    VSDK& facade = *Instance();
    // The order matters: `alertIsShow` is set only when checking is on and the network is gone.
    // Set earlier, it would use up the single alert while all was well.
    if (!facade.StartNetWorkCheck || GetHost().IsNetworkReachable() || std::exchange(facade.alertIsShow, true)) return;
    const AlertTexts texts = NetworkAlert(GetNowLanguage());
    Tools::ShowNativeAlert(texts.title, texts.message, texts.button, {}, [] { GetHost().Quit(); });
}

void VSDK::AlertCallBack(const std::string& button) {
    Tools::AnswerAlert(button);
}

void VSDK::PrivacyCall(const std::string&) {
    LogInfo("===同意了隐私协议===");
    // Runs before the consent is stored, so the callback still finds the earlier value of
    // "GamePrivacyOk".
    Run(OnPrivacyCall);
    Prefs::SetInt("GamePrivacyOk", 1);
}

void VSDK::IdafCallBack(const std::string& id) {
    LogInfo("===IOS IDFA:{}", id);
    // Stored before the event is sent, so a listener can already read it from the tools.
    Tools::IOSADFA() = id;
    V_SDK::EventCenter::SendEvent(V_SDK::EventCenterName::IDFA, id);
}

void VSDK::UnZip(const std::string& path, const std::string& destination, UnZipCallback onUnZipCallBack) {
    // A copy is kept because `UnZipCallBack` answers through the member; a later call replaces it.
    OnUnZipCallBack = onUnZipCallBack;
    V_SDK::ZipHelper::AsyncUnZip(path, destination, std::move(onUnZipCallBack));
}

void VSDK::UnZipCallBack(const std::string& result) {
    // Only "1" means success, and no message is passed on in either case.
    Run(OnUnZipCallBack, result == "1", "");
}
