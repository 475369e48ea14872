#include "core/time/date_time.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace DateTimeExtension {
namespace {

constexpr std::int64_t kFirstSecond = -DataTimeExtensionConst::TiksUtc1970 / 10'000'000;
constexpr std::int64_t kLastSecond = 253'402'300'799;  // 9999-12-31 23:59:59

std::optional<int> Field(const Engine::DateTime& dt, char letter, size_t width) {
    switch (letter) {
        case 'y': return width <= 2 ? dt.year % 100 : dt.year;
        case 'M': return dt.month;
        case 'd': return dt.day;
        case 'H': return dt.hour;
        case 'h': return (dt.hour + 11) % 12 + 1;
        case 'm': return dt.minute;
        case 's': return dt.second;
        default: return std::nullopt;
    }
}

}  // namespace

std::int64_t ToTimestamp(const ZonedDateTime& dt, bool millisecond) {
    const std::int64_t seconds = dt.kind == DateTimeKind::Utc ? dt.ToUnix() : dt.LocalToUnix();
    const std::int64_t milliseconds = seconds * 1000 + dt.millisecond;
    return millisecond ? milliseconds : milliseconds / 1000;
}

std::optional<ZonedDateTime> ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond) {
    const int rest = millisecond ? static_cast<int>((timestamp % 1000 + 1000) % 1000) : 0;
    const std::int64_t seconds = millisecond ? timestamp / 1000 - (timestamp < 0 && rest > 0) : timestamp;
    if (seconds < kFirstSecond || seconds > kLastSecond) {
        Engine::LogError("时间戳转本地时间错误:{}", timestamp);
        return std::nullopt;
    }
    if (localTime) return ZonedDateTime{Engine::DateTime::Local(seconds), DateTimeKind::Local, rest};
    return ZonedDateTime{Engine::DateTime::FromUnix(seconds), DateTimeKind::Utc, rest};
}

std::optional<ZonedDateTime> ToDateTime(std::string_view timestamp, bool localTime, bool millisecond) {
    const auto number = Engine::ParseLong(timestamp);
    return number ? ToDateTime(*number, localTime, millisecond) : std::nullopt;
}

std::string Format(const Engine::DateTime& dt, std::string_view format) {
    std::string text;
    while (!format.empty()) {
        const size_t width = std::min(format.find_first_not_of(format.front()), format.size());
        const std::optional<int> field = Field(dt, format.front(), width);
        text += field ? fmt::format("{:0{}}", *field, width) : format.substr(0, width);
        format.remove_prefix(width);
    }
    return text;
}

std::string To_yyyy_MM_dd_HH_mm_ss(const Engine::DateTime& dt) {
    return Format(dt, DataTimeExtensionConst::DateTimeFormatString);
}

}  // namespace DateTimeExtension
