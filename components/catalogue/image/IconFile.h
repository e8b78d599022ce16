#pragma once
// Icon files rendered into a 32 by 32 true-colour picture, the icon's transparent pixels
// on a background colour the icon does not use.

#include "DibTypes.h"

#include <QImage>

#include <cstdint>

class QFile;

namespace td {

// The candidate background colours, in the order they are tried.
inline constexpr COLORREF kIconCandidateColors[16] = {
    MakeColorRef(0, 0, 0),     MakeColorRef(255, 255, 255), MakeColorRef(128, 128, 128), MakeColorRef(192, 192, 192),
    MakeColorRef(128, 0, 0),   MakeColorRef(255, 0, 0),     MakeColorRef(128, 128, 0),   MakeColorRef(255, 255, 0),
    MakeColorRef(0, 128, 0),   MakeColorRef(0, 255, 0),     MakeColorRef(0, 128, 128),   MakeColorRef(0, 255, 255),
    MakeColorRef(0, 0, 128),   MakeColorRef(0, 0, 255),     MakeColorRef(128, 0, 128),   MakeColorRef(255, 0, 255)};

// The candidate for the transparent pixels (mask byte non-zero): the first of candidates 1
// to 15 that no opaque pixel has, else the least used (the earliest on ties, black
// included); -1 when no pixel is transparent.
int icon_FindUnused(const RGBTRIPLE* pixels, const uint8_t* mask, int count);

// Reads the icon file (its 32 by 32 image when it has one, else its first) and draws it
// 1:1 at (0, 0) into a 32 by 32 RGB picture; a pixel whose alpha is below 128 is
// transparent and shows the colour icon_FindUnused chose, which is written to
// transparent (left alone when no pixel is transparent). A null image for a file that is
// not an icon. The file is read from its start and left at its start.
QImage ReadIconFromFile(QFile& file, COLORREF* transparent, uint32_t extra);

} // namespace td
