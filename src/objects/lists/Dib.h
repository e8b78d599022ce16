#pragma once
// Work on packed device-independent bitmaps (platform/DibLayout.h holds their layout):
// copies, crops, scaling, fills, blits and saving as a Windows bitmap file. Fills and
// blits follow the current display's grey dithering.

#include "platform/DibLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

// A copy of the same bytes; null for a null handle.
HDIB DibCopy(const DibBytes* dib);
// When both image sizes agree, the source's pixel rows over the destination's.
void DibCopyBits(DibBytes& destination, const DibBytes& source);
// False when either is null; true when width, height, bit count and compression agree
// and every row's pixels are equal (padding and the bits after the last pixel ignored).
bool DibEqual(const DibBytes* a, const DibBytes* b);
// The top-down rectangle (x1, y1) to (x2, y2), x2 and y2 clamped to the bitmap, as a new
// bitmap of the same bit count with the same colour table; null when x2 < x1 or y2 < y1,
// for compressed bitmaps and for bit counts other than 1, 4 and 8.
HDIB DibCrop(const DibBytes& dib, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The whole bitmap mapped onto width x height pixels, each taking the source pixel under
// its centre: same bit count, colour table and colour indices. Null for a size below 1
// and where DibCrop gives null.
HDIB DibScale(const DibBytes& dib, int32_t width, int32_t height);
// Fills every pixel with the colour; a grey (7) fill of an 8-bit bitmap on a display
// that dithers grey becomes a checkerboard of 0 and 15.
void DibFill(DibBytes& dib, uint32_t color);

// Copies the w x h rectangle at (sx, sy) of the source to (dx, dy) of the destination,
// clipped to both bitmaps; nothing when the bit counts differ or are not 1, 4 or 8. A
// transparent source index leaves the destination pixel: 8 bits skip that byte value (and
// on a display that dithers grey write every colour but 0 and 15 as 7); 4 bits skip the
// index 0 to 15 (above 15 nothing is skipped); 1 bit: 0 copies only set pixels, 1 only
// clear ones, anything else every pixel.
void DibBlit(DibBytes& destination, int32_t dx, int32_t dy, int32_t w, int32_t h, const DibBytes& source,
             int32_t sx, int32_t sy, int32_t transparent);
// Results of DibSaveFile.
inline constexpr int32_t kDibSaveDone = 0;
inline constexpr int32_t kDibSaveWriteFailed = 4;
inline constexpr int32_t kDibSaveNoBitmap = 20;

// Writes a Windows bitmap file: the 14-byte file header, then the bitmap (the image size
// of an uncompressed bitmap computed from its stride). The file is written beside the
// target and renamed over it, so a failed save leaves the old file. kDibSaveNoBitmap for a
// null handle (no file made); kDibSaveWriteFailed when the file cannot be written or the
// bitmap has no info header.
int32_t DibSaveFile(const DibBytes* dib, const std::string& path);

} // namespace td
