/*
 * Turns unsigned counts of seconds into durations, times of day and calendar dates. Everything
 * rests on splitting a count by 86400: the remainder gives the clock time and the quotient the
 * day, which SecondsToDateTime converts through a Julian day number. The project's patterns come
 * from GetClockFormats and are applied by FormatDateTime.
 */
#include "render/TimeFormat.h"

#include "platform/Numbers.h"
#include "render/ValueFormat.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr uint32_t kSecondsPerDay = 86400;
constexpr int64_t kUnixEpochJulianDay = 2440588;

// The whole seconds of a duration as the terminal's unsigned count; a value no count can
// hold (not a number, beyond 64 bits) gives 0.
uint32_t wholeSeconds(float value)
{
    // The bound lies just under 2 to the 63rd, which keeps the cast to int64_t defined. Negative
    // values pass and wrap in the second cast: -1 becomes 4294967295.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f)
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(value));
}

} // namespace

void SplitSeconds(uint32_t& days, uint32_t& hours, uint32_t& minutes, uint32_t& seconds, uint32_t totalSeconds)
{
    days = totalSeconds / kSecondsPerDay;
    totalSeconds %= kSecondsPerDay;
    hours = totalSeconds / 3600;
    totalSeconds %= 3600;
    minutes = totalSeconds / 60;
    seconds = totalSeconds % 60;
}

std::string FormatDuration(int32_t length, int32_t decimals, float offset, float gain, int32_t value,
                           bool leadingZeros, uint8_t alignment)
{
    const float v = static_cast<float>(value) * gain + offset;
    uint32_t days = 0;
    uint32_t hours = 0;
    uint32_t minutes = 0;
    uint32_t seconds = 0;
    SplitSeconds(days, hours, minutes, seconds, wholeSeconds(v));
    std::string text;
    if (decimals > 0) {
        const int32_t places = std::min(decimals, kMaxValueText);
        // Seconds including their fraction: 3725.5 splits into 0 days, 1 hour and 2 minutes,
        // leaving 5.5. The width of places + 3 covers two digits, the point and the decimals, so
        // one place prints 05.5.
        const double fraction = static_cast<double>(v) - (days * 86400.0 + hours * 3600.0 + minutes * 60.0);
        text = leadingZeros ? FormatC("%03u %02u:%02u:%0*.*f", days, hours, minutes, places + 3, places, fraction)
                            : FormatC("%u %02u:%02u:%0*.*f", days, hours, minutes, places + 3, places, fraction);
    } else if (leadingZeros) {
        text = FormatC("%03u %02u:%02u:%02u", days, hours, minutes, seconds);
    } else if (seconds != 0 || minutes != 0 || hours != 0) {
        text = days != 0 ? FormatC("%u %02u:%02u:%02u", days, hours, minutes, seconds)
                         : FormatC("%02u:%02u:%02u", hours, minutes, seconds);
    } else if (days != 0) {
        text = FormatC("%u", days);
    }
    // For example, "1 02:03:04" cut to 8 characters with alignment 0 loses its day count and keeps
    // "02:03:04".
    const auto limit = static_cast<size_t>(std::clamp(length, 0, kMaxValueText));
    if (text.size() > limit)
        text = alignment != 0 ? text.substr(0, limit) : text.substr(text.size() - limit);
    return text;
}

void FormatTimeOfDay(uint32_t totalSeconds, std::string& out, bool withoutSeconds, bool countDays)
{
    const uint32_t rest = totalSeconds % kSecondsPerDay;
    uint32_t hours = rest / 3600;
    // 90000 seconds give hour 1 of the second day, or hour 25 with countDays.
    if (countDays)
        hours += totalSeconds / kSecondsPerDay * 24;
    FormatTimeText(out, hours, rest % 3600 / 60, rest % 60, withoutSeconds);
}

void SecondsToDateTime(uint32_t seconds, DateTimeRecord& record)
{
    // The Gregorian date of the Julian day number.
    int64_t l = kUnixEpochJulianDay + seconds / kSecondsPerDay + 68569;
    // Integer arithmetic throughout, so the order of the divisions matters. n counts centuries,
    // using 146097 days per 400 years; i is the year within the century. Day 0 gives n = 68, i =
    // 69 and j = 11, which ends as 1 January 1970.
    const int64_t n = 4 * l / 146097;
    l -= (146097 * n + 3) / 4;
    const int64_t i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const int64_t j = 80 * l / 2447;
    const int64_t day = l - 2447 * j / 80;
    // Months are counted from March here, so January and February (j of 11 and 12) make l 1 and
    // move into the next year.
    l = j / 11;
    const int64_t month = j + 2 - 12 * l;
    const int64_t year = 100 * (n - 49) + i + l;
    const uint32_t time = seconds % kSecondsPerDay;
    record = {static_cast<uint32_t>(year - 1900), static_cast<uint32_t>(month), static_cast<uint32_t>(day),
              time / 3600, time % 3600 / 60, time % 60};
}

void FormatEpochDateTime(std::string* out, std::string* date, std::string* time, uint32_t seconds)
{
    if (out)
        out->clear();
    DateTimeRecord record;
    SecondsToDateTime(seconds, record);
    // The record holds 70 for 1970; the full year is restored before formatting.
    record.year += 1900;
    std::string datePattern;
    std::string timePattern;
    GetClockFormats(datePattern, timePattern);
    FormatDateTime(record, date, time, datePattern, timePattern);
}

bool DayChanged(uint32_t a, uint32_t b)
{
    return a / kSecondsPerDay != b / kSecondsPerDay;
}

} // namespace td
