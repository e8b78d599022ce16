/*
 * Checks the conversions between OEM, ANSI, UTF-8 and UTF-16 texts, and the string table's bounded
 * copies. Known letters are compared with fixed bytes, then each byte value goes through the
 * direct OEM and ANSI conversions and through UTF-16, which must agree. The other cases fix what
 * replaces a character that cannot be converted: a question mark in the single-byte code pages,
 * U+FFFD in the Unicode forms.
 */
#include "platform/CodePage.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

using namespace td;

TEST(CodePage, OemAndAnsiLettersMapBothWays)
{
    // OEM 850: 0x84 a-umlaut, 0x94 o-umlaut, 0x86 a-ring, 0x8E A-umlaut.
    EXPECT_EQ(OemToAnsi("\x84\x94\x86\x8E"), "\xE4\xF6\xE5\xC4");
    EXPECT_EQ(AnsiToOem("\xE4\xF6\xE5\xC4"), "\x84\x94\x86\x8E");
    EXPECT_EQ(OemToUtf8("\x84x"), "\xC3\xA4x");
    EXPECT_EQ(Utf8ToOem("\xC3\xA4x"), "\x84x");
    EXPECT_EQ(AnsiToUtf8("\x80"), "\xE2\x82\xAC");
}

TEST(CodePage, EveryByteConvertsBetweenOemAndAnsiAsItsCharacterDoes)
{
    // The counter is an int because a char could never reach 256, so the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, char(b));
        EXPECT_EQ(OemToAnsi(byte), WideToAnsi(OemToWide(byte))) << b;
        EXPECT_EQ(AnsiToOem(byte), WideToOem(AnsiToWide(byte))) << b;
        EXPECT_EQ(std::string(1, OemToAnsiChar(char(b))), OemToAnsi(byte)) << b;
        EXPECT_EQ(std::string(1, AnsiToOemChar(char(b))), AnsiToOem(byte)) << b;
    }
}

TEST(CodePage, EveryOemByteSurvivesTheWideRoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(WideToOem(OemToWide(all)), all);
    EXPECT_EQ(Utf8ToOem(OemToUtf8(all)), all);
}

TEST(CodePage, UnmappableAndMalformedInputBecomesQuestionMarks)
{
    EXPECT_EQ(Utf8ToOem("\xE2\x82\xAC"), "?");   // the euro sign has no OEM 850 place
    EXPECT_EQ(Utf8ToOem("a\xC3"), "a?");          // cut-off sequence
    // Four UTF-8 bytes make one character, so one question mark is expected, not four.
    EXPECT_EQ(Utf8ToOem("\xF0\x9F\x98\x80"), "?");
}

TEST(CodePage, WideTextsToAnsiGiveOneQuestionMarkPerUnmappableCharacter)
{
    EXPECT_EQ(WideToAnsi(u"a\u20AC\u00E4z"), "a\x80\xE4z");
    EXPECT_EQ(AnsiToWide("a\x80\xE4z"), u"a\u20AC\u00E4z");
    // A surrogate pair is one character; a lone surrogate is none.
    EXPECT_EQ(WideToAnsi(u"x\U0001F600y"), "x?y");
    EXPECT_EQ(WideToAnsi(std::u16string(1, char16_t(0xD800)) + u"y"), "?y");
    EXPECT_EQ(WideToAnsi(u"\u0416"), "?");
}

TEST(StringTable, UnknownIdsGiveEmptyTextsAndBuffersStayTerminated)
{
    EXPECT_EQ(LoadResString(17400), "Entry is not valid");
    EXPECT_EQ(LoadResString(1), "");
    char small[6] = "xxxxx";
    // Six bytes hold five characters and the terminator; the returned length leaves the terminator
    // out.
    EXPECT_EQ(LoadResText(17400, small, sizeof small), 5u);
    EXPECT_STREQ(small, "Entry");
    EXPECT_EQ(LoadResText(17400, small, 0), 0u);
}

TEST(CodePage, WideAndUtf8ConvertWithSurrogatePairs)
{
    const std::u16string wide = u"a\u00e9\u20ac\U0001F600";
    // The four characters take 1, 2, 3 and 4 bytes; the last is two units in UTF-16.
    EXPECT_EQ(WideToUtf8(wide), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ToWide(WideToUtf8(wide)), wide);
    EXPECT_EQ(WideToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf8ToWide("\xFF"), std::u16string(1, char16_t(0xFFFD)));
}
