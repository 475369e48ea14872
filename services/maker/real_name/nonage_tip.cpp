#include "services/maker/real_name/nonage_tip.h"

#include "core/http/transport.h"
#include "core/io/json_fields.h"
#include "core/io/json_util.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/time_tools.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host.h"
#include "engine/prefs.h"
#include "engine/scene/type.h"
#include "engine/time/date.h"
#include "services/maker/real_name/auth_data.h"
#include "services/publisher/service_node.h"
#include "services/web_address.h"

using namespace Engine;
namespace JsonUtil = Velmora::Core::JsonUtil;

namespace {

constexpr int kAllowedHour = 20;
constexpr int kSunday = 0, kFriday = 5;
constexpr float kListTimeout = 10;
constexpr std::string_view kCacheKey = "HolidayAndNotRestDay";

/// Dates are "yyyyMMdd".
struct HolidayAndNotRestDay {
    std::vector<std::string> holiday;
    std::vector<std::string> notrestday;  ///< Fridays and weekend days on which people work
    JSON_FIELDS(holiday, notrestday)
};

struct LocalHolidayAndNotRestDay {
    std::int64_t getTime = 0;
    std::string msg;
    JSON_FIELDS(getTime, msg)
};

struct NonageChecker : Component {
    void OnPause(bool paused) override {
        if (!paused && !AuthData::GetIDNumber().empty()) Pop_NonageTip::IfNeedOpen(nullptr);
    }
};

Ref<Pop_NonageTip>& OpenTip() {
    return Global<Ref<Pop_NonageTip>>();
}

/// With the offset that the zone had in 1970, so summer time does not move the hour.
DateTime LocalTime(std::int64_t unixSeconds) {
    return DateTime::FromUnix(unixSeconds, GetHost().UtcOffset(0));
}

std::string DateOf(const DateTime& time) {
    return fmt::format("{:04}{:02}{:02}", time.year, time.month, time.day);
}

/// Without a list, no day is.
bool IsRestDay(const DateTime& day, std::string_view listText) {
    const auto list = JsonUtil::FromJson<HolidayAndNotRestDay>(listText);
    if (!list && !listText.empty()) LogWarning("The holiday list cannot be read");
    if (!list) return false;
    if (Has(list->holiday, DateOf(day))) return true;
    return (day.Weekday() >= kFriday || day.Weekday() == kSunday) && !Has(list->notrestday, DateOf(day));
}

/// Asks the maker once a day. A failure counts as an empty answer, for the whole day.
void GetHolidayList(std::int64_t now, std::function<void(const std::string&)> done) {
    const auto cached = JsonUtil::FromJson<LocalHolidayAndNotRestDay>(Prefs::GetString(kCacheKey));
    if (cached && DateOf(LocalTime(cached->getTime)) == DateOf(LocalTime(now))) return done(cached->msg);

    const auto keep = [now, done](const std::string& answer) {
        const std::string text = EncodeUtf8(DecodeUtf8(answer));
        Prefs::SetString(kCacheKey, JsonUtil::ToJson(LocalHolidayAndNotRestDay{now, text}));
        done(text);
    };
    const std::string url = ServiceUrl("maker.webHost", "/api/getHolidayDate.php");
    if (url.empty()) return keep("");
    Velmora::Core::SendRequest({.url = url, .timeout = kListTimeout}, [keep](const WebResponse& response) {
        keep(response.Succeeded() ? response.body : "");
        if (!response.Succeeded()) LogWarning("Version update request warning : www {}", response.error);
    });
}

}  // namespace

REGISTER_COMPONENT(Pop_NonageTip);
void Pop_NonageTip::Describe(Type<Pop_NonageTip>& type) {
    type.Extends<AuthenticationPopBase>().Operation("OnBtn_KnowClick", &Pop_NonageTip::OnBtn_KnowClick);
}

void Pop_NonageTip::IfNeedOpen(Action closeAction) {
    ServiceOnNode<NonageChecker>("NonageChecker");
    if (OpenTip()) return;
    if (Authentication_Flow::isNonage()) return IsNotNonageTimeOpen(std::move(closeAction));
    Authentication_Flow::DestroyRoot();
    Run(closeAction);
}

void Pop_NonageTip::IsNotNonageTimeOpen(Action closeAction) {
    const std::int64_t now = V_SDK::Tools::GetServerTime();
    if (LocalTime(now).hour != kAllowedHour) return Open(std::move(closeAction));
    GetHolidayList(now, [now, closeAction](const std::string& list) {
        if (OpenTip()) return;  // A later check has refused the player meanwhile, and its word stands.
        IsRestDay(LocalTime(now), list) ? Run(closeAction) : Open(closeAction);
    });
}

void Pop_NonageTip::Open(Action closeAction) {
    if (!OpenTip()) OpenTip() = OpenOnOverlay<Pop_NonageTip>("Prefab/Pop_NonageTip");
    if (OpenTip()) OpenTip()->closeAction = std::move(closeAction);
}

void Pop_NonageTip::OnBtn_KnowClick() {
    OpenTip() = nullptr;
    Closed();
    RunOnce(closeAction);
    V_SDK::Tools::ExitGame();
}
