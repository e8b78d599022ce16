/*
 * Keeps a picture as bottom-up pixel rows with a header, colour table and palette, and moves it
 * between callers' memory, bitmap files, other sections and Qt images. Load and the QImage form of
 * SetBitmap both end in the raw SetBitmap, while Resize draws onto a temporary section and copies
 * that back. SetBitmap and CreateBitmap start the section's table and the info's copy out equal;
 * the later setters change one or the other, so what is drawn and what is saved can differ.
 * Painting leaves through toImage and comes back through fromImage, which turns colours into raw
 * values by table match or by rawOf.
 */
#include "CDIBSection.h"

#include "DibPixels.h"
#include "Palettes.h"

#include "platform/DibLayout.h"
#include "widgets/DibPainting.h"

#include <QFile>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace td {

namespace {

// Keeps the byte count of a picture within a signed 32-bit number, so that it also fits
// biSizeImage.
constexpr uint32_t kLargestImage = 0x7FFFFFFF;
// Save writes the info header, the colour entries and this gap before the pixel rows.
constexpr uint32_t kSavedGap = 4;

bool supportedBits(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// Palette entries run red, green, blue, and table entries blue, green, red. The entry's flags are
// dropped.
RGBQUAD quadOf(const PALETTEENTRY& entry) { return {entry.peBlue, entry.peGreen, entry.peRed, 0}; }

} // namespace

CDIBSection::CDIBSection() { DeleteObject(); }

// Members die in reverse order of declaration, so the painter goes before the working image it
// paints on. Keep m_memoryDC declared after m_work.
CDIBSection::~CDIBSection() = default;

void CDIBSection::DeleteObject()
{
    // A painter still open on the picture ends with it, its drawing dropped.
    m_memoryDC.reset();
    // Must follow the painter's reset: a live painter still refers to this image.
    m_work.reset();
    m_valid = false;
    m_pixels.clear();
    m_sectionColors.clear();
    m_palette.clear();
    m_info = DIBINFO();
    m_dither = false;
    m_colorTableSize = 0;
}

// Rows are padded to 4 bytes: 10 pixels of 24 bits need 30 bytes and take 32.
int CDIBSection::BytesPerLine(int width, int bitsPerPixel) { return int(BytesPerRow(width, bitsPerPixel)); }

// The answer 0 means the pixels hold colours themselves; elsewhere a table size of 0 is the test
// for such a picture.
int CDIBSection::NumColorEntries(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// Takes copies of everything passed in. The arguments must not point into this object, because the
// old picture is dropped before they are read.
bool CDIBSection::SetBitmap(const BITMAPINFOHEADER& header, const RGBQUAD* colors, const uint8_t* bits)
{
    DeleteObject();
    if (!bits || !supportedBits(header.biBitCount) || header.biPlanes != 1 || header.biCompression != BI_RGB
        || header.biWidth <= 0 || header.biHeight <= 0)
        return false;
    // Multiplied in 64 bits: 65536 by 65536 pixels of 32 bits make 17179869184 bytes, which would
    // wrap to 0 in 32 bits and pass the check.
    const uint64_t imageSize = uint64_t(BytesPerRow(header.biWidth, header.biBitCount)) * uint64_t(header.biHeight);
    if (imageSize > kLargestImage)
        return false;
    m_colorTableSize = NumColorEntries(header.biBitCount);
    if (m_colorTableSize > 0 && !colors)
        return false;
    m_info.header = header;
    // Worked out anew because an uncompressed header may carry 0 here, and Save takes its count of
    // pixel bytes from this field.
    m_info.header.biSizeImage = uint32_t(imageSize);
    std::copy_n(colors, m_colorTableSize, m_info.colors);
    m_sectionColors.assign(m_info.colors, m_info.colors + m_colorTableSize);
    m_pixels.assign(bits, bits + imageSize);
    m_valid = true;
    // Comes last, since the palette is built from the section's table filled above.
    return CreatePalette();
}

bool CDIBSection::SetBitmap(const QImage& bitmap, const CPalette* palette)
{
    DeleteObject();
    if (bitmap.isNull())
        return false;
    const bool mono = bitmap.format() == QImage::Format_Mono || bitmap.format() == QImage::Format_MonoLSB;
    const bool indexed = bitmap.format() == QImage::Format_Indexed8;
    // A 16-bit or an alpha image has neither a depth of 24 nor a table to keep, so it becomes 32
    // bits.
    const int bits = mono ? 1 : indexed ? 8 : bitmap.depth() == 24 ? 24 : 32;
    BITMAPINFOHEADER header;
    header.biSize = kDibInfoHeaderSize;
    header.biWidth = bitmap.width();
    header.biHeight = bitmap.height();
    header.biPlanes = 1;
    header.biBitCount = uint16_t(bits);
    const uint64_t stride = BytesPerRow(bitmap.width(), bits);
    if (stride * uint64_t(bitmap.height()) > kLargestImage)
        return false;
    RGBQUAD colors[256] = {};
    const QList<QRgb> table = bitmap.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), NumColorEntries(bits)); ++i)
        colors[i] = {uint8_t(qBlue(table[i])), uint8_t(qGreen(table[i])), uint8_t(qRed(table[i])), 0};
    // The zeroed rows only set up the section. The real pixels follow through row(), which needs
    // the header in place and turns Qt's top-down lines into bottom-up rows.
    std::vector<uint8_t> pixels(size_t(stride * uint64_t(bitmap.height())), 0);
    if (!SetBitmap(header, colors, pixels.data()))
        return false;
    if (mono || indexed) {
        // Indices are copied one by one rather than whole lines, as pixelIndex evens out the
        // different bit orders of the two mono formats.
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                WriteDibPixel(row(y), x, bits, uint32_t(bitmap.pixelIndex(x, y)));
    } else {
        fromImage(bitmap);
    }
    // Replaces the palette and the info's table only; pixels and section table stay as they came.
    // A refused palette does not make the call fail.
    if (palette)
        SetPalette(palette);
    return true;
}

bool CDIBSection::CreateBitmap(int width, int height, int planes, int bitsPerPixel, const uint8_t* bits,
                               const PALETTEINFO* palette)
{
    DeleteObject();
    const int depth = planes * bitsPerPixel;
    if (planes != 1 || !supportedBits(depth) || width <= 0 || height <= 0
        || uint64_t(BytesPerRow(width, depth)) * uint64_t(height) > kLargestImage)
        return false;
    m_colorTableSize = NumColorEntries(depth);
    // The header has to be filled before a palette is set, because fillDIBColorTable derives the
    // number of entries from its bit count and planes.
    m_info.header.biSize = kDibInfoHeaderSize;
    m_info.header.biWidth = width;
    m_info.header.biHeight = height;
    m_info.header.biPlanes = 1;
    m_info.header.biBitCount = uint16_t(bitsPerPixel);
    m_info.header.biCompression = BI_RGB;
    m_info.header.biSizeImage = uint32_t(BytesPerRow(width, depth) * height);
    if (palette) {
        SetLogPalette(palette);
    } else {
        CPalette standard;
        // A picture above 8 bits has no table but still gets a palette, of 256 colours.
        CreateHalftonePalette(standard, m_colorTableSize ? m_colorTableSize : 256);
        SetPalette(&standard);
    }
    // The section takes its colour table from the info, as it is made.
    m_sectionColors.assign(m_info.colors, m_info.colors + m_colorTableSize);
    m_pixels.assign(m_info.header.biSizeImage, 0);
    m_valid = true;
    // Needs m_valid, without which ClearRect refuses, and the section's table, in which an indexed
    // picture looks up its white.
    Clear(MakeColorRef(255, 255, 255));
    // The caller's buffer must hold all rows with their padding, biSizeImage bytes in total.
    if (bits)
        std::copy_n(bits, m_pixels.size(), m_pixels.begin());
    return true;
}

// Everything is read and checked before SetBitmap is called, so a file refused on the way leaves
// the current picture as it was.
bool CDIBSection::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    uint8_t fileHeader[kDibFileHeaderSize];
    if (file.read(reinterpret_cast<char*>(fileHeader), sizeof fileHeader) != qint64(sizeof fileHeader)
        || fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return false;
    BITMAPINFOHEADER header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)
        || header.biSize != kDibInfoHeaderSize)
        return false;
    // Only what the picture can hold: uncompressed rows of a count the class draws. A
    // negative height means the rows run top-down in the file; they are held bottom-up.
    const bool topDown = header.biHeight < 0 && header.biHeight != INT32_MIN;
    // INT32_MIN has no positive counterpart, so it is not negated; it stays negative and the
    // height check below refuses it.
    if (topDown)
        header.biHeight = -header.biHeight;
    if (!supportedBits(header.biBitCount) || header.biPlanes != 1 || header.biCompression != BI_RGB
        || header.biWidth <= 0 || header.biHeight <= 0)
        return false;
    RGBQUAD colors[256] = {};
    const int entries = NumColorEntries(header.biBitCount);
    if (file.read(reinterpret_cast<char*>(colors), entries * 4) != qint64(entries) * 4)
        return false;
    // The pixel rows must lie inside the file and hold the whole picture.
    const uint64_t offset = DibReadU32(fileHeader + 10);
    const uint64_t imageSize = uint64_t(BytesPerRow(header.biWidth, header.biBitCount)) * uint64_t(header.biHeight);
    // The offset is compared first so that the subtraction cannot wrap below zero. The check also
    // precedes the allocation, so a header claiming a huge picture in a short file reserves no
    // memory.
    if (offset > uint64_t(file.size()) || uint64_t(file.size()) - offset < imageSize || imageSize > kLargestImage)
        return false;
    std::vector<uint8_t> pixels(imageSize);
    if (!file.seek(qint64(offset)) || file.read(reinterpret_cast<char*>(pixels.data()), qint64(imageSize)) != qint64(imageSize))
        return false;
    if (topDown) {
        const size_t stride = size_t(BytesPerRow(header.biWidth, header.biBitCount));
        // Swaps rows from both ends towards the middle: of 5 rows, 0 and 4, then 1 and 3 change
        // places and row 2 stays.
        for (size_t top = 0, bottom = size_t(header.biHeight) - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(pixels.begin() + top * stride, pixels.begin() + (top + 1) * stride, pixels.begin() + bottom * stride);
    }
    return SetBitmap(header, colors, pixels.data());
}

// The order is file header, info header, colour table, gap, pixel rows. The colours come from the
// info's copy, so a palette set with SetLogPalette is saved even though drawing does not show it.
bool CDIBSection::Save(const QString& path) const
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const uint32_t tableBytes = 4 * uint32_t(m_colorTableSize);
    // For 8 bits this is 14 + 40 + 4 + 1024 = 1082. Readers find the rows by this number, so it
    // has to count the gap.
    const uint32_t offset = kDibFileHeaderSize + kDibInfoHeaderSize + kSavedGap + tableBytes;
    // An empty picture still writes a file, with headers and gap but no pixel rows.
    const uint32_t imageSize = m_valid ? m_info.header.biSizeImage : 0;
    const auto fileHeader = DibFileHeader(offset + imageSize, offset);
    const uint8_t gap[kSavedGap] = {};
    file.write(reinterpret_cast<const char*>(fileHeader.data()), fileHeader.size());
    file.write(reinterpret_cast<const char*>(&m_info.header), sizeof m_info.header);
    file.write(reinterpret_cast<const char*>(m_info.colors), tableBytes);
    file.write(reinterpret_cast<const char*>(gap), sizeof gap);
    file.write(reinterpret_cast<const char*>(m_pixels.data()), imageSize);
    // The single writes go unchecked because commit fails after any write error, and the file that
    // was there before then stays.
    return file.commit();
}

// The source must be another object, as SetBitmap empties this one first. Both tables of the copy
// come from the source's info, and the palette is rebuilt from them rather than taken over. With
// an empty source this picture is emptied too and the result is false.
bool CDIBSection::Copy(const CDIBSection& source)
{
    const bool copied = source.m_valid && SetBitmap(source.m_info.header, source.m_info.colors, source.m_pixels.data());
    if (!copied)
        DeleteObject();
    SetColorTable(source.m_colorTableSize, source.m_info.colors);
    CreatePalette();
    SetDither(source.GetDither());
    return copied;
}

// Draws the old picture onto a new section of the wanted size and depth, then takes that over. The
// old one is touched only after the new section exists, so a refused size or depth changes
// nothing.
bool CDIBSection::Resize(int width, int height, int planes, int bitsPerPixel, const QPoint* sourceOrigin)
{
    std::optional<PALETTEINFO> palette;
    const int depth = planes * bitsPerPixel;
    // At these depths the current palette is not used; the standard colours take its place and
    // pixels go to the nearest of them.
    if (depth == 1 || depth == 4) {
        CPalette standard;
        CreateHalftonePalette(standard, NumColorEntries(depth));
        palette.emplace();
        palette->palNumEntries = uint16_t(standard.size());
        std::copy(standard.begin(), standard.end(), palette->palPalEntry);
    } else if (depth == 8) {
        if (!m_palette.empty()) {
            CPalette standard;
            CreateHalftonePalette(standard, 256);
            palette.emplace();
            palette->palNumEntries = 256;
            std::copy(standard.begin(), standard.end(), palette->palPalEntry);
            // The picture's own colours replace the first standard ones: a palette of 16 entries
            // gives 16 own colours followed by 240 standard ones.
            std::copy_n(m_palette.begin(), std::min<size_t>(m_palette.size(), 256), palette->palPalEntry);
        }
    } else {
        palette = GetLogPalette();
    }
    CDIBSection canvas;
    if (!canvas.CreateBitmap(width, height, planes, bitsPerPixel, nullptr, palette ? &*palette : nullptr))
        return false;
    canvas.Clear(0x02FFFFFF);
    // Releasing the painter is what writes the drawing into the canvas, so it must come before
    // Copy reads the canvas.
    if (QPainter* painter = canvas.GetMemoryDC()) {
        Draw(*painter, QPoint(0, 0), sourceOrigin);
        canvas.ReleaseMemoryDC();
    }
    DeleteObject();
    Copy(canvas);
    SetDither(false);
    return true;
}

void CDIBSection::CreateHalftonePalette(CPalette& palette, int colors) { palette = StandardPaletteEntries(colors); }

// Reads the section's table, not the info's, so it has to be called after SetColorTable for the
// palette to follow. Without a table it falls back to the 256 standard colours.
bool CDIBSection::CreatePalette()
{
    m_palette.clear();
    if (m_colorTableSize == 0 || m_sectionColors.empty()) {
        CreateHalftonePalette(m_palette, 256);
        return true;
    }
    m_palette.assign(size_t(m_colorTableSize), PALETTEENTRY{});
    for (size_t i = 0; i < m_sectionColors.size() && i < m_palette.size(); ++i)
        m_palette[i] = {m_sectionColors[i].rgbRed, m_sectionColors[i].rgbGreen, m_sectionColors[i].rgbBlue, 0};
    return true;
}

// Unlike SetLogPalette, a refusal leaves no palette at all. The argument must not be this object's
// own palette, which is cleared before it is read.
bool CDIBSection::SetPalette(const CPalette* palette)
{
    m_palette.clear();
    if (!palette || palette->empty() || palette->size() > 256)
        return false;
    PALETTEINFO info;
    info.palNumEntries = uint16_t(palette->size());
    std::copy(palette->begin(), palette->end(), info.palPalEntry);
    return SetLogPalette(&info);
}

// Sets the palette and, for indexed pictures, the info's table. The section's table is left alone,
// so pixels keep their colours on screen. A refused palette is replaced by the one CreatePalette
// builds.
bool CDIBSection::SetLogPalette(const PALETTEINFO* palette)
{
    if (!palette || palette->palNumEntries == 0 || palette->palNumEntries > 256) {
        CreatePalette();
        return false;
    }
    m_palette.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    if (m_colorTableSize == 0)
        return true;
    RGBQUAD colors[256];
    std::transform(m_palette.begin(), m_palette.end(), colors, quadOf);
    return fillDIBColorTable(int(m_palette.size()), colors);
}

bool CDIBSection::fillDIBColorTable(int count, const RGBQUAD* colors)
{
    if (!colors || count <= 0 || count > 256 || m_colorTableSize == 0)
        return false;
    // With biClrUsed 0, a 4-bit picture gives 1 << 4 = 16, so only 16 colours of a 256-colour
    // palette are taken. The test for a table above also keeps the shift at 8 or less.
    const uint32_t used = m_info.header.biClrUsed ? m_info.header.biClrUsed
                                                  : 1u << (m_info.header.biBitCount * m_info.header.biPlanes);
    std::copy_n(colors, std::min<uint32_t>(uint32_t(count), std::min<uint32_t>(used, 256)), m_info.colors);
    return true;
}

// Changes how existing pixels look without touching them. Surplus colours are ignored, and entries
// beyond a short list keep their old colour. The palette does not follow by itself.
bool CDIBSection::SetColorTable(int count, const RGBQUAD* colors)
{
    if (!m_valid || !colors || count <= 0 || count > 256 || m_colorTableSize == 0)
        return false;
    std::copy_n(colors, std::min(count, m_colorTableSize), m_sectionColors.begin());
    return true;
}

std::optional<PALETTEINFO> CDIBSection::GetLogPalette() const
{
    if (m_palette.empty())
        return std::nullopt;
    PALETTEINFO info;
    info.palNumEntries = uint16_t(std::min<size_t>(m_palette.size(), 256));
    std::copy_n(m_palette.begin(), info.palNumEntries, info.palPalEntry);
    return info;
}

bool CDIBSection::UsesPalette(const QPainter*) { return false; }

bool CDIBSection::SetDither(bool dither)
{
    m_dither = dither;
    return true;
}

QList<QRgb> CDIBSection::sectionColors() const
{
    QList<QRgb> colors;
    for (const RGBQUAD& quad : m_sectionColors)
        colors.push_back(qRgb(quad.rgbRed, quad.rgbGreen, quad.rgbBlue));
    return colors;
}

// Packs header, table and rows into one block for DibToImage. It reads the stored pixels, so what
// an open painter has drawn is not in it yet.
QImage CDIBSection::toImage() const
{
    if (!m_valid)
        return {};
    DibBytes packed(kDibInfoHeaderSize + 4 * m_sectionColors.size() + m_pixels.size());
    BITMAPINFOHEADER header = m_info.header;
    // The whole section table is written below, and 0 declares a full table. A smaller count kept
    // from the caller's header would shift where the pixels begin.
    header.biClrUsed = 0;
    std::memcpy(packed.data(), &header, sizeof header);
    auto at = packed.begin() + kDibInfoHeaderSize;
    for (const RGBQUAD& quad : m_sectionColors)
        at = std::copy_n(&quad.rgbBlue, 4, at);
    std::copy(m_pixels.begin(), m_pixels.end(), at);
    return DibToImage(packed);
}

// Only the area common to both is written; the rest of the section keeps its pixels.
void CDIBSection::fromImage(const QImage& image)
{
    const QImage colors = image.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> table = sectionColors();
    const int bits = GetBitCount();
    for (int y = 0; y < std::min(GetHeight(), colors.height()); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(colors.constScanLine(y));
        uint8_t* pixels = row(y);
        // The match sees nothing but the colour, so pixels of two table entries with equal colours
        // come back with one and the same index.
        for (int x = 0; x < std::min(GetWidth(), colors.width()); ++x)
            WriteDibPixel(pixels, x, bits, bits <= 8 ? MatchPaletteIndex(line[x], table) : rawOf(line[x]));
    }
}

// Builds the table list anew on each call for indexed pictures, so look a colour up once before a
// loop.
uint32_t CDIBSection::valueOf(COLORREF color) const
{
    const QRgb rgb = ColorRefToRgb(color);
    return GetBitCount() <= 8 ? MatchPaletteIndex(rgb, sectionColors()) : rawOf(rgb);
}

// Alpha is cut off above 16 bits. In 5-5-5, full red 0xFF0000 becomes 0x7C00.
uint32_t CDIBSection::rawOf(QRgb rgb) const
{
    return GetBitCount() == 16 ? Rgb555Of(rgb) : rgb & 0xFFFFFF;
}

COLORREF CDIBSection::colorOf(uint32_t value) const
{
    if (GetBitCount() == 16)
        return RgbToColorRef(QRgb(RgbOf555(value)));
    if (GetBitCount() > 8)
        return RgbToColorRef(QRgb(value));
    // An index beyond the table reads as black.
    if (value >= m_sectionColors.size())
        return 0;
    const RGBQUAD& quad = m_sectionColors[value];
    return MakeColorRef(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

} // namespace td
