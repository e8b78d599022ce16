#pragma once
// The records of packed bitmaps and palettes as the image classes exchange them, laid out
// as they lie in bitmap files (little-endian), and colours as 32-bit COLORREF values (red
// in the low byte; the high byte 0x01 or 0x02 marks a palette-index or palette-relative
// colour, whose low 24 bits these classes take as the colour).

#include <QColor>

#include <bit>
#include <cstdint>

namespace td {

static_assert(std::endian::native == std::endian::little, "the bitmap records are little-endian");

using COLORREF = uint32_t;
// No colour: the transparent colour that makes nothing transparent.
inline constexpr COLORREF kNoColor = 0xFFFFFFFF;

constexpr COLORREF MakeColorRef(uint8_t red, uint8_t green, uint8_t blue)
{
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}
inline QRgb ColorRefToRgb(COLORREF color)
{
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
inline COLORREF RgbToColorRef(QRgb color) { return MakeColorRef(uint8_t(qRed(color)), uint8_t(qGreen(color)), uint8_t(qBlue(color))); }

struct RGBQUAD {
    uint8_t rgbBlue = 0;
    uint8_t rgbGreen = 0;
    uint8_t rgbRed = 0;
    uint8_t rgbReserved = 0;
};

struct RGBTRIPLE {
    uint8_t rgbtBlue = 0;
    uint8_t rgbtGreen = 0;
    uint8_t rgbtRed = 0;
};

struct BITMAPINFOHEADER {
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct PALETTEENTRY {
    uint8_t peRed = 0;
    uint8_t peGreen = 0;
    uint8_t peBlue = 0;
    uint8_t peFlags = 0;
};

// The description of a bitmap on the clipboard.
struct BITMAP {
    int32_t bmWidth = 0;
    int32_t bmHeight = 0;
    int32_t bmWidthBytes = 0;
    uint16_t bmPlanes = 0;
    uint16_t bmBitsPixel = 0;
};

inline constexpr uint32_t BI_RGB = 0;
inline constexpr uint32_t BI_RLE8 = 1;
inline constexpr uint32_t BI_RLE4 = 2;
inline constexpr uint32_t BI_BITFIELDS = 3;

} // namespace td
