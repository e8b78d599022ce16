#pragma once
// The font numbers, font names, code pages, preview text fonts and terminal fonts of the
// terminal models: the lists and tables the models choose between. The fonts themselves
// come from the application's caches (TerminalFontSeam.h).

#include "terminal/TerminalFontSeam.h"

#include <cstdint>

namespace td {

class DFFixedFont;
class Terminal;

// The font-size lists by which the firmware numbers its fonts: None numbers nothing,
// L6 "5x5" to "32x32" without "6x8" (its 0 is any size 5 pixels wide), L7 "5x5" to
// "32x32", L8 as L7 with "12x16" after "16x8".
enum class FontList { None, L6, L7, L8 };
inline constexpr int32_t kNoResizableFont = 0;

// The number of the font's size: 0 in None, the resizable number for "Resizable" where
// the list has one, 1 for a size the list does not hold.
int32_t GetFontNumber(FontList list, const DFFixedFont* font, int32_t resizableNumber = kNoResizableFont);
// Sets the font's size text for the number; a number outside the list leaves the font.
void SetFontByNumber(FontList list, int32_t number, DFFixedFont& font, int32_t resizableNumber = kNoResizableFont);

// Selects the code page's tables of a table set; a code page outside 437, 850, 852, 866
// and 869 keeps the previous selection. The legacy tables take every code page.
void SelectCodePageTables(CharacterTables tables, int32_t codePage);

// The rows of the preview text fonts: cell and resource by character set.
enum class PreviewFonts { Standard, Zev50, Q300, Q200, Q100 };
// The cached preview font of the rows for the character set. Q300 takes scale 2 when the
// screen size is the value of the terminal's text-block screen.
CTextFont* GetPreviewFont(Terminal& terminal, PreviewFonts rows, int32_t screenSize, int32_t charSet);

// The rows of the terminal fonts: file, face and character-set byte by character set.
enum class TerminalFonts { Standard, Q200, Q100, Zev50 };
CCachedFont* GetTerminalFontOf(TerminalFonts rows, int32_t charSet);

} // namespace td
