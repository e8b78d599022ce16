// The clock texts at a fixed reading of the clock: the date and time patterns filled
// from the right, seconds dropped, the parts a clock shows and the twelve-hour form, also
// under a German locale.

#include "render/ClockText.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

namespace td {
namespace {

// Tuesday 14 November 2023, at the given time.
ClockReading tuesdayAt(uint32_t hour, uint32_t minute, uint32_t second)
{
    ClockReading reading;
    // The weekday is set apart from the date and must be changed together with it; 2 comes out as
    // "Tu" in the expected texts.
    reading.dateTime = {2023, 11, 14, hour, minute, second};
    reading.weekday = 2;
    return reading;
}

class ClockTexts : public testing::Test {
protected:
    void SetUp() override
    {
        // The parts must exist before the clock is asked for. A failed ASSERT in SetUp keeps the
        // test body from running on a null clock.
        ASSERT_TRUE(m_project.Project().CreateParts(0));
        DSetupClock* clock = GetSetupClock();
        ASSERT_NE(clock, nullptr);
        clock->dateFormat.SetText("YY-MM-DD");
        clock->timeFormat.SetText("HH:MM:SS");
    }
    // The reading is set through a free function and outlives the fixture, so it is cleared here
    // for the tests that follow.
    void TearDown() override { SetClockReading(std::nullopt); }

    test::ProjectWithTerminal m_project {std::make_unique<ZEVQ700_100>()};
};

TEST_F(ClockTexts, PatternsAreFilledFromTheRight)
{
    struct Case {
        const char* datePattern;
        const char* timePattern;
        const char* date;
        const char* time;
    };
    // Hour, minute and second have one digit each to show the padding: the hour gets a blank,
    // minutes and seconds a zero.
    const DateTimeRecord record {2023, 11, 14, 5, 3, 7};
    for (const Case& c : {Case {"YYYY-MM-DD", "HH:MM:SS", "2023-11-14", " 5:03:07"},
                          Case {"YY-MM-DD", "HH.MM", "23-11-14", " 5.03"}, Case {"DD/MM/YYYY", "HHH:MM", "14/11/2023", "  5:03"}}) {
        std::string date;
        std::string time;
        // The patterns are passed in and differ from those of SetUp. YY keeps the last two digits
        // of 2023, and HHH gives the hour 5 two leading blanks.
        FormatDateTime(record, &date, &time, c.datePattern, c.timePattern);
        EXPECT_EQ(date, c.date) << c.datePattern;
        EXPECT_EQ(time, c.time) << c.timePattern;
    }
    std::string text;
    ZeroPad(7, text, 2);
    EXPECT_EQ(text, "07");
    // The width is a minimum: 123 is not cut to two digits, and width 0 below still writes the 7.
    ZeroPad(123, text, 2);
    EXPECT_EQ(text, "123");
    ZeroPad(7, text, 0);
    EXPECT_EQ(text, "7");
}

TEST_F(ClockTexts, SecondsAreDroppedWithTheirSeparator)
{
    std::string text;
    FormatTimeText(text, 5, 3, 7, true);
    EXPECT_EQ(text, " 5:03");
    FormatTimeText(text, 5, 3, 7, false);
    EXPECT_EQ(text, " 5:03:07");
    // With no separator before SS only the two seconds digits may go; dropping one character more
    // would give "150".
    GetSetupClock()->timeFormat.SetText("HHMMSS");
    FormatTimeText(text, 15, 3, 7, true);
    EXPECT_EQ(text, "1503");
}

TEST_F(ClockTexts, TheClockShowsTheChosenPartsSeparatedByBlanks)
{
    SetClockReading(tuesdayAt(13, 5, 9));
    struct Case {
        bool weekday;
        bool date;
        bool time;
        const char* text;
    };
    for (const Case& c : {Case {true, true, true, "Tu 23-11-14 13:05:09"}, Case {false, false, true, "13:05:09"},
                          Case {true, false, false, "Tu"}, Case {false, true, true, "23-11-14 13:05:09"},
                          Case {false, false, false, ""}}) {
        EXPECT_EQ(LegacyRasterRenderer::ClockText(c.weekday, c.date, c.time), c.text);
        EXPECT_EQ(RasterQ700::FormatClockText(c.weekday, c.date, c.time, false), c.text);
    }
}

TEST_F(ClockTexts, TheTwelveHourClockMarksTheAfternoonOnly)
{
    struct Case {
        uint32_t hour;
        uint32_t minute;
        const char* text;
    };
    // Noon counts as morning; midnight shows as 12.
    for (const Case& c : {Case {13, 5, " 1:05:00p"}, Case {12, 30, "12:30:00a"}, Case {0, 10, "12:10:00a"},
                          Case {23, 59, "11:59:00p"}, Case {9, 0, " 9:00:00a"}}) {
        SetClockReading(tuesdayAt(c.hour, c.minute, 0));
        EXPECT_EQ(RasterQ700::FormatClockText(false, false, true, true), c.text) << c.hour;
    }
    SetClockReading(tuesdayAt(13, 5, 0));
    // Without the time no "p" may be added, though 13:05 is an afternoon reading.
    EXPECT_EQ(RasterQ700::FormatClockText(true, true, false, true), "Tu 23-11-14");
}

TEST_F(ClockTexts, TheLocaleChangesNothing)
{
    // A null locale only queries. The name is copied because a later setlocale call may overwrite
    // the returned string.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    SetClockReading(tuesdayAt(13, 5, 9));
    const std::string text = RasterQ700::FormatClockText(true, true, true, true);
    // The locale is process-wide, so it is put back before the check.
    std::setlocale(LC_ALL, before.c_str());
    // Two blanks stand before the 1: one separates date and time, the other pads the one-digit
    // hour.
    EXPECT_EQ(text, "Tu 23-11-14  1:05:09p");
}

} // namespace
} // namespace td
