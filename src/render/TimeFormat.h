#pragma once
// Durations, times of day and dates from counts of seconds, formatted the way the
// terminals show them, with the project's time and date patterns (render/ClockText.h).

#include "render/ClockText.h"

#include <cstdint>
#include <string>

namespace td {

// Whole days, hours, minutes and seconds of a count of seconds.
void SplitSeconds(uint32_t& days, uint32_t& hours, uint32_t& minutes, uint32_t& seconds, uint32_t totalSeconds);

// A duration of value * gain + offset seconds: "d hh:mm:ss" (days only when there are
// any; "ddd hh:mm:ss" with leadingZeros), the seconds with decimals when asked, the days
// alone for whole days, "" for none. A text longer than length keeps its first length
// characters with a non-zero alignment, its last ones with alignment 0.
std::string FormatDuration(int32_t length, int32_t decimals, float offset, float gain, int32_t value,
                           bool leadingZeros, uint8_t alignment);

// The time of day of a count of seconds in the project's time pattern; countDays adds 24
// hours per whole day.
void FormatTimeOfDay(uint32_t totalSeconds, std::string& out, bool withoutSeconds, bool countDays = false);

// The date and time of a count of seconds since 1 January 1970 00:00, with the year
// counted from 1900 as the terminal's records hold it.
void SecondsToDateTime(uint32_t seconds, DateTimeRecord& record);

// The date and time of a count of seconds since 1970 in the project's patterns; out, when
// given, is emptied.
void FormatEpochDateTime(std::string* out, std::string* date, std::string* time, uint32_t seconds);

// Whether two counts of seconds fall on different days.
bool DayChanged(uint32_t a, uint32_t b);

} // namespace td
