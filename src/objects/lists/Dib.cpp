/*
 * Copies, compares, crops, scales, fills, blits and saves bitmaps held as one block of bytes:
 * header, colour table, then pixel rows. Crop and scale build a new bitmap with the source's bit
 * count and colours, while fill and blit change the given one in place. Crop, scale and blit
 * accept only uncompressed bitmaps of 1, 4 or 8 bits per pixel and otherwise give null or draw
 * nothing. Pixel values are moved as colour indexes, without matching one colour table to another.
 */
#include "objects/lists/Dib.h"

#include "core/ProjectAccessors.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace td {

HDIB DibCopy(const DibBytes* dib)
{
    if (!dib)
        return nullptr;
    return std::make_unique<DibBytes>(*dib);
}

// Only the pixel bytes are replaced; the destination keeps its own header and colour table.
// Differing image sizes leave it unchanged, as the copy would overrun one of the blocks.
void DibCopyBits(DibBytes& destination, const DibBytes& source)
{
    if (DibImageSize(destination) != DibImageSize(source))
        return;
    std::memcpy(DibBits(destination), DibBits(source), DibImageSize(source));
}

// Two null bitmaps are not equal. Colour tables are not compared, so bitmaps that differ only in
// their colours are equal.
bool DibEqual(const DibBytes* a, const DibBytes* b)
{
    if (!a || !b)
        return false;
    if (DibWidth(*a) != DibWidth(*b) || DibHeight(*a) != DibHeight(*b) || DibBitCount(*a) != DibBitCount(*b)
        || DibCompression(*a) != DibCompression(*b))
        return false;
    const uint64_t rowBits = uint64_t(DibBitCount(*a)) * uint64_t(DibWidth(*a));
    const size_t whole = size_t(rowBits / 8);
    const uint32_t rest = uint32_t(rowBits % 8);
    // Covers the pixels in the last, partly used byte; the filler bits after them may differ. A
    // 1-bit row 10 pixels wide has one whole byte, 2 bits left and the mask 0xC0.
    const uint8_t mask = uint8_t(0xFF << (8 - rest));
    const size_t stride = DibStride(*a);
    const uint8_t* rowA = DibBits(*a);
    const uint8_t* rowB = DibBits(*b);
    for (int32_t y = 0; y < DibHeight(*a); ++y, rowA += stride, rowB += stride) {
        if (std::memcmp(rowA, rowB, whole) != 0)
            return false;
        if (rest != 0 && ((rowA[whole] ^ rowB[whole]) & mask) != 0)
            return false;
    }
    return true;
}

namespace {

// A zero-filled bitmap of the size with the source's bit count and colour table; null for
// compressed bitmaps and bit counts other than 1, 4 and 8.
HDIB sameKindOfBitmap(const DibBytes& dib, int32_t width, int32_t height)
{
    const int32_t bits = DibBitCount(dib);
    if (DibCompression(dib) != 0 || (bits != 1 && bits != 4 && bits != 8))
        return nullptr;
    HDIB result = DibCreate(width, height, bits);
    if (!result)
        return nullptr;
    // The smaller count, so neither colour table is read or written past its end.
    const uint32_t colors = std::min(DibNumColors(*result), DibNumColors(dib));
    for (uint32_t i = 0; i < colors; ++i)
        DibSetColor(*result, i, DibGetColor(dib, i));
    return result;
}

// Copies count bits starting at bit first of the source row to the start of the target
// row, a byte at a time: each target byte takes the rest of one source byte and the start
// of the next, and no source byte is read beyond the one that holds the last bit. The bits
// after the last one copied are cleared.
void copyRowBits(uint8_t* to, const uint8_t* from, uint64_t first, uint64_t count)
{
    const uint8_t* source = from + first / 8;
    const uint32_t shift = uint32_t(first % 8);
    const size_t bytes = size_t((count + 7) / 8);
    if (shift == 0) {
        std::memcpy(to, source, bytes);
    } else {
        // The number of source bytes the wanted bits touch. For first 3 and count 10 it is 2, like
        // the target bytes, so the second target byte takes zeros instead of reading a third
        // source byte.
        const size_t sourceBytes = size_t((shift + count + 7) / 8);
        for (size_t i = 0; i < bytes; ++i) {
            const uint32_t next = i + 1 < sourceBytes ? source[i + 1] : 0;
            to[i] = uint8_t((uint32_t(source[i]) << shift) | (next >> (8 - shift)));
        }
    }
    if (const uint32_t rest = uint32_t(count % 8))
        to[bytes - 1] &= uint8_t(0xFF << (8 - rest));
}

} // namespace

HDIB DibCrop(const DibBytes& dib, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The corners are inclusive. An end beyond the bitmap is pulled back to the last column or
    // row, but a negative start or one past the end gives null.
    x2 = std::min(x2, DibWidth(dib) - 1);
    y2 = std::min(y2, DibHeight(dib) - 1);
    if (x1 < 0 || y1 < 0 || x2 < x1 || y2 < y1)
        return nullptr;
    const int32_t width = x2 - x1 + 1;
    const int32_t height = y2 - y1 + 1;
    HDIB result = sameKindOfBitmap(dib, width, height);
    if (!result)
        return nullptr;
    // Rows are stored bottom row first: the top-down row y is stored row height - 1 - y.
    const uint64_t bits = uint64_t(DibBitCount(dib));
    const size_t fromStride = DibStride(dib);
    const size_t toStride = DibStride(*result);
    // In a source 10 rows high with y1 = 2 this is stored row 7; the loop then steps towards lower
    // addresses in both bitmaps.
    const uint8_t* fromTop = DibBits(dib) + size_t(DibHeight(dib) - 1 - y1) * fromStride;
    uint8_t* toTop = DibBits(*result) + size_t(height - 1) * toStride;
    for (int32_t y = 0; y < height; ++y)
        copyRowBits(toTop - size_t(y) * toStride, fromTop - size_t(y) * fromStride, bits * uint64_t(x1),
                    bits * uint64_t(width));
    return result;
}

HDIB DibScale(const DibBytes& dib, int32_t width, int32_t height)
{
    const int64_t sourceWidth = DibWidth(dib);
    const int64_t sourceHeight = DibHeight(dib);
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return nullptr;
    HDIB result = sameKindOfBitmap(dib, width, height);
    if (!result)
        return nullptr;
    // Each target pixel takes the source pixel under its centre.
    for (int32_t y = 0; y < height; ++y) {
        // Doubling keeps the half-pixel centre in whole numbers. From 4 rows to 2 it picks rows 1
        // and 3, and the result always stays below sourceHeight.
        const auto sy = uint32_t((2 * y + 1) * sourceHeight / (2 * int64_t(height)));
        for (int32_t x = 0; x < width; ++x) {
            const auto sx = uint32_t((2 * x + 1) * sourceWidth / (2 * int64_t(width)));
            DibSetPixel(*result, uint32_t(x), uint32_t(y), DibGetPixel(dib, sx, sy));
        }
    }
    return result;
}

void DibFill(DibBytes& dib, uint32_t color)
{
    const int32_t bits = DibBitCount(dib);
    uint8_t fill = 0;
    // The value is repeated across a whole byte so that memset can set all pixels: 4-bit color 7
    // becomes 0x77.
    if (bits == 1)
        fill = color != 0 ? 0xFF : 0x00;
    else if (bits == 4)
        fill = uint8_t(((color & 0x0F) << 4) | (color & 0x0F));
    else
        fill = uint8_t(color);
    uint8_t* pixels = DibBits(dib);
    // On a dithering display 7 becomes a checkerboard: pixels whose row and column add up to an
    // even number get 0, the others 15.
    if (bits == 8 && fill == 7 && GetDisplayDithersGrey()) {
        const size_t stride = DibStride(dib);
        for (int32_t r = 0; r < DibHeight(dib); ++r)
            for (int32_t x = 0; x < DibWidth(dib); ++x)
                pixels[size_t(r) * stride + size_t(x)] = uint8_t(((r ^ x) & 1) * 15);
        return;
    }
    std::memset(pixels, fill, DibImageSize(dib));
}

namespace {

// The rectangle of a blit cut to the part that lies inside both bitmaps; false when
// nothing is left.
bool clipBlit(const DibBytes& destination, int32_t& dx, int32_t& dy, int32_t& w, int32_t& h,
              const DibBytes& source, int32_t& sx, int32_t& sy)
{
    // The 64-bit copies keep the sums from overflowing; the caller's values change only when
    // something is left to draw.
    int64_t x = dx, y = dy, u = sx, v = sy, width = w, height = h;
    // Moves both starts by the same amount until neither is negative. With dx -3, sx 2 and w 10
    // the shift is 3, which gives 0, 5 and 7.
    const auto cutStart = [&width](int64_t& a, int64_t& b) {
        const int64_t shift = std::max<int64_t>({0, -a, -b});
        a += shift;
        b += shift;
        width -= shift;
    };
    cutStart(x, u);
    // cutStart shortens width, so height takes its place for the vertical cut and is swapped back
    // afterwards.
    std::swap(width, height);
    cutStart(y, v);
    std::swap(width, height);
    width = std::min({width, int64_t(DibWidth(destination)) - x, int64_t(DibWidth(source)) - u});
    height = std::min({height, int64_t(DibHeight(destination)) - y, int64_t(DibHeight(source)) - v});
    if (width <= 0 || height <= 0)
        return false;
    dx = int32_t(x), dy = int32_t(y), sx = int32_t(u), sy = int32_t(v), w = int32_t(width), h = int32_t(height);
    return true;
}

void blitRow8(uint8_t* to, const uint8_t* from, int32_t w, int32_t transparent, bool dithered)
{
    // A transparent value outside 0 to 255 matches no pixel, so the row is copied whole unless
    // dithering must change values.
    if (!dithered && (transparent < 0 || transparent > 255)) {
        std::memcpy(to, from, size_t(w));
        return;
    }
    for (int32_t i = 0; i < w; ++i) {
        const uint8_t pixel = from[i];
        if (pixel == transparent)
            continue;
        to[i] = dithered && pixel != 0 && pixel != 15 ? 7 : pixel;
    }
}

uint8_t nibbleAt(const uint8_t* row, int64_t x) { return (x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2]) & 0x0F; }
void setNibble(uint8_t* row, int64_t x, uint8_t value)
{
    uint8_t& byte = row[x / 2];
    byte = x % 2 == 0 ? uint8_t((byte & 0x0F) | (value << 4)) : uint8_t((byte & 0xF0) | value);
}

void blitRow4(uint8_t* to, int32_t dx, const uint8_t* from, int32_t sx, int32_t w, int32_t transparent)
{
    const bool copyAll = transparent > 15;
    if (copyAll && dx % 2 == sx % 2) {
        // Same phase: whole bytes move at once, the odd first and the lone last pixel as
        // nibbles.
        int32_t i = 0;
        // For dx 3, sx 1 and w 6, target pixel 3 goes alone, two whole bytes carry pixels 4 to 7,
        // and pixel 8 goes alone.
        if (dx % 2 == 1) {
            setNibble(to, dx, nibbleAt(from, sx));
            i = 1;
        }
        const int32_t bytes = (w - i) / 2;
        std::memcpy(to + (dx + i) / 2, from + (sx + i) / 2, size_t(bytes));
        i += 2 * bytes;
        if (i < w)
            setNibble(to, dx + i, nibbleAt(from, sx + i));
        return;
    }
    for (int32_t i = 0; i < w; ++i) {
        const uint8_t pixel = nibbleAt(from, sx + i);
        if (copyAll || pixel != transparent)
            setNibble(to, dx + i, pixel);
    }
}

// Combines source bits into a destination byte under a mask by the transparency rule.
uint8_t combineBits(uint8_t to, uint8_t from, uint8_t mask, int32_t transparent)
{
    // Transparent 0 lets only ones through, transparent 1 only zeros. For to 1100, from 1010 and a
    // full mask the results are 1110 and 1000; any other value gives 1010.
    if (transparent == 0)
        return uint8_t(to | (from & mask));
    if (transparent == 1)
        return uint8_t(to & ~(~from & mask));
    return uint8_t((to & ~mask) | (from & mask));
}

void blitRow1(uint8_t* to, int32_t dx, const uint8_t* from, int32_t sx, int32_t w, int32_t transparent)
{
    // With equal bit phase whole bytes are combined, and the masks protect the neighbouring pixels
    // in the first and last byte. For dx 3 and w 10 they are 0x1F and 0xF8.
    if (w >= 8 && dx % 8 == sx % 8) {
        const int32_t firstByte = dx / 8;
        const int32_t lastByte = (dx + w - 1) / 8;
        const int32_t shift = sx / 8 - firstByte;
        const uint8_t firstMask = uint8_t(0xFF >> (dx % 8));
        const uint8_t lastMask = uint8_t(0xFF << (7 - (dx + w - 1) % 8));
        for (int32_t b = firstByte; b <= lastByte; ++b) {
            uint8_t mask = 0xFF;
            if (b == firstByte)
                mask &= firstMask;
            if (b == lastByte)
                mask &= lastMask;
            to[b] = combineBits(to[b], from[b + shift], mask, transparent);
        }
        return;
    }
    for (int32_t i = 0; i < w; ++i) {
        const int32_t s = sx + i, d = dx + i;
        const uint8_t bit = uint8_t(0x80 >> (d % 8));
        const uint8_t sourceBit = (from[s / 8] & (0x80 >> (s % 8))) != 0 ? bit : 0;
        to[d / 8] = combineBits(to[d / 8], sourceBit, bit, transparent);
    }
}

} // namespace

void DibBlit(DibBytes& destination, int32_t dx, int32_t dy, int32_t w, int32_t h, const DibBytes& source,
             int32_t sx, int32_t sy, int32_t transparent)
{
    const int32_t bits = DibBitCount(destination);
    if (bits != DibBitCount(source) || (bits != 1 && bits != 4 && bits != 8) || DibCompression(source) != 0 ||
        DibCompression(destination) != 0)
        return;
    // Clipping must come first, because the row routines do no bounds checks of their own.
    if (!clipBlit(destination, dx, dy, w, h, source, sx, sy))
        return;
    const bool dithered = bits == 8 && GetDisplayDithersGrey();
    for (int32_t row = 0; row < h; ++row) {
        uint8_t* to = DibPixelAddress(destination, 0, uint32_t(dy + row));
        const uint8_t* from = DibPixelAddress(source, 0, uint32_t(sy + row));
        if (bits == 8)
            blitRow8(to + dx, from + sx, w, transparent, dithered);
        else if (bits == 4)
            blitRow4(to, dx, from, sx, w, transparent);
        else
            blitRow1(to, dx, from, sx, w, transparent);
    }
}

int32_t DibSaveFile(const DibBytes* dib, const std::string& path)
{
    if (!dib)
        return kDibSaveNoBitmap;
    if (DibHeaderSize(*dib) != kDibInfoHeaderSize || !DibIsWellFormed(*dib))
        return kDibSaveWriteFailed;
    // A copy, because the image size field is rewritten and the caller's bitmap must stay as it
    // is.
    DibBytes body = *dib;
    const uint32_t compression = DibCompression(body);
    // Run-length compressed images (1 and 2) keep their stored size, as it does not follow from
    // width and height.
    if (compression != 1 && compression != 2)
        DibWriteU32(body.data() + 20, DibImageSize(body));
    const uint32_t bitsOffset = kDibFileHeaderSize + kDibInfoHeaderSize + DibPaletteSize(body);
    const uint32_t imageSize = DibReadU32(body.data() + 20);
    // Summed in 64 bits so that a large stored size cannot wrap round and pass the test against
    // the block. Bytes after the used part are not written.
    const uint64_t used = uint64_t(kDibInfoHeaderSize) + DibPaletteSize(body) + imageSize;
    if (used > body.size())
        return kDibSaveWriteFailed;
    const auto header = DibFileHeader(uint32_t(kDibFileHeaderSize + used), bitsOffset);
    std::string file(header.begin(), header.end());
    file.append(reinterpret_cast<const char*>(body.data()), size_t(used));
    return WriteFileAtomically(path, file) ? kDibSaveDone : kDibSaveWriteFailed;
}

} // namespace td
