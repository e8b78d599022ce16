#pragma once
// An editable picture: a packed bitmap in memory whose rows the program reads and writes
// directly (bottom row first, rows padded to 4 bytes) and into which it draws through a
// QPainter, with a copy of its info header and colour table, a palette, and the exchange
// with files and the clipboard. The paint editor keeps the picture it edits as one.
//
// Pictures of 1, 4, 8, 16 (5-5-5), 24 and 32 bits a pixel. The colour table exists twice, as on the
// platform the design comes from: the section's own table, which drawing, pixels and
// CreatePalette use, and the copy in the info, which Save, Copy and GetColorTable use.
// SetColorTable changes the first, SetLogPalette the second. Palette devices do not exist
// here: UsesPalette is always false and dithering does not change drawing.

#include "DibTypes.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QFont;
class QPainter;

namespace td {

// A palette: the list of its entries.
using CPalette = std::vector<PALETTEENTRY>;

// An info header followed by room for 256 colour entries.
struct DIBINFO {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256] = {};

    RGBQUAD* ColorTable() { return colors; }
    const RGBQUAD* ColorTable() const { return colors; }
};

// A logical palette with room for 256 entries.
struct PALETTEINFO {
    uint16_t palVersion = 0x300;
    uint16_t palNumEntries = 0;
    PALETTEENTRY palPalEntry[256] = {};
};

// DrawTextA's format flags.
inline constexpr uint32_t DT_CENTER = 0x1;
inline constexpr uint32_t DT_RIGHT = 0x2;
inline constexpr uint32_t DT_VCENTER = 0x4;
inline constexpr uint32_t DT_BOTTOM = 0x8;
inline constexpr uint32_t DT_WORDBREAK = 0x10;
inline constexpr uint32_t DT_SINGLELINE = 0x20;
inline constexpr uint32_t DT_EXPANDTABS = 0x40;
inline constexpr uint32_t DT_NOCLIP = 0x100;
inline constexpr uint32_t DT_NOPREFIX = 0x800;

// DrawTextA's colour for the system's window-text colour.
inline constexpr COLORREF kWindowTextColor = 0xFF000000;

class CDIBSection {
public:
    CDIBSection();
    ~CDIBSection();
    CDIBSection(const CDIBSection&) = delete;
    CDIBSection& operator=(const CDIBSection&) = delete;

    void DeleteObject();

    // Header, colour table (as many entries as the bit count has) and pixels (all rows) of
    // the caller.
    bool SetBitmap(const BITMAPINFOHEADER& header, const RGBQUAD* colors, const uint8_t* bits);
    // Any bitmap: a mono or indexed one keeps its indices and table, others become 24 bits
    // (RGB888) or 32 bits. With a palette, that palette and colour-table copy.
    bool SetBitmap(const QImage& bitmap, const CPalette* palette = nullptr);
    // A new white picture; a count other than 1, 4, 8, 16 (5-5-5), 24 and 32 gives false.
    bool CreateBitmap(int width, int height, int planes, int bitsPerPixel, const uint8_t* bits = nullptr,
                      const PALETTEINFO* palette = nullptr);
    // A bitmap file, uncompressed, its rows bottom-up or (negative height) top-down.
    bool Load(const QString& path);
    bool Save(const QString& path) const;
    bool Copy(const CDIBSection& source);
    // A new canvas size and bit count with the picture at the top left (taken from the
    // source origin on), new area white.
    bool Resize(int width, int height, int planes, int bitsPerPixel, const QPoint* sourceOrigin = nullptr);

    static void CreateHalftonePalette(CPalette& palette, int colors);
    bool CreatePalette();
    bool SetPalette(const CPalette* palette);
    bool SetLogPalette(const PALETTEINFO* palette);
    bool SetColorTable(int count, const RGBQUAD* colors);
    // A copy of the palette; none when there is none.
    std::optional<PALETTEINFO> GetLogPalette() const;
    const CPalette& GetPalette() const { return m_palette; }
    static bool UsesPalette(const QPainter* painter);

    bool Draw(QPainter& painter, QPoint destination, const QPoint* origin = nullptr, const QSize* size = nullptr) const;
    bool Stretch(QPainter& painter, QPoint destination, QSize size) const;
    bool DrawTransparent(QPainter& painter, QPoint destination, COLORREF transparent, const QPoint* origin = nullptr,
                         const QSize* size = nullptr) const;
    // mask: Format_Mono, as large as the picture, 1 where the picture is transparent.
    bool DrawTransparent(QPainter& painter, QPoint destination, const QImage& mask, const QPoint* origin = nullptr,
                         const QSize* size = nullptr) const;
    bool StretchTransparent(QPainter& painter, QPoint destination, QSize size, COLORREF transparent) const;
    bool StretchTransparent(QPainter& painter, QPoint destination, QSize size, const QImage& mask) const;
    bool SetDither(bool dither);
    bool GetDither() const { return m_dither && GetBitCount() > 8; }

    // A painter on a working picture, unsmoothed; what it draws reaches the picture with
    // ReleaseMemoryDC. Null for an empty picture.
    QPainter* GetMemoryDC(QPainter* device = nullptr, bool selectPalette = true);
    bool ReleaseMemoryDC(bool force = false);

    bool DrawPoint(QPoint point, int penWidth, COLORREF color);
    bool DrawLine(QPoint from, QPoint to, int penWidth, COLORREF color);
    bool DrawRectangle(QPoint corner1, QPoint corner2, int penWidth, COLORREF color, bool filled, bool rounded);
    bool DrawEllipse(QPoint corner1, QPoint corner2, int penWidth, COLORREF color, bool filled);
    bool DrawTextA(const QString& text, QRect rect, uint32_t format, COLORREF color, const QFont* font = nullptr);
    // Fills the 4-connected area of exactly the colour of the pixel at the point.
    bool FloodFill(QPoint point, COLORREF color);
    bool Clear(COLORREF color);
    bool ClearRect(const QRect* rect, COLORREF color);
    // 0xFFFFFFFF outside the picture; 0 for an empty image.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(QPoint point) const { return GetPixel(point.x(), point.y()); }
    // The colour set (an indexed picture's table entry of that colour or the nearest);
    // 0xFFFFFFFF and nothing outside the picture.
    COLORREF SetPixel(int x, int y, COLORREF color);

    static int IsDataAvailable();
    static QSize ClipboardImageSize();
    static bool GetClipboardImageInfo(BITMAP* info);
    bool GetClipboardData(const QRect* target, bool takePalette);
    bool GetTransparentClipboardData(const QRect* target, COLORREF transparent, bool takePalette);
    bool CopyToClipboard(const QRect* rect) const;

    static int BytesPerLine(int width, int bitsPerPixel);
    static int NumColorEntries(int bitsPerPixel);
    const BITMAPINFOHEADER& GetBitmapInfoHeader() const { return m_info.header; }
    const DIBINFO& GetBitmapInfo() const { return m_info; }
    const RGBQUAD* GetColorTable() const { return m_info.colors; }
    int GetColorTableSize() const { return m_colorTableSize; }
    int GetWidth() const { return m_info.header.biWidth; }
    int GetHeight() const { return m_info.header.biHeight; }
    QSize GetSize() const { return {GetWidth(), GetHeight()}; }
    int GetPlanes() const { return m_info.header.biPlanes; }
    int GetBitCount() const { return m_info.header.biBitCount; }
    bool IsValid() const { return m_valid; }
    uint8_t* GetDIBits() { return m_valid ? m_pixels.data() : nullptr; }
    const uint8_t* GetDIBits() const { return m_valid ? m_pixels.data() : nullptr; }
    // Row 0 is the first in memory, the bottom row of the picture.
    uint8_t* GetDIBitsRow(int row) { return GetDIBits() + int64_t(row) * BytesPerLine(GetWidth(), GetBitCount()); }
    // The section as a picture of its own depth.
    QImage ToImage() const { return toImage(); }

private:
    bool pasteImage(const QImage& image, const QRect* target, bool takePalette);
    bool fillDIBColorTable(int count, const RGBQUAD* colors);
    // The section as a picture: indexed pictures with the section's own table.
    QImage toImage() const;
    // Writes the picture into the section, indexed pictures by table entry.
    void fromImage(const QImage& image);
    QList<QRgb> sectionColors() const;
    // The raw pixel value for a colour and the colour of a raw value.
    uint32_t valueOf(COLORREF color) const;
    COLORREF colorOf(uint32_t value) const;
    // The raw pixel value of a colour above 8 bits: the 5-5-5 word or 0xRRGGBB.
    uint32_t rawOf(QRgb rgb) const;
    uint8_t* row(int y) { return m_pixels.data() + int64_t(GetHeight() - 1 - y) * BytesPerLine(GetWidth(), GetBitCount()); }
    const uint8_t* row(int y) const
    {
        return m_pixels.data() + int64_t(GetHeight() - 1 - y) * BytesPerLine(GetWidth(), GetBitCount());
    }
    // The picture's part from the origin, as an image with alpha whose pixels the
    // predicate (x, y in the picture) calls transparent are clear.
    template <class Transparent>
    QImage partWithHoles(QRect part, Transparent transparent) const;
    template <class Paint>
    bool drawInto(Paint paint);

    bool m_valid = false;
    std::vector<uint8_t> m_pixels;
    std::vector<RGBQUAD> m_sectionColors;
    DIBINFO m_info;
    int m_colorTableSize = 0;
    CPalette m_palette;
    bool m_dither = false;
    std::unique_ptr<QImage> m_work;
    std::unique_ptr<QPainter> m_memoryDC;
};

} // namespace td
