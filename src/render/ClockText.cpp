/*
 * Builds clock texts by filling digits into the project's date and time patterns. Both renderer
 * functions at the end go through clockText, which takes a reading from ReadClock, fetches the
 * patterns and has FormatDateTime fill them. FormatTimeText fills the time pattern alone, from
 * values its caller gives. A reading stored by SetClockReading is shared state: it replaces the
 * local time in ReadClock until it is set to none.
 */
#include "render/ClockText.h"

#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"

#include <ctime>

namespace td {

namespace {

std::optional<ClockReading> g_reading;

constexpr const char* kWeekdays[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// Fills a pattern backwards: each letter of digits takes the next digit of its text
// from the right, a blank once they run out.
std::string fillPattern(std::string_view pattern, const std::string (&digits)[3], const char (&letters)[3])
{
    std::string out(pattern);
    // Counts the digits already taken for each letter, so a letter that appears again further left
    // goes on with the same number. With the year 2024, "YY" becomes "24" and "YYYY" becomes
    // "2024".
    size_t used[3] = {};
    for (size_t i = out.size(); i-- > 0;) {
        for (int k = 0; k < 3; ++k) {
            if (out[i] != letters[k])
                continue;
            const std::string& text = digits[k];
            out[i] = used[k] < text.size() ? text[text.size() - 1 - used[k]] : ' ';
            ++used[k];
            break;
        }
    }
    return out;
}

std::string padded(uint32_t value, int32_t width)
{
    std::string text;
    ZeroPad(value, text, width);
    return text;
}

std::string clockText(bool weekday, bool date, bool time, bool twelveHour)
{
    // One reading serves the weekday, the date and the time, so the parts cannot come from
    // different moments.
    const ClockReading reading = ReadClock();
    DateTimeRecord record = reading.dateTime;
    bool afternoon = false;
    if (twelveHour) {
        if (record.hour > 12) {
            record.hour -= 12;
            afternoon = true;
        } else if (record.hour == 0) {
            record.hour = 12;
        }
    }
    std::string dateFormat;
    std::string timeFormat;
    GetClockFormats(dateFormat, timeFormat);
    std::string dateText;
    std::string timeText;
    FormatDateTime(record, &dateText, &timeText, dateFormat, timeFormat);
    std::string text;
    // The blank goes in only once there is some text, so the first part gets none in front.
    const auto add = [&text](const std::string& part) {
        if (!text.empty())
            text += ' ';
        text += part;
    };
    // The remainder keeps a set weekday above 6 inside the table: 7 gives "Su" again.
    if (weekday)
        add(kWeekdays[reading.weekday % 7]);
    if (date)
        add(dateText);
    if (time)
        add(twelveHour ? timeText + (afternoon ? "p" : "a") : timeText);
    return text;
}

} // namespace

ClockReading ReadClock()
{
    if (g_reading)
        return *g_reading;
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    ClockReading reading;
    // The C library counts years from 1900 and months from 0, so 2024 arrives as 124 and January
    // as 0.
    reading.dateTime = {static_cast<uint32_t>(local.tm_year + 1900), static_cast<uint32_t>(local.tm_mon + 1),
                        static_cast<uint32_t>(local.tm_mday),        static_cast<uint32_t>(local.tm_hour),
                        static_cast<uint32_t>(local.tm_min),         static_cast<uint32_t>(local.tm_sec)};
    reading.weekday = local.tm_wday;
    return reading;
}

void SetClockReading(std::optional<ClockReading> reading)
{
    g_reading = reading;
}

void ZeroPad(uint32_t value, std::string& out, int32_t width)
{
    // A text longer than width is kept whole: at width 2, 7 gives "07" and 123 gives "123".
    out = std::to_string(value);
    if (width > 0 && static_cast<int32_t>(out.size()) < width)
        out.insert(0, static_cast<size_t>(width) - out.size(), '0');
}

void GetClockFormats(std::string& dateFormat, std::string& timeFormat)
{
    // Cleared first, so that old text of the caller does not survive when there are no clock
    // settings.
    dateFormat.clear();
    timeFormat.clear();
    if (DSetupClock* clock = GetSetupClock()) {
        clock->dateFormat.GetText(dateFormat);
        clock->timeFormat.GetText(timeFormat);
    }
}

void FormatDateTime(const DateTimeRecord& record, std::string* date, std::string* time, std::string_view datePattern,
                    std::string_view timePattern)
{
    if (date)
        *date = fillPattern(datePattern, {padded(record.year, 4), padded(record.month, 2), padded(record.day, 2)},
                            {'Y', 'M', 'D'});
    // Width 0 leaves the hour without a leading zero: 9 hours 5 minutes in "HH:MM" gives " 9:05".
    if (time)
        *time = fillPattern(timePattern, {padded(record.hour, 0), padded(record.minute, 2), padded(record.second, 2)},
                            {'H', 'M', 'S'});
}

void FormatTimeText(std::string& out, uint32_t hours, uint32_t minutes, uint32_t seconds, bool dropSeconds)
{
    std::string dateFormat;
    std::string pattern;
    GetClockFormats(dateFormat, pattern);
    if (dropSeconds) {
        // Everything from the first S on is cut. In "HH:MM:SS" it stands at 6 with a colon at 5,
        // so the cut at 5 leaves "HH:MM"; in "HHMMSS" an M stands before it, so the cut is at 4
        // and no minute digit is lost.
        const size_t firstSecond = pattern.find('S');
        if (firstSecond != std::string::npos) {
            // A separator before the seconds goes with them.
            const bool separated = firstSecond > 0 && pattern[firstSecond - 1] != 'H' && pattern[firstSecond - 1] != 'M';
            pattern.erase(separated ? firstSecond - 1 : firstSecond);
        }
    }
    // The date fields keep their defaults; they are not read, because the date output passed below
    // is null.
    DateTimeRecord record;
    record.hour = hours;
    record.minute = minutes;
    record.second = seconds;
    FormatDateTime(record, nullptr, &out, {}, pattern);
}

std::string LegacyRasterRenderer::ClockText(bool weekday, bool date, bool time)
{
    return clockText(weekday, date, time, false);
}

std::string RasterQ700::FormatClockText(bool weekday, bool date, bool time, bool twelveHour)
{
    return clockText(weekday, date, time, twelveHour);
}

} // namespace td
