#pragma once
// The drawing set of the oldest terminal generation: its six font kinds (0 5x5, 1 8x8,
// 2 8x16, 3 16x8, 4 16x16, 5 32x32).

#include <cstdint>

namespace td::LegacyRasterRenderer {

// The cell of a kind; a kind outside the table leaves both outputs as they were.
void GetFontCell(uint32_t kind, int32_t& width, int32_t& height);
// The blank columns and rows at the right and bottom of a cell; a kind outside the table
// leaves both outputs as they were.
void GetFontGap(uint32_t kind, int32_t& columns, int32_t& rows);

} // namespace td::LegacyRasterRenderer
