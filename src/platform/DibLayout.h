#pragma once
// Packed device-independent bitmaps held as plain bytes: a header (40-byte info header,
// or the 12-byte core header of some bitmaps read from outside), the colour table (4-byte
// blue, green, red, 0 entries after an info header, 3-byte entries after a core header),
// then the pixel rows, bottom row first, each padded to a multiple of 4 bytes. Pixel
// coordinates are top-down: row y is stored row height - 1 - y. Pixels of 8 bits are one
// byte; of 4 bits two per byte, the left in the high nibble; of 1 bit eight per byte, the
// left in bit 0x80.
//
// This is the layout alone, free of the project, so that the widgets and the components
// share it with the core. A null handle stands for "no bitmap"; whoever receives a new
// handle owns it. Every function that takes bytes from outside (a file, the clipboard)
// first asks DibIsWellFormed (or DibFitsBytes), so the others may trust header and byte
// count to agree.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace td {

using DibBytes = std::vector<uint8_t>;
using HDIB = std::unique_ptr<DibBytes>;

inline constexpr uint32_t kDibInfoHeaderSize = 40;
inline constexpr uint32_t kDibCoreHeaderSize = 12;
inline constexpr uint32_t kDibFileHeaderSize = 14;
// The type of a bitmap file: the bytes B, M.
inline constexpr uint16_t kDibFileType = 0x4D42;

// Little-endian numbers inside headers.
uint32_t DibReadU32(const uint8_t* at);
void DibWriteU16(uint8_t* at, uint32_t value);
void DibWriteU32(uint8_t* at, uint32_t value);
// The 14-byte header of a bitmap file: type, file size, reserved words 0, pixel offset.
std::array<uint8_t, kDibFileHeaderSize> DibFileHeader(uint32_t fileSize, uint32_t bitsOffset);

// A zero-filled bitmap with an info header (planes 1, no compression, later fields 0);
// the bit count is rounded up to 1, 4, 8 or 24 (above 24: 4). Null for a negative size or
// one whose bytes would not fit 32 bits.
HDIB DibCreate(int32_t width, int32_t height, int32_t bitCount);
// Whether DibCreate makes a bitmap of that size and bit count, without making it.
bool DibCanCreate(int32_t width, int32_t height, int32_t bitCount);
// The same with 32 bits a pixel (blue, green, red, unused).
HDIB DibCreate32(int32_t width, int32_t height);
// Frees the bitmap; the handle is null afterwards.
void DibFree(HDIB& dib);

// True when the bytes hold a whole header whose size, bit count (1, 4, 8, 16, 24 or 32),
// colour table and pixel rows agree with the byte count (more bytes than needed are
// allowed); false for anything that would make a reader go beyond the bytes.
bool DibFitsBytes(const DibBytes& dib);
// DibFitsBytes for the bit counts the core works with: 1, 4, 8 and 24.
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
// The colour table as 0xRRGGBB entries; empty for a null handle or a bitmap without one.
std::vector<uint32_t> DibCreatePalette(const DibBytes* dib);

// The byte that holds pixel (x, y); null outside the bitmap.
uint8_t* DibPixelAddress(DibBytes& dib, uint32_t x, uint32_t y);
const uint8_t* DibPixelAddress(const DibBytes& dib, uint32_t x, uint32_t y);
// Only inside the bitmap and for 1, 4 or 8 bits: 8 bits the byte, 4 bits the nibble
// (colours 0 to 15), 1 bit set for any colour but 0.
void DibSetPixel(DibBytes& dib, uint32_t x, uint32_t y, uint32_t color);
// The pixel's colour index; 0 outside the bitmap and for other bit counts.
uint32_t DibGetPixel(const DibBytes& dib, uint32_t x, uint32_t y);

// Reads a Windows bitmap file's bytes (info or core header; 1, 4, 8 or 24 bits,
// uncompressed or run-length compressed kept as such). Null for anything damaged: a
// wrong type, offsets or sizes that disagree with the byte count.
HDIB DibReadBmp(const std::vector<uint8_t>& file);

} // namespace td
