#pragma once
// One device-independent bitmap held as the whole image of a bitmap file: the 14-byte file
// header, the info header, the colour table and the pixel rows (bottom row first, rows
// padded to 4 bytes), exactly as on disk. The catalogue keeps its items' icons as CDib
// objects and stores them through ObjectArchive; drawing goes through the packed-bitmap
// painting onto a QPainter.
//
// A bitmap handle or device-dependent bitmap is a QImage here.

#include "CObject.h"
#include "DibTypes.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QFile;
class QPainter;

namespace td {

class CDib : public CObject {
public:
    // Reads a file of a type the class does not know: the open file, where to put the
    // transparent colour, the caller's extra value; a null image when it cannot.
    using ReaderHook = std::function<QImage(QFile& file, COLORREF* transparent, uint32_t extra)>;
    // Packs (pack true) or unpacks the stored block into output; false when it cannot.
    using PackHook = std::function<bool(bool pack, const std::vector<uint8_t>& input, std::vector<uint8_t>& output)>;

    static const CRuntimeClass classCDib;
    static constexpr uint16_t kPlainTag = 0x4142;
    static constexpr uint16_t kPackedTag = 0x5A42;

    CDib() = default;
    // An image of the bitmap, as Init makes it; its result is not reported.
    CDib(const QImage& bitmap, int bitCount, bool compress);

    const CRuntimeClass& GetRuntimeClass() const override { return classCDib; }
    void Serialize(ObjectArchive& archive) override;

    void DeleteObject();
    // From a packed DIB (info header, colour table, pixels: the clipboard's DIB form);
    // false, and the image empty, for bytes that do not hold what their header describes.
    bool Init(const std::vector<uint8_t>& packedDib);
    // From a bitmap at the bit count (1, 4, 8, 16, 24 or 32; any other takes the bitmap's
    // own depth). 1, 4 and 8 bits keep an indexed bitmap's indices when its table fits,
    // else take the standard palette of that size; 16 bits are 5-5-5. Always uncompressed.
    bool Init(const QImage& bitmap, int bitCount, bool compress);
    bool SetBitmap(const QImage& bitmap, int bitCount, bool compress) { return Init(bitmap, bitCount, compress); }
    // Everything after the file header (a packed DIB for the clipboard); empty for an
    // empty image.
    std::vector<uint8_t> MakeCFDIBHandle() const;
    void Copy(const CDib* source);

    // Reads an icon file, a bitmap file or (through the reader hook) another file from the
    // file's start; false and an empty image otherwise. For an icon with transparent
    // pixels the colour put behind them is written to transparent.
    bool Read(QFile& file, COLORREF* transparent, uint32_t extra);
    // Why the last Read failed, in words ("its compression (number 9) is not known").
    const std::string& GetReadError() const { return m_readError; }
    // Writes the whole block (a complete bitmap file) at the file's position.
    bool Write(QFile& file) const;

    // The picture as an RGB32 bitmap in the colours of its own table at every depth, and its
    // size; a null image and (0, 0) for an empty image or a failed conversion.
    virtual QImage MakeBitmap(QSize& size) const;
    // The picture read as a transparency mask: a one-bit picture by its bits (a set bit
    // white, transparent), whatever its colour table; any other depth as MakeBitmap.
    QImage MakeMaskBitmap() const;
    virtual bool IsTransparent() const { return false; }

    bool Display(QPainter& painter, QPoint topLeft) const;
    // The whole picture stretched into the rectangle, without smoothing.
    bool Stretch(QPainter& painter, QPoint topLeft, QSize size) const;
    // Stretch that leaves the target where the picture has the transparent colour.
    bool StretchTransparent(QPainter& painter, QPoint topLeft, QSize size, COLORREF transparent) const;
    // Maps the picture affinely onto the parallelogram p1 (top-left of the picture), p2
    // (top-right), p3 (bottom-left); p4 only widens the box. output gets the mapped pixels,
    // mask a 1-bit coverage mask (1 where covered), origin their top-left corner.
    bool Distort(QPoint p1, QPoint p2, QPoint p3, QPoint p4, CDib& output, CDib& mask, QPoint& origin) const;

    bool IsRLE() const;
    int GetColorBits() const { return m_colorBits; }
    uint32_t GetLength() const { return uint32_t(m_block.size()); }
    // Width, height and size mean something for a non-empty image only.
    int32_t GetWidth() const;
    int32_t GetHeight() const;
    QSize GetSize() const { return {GetWidth(), GetHeight()}; }
    const uint8_t* GetBits() const;
    uint8_t* GetBits();
    // The bytes from the pixels (the file header's pixel offset) to the block's end; 0 for an
    // empty image.
    uint32_t GetBitsLength() const;
    // Copies the info header and the first colour entry (44 bytes); nothing when empty.
    void GetBMInfo(BITMAPINFO* info) const;
    void GetBMIHeader(BITMAPINFOHEADER* header) const;
    bool GetRGBPalette(RGBTRIPLE palette[256]) const;
    void SetMonoColors(uint32_t color0, uint32_t color1);
    bool GetMonoColors(uint32_t& color0, uint32_t& color1) const;

    void SetReaderHook(ReaderHook hook) { m_readerHook = std::move(hook); }
    void SetPackHook(PackHook hook) { m_packHook = std::move(hook); }

private:
    // Takes a complete bitmap file image as the block; false (and empty) when it is not
    // one: no type B, M, a pixel offset outside, a header that disagrees with the bytes or
    // a compression other than none, RLE8, RLE4 and bit fields. why gets the reason.
    bool takeBlock(std::vector<uint8_t> block, std::string* why = nullptr);
    // The block without its file header, the pixels right after the colour table.
    std::vector<uint8_t> packed() const;
    uint32_t pixelOffset() const;
    uint32_t tableStart() const;

    std::vector<uint8_t> m_block;
    int m_colorBits = 0;
    std::string m_readError;
    ReaderHook m_readerHook;
    PackHook m_packHook;
};

// Reads one object record of class CDib: a new object the caller owns, or null.
ObjectArchive& operator>>(ObjectArchive& archive, CDib*& dib);

} // namespace td
