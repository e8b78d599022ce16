#pragma once
// Packed bitmaps shown in and taken from Qt: a bitmap as a QImage of its own colour
// indices and table, a QImage back as a bitmap, and a stretched copy of part of a bitmap
// painted onto a QPainter without smoothing, so every terminal pixel stays a sharp block.

#include "platform/DibLayout.h"

#include <QImage>
#include <QRect>

class QPainter;

namespace td {

// 1 bit: a mono image; 4 and 8 bits: an 8-bit indexed image; 16 bits: RGB555 (the
// bitmap's little-endian 5-5-5 words as they are); 24 bits: RGB; 32 bits:
// RGB32 (the fourth byte of each pixel unused). Indices and colour table as in the
// bitmap. A null image for a compressed bitmap or another bit count.
QImage DibToImage(const DibBytes& dib);
// How ImageToDib stores an image that is neither mono nor indexed.
enum class TrueColorBits { Bits24, Bits32 };
// A bitmap of the image's depth rounded to 1, 4, 8 or 24 bits (an indexed image keeps its
// indices and colour table, any other image becomes 24 bits, or 32 when asked for); null
// for a null image or a size that cannot be made.
HDIB ImageToDib(const QImage& image, TrueColorBits trueColor = TrueColorBits::Bits24);
// Paints the source rectangle of the bitmap, inclusive and in the bitmap's own bottom-up
// rows (row 0 is the bottom one), stretched onto the inclusive destination rectangle,
// each destination pixel taking the source pixel under it. Returns the number of source
// rows painted; 0 for a null bitmap or an empty rectangle.
int32_t DibPaint(QPainter& painter, const QRect& destination, const DibBytes* dib, const QRect& source);

} // namespace td
