#pragma once

#include <cstdint>

namespace Engine {

/// A moment as a calendar and a clock show it in some zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    static DateTime FromUnix(std::int64_t unixSeconds, int utcOffsetSeconds = 0);
    /// In the host's zone.
    static DateTime Local(std::int64_t unixSeconds);
    static DateTime LocalNow();

    std::int64_t ToUnix(int utcOffsetSeconds = 0) const;
    /// Reads the fields as a time in the host's zone.
    std::int64_t LocalToUnix() const;
    /// 0 is Sunday.
    int Weekday() const;
    bool IsValid() const;
    bool operator==(const DateTime&) const = default;
};

/// The host's wall clock in seconds.
std::int64_t UnixNow();

}  // namespace Engine
