#pragma once
// The clock texts of the renderers: dates and times filled into the project's date and
// time patterns the way the terminal fills them, and the sample text of a digital clock
// built from one time source, the computer's local time unless a test sets a reading.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace td {

// A date and a time of day: the full year, month 1 to 12, day, hours, minutes, seconds.
struct DateTimeRecord {
    uint32_t year = 0;
    uint32_t month = 1;
    uint32_t day = 1;
    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t second = 0;
};

// A reading of the clock: the date and time and the day of the week (0 is Sunday).
struct ClockReading {
    DateTimeRecord dateTime;
    int32_t weekday = 0;
};

// The clock texts' time: the reading set, else the computer's local time.
ClockReading ReadClock();
// Sets the reading the clock texts use; none goes back to the local time.
void SetClockReading(std::optional<ClockReading> reading);

// The decimal text of value, padded with leading zeros to width unless width is 0.
void ZeroPad(uint32_t value, std::string& out, int32_t width);
// The project's date and time patterns (both empty without clock settings).
void GetClockFormats(std::string& dateFormat, std::string& timeFormat);
// Fills each pattern from its last character backwards: Y takes the next digit of the
// year from the right, M of the month (date) or the minutes (time), D of the day, H of the
// hours (unpadded: a blank where the digits run out), S of the seconds; every other
// character is copied. Either output may be null.
void FormatDateTime(const DateTimeRecord& record, std::string* date, std::string* time, std::string_view datePattern,
                    std::string_view timePattern);
// The time in the project's time pattern; dropSeconds ends it before the seconds and
// the separator before them.
void FormatTimeText(std::string& out, uint32_t hours, uint32_t minutes, uint32_t seconds, bool dropSeconds);

namespace LegacyRasterRenderer {
// The two-letter weekday, the date and the time chosen, each separated by one blank.
std::string ClockText(bool weekday, bool date, bool time);
} // namespace LegacyRasterRenderer

namespace RasterQ700 {
// The same, with a twelve-hour time followed directly by "a" or "p" where chosen.
std::string FormatClockText(bool weekday, bool date, bool time, bool twelveHour);
} // namespace RasterQ700

} // namespace td
