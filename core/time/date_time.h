#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date.h"

namespace DataTimeExtensionConst {
inline constexpr std::string_view DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view DateHmFormatString = "yyyy-MM-dd HH:mm";
inline constexpr std::string_view DateFormatString = "yyyy-MM-dd";
/// 1970-01-01 in ticks of 100 ns since 0001-01-01.
inline constexpr std::int64_t TiksUtc1970 = 621355968000000000;
}  // namespace DataTimeExtensionConst

/// An unspecified time counts as local wherever a zone is needed.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time that knows which zone's clock shows it.
struct ZonedDateTime : Engine::DateTime {
    DateTimeKind kind = DateTimeKind::Unspecified;
    int millisecond = 0;
};

/// Between date-times and Unix time stamps in seconds or milliseconds.
namespace DateTimeExtension {

/// Truncates toward zero.
std::int64_t ToTimestamp(const ZonedDateTime& dt, bool millisecond = false);
/// Nothing, with an error line, for a stamp outside the years 1 to 9999.
std::optional<ZonedDateTime> ToDateTime(std::int64_t timestamp, bool localTime = false, bool millisecond = false);
/// Nothing, silently, for a text that is not a whole number.
std::optional<ZonedDateTime> ToDateTime(std::string_view timestamp, bool localTime = false, bool millisecond = false);

/// Runs of y, M, d, H, h, m and s stand for the fields, padded to the run's length; the rest is copied.
std::string Format(const Engine::DateTime& dt, std::string_view format);
std::string To_yyyy_MM_dd_HH_mm_ss(const Engine::DateTime& dt);

}  // namespace DateTimeExtension
