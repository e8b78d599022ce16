#pragma once
// The arrangement of the colour cells that the colour dialog offers for a display: which
// palette index each cell shows and which cells can be chosen.
//
// A display with the alternative palette and three colours offers black, grey and white;
// with the alternative palette alone, the recommended colours in the first row, two blank
// rows (the label "Other:" stands in the second) and the other colours below; any other
// display the first cells of a 16-column table of its colour values.

#include <cstdint>
#include <vector>

namespace td {

struct ColorGridLayout {
    std::vector<uint32_t> colors;
    std::vector<bool> enabled;
    int columns = 0;
    int rows = 0;
    // The alternative palette's layout: recommended colours first, the others below.
    bool recommended = false;
    // Left, right, top and bottom margins of the dialog around the grid.
    int margins[4] = {};

    int GetCellCount() const { return static_cast<int>(colors.size()); }
    // The first cell showing the colour, or -1.
    int FindCell(uint32_t color) const;
};

// colorValues: one more than the highest colour index the terminal allows.
ColorGridLayout MakeColorGridLayout(int colorValues, bool alternativePalette, bool threeColors);

} // namespace td
