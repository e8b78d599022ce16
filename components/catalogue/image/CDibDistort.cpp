/*
 * Redraws a picture inside a parallelogram and makes a mask of the pixels it covered. It walks the
 * pixels of the target box and computes for each the source pixel it comes from, so an enlarged
 * picture has no holes. Both results are built as complete bitmap files in local blocks and handed
 * to takeBlock at the end, so the source pixels are no longer needed when output changes.
 */
#include "CDib.h"

#include "DibPixels.h"

#include "platform/DibLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace td {

namespace {

constexpr uint32_t kLargestBlock = 0x7FFFFFFF;

// A zero-filled block of a picture: file header, the given header and table bytes (whose
// width, height and image size are set here), and the pixel rows.
std::vector<uint8_t> blankBlock(const uint8_t* headerAndTable, uint32_t headerAndTableSize, int64_t width,
                                int64_t height, uint32_t imageSize)
{
    // The caller has already checked that this total fits 32 bits. All pixels start as 0, and
    // those the mapping never reaches stay so.
    const uint32_t offset = kDibFileHeaderSize + headerAndTableSize;
    std::vector<uint8_t> block(size_t(offset) + imageSize, 0);
    const auto fileHeader = DibFileHeader(uint32_t(block.size()), offset);
    std::copy(fileHeader.begin(), fileHeader.end(), block.begin());
    std::memcpy(block.data() + kDibFileHeaderSize, headerAndTable, headerAndTableSize);
    uint8_t* header = block.data() + kDibFileHeaderSize;
    // These are the width, height and image size fields of the info header. The other fields keep
    // the values of the given header.
    DibWriteU32(header + 4, uint32_t(width));
    DibWriteU32(header + 8, uint32_t(height));
    DibWriteU32(header + 20, imageSize);
    return block;
}

} // namespace

bool CDib::Distort(QPoint p1, QPoint p2, QPoint p3, QPoint p4, CDib& output, CDib& mask, QPoint& origin) const
{
    if (m_block.empty())
        return false;
    BITMAPINFOHEADER header;
    GetBMIHeader(&header);
    // The mapping picks pixels at random and counts rows from the bottom, so run-length data and
    // top-down pictures, which have a negative height, are refused. A false from here or from the
    // size check leaves output, mask and origin untouched.
    if (header.biHeight < 0 || (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS))
        return false;
    const int64_t sourceWidth = header.biWidth;
    const int64_t sourceHeight = header.biHeight;
    const int bits = m_colorBits;
    const int64_t sourceStride = BytesPerRow(sourceWidth, bits);
    // A colour count of 0 means a full table, 1024 bytes at 8 bits. Above 8 bits a table is
    // optional, and bit fields add three masks of 4 bytes.
    const uint32_t tableBytes = bits <= 8 ? 4 * (header.biClrUsed ? header.biClrUsed : 1u << bits)
                                          : 4 * header.biClrUsed + (header.biCompression == BI_BITFIELDS ? 12 : 0);
    // The copied part must end where the pixels begin, however many colours the header claims.
    const uint32_t headerAndTable = std::min<uint32_t>(header.biSize + tableBytes, pixelOffset() - kDibFileHeaderSize);

    const int64_t left = std::min({p1.x(), p2.x(), p3.x(), p4.x()});
    const int64_t right = std::max({p1.x(), p2.x(), p3.x(), p4.x()});
    const int64_t top = std::min({p1.y(), p2.y(), p3.y(), p4.y()});
    const int64_t bottom = std::max({p1.y(), p2.y(), p3.y(), p4.y()});
    // Both edges belong to the box: from 10 to 19 is a width of 10.
    const int64_t width = right - left + 1;
    const int64_t height = bottom - top + 1;
    const int64_t stride = BytesPerRow(width, bits);
    const int64_t maskStride = BytesPerRow(width, 1);
    // Both pictures must fit the 32-bit sizes of their headers.
    if (uint64_t(stride) * uint64_t(height) + headerAndTable + kDibFileHeaderSize > kLargestBlock
        || uint64_t(maskStride) * uint64_t(height) + 62 > kLargestBlock)
        return false;

    std::vector<uint8_t> picture = blankBlock(m_block.data() + kDibFileHeaderSize, headerAndTable, width, height,
                                              uint32_t(stride * height));
    BITMAPINFOHEADER maskHeader;
    maskHeader.biSize = kDibInfoHeaderSize;
    maskHeader.biPlanes = 1;
    maskHeader.biBitCount = 1;
    uint8_t maskHeaderAndTable[48] = {};
    std::memcpy(maskHeaderAndTable, &maskHeader, sizeof maskHeader);
    // The table begins at byte 40 with black for a clear bit; bytes 44 to 46 make the second
    // colour white for a set bit.
    std::memset(maskHeaderAndTable + 44, 255, 3);
    std::vector<uint8_t> coverage = blankBlock(maskHeaderAndTable, sizeof maskHeaderAndTable, width, height,
                                               uint32_t(maskStride * height));

    // p1 maps to source pixel (0, 0), p2 to (W - 1, 0), p3 to (0, H - 1). With p1, p2 and
    // p3 on one line nothing maps, and the pictures stay blank.
    const int64_t d = int64_t(p3.x() - p1.x()) * (p2.y() - p1.y()) - int64_t(p3.y() - p1.y()) * (p2.x() - p1.x());
    if (d != 0) {
        // These factors invert the mapping of the corners. A 10 by 10 source with p1 (0, 0), p2
        // (18, 0) and p3 (0, 18) gives d = -324, ax = by = 0.5 and bx = ay = 0, so target pixel
        // (5, 4) comes from (2.5, 2), truncated to (2, 2).
        const double ax = double(1 - sourceWidth) * (p3.y() - p1.y()) / double(d);
        const double bx = double(sourceWidth - 1) * (p3.x() - p1.x()) / double(d);
        const double ay = double(sourceHeight - 1) * (p2.y() - p1.y()) / double(d);
        const double by = double(1 - sourceHeight) * (p2.x() - p1.x()) / double(d);
        const uint8_t* sourcePixels = GetBits();
        uint8_t* pixels = picture.data() + kDibFileHeaderSize + headerAndTable;
        // The mask's pixels follow 14 + 40 + 8 bytes of headers and table.
        uint8_t* maskPixels = coverage.data() + 62;
        for (int64_t y = 0; y < height; ++y) {
            uint8_t* row = pixels + (height - 1 - y) * stride;
            uint8_t* maskRow = maskPixels + (height - 1 - y) * maskStride;
            for (int64_t x = 0; x < width; ++x) {
                const double dx = double(x + left - p1.x());
                const double dy = double(y + top - p1.y());
                // Truncation goes towards zero, so -0.4 still lands in column 0 and passes the
                // test below, while -1.2 does not. At the far side of a source 10 wide, 9.6 gives
                // column 9 and 10.2 is skipped.
                const double sx = std::trunc(dx * ax + dy * bx);
                const double sy = std::trunc(dx * ay + dy * by);
                if (!(sx >= 0 && sx < double(sourceWidth) && sy >= 0 && sy < double(sourceHeight)))
                    continue;
                WriteDibPixel(maskRow, x, 1, 1);
                const uint8_t* sourceRow = sourcePixels + (sourceHeight - 1 - int64_t(sy)) * sourceStride;
                // The raw value is copied without colour conversion, which is right because output
                // carries the source's own header and table.
                WriteDibPixel(row, x, bits, ReadDibPixel(sourceRow, int64_t(sx), bits));
            }
        }
    }
    origin = QPoint(int(left), int(top));
    // If output refuses its block, mask is not touched and keeps what it held, though origin is
    // already set.
    return output.takeBlock(std::move(picture)) && mask.takeBlock(std::move(coverage));
}

} // namespace td
