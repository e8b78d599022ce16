/*
 * Checks the character filters against a table of characters they must accept or refuse, and the
 * symbol-name filters against single OEM bytes. One loop runs the whole table, so another filter
 * needs just another row. AllCharsMatch is tried on whole strings, among them the empty one.
 */
#include "core/CharFilters.h"

#include <gtest/gtest.h>

using namespace td;

namespace {

struct FilterCase {
    const char* name;
    CharFilter filter;
    // Read up to the closing null, so character 0 cannot be a sample.
    const char* accepted;
    const char* refused;
};

const FilterCase kCases[] = {
    {"IsPrintableChar", IsPrintableChar, " a~\x7F\x80\xFF", "\x1F\t\n"},
    {"IsPrintableNonSpace", IsPrintableNonSpace, "a~\x80", " \x1F"},
    {"IsPrintable7Bit", IsPrintable7Bit, " a~\x7F", "\x80\xFF\x1F"},
    {"IsDigitOrSpace", IsDigitOrSpace, "0 9", "-a+"},
    {"IsSignedDigitChar", IsSignedDigitChar, "0 9-", "+.e"},
    {"IsRealChar", IsRealChar, "09 -+.Ee", "xF,"},
    {"IsHexDigitChar", IsHexDigitChar, "09afAF", "gG -"},
    {"IsTimeDigitChar", IsTimeDigitChar, "09 :", "-./"},
    {"IsDateFormatChar", IsDateFormatChar, "YMDymd ./-", "0Hxs"},
    {"IsTimeFormatChar", IsTimeFormatChar, "HMShms :.", "9Dyx"},
    {"IsNameChar", IsNameChar, "aZ09_\xC4\xC5\xD6\xE4\xE5\xF6", " -.\xE9\xFC"},
    {"IsRecipeNameChar", IsRecipeNameChar, "aZ09_", " -.\x7F\xC4\xE4"},
};

} // namespace

TEST(CharFilters, EachFilterAcceptsItsCharacters)
{
    for (const FilterCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Where char is signed, 0x80 would reach the filter as -128; the cast makes it 128.
        for (const char* p = c.accepted; *p; ++p)
            EXPECT_TRUE(c.filter(static_cast<unsigned char>(*p))) << int(static_cast<unsigned char>(*p));
        for (const char* p = c.refused; *p; ++p)
            EXPECT_FALSE(c.filter(static_cast<unsigned char>(*p))) << int(static_cast<unsigned char>(*p));
        // An empty text matches, as it holds no character to refuse.
        EXPECT_TRUE(AllCharsMatch("", c.filter));
        EXPECT_TRUE(AllCharsMatch(c.accepted, c.filter));
    }
}

TEST(CharFilters, SymbolNamesAreJudgedInTheAnsiCodePage)
{
    // OEM 850 bytes: 0x8E is A-umlaut, 0x84 a-umlaut, 0x86 a-ring, 0x94 o-umlaut, 0x82 e-acute.
    EXPECT_TRUE(IsSymbolNameChar(0x8E));
    EXPECT_TRUE(IsSymbolNameChar(0x84));
    EXPECT_FALSE(IsSymbolNameChar(0x82));
    EXPECT_TRUE(IsUpperNameChar(0x8E));
    EXPECT_FALSE(IsUpperNameChar(0x84));
    EXPECT_FALSE(IsUpperNameChar(0x86));
    EXPECT_FALSE(IsUpperNameChar(0x94));
    // A plain lower-case letter passes, unlike the lower-case umlauts above.
    EXPECT_TRUE(IsUpperNameChar('a'));
}

TEST(CharFilters, AllCharsMatchRefusesOneBadCharacter)
{
    EXPECT_TRUE(AllCharsMatch("1F2e", IsHexDigitChar));
    // The bad character stands last, so the whole text must be looked at.
    EXPECT_FALSE(AllCharsMatch("1F2G", IsHexDigitChar));
}
