/*
 * Builds the filters from a few range tests on a single byte. They take unsigned char so that
 * bytes above 127 compare as 128 to 255 and not as negative numbers, which is why AllCharsMatch
 * casts each character first. The two symbol name filters convert from OEM to ANSI before testing;
 * the others test the byte unconverted.
 */
#include "core/CharFilters.h"

#include "platform/CodePage.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace td {

namespace {

// C-locale classes: the edit fields must behave the same under every user locale.
bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Refuses digits, lets every other non-letter through as a separator, and takes a letter in either
// case when its capital is in letters. With "YMD", 'd' and '-' pass while 'H' and '4' do not.
bool isFormatChar(unsigned char c, std::string_view letters)
{
    if (isAsciiDigit(c))
        return false;
    if (!isAsciiLetter(c))
        return true;
    // Clearing bit 0x20 turns 'm' (0x6D) into 'M' (0x4D); this holds only for letters, so the
    // letter test must come first.
    const char upper = static_cast<char>(c & ~0x20);
    return letters.find(upper) != std::string_view::npos;
}

unsigned char oemToAnsi(unsigned char c)
{
    return static_cast<unsigned char>(OemToAnsiChar(static_cast<char>(c)));
}

} // namespace

bool IsPrintableChar(unsigned char c) { return c >= 32; }

bool IsPrintableNonSpace(unsigned char c) { return c > 32; }

bool IsPrintable7Bit(unsigned char c) { return c >= 32 && c <= 127; }

bool IsDigitOrSpace(unsigned char c) { return isAsciiDigit(c) || c == ' '; }

bool IsSignedDigitChar(unsigned char c) { return IsDigitOrSpace(c) || c == '-'; }

bool IsRealChar(unsigned char c)
{
    return IsSignedDigitChar(c) || c == '+' || c == '.' || c == 'E' || c == 'e';
}

bool IsHexDigitChar(unsigned char c)
{
    return HexDigitValue(static_cast<char>(c)) >= 0;
}

bool IsTimeDigitChar(unsigned char c) { return IsDigitOrSpace(c) || c == ':'; }

bool IsDateFormatChar(unsigned char c) { return isFormatChar(c, "YMD"); }

bool IsTimeFormatChar(unsigned char c) { return isFormatChar(c, "HMS"); }

bool IsNameChar(unsigned char c)
{
    switch (c) {
    // ANSI codes of the capital and small A umlaut, A ring and O umlaut.
    case 196: case 197: case 214: case 228: case 229: case 246:
        return true;
    default:
        return isAsciiLetter(c) || isAsciiDigit(c) || c == '_';
    }
}

bool IsSymbolNameChar(unsigned char c) { return IsNameChar(oemToAnsi(c)); }

bool IsUpperNameChar(unsigned char c)
{
    const unsigned char ansi = oemToAnsi(c);
    if (ansi == 228 || ansi == 229 || ansi == 246)
        return false;
    return IsNameChar(ansi);
}

bool IsRecipeNameChar(unsigned char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; }

bool AllCharsMatch(std::string_view text, CharFilter filter)
{
    return std::all_of(text.begin(), text.end(),
                       [filter](char c) { return filter(static_cast<unsigned char>(c)); });
}

} // namespace td
