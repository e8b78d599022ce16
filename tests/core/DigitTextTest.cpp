/*
 * Checks the conversions between numbers and digit text, and from UTF-16 text to code page 850
 * bytes, against fixed expected values. The digit writers fill a buffer owned by the caller, so
 * the cases look at returned lengths, terminators and untouched bytes. The digit readers and the
 * 32-bit text conversion are tried with short, out-of-range and non-numeric text.
 */
#include "core/DigitText.h"
#include "core/WideText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace td;

TEST(DigitText, UIntToDecimalKeepsAtMostFiveDigits)
{
    const struct {
        uint32_t value;
        const char* digits;
    } cases[] = {{0, "0"}, {9, "9"}, {10, "10"}, {99, "99"}, {100, "100"}, {9999, "9999"},
                 {10000, "10000"}, {99999, "99999"}, {123456, "23456"}, {4294967295u, "67295"}};
    for (const auto& c : cases) {
        char buffer[6];
        // The fill leaves no zero byte behind, so EXPECT_STREQ holds only if the function writes
        // the terminator itself.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(UIntToDecimal(c.value, buffer), int(std::strlen(c.digits))) << c.value;
        EXPECT_STREQ(buffer, c.digits);
    }
}

TEST(DigitText, UIntToDecimalWideWritesEveryDigit)
{
    char buffer[11];
    EXPECT_EQ(UIntToDecimalWide(0, buffer), 1);
    EXPECT_STREQ(buffer, "0");
    EXPECT_EQ(UIntToDecimalWide(123456, buffer), 6);
    EXPECT_STREQ(buffer, "123456");
    EXPECT_EQ(UIntToDecimalWide(4294967295u, buffer), 10);
    EXPECT_STREQ(buffer, "4294967295");
}

TEST(DigitText, UIntToHexDigitsWritesTheLastDigitsWithoutTerminator)
{
    char buffer[9] = "########";
    UIntToHexDigits(0x1A2B3C4D, buffer, 3);
    EXPECT_EQ(std::string(buffer, 8), "C4D#####");
    UIntToHexDigits(0xABCDEF01, buffer, 8);
    EXPECT_EQ(std::string(buffer, 8), "ABCDEF01");
    // Only the first four characters are rewritten, padded with zeros; EF01 remains from the call
    // before.
    UIntToHexDigits(0x5, buffer, 4);
    EXPECT_EQ(std::string(buffer, 8), "0005EF01");
}

TEST(DigitText, DigitsToNumbers)
{
    EXPECT_EQ(HexDigitsToUInt("1aF", 3), 431u);
    EXPECT_EQ(HexDigitsToUInt("1aF", 2), 26u);
    EXPECT_EQ(HexDigitsToUInt("FFFFFFFF", 8), 0xFFFFFFFFu);
    EXPECT_EQ(DecimalDigitsToInt("12345", 0), 0);
    EXPECT_EQ(DecimalDigitsToInt("12345", 3), 123);
    // A short text ends the digits; reading never runs past its end.
    EXPECT_EQ(DecimalDigitsToInt("42", 5), 42);
    EXPECT_EQ(HexDigitsToUInt("A", 4), 10u);
    EXPECT_EQ(DecimalDigitsToInt("4x2", 3), 4);
}

TEST(DigitText, StrToLongIsThe32BitAtol)
{
    EXPECT_EQ(StrToLong("  -123abc"), -123);
    EXPECT_EQ(StrToLong("abc"), 0);
    EXPECT_EQ(StrToLong("99999999999"), INT32_MAX);
    EXPECT_EQ(StrToLong("-99999999999"), INT32_MIN);
}

// The expected literal is split before b because b is a hex digit and would otherwise join the
// \x8E escape.
TEST(WideText, ConvertsToOemBytes)
{
    // U+00C4 is byte 142 in code page 850.
    EXPECT_EQ(WideToCString(u"A\u00C4b"), std::string("A\x8E" "b"));
    EXPECT_EQ(WideToCString(std::u16string(300, u'x')).size(), 255u);

    char buffer[4];
    // Four bytes hold three characters and the terminator, so abcdef is cut to abc.
    EXPECT_EQ(WideToMultiByteBuf(u"abcdef", buffer, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_STREQ(WideToMultiByteBuf(u"", buffer, sizeof buffer), "");
}
