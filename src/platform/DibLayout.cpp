/*
 * Builds, checks and reads packed bitmaps kept in one byte vector. Nothing is cached: each
 * accessor works out its place from the header again, with the colour table after the header and
 * the rows after the table. The accessors do not check the vector's length, so bytes from
 * elsewhere must pass DibFitsBytes or DibIsWellFormed first, as DibReadBmp does; bitmaps made here
 * agree by construction. Pixel access goes through DibPixelAddress, which checks the range and
 * turns top-down rows into stored ones.
 */
#include "platform/DibLayout.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace td {

uint32_t DibReadU32(const uint8_t* at)
{
    // The top byte is widened to unsigned before the shift, since 0x80 or more shifted by 24 would
    // not fit an int.
    return at[0] | (at[1] << 8) | (at[2] << 16) | (uint32_t(at[3]) << 24);
}

void DibWriteU16(uint8_t* at, uint32_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

void DibWriteU32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(value >> (8 * i));
}

std::array<uint8_t, kDibFileHeaderSize> DibFileHeader(uint32_t fileSize, uint32_t bitsOffset)
{
    std::array<uint8_t, kDibFileHeaderSize> header{};
    DibWriteU16(header.data(), kDibFileType);
    DibWriteU32(header.data() + 2, fileSize);
    DibWriteU32(header.data() + 10, bitsOffset);
    return header;
}

namespace {

uint32_t readU16(const DibBytes& dib, size_t at) { return dib[at] | (dib[at + 1] << 8); }
uint32_t readU32(const DibBytes& dib, size_t at) { return DibReadU32(dib.data() + at); }

// The size field at offset 0 tells the two header kinds apart. The other fields lie at different
// offsets in each, so every reader of them asks this first.
bool isCore(const DibBytes& dib) { return readU32(dib, 0) == kDibCoreHeaderSize; }

// Rounds the row up to whole 32-bit words: 5 pixels of 4 bits are 20 bits, (20 + 31) / 32 = 1
// word, 4 bytes. Width must not be negative.
uint64_t strideFor(int64_t bitCount, int64_t width) { return uint64_t((bitCount * width + 31) / 32) * 4; }

// Width and height as stored; an info header's height may be negative (top-down rows),
// which this module does not make and treats by its magnitude.
int64_t rawWidth(const DibBytes& dib)
{
    // A core header stores unsigned 16-bit sizes, an info header signed 32-bit ones; the cast to
    // int32_t lets a negative value show as such.
    return isCore(dib) ? int64_t(readU16(dib, 4)) : int64_t(int32_t(readU32(dib, 4)));
}
int64_t rawHeight(const DibBytes& dib)
{
    return isCore(dib) ? int64_t(readU16(dib, 6)) : int64_t(int32_t(readU32(dib, 8)));
}

uint32_t tableEntrySize(const DibBytes& dib) { return isCore(dib) ? 3 : 4; }

// The stored row index of top-down row y.
size_t storedRowOffset(const DibBytes& dib, uint32_t y)
{
    // With height 10, row 0 is stored as row 9 and row 9 as row 0. Valid only for y below the
    // height.
    return size_t(DibHeight(dib) - 1 - int32_t(y)) * DibStride(dib);
}

} // namespace

namespace {

// The bytes of a bitmap of exactly that bit count with an info header; 0 for a negative
// size or one whose bytes would not fit 32 bits.
uint64_t createdBytes(int32_t width, int32_t height, int32_t bits)
{
    if (width < 0 || height < 0)
        return 0;
    const uint64_t colors = bits <= 8 ? (1u << bits) : 0;
    // Computed in 64 bits, which even the largest width and height at 32 bits a pixel do not
    // overflow.
    const uint64_t image = strideFor(bits, width) * uint64_t(height);
    const uint64_t total = kDibInfoHeaderSize + colors * 4 + image;
    // The limit is the largest signed 32-bit number. A valid total is at least the 40 header
    // bytes, so 0 is free to mean failure; a width or height of 0 is valid and gives no rows.
    return total > 0x7FFFFFFF ? 0 : total;
}

// The bit count DibCreate gives a bitmap asked for with bitCount.
int32_t createdBitCount(int32_t bitCount)
{
    return bitCount <= 1 ? 1 : bitCount <= 4 ? 4 : bitCount <= 8 ? 8 : bitCount <= 24 ? 24 : 4;
}

// A zero-filled bitmap of exactly that bit count; null where DibCreate gives null.
HDIB createWithBits(int32_t width, int32_t height, int32_t bits)
{
    const uint64_t total = createdBytes(width, height, bits);
    if (total == 0)
        return nullptr;
    // The fields not written below stay 0. A used-colours field of 0 makes DibNumColors go by the
    // bit count, which matches the table size createdBytes reserved.
    auto dib = std::make_unique<DibBytes>(size_t(total), uint8_t(0));
    uint8_t* header = dib->data();
    DibWriteU32(header, kDibInfoHeaderSize);
    DibWriteU32(header + 4, uint32_t(width));
    DibWriteU32(header + 8, uint32_t(height));
    DibWriteU16(header + 12, 1);
    DibWriteU16(header + 14, uint32_t(bits));
    return dib;
}

} // namespace

HDIB DibCreate(int32_t width, int32_t height, int32_t bitCount)
{
    return createWithBits(width, height, createdBitCount(bitCount));
}

bool DibCanCreate(int32_t width, int32_t height, int32_t bitCount)
{
    // Uses the same calculation as DibCreate, so both accept the same sizes.
    return createdBytes(width, height, createdBitCount(bitCount)) != 0;
}

// Bypasses createdBitCount, which would turn a request for 32 bits into 4.
HDIB DibCreate32(int32_t width, int32_t height) { return createWithBits(width, height, 32); }

void DibFree(HDIB& dib) { dib.reset(); }

bool DibFitsBytes(const DibBytes& dib)
{
    // The smallest header must be there before any field is read.
    if (dib.size() < kDibCoreHeaderSize)
        return false;
    const uint32_t headerSize = readU32(dib, 0);
    // An info header has to lie wholly within the bytes, so the fields read below, up to offset
    // 35, exist.
    if (headerSize != kDibCoreHeaderSize && (headerSize < kDibInfoHeaderSize || headerSize > dib.size()))
        return false;
    const int64_t width = rawWidth(dib);
    const int64_t height = rawHeight(dib);
    const int32_t bits = DibBitCount(dib);
    // Refuses top-down bitmaps too, since they carry a negative height.
    if (width < 0 || height < 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return false;
    // Bounds the colour table, which also keeps DibPaletteSize from overflowing 32 bits.
    if (headerSize != kDibCoreHeaderSize && readU32(dib, 32) > 256)
        return false;
    // Uncompressed rows are sized by calculation, compressed ones by the image size field at
    // offset 20. An 8 x 8 bitmap of 1 bit needs 40 + 2 x 4 + 4 x 8 = 80 bytes.
    const uint64_t needed = uint64_t(headerSize) + uint64_t(DibNumColors(dib)) * tableEntrySize(dib)
        + (DibCompression(dib) == 0 ? strideFor(bits, width) * uint64_t(height) : uint64_t(readU32(dib, 20)));
    return needed <= dib.size() && needed <= 0x7FFFFFFF;
}

bool DibIsWellFormed(const DibBytes& dib)
{
    return DibFitsBytes(dib) && DibBitCount(dib) != 16 && DibBitCount(dib) != 32;
}

uint32_t DibHeaderSize(const DibBytes& dib) { return readU32(dib, 0); }
int32_t DibWidth(const DibBytes& dib) { return int32_t(rawWidth(dib)); }
int32_t DibHeight(const DibBytes& dib) { return int32_t(rawHeight(dib)); }
int32_t DibBitCount(const DibBytes& dib) { return int32_t(readU16(dib, isCore(dib) ? 10 : 14)); }
uint32_t DibCompression(const DibBytes& dib) { return isCore(dib) ? 0 : readU32(dib, 16); }

uint32_t DibNumColors(const DibBytes& dib)
{
    if (!isCore(dib)) {
        const uint32_t used = readU32(dib, 32);
        // A set field counts for any bit count, so a 24-bit bitmap can also have a table, which
        // DibBits then steps over.
        if (used != 0)
            return used;
    }
    switch (DibBitCount(dib)) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

uint32_t DibPaletteSize(const DibBytes& dib) { return DibNumColors(dib) * tableEntrySize(dib); }
uint32_t DibStride(const DibBytes& dib) { return uint32_t(strideFor(DibBitCount(dib), DibWidth(dib))); }
uint32_t DibImageSize(const DibBytes& dib) { return DibStride(dib) * uint32_t(DibHeight(dib)); }
// For 9 pixels of 1 bit this is 2 bytes, while the stride is 4.
uint32_t DibRowBytes(const DibBytes& dib) { return uint32_t((int64_t(DibBitCount(dib)) * DibWidth(dib) + 7) / 8); }

// For an 8-bit bitmap with a 40-byte header and 256 colours the rows begin at 40 + 1024 = 1064.
uint8_t* DibBits(DibBytes& dib) { return dib.data() + DibHeaderSize(dib) + DibPaletteSize(dib); }
const uint8_t* DibBits(const DibBytes& dib) { return dib.data() + DibHeaderSize(dib) + DibPaletteSize(dib); }

uint32_t DibGetColor(const DibBytes& dib, uint32_t index)
{
    if (index >= DibNumColors(dib))
        return 0;
    const size_t at = DibHeaderSize(dib) + size_t(index) * tableEntrySize(dib);
    // Entries are stored blue first, so the third byte becomes the top of 0xRRGGBB. The fourth
    // byte of an info header's entry is not read.
    return (uint32_t(dib[at + 2]) << 16) | (uint32_t(dib[at + 1]) << 8) | dib[at];
}

void DibSetColor(DibBytes& dib, uint32_t index, uint32_t rgb)
{
    if (index >= DibNumColors(dib))
        return;
    uint8_t* entry = dib.data() + DibHeaderSize(dib) + size_t(index) * tableEntrySize(dib);
    entry[0] = uint8_t(rgb);
    entry[1] = uint8_t(rgb >> 8);
    entry[2] = uint8_t(rgb >> 16);
}

void DibSetColorTable(DibBytes& dib, const std::vector<uint32_t>& colors)
{
    const size_t count = std::min<size_t>(colors.size(), DibNumColors(dib));
    for (size_t i = 0; i < count; ++i)
        DibSetColor(dib, uint32_t(i), colors[i]);
}

const uint8_t* DibPixelAddress(const DibBytes& dib, uint32_t x, uint32_t y)
{
    // Compared as 64-bit numbers, so a negative coordinate turned unsigned by the caller is a huge
    // value and is refused.
    if (int64_t(x) >= DibWidth(dib) || int64_t(y) >= DibHeight(dib))
        return nullptr;
    // The division drops the place within the byte: x = 5 at 4 bits is 20 / 8 = byte 2, and the
    // pixel functions pick the nibble or bit from x.
    return DibBits(dib) + storedRowOffset(dib, y) + (uint64_t(x) * DibBitCount(dib)) / 8;
}

uint8_t* DibPixelAddress(DibBytes& dib, uint32_t x, uint32_t y)
{
    // as_const selects the const overload; without it this function would call itself without end.
    // Casting const away is allowed because the caller's bitmap is not const.
    return const_cast<uint8_t*>(DibPixelAddress(std::as_const(dib), x, y));
}

void DibSetPixel(DibBytes& dib, uint32_t x, uint32_t y, uint32_t color)
{
    uint8_t* byte = DibPixelAddress(dib, x, y);
    if (!byte)
        return;
    switch (DibBitCount(dib)) {
    case 8:
        *byte = uint8_t(color);
        break;
    // Keeps the other nibble, which belongs to the neighbouring pixel.
    case 4:
        *byte = (x & 1) ? uint8_t((*byte & 0xF0) | (color & 0x0F)) : uint8_t((*byte & 0x0F) | ((color & 0x0F) << 4));
        break;
    case 1: {
        // For x = 10 the mask is 0x80 >> 2 = 0x20, in the row's second byte.
        const uint8_t mask = uint8_t(0x80 >> (x & 7));
        *byte = color != 0 ? uint8_t(*byte | mask) : uint8_t(*byte & ~mask);
        break;
    }
    default:
        break;
    }
}

uint32_t DibGetPixel(const DibBytes& dib, uint32_t x, uint32_t y)
{
    const uint8_t* byte = DibPixelAddress(dib, x, y);
    if (!byte)
        return 0;
    switch (DibBitCount(dib)) {
    case 8:
        return *byte;
    case 4:
        return (x & 1) ? (*byte & 0x0F) : (*byte >> 4);
    case 1:
        return (*byte & (0x80 >> (x & 7))) ? 1 : 0;
    default:
        return 0;
    }
}

std::vector<uint32_t> DibCreatePalette(const DibBytes* dib)
{
    std::vector<uint32_t> palette;
    if (!dib)
        return palette;
    for (uint32_t i = 0; i < DibNumColors(*dib); ++i)
        palette.push_back(DibGetColor(*dib, i));
    return palette;
}


HDIB DibReadBmp(const std::vector<uint8_t>& file)
{
    // The size is tested first, so that the type bytes and the offset field read later are there.
    if (file.size() < kDibFileHeaderSize + kDibCoreHeaderSize || file[0] != 'B' || file[1] != 'M')
        return nullptr;
    // The bitmap in memory starts after the file header; bytes beyond the rows are kept.
    auto dib = std::make_unique<DibBytes>(file.begin() + kDibFileHeaderSize, file.end());
    if (!DibIsWellFormed(*dib))
        return nullptr;
    // The pixel rows must begin where the file header says, right after the colour table.
    const uint64_t bitsOffset = DibReadU32(file.data() + 10);
    // DibBits calculates where the rows begin and cannot express a gap, so the offset must match:
    // 14 + 40 + 1024 = 1078 for 256 colours.
    if (bitsOffset != uint64_t(kDibFileHeaderSize) + DibHeaderSize(*dib) + DibPaletteSize(*dib))
        return nullptr;
    return dib;
}

} // namespace td
