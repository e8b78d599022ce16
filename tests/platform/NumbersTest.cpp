/*
 * Checks that text turns into numbers, and numbers into text, by C library rules whatever the
 * process locale. The lenient parsers take the longest leading number and clamp what is too large,
 * while the strict ones refuse leftovers and overflow.
 */
#include "platform/Numbers.h"
#include "support/GermanLocale.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace td;

TEST(Numbers, ParseLong32KeepsThe32BitAtolRules)
{
    // Text without digits gives 0 here, so "abc" and "0" look alike to the caller; one past the
    // maximum is clamped, not wrapped to the minimum.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0", 0}, {"  42", 42}, {"-17x", -17}, {"+8", 8}, {"", 0}, {"abc", 0},
        {"2147483647", 2147483647}, {"2147483648", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
        {"12 34", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLong32(c.text), c.value) << c.text;
}

TEST(Numbers, ParseULong32WrapsNegativesAndSaturatesOverflow)
{
    EXPECT_EQ(ParseULong32("4294967295"), 4294967295u);
    EXPECT_EQ(ParseULong32("4294967296"), 4294967295u);
    // Negated modulo 2^32: 4294967296 - 1 = 4294967295, the same number that overflow saturates
    // to.
    EXPECT_EQ(ParseULong32("-1"), 4294967295u);
    EXPECT_EQ(ParseULong32(" 7z"), 7u);
    EXPECT_FALSE(ParseULong32("z7").has_value());
    EXPECT_FALSE(ParseULong32("").has_value());
}

TEST(Numbers, ParseInt32ReadsAsPercentDReads)
{
    EXPECT_EQ(ParseInt32("1 2"), 1);
    EXPECT_EQ(ParseInt32(" -7x"), -7);
    EXPECT_EQ(ParseInt32("99999999999"), INT32_MAX);
    EXPECT_FALSE(ParseInt32(" x1").has_value());
    EXPECT_FALSE(ParseInt32("-").has_value());
    EXPECT_FALSE(ParseInt32("").has_value());
}

TEST(Numbers, StrictParsersRefuseTrailingText)
{
    EXPECT_EQ(ParseInt32Strict(" -5 "), -5);
    EXPECT_FALSE(ParseInt32Strict("5x").has_value());
    EXPECT_FALSE(ParseInt32Strict("2147483648").has_value());
    EXPECT_FALSE(ParseUInt32Strict("-1").has_value());
    EXPECT_EQ(ParseUInt32Strict("+4294967295"), 4294967295u);
}

TEST(Numbers, FormattingAndParsingIgnoreTheProcessLocale)
{
    TD_UNDER_GERMAN_LOCALE();
    // The German locale would write "3,50" here.
    EXPECT_EQ(FormatC("%.2f|%g|%04d%02d%02d", 3.5, 0.25, 2026, 12, 1), "3.50|0.25|20261201");
    EXPECT_EQ(ParseDouble("1.5e3"), 1500.0);
    EXPECT_EQ(ParseDouble(" 2.75xyz"), 2.75);
    EXPECT_FALSE(ParseDouble("x").has_value());
    double value = 0;
    int count = 0;
    // With a comma as decimal sign "%lf" would stop at "12", "%d" would fail on ".5" and the count
    // would be 1.
    ASSERT_EQ(ScanC("12.5 7", "%lf %d", &value, &count), 2);
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(count, 7);
}
