#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/date_time.h"

/// The tool box: the trusted time, days and count-downs. Stamps are Unix times in seconds.
namespace V_SDK::Tools {

/// The device's clock at start-up, or the server's once that is known, advanced by the engine's own clock.
std::int64_t GetNowTimeStamp();
inline std::int64_t GetServerTime() {
    return GetNowTimeStamp();
}
/// Whether `GetNowTimeStamp` may be trusted; always so on the hard-core channels.
bool IsGetServerTime();
/// The device's clock as it is now.
std::int64_t GetLocalTimestamp();
std::int64_t GetAfterTime(int hour);

/// 1970-01-01 for a stamp outside the calendar.
ZonedDateTime GetDateTime(std::int64_t timeStamp, bool toLocal = false);
std::int64_t GetTimeStamp(const ZonedDateTime& dt);

/// One second after the device's next midnight. Today's date is taken in UTC, or with the stored offset if asked.
std::int64_t GetNow24TimeStamp(bool isUTC_Offset = true);
int GetNow24OverTimeStamp();
/// On a Monday, the Monday a week later.
std::int64_t GetNextWeekMondayTime();

int GetDayFormTimeStamp(std::int64_t timestamp);
int GetTotalDay(bool isLocal);
/// Days since the first call on this installation.
int InstallDay();

/// The wall-clock time of the stored offset; `DateTimeExtension::Format` explains the format.
std::string GetStringTime(std::int64_t offsetTime = 0);
std::string GetStringTime(std::string_view format);

/// "59", "01:01", "01:02:05"; without `isShow0` no field is padded.
std::string FormatTime(std::int64_t time, bool isShow0 = true);
/// "00:05", "1:00:05"; with `isHMSFomart` the hours are never left out.
std::string FormatTime1(std::int64_t value, bool isHMSFomart);

}  // namespace V_SDK::Tools
