#pragma once
// Packed device-independent bitmaps held as plain bytes: a header (40-byte info header,
// or the 12-byte core header of some bitmaps read from outside), the colour table (4-byte
// blue, green, red, 0 entries after an info header, 3-byte entries after a core header),
// then the pixel rows, bottom row first, each padded to a multiple of 4 bytes. Pixel
// coordinates are top-down: row y is stored row height - 1 - y. Pixels of 8 bits are one
// byte; of 4 bits two per byte, the left in the high nibble; of 1 bit eight per byte, the
// left in bit 0x80.
//
// A null handle stands for "no bitmap"; whoever receives a new handle owns it. Every
// function that takes bytes from outside (a file, the clipboard) first asks
// DibIsWellFormed, so the others may trust header and byte count to agree.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace td {

using DibBytes = std::vector<uint8_t>;
using HDIB = std::unique_ptr<DibBytes>;

inline constexpr uint32_t kDibInfoHeaderSize = 40;
inline constexpr uint32_t kDibCoreHeaderSize = 12;
inline constexpr uint32_t kDibFileHeaderSize = 14;

// A zero-filled bitmap with an info header (planes 1, no compression, later fields 0);
// the bit count is rounded up to 1, 4, 8 or 24 (above 24: 4). Null for a negative size or
// one whose bytes would not fit 32 bits.
HDIB DibCreate(int32_t width, int32_t height, int32_t bitCount);
// Frees the bitmap; the handle is null afterwards.
void DibFree(HDIB& dib);

// True when the bytes hold a whole header whose size, bit count, colour table and pixel
// rows agree with the byte count (more bytes than needed are allowed); false for anything
// that would make the other functions read beyond the bytes.
bool DibIsWellFormed(const DibBytes& dib);

uint32_t DibHeaderSize(const DibBytes& dib);
int32_t DibWidth(const DibBytes& dib);
int32_t DibHeight(const DibBytes& dib);
int32_t DibBitCount(const DibBytes& dib);
// The compression field of an info header; 0 for a core header.
uint32_t DibCompression(const DibBytes& dib);
// The used-colours field when set, else 2, 16 or 256 by bit count (0 above 8 bits).
uint32_t DibNumColors(const DibBytes& dib);
// The bytes of the colour table.
uint32_t DibPaletteSize(const DibBytes& dib);
// Bytes per stored row: ((bit count x width + 31) / 32) x 4.
uint32_t DibStride(const DibBytes& dib);
// Stride x height.
uint32_t DibImageSize(const DibBytes& dib);
// The unpadded length of a row: (bit count x width + 7) / 8.
uint32_t DibRowBytes(const DibBytes& dib);
// The pixel rows, after header and colour table.
uint8_t* DibBits(DibBytes& dib);
const uint8_t* DibBits(const DibBytes& dib);

// Colour table entry index as 0xRRGGBB; the setter ignores an index beyond the table.
uint32_t DibGetColor(const DibBytes& dib, uint32_t index);
void DibSetColor(DibBytes& dib, uint32_t index, uint32_t rgb);
// Copies the 0xRRGGBB colours into the first entries of the colour table (as many as
// both have).
void DibSetColorTable(DibBytes& dib, const std::vector<uint32_t>& colors);

// The byte that holds pixel (x, y); null outside the bitmap.
uint8_t* DibPixelAddress(DibBytes& dib, uint32_t x, uint32_t y);
// Only inside the bitmap and for 1, 4 or 8 bits: 8 bits the byte, 4 bits the nibble
// (colours 0 to 15), 1 bit set for any colour but 0.
void DibSetPixel(DibBytes& dib, uint32_t x, uint32_t y, uint32_t color);
// The pixel's colour index; 0 outside the bitmap and for other bit counts.
uint32_t DibGetPixel(const DibBytes& dib, uint32_t x, uint32_t y);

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
// The colour table as 0xRRGGBB entries; empty for a null handle or a bitmap without one.
std::vector<uint32_t> DibCreatePalette(const DibBytes* dib);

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
