/*
 * Converts between Unix seconds and calendar fields through std::chrono, whose day arithmetic
 * handles leap years. The local conversions ask the host for its offset at the moment in question;
 * FromUnix and ToUnix take the offset from the caller, with zero meaning UTC.
 */
#include "engine/time/date.h"

#include <chrono>

#include "engine/host.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day DateOf(const DateTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

}  // namespace

DateTime DateTime::FromUnix(std::int64_t unixSeconds, int utcOffsetSeconds) {
    const chrono::sys_seconds moment{chrono::seconds(unixSeconds + utcOffsetSeconds)};
    // Rounds down, not towards zero, so -1 becomes 31 December 1969 with 86399 seconds, and the
    // clock fields stay non-negative.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const int seconds = static_cast<int>((moment - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60};
}

DateTime DateTime::Local(std::int64_t unixSeconds) {
    return FromUnix(unixSeconds, GetHost().UtcOffset(unixSeconds));
}
DateTime DateTime::LocalNow() {
    return Local(UnixNow());
}

std::int64_t DateTime::ToUnix(int utcOffsetSeconds) const {
    const chrono::sys_seconds midnight = chrono::sys_days(DateOf(*this));
    // The clock fields are added unchecked, so hour 24 means the next midnight.
    return midnight.time_since_epoch().count() + hour * 3600 + minute * 60 + second - utcOffsetSeconds;
}

std::int64_t DateTime::LocalToUnix() const {
    // The offset depends on the answer, so a first guess picks the side of a daylight-saving change.
    const std::int64_t guess = ToUnix(GetHost().UtcOffset(ToUnix()));
    return ToUnix(GetHost().UtcOffset(guess));
}

int DateTime::Weekday() const {
    return static_cast<int>(chrono::weekday(chrono::sys_days(DateOf(*this))).c_encoding());
}

bool DateTime::IsValid() const {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges come first because chrono keeps month and day in small unsigned types, where a
    // value such as 257 may wrap to a valid one.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && DateOf(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

std::int64_t UnixNow() {
    return GetHost().UnixMillis() / 1000;
}

}  // namespace Engine
