#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The trusted time: a base plus the seconds since start-up. The base is the device's clock until two time sources
/// agree, and theirs from then on. Main thread only; the sources hand their answers over through the dispatcher.
namespace V_SDK::GetServerTime {

inline constexpr std::string_view kUtcOffsetKey = "utcOffset";

/// Takes the device's clock and zone and, except on the mini-game channels, starts the lookup. Only the first call
/// counts.
void DataStandardTime();
inline void OnBeforeSceneLoadRuntimeMethod() {
    DataStandardTime();
}

/// The base: the Unix time at which the program started. 0 before `DataStandardTime`.
std::int64_t NTPServerTime();
std::int64_t SecondsSinceStartUp();
/// Whether a server time has been accepted.
bool IsGetServerTime();
/// Seconds east of UTC, in whole hours. Once a positive offset is stored it is kept, wherever the device goes.
int UTC_Offset();
bool HaveNetWork();
/// The device's clock, to the nearest second.
std::int64_t LocalTime();

/// Asks all sources once, as soon as the network is reachable.
void StartCoroutineHttpTime();
void GetHttpTime();
void GetNtpTime();

/// Makes this the trusted time, unless there is one already. False for a time too early to be true.
bool SetGetTime(std::int64_t serverTime);
/// Trusts the present base.
void SetServerTimeOk();

}  // namespace V_SDK::GetServerTime

namespace V_SDK::ServerTimeUtil {

/// Records a source's first answer, and accepts a time once two sources agree.
void AddTime(const std::string& timeUrl, std::int64_t l_time);

/// To the nearest second; an exact half goes to the even one.
std::int64_t RoundToSeconds(std::int64_t milliseconds);

}  // namespace V_SDK::ServerTimeUtil
