#pragma once
// Character filters of the edit fields and of the converters' text checks: each answers
// whether a character (an OEM code page byte unless said otherwise) may be typed.

#include <string_view>

namespace td {

using CharFilter = bool (*)(unsigned char c);

bool IsPrintableChar(unsigned char c);
bool IsPrintableNonSpace(unsigned char c);
bool IsPrintable7Bit(unsigned char c);
bool IsDigitOrSpace(unsigned char c);
bool IsSignedDigitChar(unsigned char c);
bool IsRealChar(unsigned char c);
bool IsHexDigitChar(unsigned char c);
bool IsTimeDigitChar(unsigned char c);
bool IsDateFormatChar(unsigned char c);
bool IsTimeFormatChar(unsigned char c);
// Letters, digits, '_' and the ANSI letters of the Nordic alphabets.
bool IsNameChar(unsigned char c);
// The OEM character converted to ANSI, then IsNameChar.
bool IsSymbolNameChar(unsigned char c);
// As IsSymbolNameChar, refusing the lower-case Nordic letters.
bool IsUpperNameChar(unsigned char c);
// ASCII letters, digits and '_': the characters of a recipe directory name.
bool IsRecipeNameChar(unsigned char c);

// True when every character of text passes filter (true for the empty text).
bool AllCharsMatch(std::string_view text, CharFilter filter);

} // namespace td
