/*
 * Turns one dialog box into questions, notices and gold rewards. The methods that ask or tell
 * something go through OpenCWOk or OpenCWYesNo, and both use Fill, which replaces the title, text,
 * buttons and callbacks of the last use. A tap closes the box before it runs the stored callback,
 * so that callback may open the box again with something new. The helpers at the top handle
 * paying, rewards and adverts, and come back to the same box to show a reward.
 */
#include "game/windows/hud/window_cw.h"

#include "core/config/settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/data/game_analysis.h"
#include "game/data/game_data_manager.h"
#include "game/flow/app_const.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/extension.h"
#include "game/windows/hud/small_windows.h"
#include "services/publisher/ads/ad_manager.h"

namespace Hollowmere {
namespace {

using Extension::ToLanguage;

constexpr float kRatingRewardDelay = 5;

// For example, a text containing "[num]" with the number 2 comes back with "2" in its place.
std::string WithNumber(std::string_view textId, int number, std::string_view placeholder = "[num]") {
    return ReplaceAll(ToLanguage(textId), placeholder, std::to_string(number));
}

// Runs the action before taking the price, from the gold as it stands afterwards. Nothing is
// checked here, so callers must have made sure that the gold is enough.
void RunAndPay(const Action& action, int price) {
    Run(action);
    GameDataManager::SetGold(GameDataManager::Gold() - price);
}

// The gold itself is added by ShowRewardGold, together with the notice.
void Reward(int gold) {
    if (Window_CW* dialog = Window_CW::OpenWindow()) dialog->ShowRewardGold(gold);
}

void ReportAdvertFailure() {
    GameAnalysis::Umeng_Event("Number_of_AD_failures");
    UIRoot::Instance().ShowFloatingText(ToLanguage("108"));
}

void CountAdvert() {
    namespace Data = GameDataManager;
    Data::SetAdCount(Data::AdCount() + 1);
    if (!GameManager::IsOrlend()) return;
    // The count has just gone up, so the advert that reaches the maximum is the one that sets this
    // mark.
    if (Data::AdCount() >= Data::AdMaxCount) DataMgr::SaveSettingInt("OneAdMaxCount", 1);
    Data::SetAdAlreadyCount(Data::LastMission(), Data::GetAdAlreadyCount(Data::LastMission()) + 1);
}

// No advert ready and an advert not paid out end in the same failure message. The count and the
// reward follow a paid one alone.
void WatchAdvertFor(int gold) {
    if (!AdManager::Instance()->IsRewardAdOk()) return ReportAdvertFailure();
    AdManager::Instance()->ShowRewardAd([gold](bool isPaid) {
        LogInfo("奖励发放=====");
        if (!isPaid) return ReportAdvertFailure();
        CountAdvert();
        Reward(gold);
    });
}

}  // namespace

REGISTER_COMPONENT(Window_CW);

void Window_CW::Describe(Type<Window_CW>& type) {
    using Box = Window_CW;
    type.Extends<WindowBase>()
        .Field<&Box::m_CWTitleText>()
        .Field<&Box::m_CWContent>()
        .Field<&Box::m_CWOKText>()
        .Field<&Box::m_CWYesText>()
        .Field<&Box::m_CWNoText>()
        .Field<&Box::m_CWOkGo>()
        .Field<&Box::m_CWYNGo>()
        .Field<&Box::m_contentObject>()
        .Operation("Btn_CWYes", &Box::Btn_CWYes)
        .Operation("Btn_CWCancel", &Box::Btn_CWCancel);
}

// More than a test: when the gold falls short it also opens the notice, so callers can simply
// stop. A price equal to the gold is affordable.
bool Window_CW::CanAfford(int price) {
    if (GameDataManager::Gold() >= price) return true;
    if (Window_CW* dialog = OpenWindow()) dialog->ShowGoldNotEnough();
    return false;
}

bool Window_CW::TryPay(int price) {
    if (!CanAfford(price)) return false;
    GameDataManager::SetGold(GameDataManager::Gold() - price);
    return true;
}

void Window_CW::ShowPrice(Text* price, int gold) {
    price->SetText(std::to_string(gold));
}

void Window_CW::Open() {
    WindowBase::Open();
    FadeContentsIn(m_contentObject);
}

void Window_CW::Close() {
    WindowBase::Close();
    // A box closed during the one-second wait or the fade would leave a tween running, so it is
    // brought to its end.
    Tweens::Complete(m_contentObject);
}

void Window_CW::Btn_CWYes() {
    PlayEffect("TouchButton");
    // Closing must come before the callback. ShowSkipConfirm's callback may open this box again
    // for missing gold, and a later Close would shut that notice.
    Close();
    Run(m_YesCallback);
}

void Window_CW::Btn_CWCancel() {
    PlayEffect("TouchButton");
    Close();
    Run(m_CancelCallback);
}

void Window_CW::Fill(std::string_view titleId, std::string_view content, bool asks, Action yes) {
    m_CWTitleText->SetText(titleId.empty() ? "" : ToLanguage(titleId));
    m_CWTitleText->SetActive(!titleId.empty());
    m_CWContent->SetText(content);
    m_CWOkGo->SetActive(!asks);
    m_CWYNGo->SetActive(asks);
    // An OK action and a yes action share this slot. The cancel action is cleared so that one from
    // an earlier question cannot run; whoever needs one sets it after this call.
    m_YesCallback = std::move(yes);
    m_CancelCallback = nullptr;
}

void Window_CW::OpenCWOk(std::string_view titleId, std::string_view content, Action ok, std::string_view labelId) {
    Fill(titleId, content, false, std::move(ok));
    Extension::SetText(m_CWOKText, labelId);
}

void Window_CW::OpenCWYesNo(std::string_view titleId, std::string_view content, Action yes, std::string_view labelId) {
    Fill(titleId, content, true, std::move(yes));
    Extension::SetText(m_CWYesText, labelId);
    Extension::SetText(m_CWNoText, "203");
}

void Window_CW::ShowGoldNotEnough(Action yesCall) {
    // The help window is closed along with the notice, and the caller's action runs after that.
    const auto acknowledge = [yesCall = std::move(yesCall)] {
        WindowManager::Instance().CloseIfOpen(WindowName::Window_AlreadyBuyTip);
        Run(yesCall);
    };
    OpenCWOk("", ToLanguage("111"), acknowledge, "206");
}

void Window_CW::ShowSkipConfirm(int ConsumeNum, Action YesCallback) {
    const auto skip = [=] {
        // Gold is tested when the player agrees, not when the question opens, so a shortage shows
        // up after the yes.
        if (CanAfford(ConsumeNum)) RunAndPay(YesCallback, ConsumeNum);
    };
    OpenCWYesNo("", WithNumber("109", ConsumeNum, "[consume]"), skip, "208");
}

void Window_CW::ShowUseGoldConfirm(int ConsumeNum, Action YesCallback) {
    // Here the test comes before the question, so a player without enough gold sees the notice
    // straight away.
    if (GameDataManager::Gold() < ConsumeNum) return ShowGoldNotEnough();
    OpenCWYesNo("", "提示", [=] { RunAndPay(YesCallback, ConsumeNum); });
}

void Window_CW::ShowADConfirm(int Num) {
    // At the daily maximum the notice replaces the offer, and no advert is started.
    if (GameDataManager::AdCount() >= GameDataManager::AdMaxCount) return ShowAdEnough();
    OpenCWYesNo("126", WithNumber("106", Num), [Num] { WatchAdvertFor(Num); });
}

void Window_CW::ShowRewardGold(int Num) {
    OpenCWOk("114", WithNumber("110", Num));
    // Paid as the notice opens, so the gold does not depend on the player tapping OK.
    GameDataManager::SetGold(GameDataManager::Gold() + Num);
}

void Window_CW::ShowAppraiseConfirm(int Num) {
    const auto rate = [Num] {
        GetHost().OpenLink(AppConst::LikeUrl());
        // Recorded as soon as the link is opened, so the start window does not ask again. The
        // reward follows 5 s later in a newly opened box, as this one is closed by then.
        GameDataManager::SetIsAppraise(true);
        Engine::Delay(nullptr, kRatingRewardDelay, [Num] { Reward(Num); });
    };
    OpenCWOk("", WithNumber("118", Num), rate, "128");
}

void Window_CW::ShowCongratulation(Action m_SelectFinishCallBack) {
    const Action leave = [finished = std::move(m_SelectFinishCallBack)] {
        GameManager::Instance().BackToStart();
        Run(finished);
    };
    OpenCWYesNo("恭喜", ToLanguage("通关"), leave);
    // Yes and no both lead back to the start. This must follow OpenCWYesNo, because Fill clears
    // the cancel action.
    m_CancelCallback = leave;
}

void Window_CW::ShowCustomerSupport() {
    const auto copy = [this] {
        // Runs after Close, which leaves the text in place, so what is copied is what the box
        // showed.
        GetHost().SetClipboard(m_CWContent->GetText());
        UIRoot::Instance().ShowFloatingText(ToLanguage("657"));
    };
    OpenCWYesNo("658", Settings::Text("support.mail"), copy, "656");
}

void Window_CW::ShowAdEnough() {
    OpenCWOk("", "已达到最大观看次数， 每天0点重置。", {}, "134");
}
void Window_CW::ShowAdNotReady() {
    OpenCWOk("", "广告未准备好");
}
void Window_CW::ShowConnectionFailed() {
    OpenCWOk("提示", ToLanguage("103"));
}
void Window_CW::ShowGuidBreak(Action callBack) {
    OpenCWYesNo("", ToLanguage("131"), std::move(callBack));
}
void Window_CW::ShowUnlockCondition(std::string_view content) {
    OpenCWOk("620", content);
}
void Window_CW::BuyClueConfirm(int number, Action callBack) {
    // The number is just shown. Unlike ShowUseGoldConfirm, this neither tests nor takes gold, so
    // any payment is up to the callback.
    OpenCWYesNo("", WithNumber("630", number), std::move(callBack));
}

void Window_CW::BuyTransformationConfirm(int number, std::string_view name, Action callBack) {
    // The number goes in before the name, so a name that happened to contain "[num]" would stay as
    // written.
    OpenCWYesNo("", ReplaceAll(WithNumber("631", number), "[name]", name), std::move(callBack));
}

void Window_CW::DeleteMission(std::string_view name, Action callBack) {
    OpenCWYesNo("", ReplaceAll(ToLanguage("634"), "[name]", name), std::move(callBack));
}

}  // namespace Hollowmere
