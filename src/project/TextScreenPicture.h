#pragma once
// The picture of a text block's screen as the terminal shows it: a grid of character
// cells, each row's characters drawn with the terminal's 8-bit glyphs of a code page, in a
// foreground colour on a background colour. The documentation's fly-leaf stretches it
// into the terminal's screen.

#include "render/CharSetCodePage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

struct TextScreenLayout {
    int32_t columns = 0;
    int32_t rows = 0;
    // Pixels of one cell; the glyphs are the largest of the terminal's 8-bit layouts
    // (4 x 5, 6 x 8, 8 x 8, 8 x 16) that fit it, at the cell's top left.
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t codePage = 850;
    uint32_t foreground = 0;  // 0xRRGGBB
    uint32_t background = 0xFFFFFF;
};

// A packed 8-bit bitmap of columns x cellWidth by rows x cellHeight pixels (colour index
// 0 the background, 1 the foreground), the texts' characters in the cells from the top
// left; characters beyond the grid are left out. Empty when the grid has no cell.
std::vector<uint8_t> RenderTextScreen(const std::vector<std::string>& texts, const TextScreenLayout& layout);

} // namespace td
