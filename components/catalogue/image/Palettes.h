#pragma once
// The standard palettes of the image classes and the choice of a table entry for a colour.

#include "DibTypes.h"

#include <QList>
#include <QRgb>

#include <vector>

namespace td {

// The 2-entry palette for 1 or 2 colours, the 16-entry one for 3 to 16, else (0 too) the
// 256-entry halftone palette (the system colours, a cube of six levels a component, 23 greys).
std::vector<PALETTEENTRY> StandardPaletteEntries(int colors);
QList<QRgb> PaletteColors(const std::vector<PALETTEENTRY>& entries);
// The index of the entry of exactly that colour, else of the nearest (least squared
// distance, the first on ties); 0 for an empty table.
uint32_t MatchPaletteIndex(QRgb color, const QList<QRgb>& table);

} // namespace td
