/*
 * Picks one of three arrangements and returns it as plain data: palette indices, choosable flags,
 * the grid's size and the margins. The two lists have one entry per cell, so an index found by
 * FindCell also addresses enabled. Both fixed arrangements need the alternative palette and are
 * tested first; colorValues counts only when neither applies.
 */
#include "ui/controls/ColorGridLayout.h"

#include <algorithm>
#include <array>

namespace td {

namespace {

// Cell row * 16 + column of the full table.
constexpr std::array<uint8_t, 256> kCells = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
    20,  21,  22,  23,  24,  45,  46,  47,  48,  49,  70,  71,  72,  73,  74,  251,
    25,  26,  27,  28,  29,  50,  51,  52,  53,  54,  75,  76,  77,  78,  79,  18,
    30,  31,  32,  33,  34,  55,  56,  57,  58,  59,  80,  81,  82,  83,  84,  250,
    35,  36,  37,  38,  39,  60,  61,  62,  63,  64,  85,  86,  87,  88,  89,  249,
    40,  41,  42,  43,  44,  65,  66,  67,  68,  69,  90,  91,  92,  93,  10,  248,
    144, 145, 146, 147, 148, 119, 120, 121, 122, 123, 94,  95,  96,  97,  98,  247,
    149, 150, 151, 152, 153, 124, 125, 126, 127, 128, 99,  100, 101, 102, 103, 19,
    154, 155, 156, 157, 158, 129, 130, 131, 132, 133, 104, 105, 106, 107, 108, 246,
    159, 160, 161, 162, 163, 134, 135, 136, 137, 138, 109, 110, 111, 112, 113, 245,
    164, 165, 166, 167, 9,   139, 140, 141, 142, 143, 114, 115, 116, 117, 118, 244,
    168, 169, 170, 171, 172, 193, 194, 195, 196, 197, 218, 219, 220, 221, 222, 243,
    173, 174, 175, 176, 177, 198, 199, 200, 201, 202, 223, 224, 225, 226, 227, 242,
    178, 179, 180, 181, 182, 203, 204, 205, 206, 207, 228, 229, 230, 231, 232, 0,
    183, 184, 185, 186, 187, 208, 209, 210, 211, 212, 233, 234, 235, 236, 237, 0,
    188, 189, 190, 191, 192, 213, 214, 215, 216, 217, 238, 239, 240, 241, 12,  0,
};

// Recommended colours, two blank rows, then the others.
constexpr std::array<uint8_t, 30> kAlternativeCells = {
    0, 11, 7, 14, 15, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 1, 9, 4, 5, 2, 12, 3, 13, 6, 8, 10, 7, 7, 7, 7,
};

} // namespace

// The first match wins where a colour is repeated: in the recommended layout colour 7 is found at
// cell 2, not at one of the blank cells from 5 on that also hold 7.
int ColorGridLayout::FindCell(uint32_t color) const
{
    const auto found = std::find(colors.begin(), colors.end(), color);
    return found == colors.end() ? -1 : static_cast<int>(found - colors.begin());
}

ColorGridLayout MakeColorGridLayout(int colorValues, bool alternativePalette, bool threeColors)
{
    ColorGridLayout layout;
    if (alternativePalette && threeColors) {
        layout.colors = {0, 7, 15};
        layout.enabled.assign(3, true);
        layout.columns = 3;
        layout.rows = 1;
        // The temporary array lives to the end of the statement, long enough for copy_n to read
        // it; its iterator must not be kept beyond that.
        std::copy_n(std::array{35, 35, 11, 5}.begin(), 4, layout.margins);
        return layout;
    }
    if (alternativePalette) {
        layout.colors.assign(kAlternativeCells.begin(), kAlternativeCells.end());
        layout.enabled.assign(kAlternativeCells.size(), false);
        // Cells 0 to 4 and 15 to 25 can be chosen, 5 + 11 = 16 colours. Cells 5 to 14 are the two
        // blank rows and 26 to 29 fill up the last row.
        std::fill_n(layout.enabled.begin(), 5, true);
        std::fill_n(layout.enabled.begin() + 15, 11, true);
        layout.columns = 5;
        layout.rows = 6;
        layout.recommended = true;
        std::copy_n(std::array{11, 11, 26, 5}.begin(), 4, layout.margins);
        return layout;
    }
    // A 256-colour display offers 255 cells: its last index is not a colour of its own.
    const int cells = std::clamp(colorValues, 1, static_cast<int>(kCells.size()) - 1);
    // The clamp leaves 1 to 255 cells: a count of 0 still gives one cell, and 256 gives 255.
    layout.colors.assign(kCells.begin(), kCells.begin() + cells);
    layout.enabled.assign(static_cast<size_t>(cells), true);
    // Cell 239 repeats colour 0 and cannot be chosen.
    if (cells > 239)
        layout.enabled[239] = false;
    // Counts of 2, 3 and 16 get a width of their own and any other count gets 16 columns. Sixteen
    // cells make 16 / 8 = 2 rows; 255 cells make 255 / 16 = 15 full rows and one more for the
    // remaining 15.
    layout.columns = cells == 2 ? 2 : cells == 3 ? 3 : cells == 16 ? 8 : 16;
    layout.rows = cells / layout.columns + (cells % layout.columns ? 1 : 0);
    std::copy_n(std::array{5, 5, 5, 5}.begin(), 4, layout.margins);
    return layout;
}

} // namespace td
