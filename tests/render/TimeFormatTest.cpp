// Durations, times of day and calendar dates from counts of seconds, in the project's
// patterns, also under a German locale and with hostile numbers.

#include "render/TimeFormat.h"
#include "render/ValueFormat.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"
#include "support/GermanLocale.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace td {
namespace {

// Each test gets its own project with a terminal, and its clock carries the date and time patterns
// that the expected texts below rely on.
class TimeTexts : public testing::Test {
protected:
    void SetUp() override
    {
        // The parts must exist before the clock is fetched. A failed assertion in SetUp keeps the
        // test body from running without a clock.
        ASSERT_TRUE(m_project.Project().CreateParts(0));
        DSetupClock* clock = GetSetupClock();
        ASSERT_NE(clock, nullptr);
        clock->dateFormat.SetText("YYYY-MM-DD");
        clock->timeFormat.SetText("HH:MM:SS");
    }

    test::ProjectWithTerminal m_project {std::make_unique<ZEVQ700_100>()};
};

struct DurationCase {
    int32_t length;
    int32_t decimals;
    float offset;
    int32_t value;
    bool leadingZeros;
    uint8_t alignment;
    const char* text;
};

void expectDurations()
{
    // 90061 seconds, so that each of the four units is exactly 1.
    constexpr int32_t dayHourMinuteSecond = 86400 + 3600 + 60 + 1;
    for (const DurationCase& c : {
             // Zero days are dropped only without decimals and leading zeros: 3661 gives
             // "01:01:01", but with decimals "0 01:01:01.25". Leading zeros pad the days to three
             // digits.
             DurationCase {20, 0, 0, dayHourMinuteSecond, false, 0, "1 01:01:01"},
             DurationCase {20, 0, 0, dayHourMinuteSecond, true, 0, "001 01:01:01"},
             DurationCase {20, 0, 0, 3661, false, 0, "01:01:01"},
             DurationCase {20, 0, 0, 86400, false, 0, "1"},
             DurationCase {20, 0, 0, 0, false, 0, ""},
             DurationCase {20, 0, 0, 0, true, 0, "000 00:00:00"},
             DurationCase {20, 2, 0.25f, 3661, false, 0, "0 01:01:01.25"},
             DurationCase {20, 2, 0.25f, 3661, true, 0, "000 01:01:01.25"},
             // Too long: alignment 0 keeps the end, any other the start.
             DurationCase {5, 0, 0, dayHourMinuteSecond, false, 0, "01:01"},
             DurationCase {5, 0, 0, dayHourMinuteSecond, false, 1, "1 01:"},
         }) {
        // The gain stays 1, so the offset alone brings in the fraction: 3661 + 0.25 shows as .25.
        EXPECT_EQ(FormatDuration(c.length, c.decimals, c.offset, 1, c.value, c.leadingZeros, c.alignment), c.text)
            << c.value << " decimals " << c.decimals;
    }
}

TEST_F(TimeTexts, DurationsShowDaysOnlyWhenThereAreAny)
{
    expectDurations();
    uint32_t days = 0;
    uint32_t hours = 0;
    uint32_t minutes = 0;
    uint32_t seconds = 0;
    // The largest 32-bit count: 49710 days are 4294944000 seconds, and the remaining 23295 are 6
    // hours, 28 minutes and 15 seconds.
    SplitSeconds(days, hours, minutes, seconds, 0xFFFFFFFF);
    EXPECT_EQ(days, 49710u);
    EXPECT_EQ(hours, 6u);
    EXPECT_EQ(minutes, 28u);
    EXPECT_EQ(seconds, 15u);
}

TEST_F(TimeTexts, TimesOfDayUseTheProjectPatternAndCountDaysWhenAsked)
{
    std::string text;
    // The whole day is dropped and the hour padded with a blank. The third argument leaves out the
    // seconds; the fourth counts the day into the hours, 24 + 1 = 25.
    FormatTimeOfDay(86400 + 3661, text, false);
    EXPECT_EQ(text, " 1:01:01");
    FormatTimeOfDay(86400 + 3661, text, true);
    EXPECT_EQ(text, " 1:01");
    FormatTimeOfDay(86400 + 3661, text, false, true);
    EXPECT_EQ(text, "25:01:01");
    // 86399 is the last second of the first day and 86400 the first of the next; the second pair
    // spans one full day without leaving it.
    EXPECT_TRUE(DayChanged(86399, 86400));
    EXPECT_FALSE(DayChanged(86400, 2 * 86400 - 1));
}

TEST_F(TimeTexts, CountsSince1970GiveCivilDates)
{
    struct Case {
        uint32_t seconds;
        // Years count from 1900, so 70 is 1970 and 206 is 2106; months and days count from 1.
        DateTimeRecord record;
    };
    // Day 11016 is the leap day of 2000: 10957 days lead to 1 January 2000, and 59 more to 29
    // February. The last case is the largest 32-bit count.
    for (const Case& c : {Case {0, {70, 1, 1, 0, 0, 0}}, Case {11016u * 86400, {100, 2, 29, 0, 0, 0}},
                          Case {946767600, {100, 1, 1, 23, 0, 0}}, Case {951868799, {100, 2, 29, 23, 59, 59}},
                          Case {0xFFFFFFFF, {206, 2, 7, 6, 28, 15}}}) {
        DateTimeRecord record;
        SecondsToDateTime(c.seconds, record);
        EXPECT_EQ(record.year, c.record.year) << c.seconds;
        EXPECT_EQ(record.month, c.record.month) << c.seconds;
        EXPECT_EQ(record.day, c.record.day) << c.seconds;
        EXPECT_EQ(record.hour, c.record.hour) << c.seconds;
        EXPECT_EQ(record.minute, c.record.minute) << c.seconds;
        EXPECT_EQ(record.second, c.record.second) << c.seconds;
    }
    // Starts filled to show that the call empties it when date and time go to their own strings.
    std::string out = "left over";
    std::string date;
    std::string time;
    FormatEpochDateTime(&out, &date, &time, 946767600);
    EXPECT_EQ(out, "");
    EXPECT_EQ(date, "2000-01-01");
    EXPECT_EQ(time, "23:00:00");
}

TEST_F(TimeTexts, TheGermanLocaleChangesNoText)
{
    // Must come before the formatting calls; a decimal comma would turn the expected ".25" into
    // ",25".
    TD_UNDER_GERMAN_LOCALE();
    expectDurations();
    std::string date;
    // Null is accepted for the texts the caller doesn't want.
    FormatEpochDateTime(nullptr, &date, nullptr, 11016u * 86400);
    EXPECT_EQ(date, "2000-02-29");
}

TEST_F(TimeTexts, HostileDurationsGiveBoundedTexts)
{
    // A gain of NaN or beyond any count of seconds once converted undefined numbers.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 3e38 is still a finite float, but times 5 it lies far beyond any 32-bit count.
    for (const float gain : {nan, inf, -inf, 3e38f}) {
        EXPECT_EQ(FormatDuration(20, 0, 0, gain, 5, false, 0), "") << gain;
    }
    // The size is capped at kMaxValueText whatever length and decimals ask for, and a negative
    // length gives an empty text.
    EXPECT_LE(FormatDuration(std::numeric_limits<int32_t>::max(), 1000000000, 0, 1, 5, true, 1).size(),
              size_t(kMaxValueText));
    EXPECT_EQ(FormatDuration(-4, 0, 0, 1, 3661, false, 0), "");
}

} // namespace
} // namespace td
