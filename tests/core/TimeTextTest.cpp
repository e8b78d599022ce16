// Time texts of hours, minutes and seconds in text fields: what parses, the normal form the
// check writes back, and the conversions to and from seconds.

#include "core/DDataField.h"
#include "core/TimeText.h"

#include <gtest/gtest.h>

#include <string>

namespace td {
namespace {

class TimeField : public DString {
public:
    const char* GetKeyword() const override { return "Time"; }
};

TEST(TimeText, PartsParseWithBlanksAndUpToThreeNumbers)
{
    struct Case {
        const char* text;
        bool parses;
        int32_t hours, minutes, seconds;
    };
    const Case cases[] = {
        {"12", true, 12, 0, 0},          {"12:30", true, 12, 30, 0}, {"12:", true, 12, 0, 0},
        {" 12 : 30 : 15 ", true, 12, 30, 15}, {"", false, 0, 0, 0}, {"a", false, 0, 0, 0},
        {"12-30", false, 12, 0, 0},      {"12:30:15:1", false, 12, 30, 15},
        // A blank after the last separator must lead to a number; it was taken as the end.
        {"12: ", false, 12, 0, 0},       {"12:30: ", false, 12, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t hours = 0;
        int32_t minutes = 0;
        int32_t seconds = 0;
        EXPECT_EQ(ParseTimeParts(c.text, hours, minutes, seconds, ':'), c.parses);
        if (c.parses) {
            EXPECT_EQ(hours, c.hours);
            EXPECT_EQ(minutes, c.minutes);
            EXPECT_EQ(seconds, c.seconds);
        }
    }
}

TEST(TimeText, TheCheckClampsAndRewritesInTheNormalForm)
{
    struct Case {
        const char* text;
        int32_t code;
        const char* result;
    };
    const Case cases[] = {{"100:75:80", 0, "99:59:59"}, {"12:30", 0, "12:30:00"}, {"1:2:3", 0, "01:02:03"},
                          {"12-30", 1046, "12-30"},     {"", 1046, ""},
                          {"12: ", 1046, "12: "},       {"12:30: ", 1046, "12:30: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimeField field;
        field.SetText(c.text);
        EXPECT_EQ(CheckTimeText(field), c.code);
        EXPECT_EQ(field.Get(), c.result);
    }
}

// The seconds count the parts "%d:%d:%d" reads, as far as it reads them; a text the check
// refuses counted 0 as a whole, so "12-30" was no interval instead of 12 hours.
TEST(TimeText, SecondsCountThePartsReadUpToTheFirstCharacterThatDoesNotFit)
{
    struct Case {
        const char* text;
        int64_t seconds;
    };
    const Case cases[] = {
        {"01:02:03", 3723},
        {"2", 7200},
        {"12:30", 45000},
        {"12:", 43200},
        {"12-30", 43200},
        {"12:30:15:1", 45015},
        {"1:2:3x", 3723},
        // Blanks and a sign before a number are read, a blank before a colon ends the text.
        {" 12:\t30", 45000},
        {"12 : 30", 43200},
        {"+1:-30", 1800},
        {"-1", -3600},
        {"", 0},
        {"a", 0},
        {":30", 0},
        {"12:a:30", 43200},
        // A part beyond 32 bits stops at the 32-bit end instead of wrapping round.
        {"0:0:99999999999", 2147483647},
        {"99999999999", int64_t(2147483647) * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimeField field;
        field.SetText(c.text);
        EXPECT_EQ(TimeTextToSeconds(field), c.seconds);
    }
}

TEST(TimeText, SecondsBothWays)
{
    TimeField field;
    field.SetText("01:02:03");
    EXPECT_EQ(TimeTextToSeconds(field), 3723);
    field.SetText("2");
    EXPECT_EQ(TimeTextToSeconds(field), 7200);
    SetTimeTextSeconds(field, 360000);
    EXPECT_EQ(field.Get(), "100:00:00");
    SetTimeTextSeconds(field, 3723);
    EXPECT_EQ(field.Get(), "01:02:03");
}

} // namespace
} // namespace td
