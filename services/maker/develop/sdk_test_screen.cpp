/*
 * Gives a developer one button per SDK call and shows the result in a text or in the log.
 * `OnStart` starts the SDK and sets the handlers for tapped notifications, closed reward videos
 * and played adverts. After that each button works on its own, and the only state they share is
 * `m_Text` and the level counter. The advert buttons go through `Ads()`, while the analytics ones
 * call the tracking adapter directly.
 */
#include "core/sdk/device_tools.h"
#include "core/sdk/event_center.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "services/maker/develop/local_notification.h"
#include "services/publisher/ads/ad_manager.h"
#include "services/publisher/analytics/analyze_init.h"
#include "services/publisher/vsdk.h"

namespace V_SDK {
namespace {

using namespace Engine;

// The instance is looked up on each call and dereferenced unchecked, so the manager has to be
// available whenever a button is pressed.
AdManager& Ads() {
    return *AdManager::Instance();
}

/// The screen "Develop/SdkTest", on which a developer tries the facade, adverts and analytics by hand.
class Test : public Component {
public:
    static void Describe(Type<Test>& type) {
        type.Field<&Test::m_Text>()
            .Operation("Btn_ShowBanner", &Test::Btn_ShowBanner)
            .Operation("Btn_HideBanner", &Test::Btn_HideBanner)
            .Operation("ShowWeb", &Test::ShowWeb)
            .Operation("Btn_ShowInter", &Test::Btn_ShowInter)
            .Operation("Btn_ShowCubeAd", &Test::Btn_ShowCubeAd)
            .Operation("Btn_HideCubeAd", &Test::Btn_HideCubeAd)
            .Operation("Btn_ShowRewardAd", &Test::Btn_ShowRewardAd)
            .Operation("Btn_VungleRewardAd", &Test::Btn_VungleRewardAd)
            .Operation("Btn_ShowFeedAd", &Test::Btn_ShowFeedAd)
            .Operation("Btn_HideFeedAd", &Test::Btn_HideFeedAd)
            .Operation("Btn_IsNotificationOpen", &Test::Btn_IsNotificationOpen)
            .Operation("Btn_OpenNotificationSetting", &Test::Btn_OpenNotificationSetting)
            .Operation("Btn_loginEvent", &Test::Btn_loginEvent)
            .Operation("Btn_updateLevelEvent", &Test::Btn_updateLevelEvent)
            .Operation("Btn_questEvent", &Test::Btn_questEvent)
            .Operation("Btn_EventV3", &Test::Btn_EventV3)
            .Operation("Btn_InitBDTrack", &Test::Btn_InitBDTrack)
            .Operation("Btn_GDTActionTrack", &Test::Btn_GDTActionTrack);
    }

    void OnStart() override {
        VSDK::Instance()->Init();
        // The handler is stored in a global object and uses `this`, so it goes through `Guard`. A
        // bare lambda could still be called after the screen is gone.
        LocalNotification::Get().OnNotificationClick = Guard([this](int id) {
            LogInfo("===OnNotificationClick===:{}", id);
            m_Text->SetText(fmt::format("这是点击通知的ID:{}", id));
        });
        const Action onVideoClosed = Guard([this] { m_Text->SetText("激励视频关闭了"); });
        // The same handler is set in two places, the manager's own callback and the event centre.
        // Hearing both does no harm, since it only sets the same text again.
        AdManager::OnRewardClose() = onVideoClosed;
        EventCenter::SetEvent(this, EventCenterName::RewardClose, onVideoClosed);
        LogInfo("AppVersionCode:{}", Tools::GetAppVersionCode());
        LogInfo("=========================Test Start");
        // This handler captures nothing of the screen, so it needs no `Guard`. The event's payload
        // must hold a `std::string`, since `any_cast` throws on another type, even on a `const
        // char*`.
        EventCenter::AddEvent(this, EventCenterName::PlayVideoName, [](const std::any& network) {
            LogInfo("=========================播放 {} 广告", std::any_cast<std::string>(network));
        });
    }

private:
    void ShowWeb(const std::string& Url) { VSDK::Instance()->ShowWeb(Url); }

    void Btn_ShowBanner() { Ads().ShowBannerAd(); }
    void Btn_HideBanner() {
        Ads().HideBannerAd();
        m_Text->SetText("隐藏底部广告");
    }
    void Btn_ShowInter() {
        // Without a ready advert the press ends in a log line and the show call is not made.
        if (!Ads().IsInterAdOk(ADTYPE::A_Auto)) return LogInfo("插页广告未准备好");
        Ads().ShowInterstitialAd(ADTYPE::A_Auto);
    }
    void Btn_ShowCubeAd() { Ads().ShowClueAd(); }
    void Btn_HideCubeAd() { Ads().HideClueAd(); }
    void Btn_ShowFeedAd() { Ads().ShowExpressFeedAd(ADTYPE::A_Auto); }
    void Btn_HideFeedAd() { Ads().HideExpressFeedAd(); }

    void Btn_ShowRewardAd() {
        // An unpaid end leaves the text as it is. The close handler from `OnStart` writes to the
        // same text, so the one that runs last is what the developer sees.
        const auto onEnd = [this](bool isPaid) {
            if (isPaid) m_Text->SetText("服务器配置广告->发放了奖励");
        };
        if (Ads().IsRewardAdOk(ADTYPE::A_Auto)) Ads().ShowRewardAd(Guard(onEnd), ADTYPE::A_Config);
    }
    void Btn_VungleRewardAd() {
        // Asks for and shows one fixed network, so an advert that is ready elsewhere does not
        // count here.
        if (!Ads().IsRewardAdOk(ADTYPE::A_VungleAd)) return;
        LogInfo("-----ad----");
        const auto onEnd = [](bool isPaid) {
            if (isPaid) LogInfo("发放奖励物品");
        };
        Ads().ShowRewardAd(onEnd, ADTYPE::A_VungleAd);
    }

    // The setting is read at each press, so after a change in the system settings the button has
    // to be pressed again.
    void Btn_IsNotificationOpen() { m_Text->SetText(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开"); }
    void Btn_OpenNotificationSetting() { Tools::OpenNotificationSetting(); }

    void Btn_loginEvent() { BDTrackAdapter::loginEventByMethod("teacher_login"); }
    // The counter goes up before the call, so the first press sends level 1 and the second level
    // 2. A new screen starts again at 1.
    void Btn_updateLevelEvent() { BDTrackAdapter::updateLevelEventWithLevel(++level); }
    void Btn_questEvent() {
        // The values are fixed samples, so every press sends the same event.
        BDTrackAdapter::questEventWithQuestID("questid_1", "questtype_type", "questname_name", 1, "first_quest");
    }
    void Btn_EventV3() { BDTrackAdapter::EventV3("test_eventid", {{"lookvideo1", "testvalue"}}); }
    void Btn_InitBDTrack() {}
    void Btn_GDTActionTrack(int) {}

    // Nothing in the class assigns it. It is registered in `Describe` and used without a null
    // check, so it must be filled before a handler or button runs.
    Text* m_Text = nullptr;
    int level = 0;
};

REGISTER_COMPONENT(Test);

}  // namespace
}  // namespace V_SDK
