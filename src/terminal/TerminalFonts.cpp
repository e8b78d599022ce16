/*
 * Translates between fixed fonts and the numbers a model gives them, and picks character tables
 * and cached fonts by code page or character set. GetFontNumber and SetFontByNumber read the same
 * size lists in opposite directions, so a font survives the round trip only with the same list and
 * resizable number. The preview and terminal font functions look a character set up in constant
 * tables and pass the resulting request to the font caches. The Terminal members at the end are
 * the root's defaults.
 */
#include "terminal/TerminalFonts.h"

#include "core/fields/DFFixedFont.h"
#include "core/fields/DFScreenSize.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace td {

namespace {

struct FontSize {
    uint32_t width;
    uint32_t height;
    const char* name;
};

// The position in a list is the font number, so inserting or reordering entries renumbers fonts:
// 16x16 is 4 here, 5 in kList7 and 6 in kList8, where 12x16 comes before it.
constexpr FontSize kList6[] = {{5, 5, "5x5"},   {8, 8, "8x8"},     {8, 16, "8x16"},
                               {16, 8, "16x8"}, {16, 16, "16x16"}, {32, 32, "32x32"}};
constexpr FontSize kList7[] = {{5, 5, "5x5"},   {6, 8, "6x8"},     {8, 8, "8x8"},  {8, 16, "8x16"},
                               {16, 8, "16x8"}, {16, 16, "16x16"}, {32, 32, "32x32"}};
constexpr FontSize kList8[] = {{5, 5, "5x5"},   {6, 8, "6x8"},     {8, 8, "8x8"},    {8, 16, "8x16"},
                               {16, 8, "16x8"}, {12, 16, "12x16"}, {16, 16, "16x16"}, {32, 32, "32x32"}};

std::span<const FontSize> sizesOf(FontList list)
{
    switch (list) {
    case FontList::L6: return kList6;
    case FontList::L7: return kList7;
    case FontList::L8: return kList8;
    case FontList::None: break;
    }
    return {};
}

bool isResizable(const DFFixedFont& font, int32_t resizableNumber)
{
    return resizableNumber != kNoResizableFont && font.GetSizeText() == DFFixedFont::ResizableSizeText();
}

constexpr std::array<int32_t, 5> kTableCodePages = {437, 850, 852, 866, 869};

// A resource per group of character sets, the last row for every other set.
struct CharSetRow {
    int32_t first;
    int32_t last;
    int32_t value;
};

// Both bounds are inclusive and the first matching row wins. With kQ200Resources and 453 as
// otherwise, set 4 gives 452 and set 5, which lies between two rows, gives 453.
int32_t byCharSet(std::span<const CharSetRow> rows, int32_t otherwise, int32_t charSet)
{
    for (const CharSetRow& row : rows) {
        if (charSet >= row.first && charSet <= row.last)
            return row.value;
    }
    return otherwise;
}

constexpr CharSetRow kStandardResources[] = {{1, 2, 440}, {7, 7, 443}, {9, 9, 443}, {10, 10, 442}, {12, 12, 544}};
constexpr CharSetRow kZev50Resources[] = {{7, 10, 449}};
constexpr CharSetRow kQ300Resources[] = {{1, 2, 445}, {7, 7, 448}, {9, 9, 448}, {10, 10, 447}, {12, 12, 545}};
constexpr CharSetRow kQ200Resources[] = {{3, 4, 452}, {6, 6, 451}, {8, 8, 645}, {11, 11, 522}};

// The value of the text-block screen of the terminal's display; 0 without one.
int32_t textBlockScreenValue(Terminal& terminal)
{
    TDisplay* display = terminal.GetDisplay();
    if (!display || !display->IsTextDisplay())
        return 0;
    DFScreenSize size;
    // Rows and columns go through DFScreenSize so that the result has the same encoding as the
    // screenSize that GetPreviewFont compares it with.
    size.SetRowsColumns(display->GetTextRows(), display->GetTextColumns());
    return size.GetValue();
}

// first and last select the row by the caller's character set; charSet is a different value, the
// one put in the font request. Set 7, for instance, leads to 204.
struct TerminalFontRow {
    int32_t first;
    int32_t last;
    const char* name;
    uint8_t charSet;
};

constexpr TerminalFontRow kStandardFonts[] = {
    {1, 2, "6x8_437", 255}, {7, 7, "6x8_866", 204}, {9, 9, "6x8_866", 204},
    {8, 8, "6x8_850Kat", 128}, {10, 10, "6x8_852", 238}, {12, 12, "6x8_869", 161},
};
constexpr TerminalFontRow kQ200Fonts[] = {
    {1, 2, "6x8_437", 255}, {7, 7, "6x8_866", 204}, {9, 9, "6x8_866", 204}, {10, 10, "6x8_852", 238},
};
constexpr TerminalFontRow kStandardOther = {0, 0, "6x8_850", 255};
constexpr TerminalFontRow kZev50International = {7, 10, "Z50MV_6X8_INT", 255};
constexpr TerminalFontRow kZev50Other = {0, 0, "Z50MV_6X8", 255};

// The Q200 table falls back to kStandardOther too. The reference points into the constant tables
// or to that row, so it stays valid after the call.
const TerminalFontRow& findRow(std::span<const TerminalFontRow> rows, int32_t charSet)
{
    for (const TerminalFontRow& row : rows) {
        if (charSet >= row.first && charSet <= row.last)
            return row;
    }
    return kStandardOther;
}

// A font of the usual naming: file "<name>.fnt", face "Tolvane Terminal <name>".
TerminalFontRequest namedFont(const TerminalFontRow& row)
{
    const std::string name = row.name;
    return {name + ".fnt", "Tolvane Terminal " + name, row.charSet};
}

} // namespace

int32_t GetFontNumber(FontList list, const DFFixedFont* font, int32_t resizableNumber)
{
    if (list == FontList::None)
        return 0;
    if (!font)
        return 1;
    if (isResizable(*font, resizableNumber))
        return resizableNumber;
    const std::span<const FontSize> sizes = sizesOf(list);
    for (size_t n = 0; n < sizes.size(); ++n) {
        // The first size of L6 is any font 5 pixels wide.
        const bool heightCounts = !(list == FontList::L6 && n == 0);
        if (font->GetWidth() == sizes[n].width && (!heightCounts || font->GetHeight() == sizes[n].height))
            return int32_t(n);
    }
    // A size outside the list becomes entry 1, which is 8x8 in L6 but 6x8 in L7 and L8. So 5x7
    // gives 0 in L6, where width alone decides, and 1 in L7.
    return 1;
}

void SetFontByNumber(FontList list, int32_t number, DFFixedFont& font, int32_t resizableNumber)
{
    if (list == FontList::None)
        return;
    // The resizable number is tested before the list, so it wins even if it is also a valid
    // position.
    if (resizableNumber != kNoResizableFont && number == resizableNumber) {
        font.SetSizeText(DFFixedFont::ResizableSizeText());
        return;
    }
    const std::span<const FontSize> sizes = sizesOf(list);
    // A negative number or one past the end, such as 6 in L6, leaves the font as it was.
    if (number >= 0 && size_t(number) < sizes.size())
        font.SetSizeText(sizes[size_t(number)].name);
}

void SelectCodePageTables(CharacterTables tables, int32_t codePage)
{
    if (tables == CharacterTables::Legacy) {
        SelectCharacterTables(tables, codePage);
        return;
    }
    // An unlisted code page, such as 1252, keeps the tables selected earlier. The legacy branch
    // above passes any value on, because its selector has a table for the rest.
    if (std::find(kTableCodePages.begin(), kTableCodePages.end(), codePage) != kTableCodePages.end())
        SelectCharacterTables(tables, codePage);
}

CTextFont* GetPreviewFont(Terminal& terminal, PreviewFonts rows, int32_t screenSize, int32_t charSet)
{
    // The 6 by 8 cell at scale 1 holds except in two cases: Standard widens the cell to 8, and
    // Q300 doubles the scale on the text-block screen.
    TextFontRequest request{6, 8, 0, 1};
    switch (rows) {
    case PreviewFonts::Standard:
        request.cellWidth = 8;
        request.resource = byCharSet(kStandardResources, 441, charSet);
        break;
    case PreviewFonts::Zev50: request.resource = byCharSet(kZev50Resources, 450, charSet); break;
    case PreviewFonts::Q300:
        request.resource = byCharSet(kQ300Resources, 446, charSet);
        if (screenSize == textBlockScreenValue(terminal))
            request.scale = 2;
        break;
    case PreviewFonts::Q200: request.resource = byCharSet(kQ200Resources, 453, charSet); break;
    case PreviewFonts::Q100: request.resource = 504; break;
    }
    return GetCachedTextFont(request);
}

CCachedFont* GetTerminalFontOf(TerminalFonts rows, int32_t charSet)
{
    switch (rows) {
    case TerminalFonts::Standard: return GetCachedTerminalFont(namedFont(findRow(kStandardFonts, charSet)));
    case TerminalFonts::Q200:
        // The katakana and Hebrew files keep their own spelling.
        if (charSet == 8)
            return GetCachedTerminalFont({"Q200_KATAKANA.FNT", "Tolvane Terminal Q200_Katakana", 128});
        if (charSet == 11)
            return GetCachedTerminalFont({"Q200_HEBREW.fnt", "Tolvane Terminal Q200_Hebrew", 177});
        // Sets 8 and 11 must be handled before this lookup: kQ200Fonts has no row for them, so
        // they would get the 6x8_850 font.
        return GetCachedTerminalFont(namedFont(findRow(kQ200Fonts, charSet)));
    case TerminalFonts::Q100: return GetCachedTerminalFont(namedFont({0, 0, "Q100_850", 255}));
    case TerminalFonts::Zev50:
        return GetCachedTerminalFont(
            namedFont(charSet >= kZev50International.first && charSet <= kZev50International.last ? kZev50International
                                                                                                    : kZev50Other));
    }
    return nullptr;
}

// The base terminal numbers no font, selects no tables and shows the standard fonts.

int32_t Terminal::GetFontIndex(DFFont*) { return 0; }
int32_t Terminal::GetFixedFontIndex(DFFixedFont*) { return 0; }
// The font passed in is left untouched, so the caller keeps whatever it held.
void Terminal::GetFontName(int32_t, DFFont&) {}
void Terminal::GetFixedFontName(int32_t, DFFixedFont&) {}
void Terminal::SelectCodePage(int32_t) {}
void Terminal::ResetCodePage() {}

CTextFont* Terminal::GetPreviewTextFont(int32_t screenSize, int32_t, int32_t charSet)
{
    // The Standard case uses neither the terminal nor screenSize, so the result depends on charSet
    // alone.
    return GetPreviewFont(*this, PreviewFonts::Standard, screenSize, charSet);
}

bool Terminal::IsCachedTextFont(const CTextFont* font) { return TextFontCacheHolds(font); }

CCachedFont* Terminal::GetTerminalFont(int32_t charSet) { return GetTerminalFontOf(TerminalFonts::Standard, charSet); }

} // namespace td
