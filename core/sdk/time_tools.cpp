#include "core/sdk/time_tools.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/sdk/channel.h"
#include "core/time/server_time.h"
#include "engine/prefs.h"

namespace V_SDK::Tools {
namespace {

namespace Trusted = V_SDK::GetServerTime;
using Engine::DateTime;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::string_view kInstallDayKey = "velmoInstallDay";

/// When the date that `wallClock` shows in UTC begins in the device's zone.
std::int64_t LocalMidnightOf(std::int64_t wallClock) {
    const DateTime shown = DateTime::FromUnix(wallClock);
    return DateTime{shown.year, shown.month, shown.day}.LocalToUnix();
}

std::string WallClockText(std::int64_t offset, std::string_view format) {
    const std::int64_t wallClock = GetNowTimeStamp() + offset + Engine::Prefs::GetInt(Trusted::kUtcOffsetKey);
    return DateTimeExtension::Format(GetDateTime(wallClock), format);
}

}  // namespace

std::int64_t GetNowTimeStamp() {
    return Trusted::NTPServerTime() + Trusted::SecondsSinceStartUp();
}
bool IsGetServerTime() {
    return IsHardCore() || Trusted::IsGetServerTime();
}
std::int64_t GetLocalTimestamp() {
    return Engine::UnixNow();
}
std::int64_t GetAfterTime(int hour) {
    return GetNowTimeStamp() + hour * kHour;
}

ZonedDateTime GetDateTime(std::int64_t timeStamp, bool toLocal) {
    return DateTimeExtension::ToDateTime(timeStamp, toLocal).value_or(ZonedDateTime{});
}

std::int64_t GetTimeStamp(const ZonedDateTime& dt) {
    return DateTimeExtension::ToTimestamp(dt);
}

std::int64_t GetNow24TimeStamp(bool isUTC_Offset) {
    const std::int64_t now = GetNowTimeStamp();
    std::int64_t tomorrow = now + (isUTC_Offset ? Trusted::UTC_Offset() : 0) + kDay;
    // East of the stored offset, which has whole hours only, that date may have begun already.
    while (isUTC_Offset && LocalMidnightOf(tomorrow) + 1 <= now) tomorrow += kDay;
    return LocalMidnightOf(tomorrow) + 1;
}

int GetNow24OverTimeStamp() {
    return static_cast<int>(GetNow24TimeStamp(true) - GetNowTimeStamp());
}

std::int64_t GetNextWeekMondayTime() {
    const std::int64_t wallClock = GetNowTimeStamp() + Trusted::UTC_Offset();
    const int daysSinceMonday = (DateTime::FromUnix(wallClock).Weekday() + 6) % 7;
    return LocalMidnightOf(wallClock + (7 - daysSinceMonday) * kDay);
}

int GetDayFormTimeStamp(std::int64_t timestamp) {
    return static_cast<int>(std::abs(timestamp / kDay));
}
int GetTotalDay(bool isLocal) {
    return GetDayFormTimeStamp(GetNowTimeStamp() + (isLocal ? Trusted::UTC_Offset() : 0));
}

int InstallDay() {
    const int today = GetTotalDay(true);
    if (const int first = Engine::Prefs::GetInt(kInstallDayKey); first != 0) return today - first;
    Engine::Prefs::SetInt(kInstallDayKey, today);
    return 0;
}

std::string GetStringTime(std::int64_t offsetTime) {
    return WallClockText(offsetTime, DataTimeExtensionConst::DateTimeFormatString);
}
std::string GetStringTime(std::string_view format) {
    return WallClockText(0, format);
}

std::string FormatTime(std::int64_t time, bool isShow0) {
    const auto field = [&](std::int64_t value) { return fmt::format("{:0{}}", value, isShow0 ? 2 : 1); };
    const std::string seconds = field(time % 60);
    if (time < 60) return seconds;
    const std::string minutes = field(time % kHour / 60) + ":" + seconds;
    return time < kHour ? minutes : field(time / kHour) + ":" + minutes;
}

std::string FormatTime1(std::int64_t value, bool isHMSFomart) {
    const std::int64_t time = std::max<std::int64_t>(value, 0);
    const std::string minutes = fmt::format("{:02}:{:02}", time % kHour / 60, time % 60);
    if (time >= kHour) return fmt::format("{}:{}", time / kHour, minutes);
    return isHMSFomart ? "00:" + minutes : minutes;
}

}  // namespace V_SDK::Tools
