/*
 * Keeps one picture as the bytes of a bitmap file and converts it to and from QImage, packed DIBs,
 * archives and files. New bytes from either Init, a loading Serialize or a file pass through
 * takeBlock, which checks them before they become m_block; Copy takes over a block another object
 * already holds. The getters and painters decode the headers inside that block on each call, and
 * only the bit count is kept beside it. The reader and pack hooks must be set before the Read or
 * Serialize that is to use them.
 */
#include "CDib.h"

#include "DibPixels.h"
#include "IconFile.h"
#include "ObjectArchive.h"
#include "Palettes.h"

#include "platform/DibLayout.h"
#include "platform/Exceptions.h"
#include "widgets/DibPainting.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace td {

// The factory makes an empty CDib, with no block and a bit count of 0, ready to be filled by
// Serialize.
const CRuntimeClass CDib::classCDib = {"CDib", 0, [] { return std::unique_ptr<CObject>(new CDib); }};

namespace {

constexpr uint32_t kBlockHeaders = kDibFileHeaderSize + kDibInfoHeaderSize;

// Copies the header out instead of casting the pointer, because inside a block it starts at byte
// 14, which is not aligned for its 32-bit fields.
BITMAPINFOHEADER infoHeaderOf(const uint8_t* at)
{
    BITMAPINFOHEADER header;
    std::memcpy(&header, at, sizeof header);
    return header;
}

// True when the extension is one of the picture types Read knows itself, compared the way
// the file dialog's filter lists them.
bool isKnownExtension(std::string_view extension)
{
    std::string_view filter = "Bitmaps (*.ico, *.bmp, *.dib)|*.ico; *.bmp;*.dib||";
    // Each round stops at the next dot or bar and then drops everything through it. The first bar
    // ends the search, so only the list in brackets is compared: ".BMP" fails at ".ico" and
    // matches at ".bmp". The casts to uint8_t matter because std::tolower is undefined for
    // negative char values.
    for (size_t at = filter.find_first_of(".|"); at != std::string_view::npos && at > 0 && filter[at] == '.';
         at = filter.find_first_of(".|")) {
        const std::string_view candidate = filter.substr(at, extension.size());
        if (candidate.size() == extension.size()
            && std::equal(candidate.begin(), candidate.end(), extension.begin(),
                          [](char a, char b) { return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b)); }))
            return true;
        filter.remove_prefix(at + 1);
    }
    return false;
}

} // namespace

CDib::CDib(const QImage& bitmap, int bitCount, bool compress) { Init(bitmap, bitCount, compress); }

// Clears the block and the bit count together, since other methods take a non-zero bit count to
// mean that a block is there. The hooks and the last read error stay. Shrinking asks for the
// memory back, which clear alone would keep reserved.
void CDib::DeleteObject()
{
    m_block.clear();
    m_block.shrink_to_fit();
    m_colorBits = 0;
}

// Needs a non-empty block. Bytes 10 to 13 of the file header hold the distance from the start of
// the file to the pixels.
uint32_t CDib::pixelOffset() const { return DibReadU32(m_block.data() + 10); }
// The info header's first field is its own size, so longer headers work too: with 40 bytes the
// table starts at 14 + 40 = 54. Needs a non-empty block.
uint32_t CDib::tableStart() const { return kDibFileHeaderSize + DibReadU32(m_block.data() + kDibFileHeaderSize); }

bool CDib::takeBlock(std::vector<uint8_t> block, std::string* why)
{
    // Emptying first means that every refusal below leaves an empty image, not the previous
    // picture.
    DeleteObject();
    const auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (block.size() < kDibFileHeaderSize + kDibCoreHeaderSize || block[0] != 'B' || block[1] != 'M')
        return refuse("it is not a bitmap file");
    // The layout helpers count from the info header, so they get a copy without the 14 bytes of
    // the file header.
    const DibBytes packedDib(block.begin() + kDibFileHeaderSize, block.end());
    // Only info headers; a one-bit picture has both its colours.
    if (!DibFitsBytes(packedDib))
        return refuse("its header does not agree with its bytes");
    if (DibHeaderSize(packedDib) == kDibCoreHeaderSize)
        return refuse("its header is of the older core form, which is not read");
    if (DibBitCount(packedDib) == 1 && DibNumColors(packedDib) < 2)
        return refuse("its colour table lacks a colour");
    // A compression the class does not know would be held as bytes nobody can show.
    const uint32_t compression = DibCompression(packedDib);
    if (compression != BI_RGB && compression != BI_RLE8 && compression != BI_RLE4 && compression != BI_BITFIELDS) {
        // This reason is built at run time with the number in it, so it is written here and not
        // through refuse, which takes fixed text.
        if (why)
            *why = "its compression (number " + std::to_string(compression) + ") is not known";
        return false;
    }
    // The pixels lie where the file header says, after the colour table, and end inside.
    const uint64_t offset = DibReadU32(block.data() + 10);
    // The length of run-length data cannot be worked out from width and height, so the header's
    // image size field at byte 20 is used for it. The sums are 64-bit because a 32-bit one could
    // wrap: an offset of 0xFFFFFFF0 plus 0x20 bytes would come out as 0x10 and seem to fit.
    const uint64_t pixelBytes = compression == BI_RGB ? DibImageSize(packedDib) : DibReadU32(packedDib.data() + 20);
    if (offset < kDibFileHeaderSize + uint64_t(DibHeaderSize(packedDib)) + DibPaletteSize(packedDib)
        || offset + pixelBytes > block.size())
        return refuse("its pixels do not lie inside the file");
    // Set only once all checks have passed, so the bit count always belongs to the block stored
    // next to it.
    m_colorBits = DibBitCount(packedDib);
    m_block = std::move(block);
    return true;
}

// Joins two pieces, the header with its table and the pixels, and so drops any gap the file left
// between them. The palette size follows from header fields alone, so the 40 header bytes are
// enough to ask for it. Needs a non-empty block.
std::vector<uint8_t> CDib::packed() const
{
    const uint32_t tableEnd = tableStart() + DibPaletteSize(DibBytes(m_block.begin() + kDibFileHeaderSize, m_block.begin() + kBlockHeaders));
    std::vector<uint8_t> result(m_block.begin() + kDibFileHeaderSize, m_block.begin() + tableEnd);
    result.insert(result.end(), m_block.begin() + pixelOffset(), m_block.end());
    return result;
}

// A record is a 16-bit tag, a 32-bit byte count and that many bytes. Loading throws only when the
// count runs past the archive; a payload that is refused, cannot be unpacked or has another tag
// leaves an empty image without an error.
void CDib::Serialize(ObjectArchive& archive)
{
    BinaryArchive& bytes = archive.Bytes();
    if (archive.IsStoring()) {
        if (m_packHook) {
            std::vector<uint8_t> packedBlock;
            // When packing fails, the record is still written with a count of 0, which loads as an
            // empty image and keeps the following records in step.
            if (!m_packHook(true, m_block, packedBlock))
                packedBlock.clear();
            bytes.WriteUInt16(kPackedTag);
            bytes.WriteUInt32(uint32_t(packedBlock.size()));
            bytes.WriteBytes(packedBlock.data(), packedBlock.size());
            return;
        }
        bytes.WriteUInt16(kPlainTag);
        bytes.WriteUInt32(GetLength());
        bytes.WriteBytes(m_block.data(), m_block.size());
        return;
    }
    DeleteObject();
    const uint16_t tag = bytes.ReadUInt16();
    const uint32_t count = bytes.ReadUInt32();
    // The payload is consumed whatever it holds, so the records after it still read.
    if (count > bytes.GetRemaining())
        throw ArchiveException(ArchiveException::EndOfFile, "the picture is longer than the archive");
    std::vector<uint8_t> payload(count);
    bytes.ReadBytes(payload.data(), payload.size());
    if (count == 0)
        return;
    // A packed payload needs the hook again to load. Without one it matches neither branch and the
    // image stays empty.
    if (tag == kPackedTag && m_packHook) {
        std::vector<uint8_t> unpacked;
        if (m_packHook(false, payload, unpacked))
            takeBlock(std::move(unpacked));
        return;
    }
    if (tag == kPlainTag)
        takeBlock(std::move(payload));
}

ObjectArchive& operator>>(ObjectArchive& archive, CDib*& dib)
{
    // The cast relies on ReadObject being asked for this very class.
    dib = static_cast<CDib*>(archive.ReadObject(CDib::classCDib));
    return archive;
}

// Puts a file header in front of the packed bytes and lets takeBlock judge the result. Bytes
// beyond the computed length are left out.
bool CDib::Init(const std::vector<uint8_t>& packedDib)
{
    DeleteObject();
    if (packedDib.size() < kDibInfoHeaderSize || !DibFitsBytes(packedDib))
        return false;
    const BITMAPINFOHEADER header = infoHeaderOf(packedDib.data());
    if (header.biSize != kDibInfoHeaderSize || header.biPlanes != 1)
        return false;
    const int bits = header.biBitCount;
    // A colour count of 0 stands for the full table. A 32 by 32 picture of 4 bits then has 16
    // entries and rows of 16 bytes, so the length is 54 + 64 + 512 = 630, and packedDib must hold
    // at least 616 bytes.
    const uint64_t entries = bits < 16 ? (header.biClrUsed != 0 ? header.biClrUsed : 1u << bits) : 0;
    const uint64_t pixelBytes = header.biSizeImage != 0 ? header.biSizeImage
                                                        : uint64_t(header.biHeight) * BytesPerRow(header.biWidth, bits);
    const uint64_t length = kBlockHeaders + 4 * entries + pixelBytes;
    if (length - kDibFileHeaderSize > packedDib.size())
        return false;
    std::vector<uint8_t> block(size_t(length), 0);
    const auto fileHeader = DibFileHeader(uint32_t(length), uint32_t(kBlockHeaders + 4 * entries));
    std::copy(fileHeader.begin(), fileHeader.end(), block.begin());
    std::copy_n(packedDib.begin(), length - kDibFileHeaderSize, block.begin() + kDibFileHeaderSize);
    return takeBlock(std::move(block));
}

bool CDib::Init(const QImage& bitmap, int bitCount, bool /*compress: pictures are always stored uncompressed*/)
{
    DeleteObject();
    if (bitmap.isNull())
        return false;
    int bits = bitCount;
    // The fallback rounds the bitmap's depth up to 1, 8, 16, 24 or 32; 4 bits come only from an
    // explicit request.
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        bits = bitmap.depth() <= 1 ? 1 : bitmap.depth() <= 8 ? 8 : bitmap.depth() <= 16 ? 16 : bitmap.depth() <= 24 ? 24 : 32;
    const int64_t width = bitmap.width();
    const int64_t height = bitmap.height();
    const int entries = bits <= 8 ? 1 << bits : 0;
    // An indexed bitmap whose table fits keeps its indices; any other takes the nearest
    // colour of the standard palette of the size.
    const bool keepIndices = bits <= 8 && bitmap.colorCount() > 0 && bitmap.colorCount() <= entries;
    const QList<QRgb> table = keepIndices ? bitmap.colorTable() : entries ? PaletteColors(StandardPaletteEntries(entries))
                                                                          : QList<QRgb>();
    const int64_t stride = BytesPerRow(width, bits);
    // The limit keeps the length within the 32-bit size fields. An 8-bit picture of 10 by 10 has
    // rows of 12 bytes and takes 54 + 1024 + 120 = 1198.
    const uint64_t length = kBlockHeaders + 4 * uint64_t(entries) + uint64_t(stride * height);
    if (length > 0x7FFFFFFF)
        return false;
    std::vector<uint8_t> block(size_t(length), 0);
    const uint32_t offset = kBlockHeaders + 4 * uint32_t(entries);
    const auto fileHeader = DibFileHeader(uint32_t(length), offset);
    std::copy(fileHeader.begin(), fileHeader.end(), block.begin());
    BITMAPINFOHEADER header;
    header.biSize = kDibInfoHeaderSize;
    header.biWidth = int32_t(width);
    header.biHeight = int32_t(height);
    header.biPlanes = 1;
    header.biBitCount = uint16_t(bits);
    header.biSizeImage = uint32_t(stride * height);
    std::memcpy(block.data() + kDibFileHeaderSize, &header, sizeof header);
    // Table entries are stored as blue, green, red and a zero. A bitmap with fewer colours than
    // the table has room for leaves the remaining entries black.
    for (qsizetype i = 0; i < table.size(); ++i) {
        const RGBQUAD quad = {uint8_t(qBlue(table[i])), uint8_t(qGreen(table[i])), uint8_t(qRed(table[i])), 0};
        std::memcpy(block.data() + kBlockHeaders + 4 * i, &quad, 4);
    }
    // Kept indices need the bitmap as it is; otherwise one conversion to RGB32 gives the loop
    // plain colours whatever the source format was.
    const QImage colors = keepIndices ? bitmap : bitmap.convertToFormat(QImage::Format_RGB32);
    for (int64_t y = 0; y < height; ++y) {
        // The block stores the bottom row first, so the bitmap's row 0 goes to the last row of the
        // block.
        uint8_t* row = block.data() + offset + (height - 1 - y) * stride;
        for (int64_t x = 0; x < width; ++x) {
            uint32_t value = 0;
            if (keepIndices) {
                value = uint32_t(colors.pixelIndex(int(x), int(y)));
            } else {
                const QRgb rgb = colors.pixel(int(x), int(y));
                if (bits <= 8)
                    value = MatchPaletteIndex(rgb, table);
                else if (bits == 16)
                    value = Rgb555Of(rgb);
                else
                    value = rgb & 0xFFFFFF;
            }
            WriteDibPixel(row, x, bits, value);
        }
    }
    return takeBlock(std::move(block));
}

std::vector<uint8_t> CDib::MakeCFDIBHandle() const
{
    if (m_block.empty())
        return {};
    return std::vector<uint8_t>(m_block.begin() + kDibFileHeaderSize, m_block.end());
}

// The hooks go along with the picture, so the copy saves and reads the same way. A null source
// empties the image but leaves its hooks alone.
void CDib::Copy(const CDib* source)
{
    DeleteObject();
    if (!source)
        return;
    m_block = source->m_block;
    m_colorBits = source->m_colorBits;
    m_readerHook = source->m_readerHook;
    m_packHook = source->m_packHook;
}

// Tries three readers in turn: the hook, the icon reader, and last the whole file as a bitmap
// block. The hook is asked only when the name has no extension or one that isKnownExtension does
// not list; when it gives a null image the other two still get their turn.
bool CDib::Read(QFile& file, COLORREF* transparent, uint32_t extra)
{
    DeleteObject();
    QImage bitmap;
    if (m_readerHook) {
        const QString name = QFileInfo(file.fileName()).fileName();
        const qsizetype dot = name.indexOf('.');
        if (dot <= 0 || !isKnownExtension(name.mid(dot).toStdString()))
            bitmap = m_readerHook(file, transparent, extra);
    }
    if (bitmap.isNull())
        bitmap = ReadIconFromFile(file, transparent, extra);
    // Cleared here because DeleteObject keeps the text, and a reason from an earlier Read must not
    // outlast a later success.
    m_readError.clear();
    if (!bitmap.isNull())
        return Init(bitmap, bitmap.depth(), false);
    // The readers tried before may have moved the position, and the block must begin at the file's
    // first byte.
    if (!file.seek(0)) {
        m_readError = file.errorString().toStdString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    return takeBlock(std::vector<uint8_t>(bytes.begin(), bytes.end()), &m_readError);
}

bool CDib::Write(QFile& file) const
{
    const auto written = file.write(reinterpret_cast<const char*>(m_block.data()), qint64(m_block.size()));
    // QFile buffers its writes, so a full disk may show only at the flush. An empty image writes
    // nothing.
    return written == qint64(m_block.size()) && file.flush();
}

QImage CDib::MakeBitmap(QSize& size) const
{
    size = QSize(0, 0);
    if (m_block.empty())
        return {};
    // Every depth shows the colours of its own table: a one-bit picture of white and black,
    // or of red and blue, is drawn so.
    const QImage bitmap = DibToImage(packed()).convertToFormat(QImage::Format_RGB32);
    size = bitmap.size();
    return bitmap;
}

QImage CDib::MakeMaskBitmap() const
{
    if (m_colorBits != 1) {
        QSize size;
        return MakeBitmap(size);
    }
    // A mask goes by its bits, whatever colours its table gives them: a set bit is white.
    CDib bits;
    // The recolouring is done on a copy, since this method must not change the picture. An empty
    // image never gets here, because its bit count is 0.
    bits.Copy(this);
    bits.SetMonoColors(0x000000, 0xFFFFFF);
    QSize size;
    return bits.MakeBitmap(size);
}

bool CDib::Display(QPainter& painter, QPoint topLeft) const { return Stretch(painter, topLeft, GetSize()); }

bool CDib::Stretch(QPainter& painter, QPoint topLeft, QSize size) const
{
    if (m_block.empty())
        return false;
    const DibBytes packedDib = packed();
    return DibPaint(painter, QRect(topLeft, size), &packedDib, QRect(0, 0, GetWidth(), GetHeight())) > 0;
}

// Matching pixels become fully transparent before the picture is scaled, and alpha plays no part
// in the match. Unlike Stretch, an empty image counts as success.
bool CDib::StretchTransparent(QPainter& painter, QPoint topLeft, QSize size, COLORREF transparent) const
{
    if (m_block.empty())
        return true;
    QImage picture = DibToImage(packed()).convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = ColorRefToRgb(transparent);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (clear & 0xFFFFFF))
                line[x] = 0;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    // Smoothing would blend cleared pixels with their neighbours and leave a fringe around the
    // shape. The painter belongs to the caller, so its setting is put back afterwards.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(topLeft, size), picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

// True for any compression other than BI_RGB, bit fields included, and whenever a pack hook is
// set, even with an empty block.
bool CDib::IsRLE() const
{
    return m_packHook || (!m_block.empty() && infoHeaderOf(m_block.data() + kDibFileHeaderSize).biCompression != BI_RGB);
}

int32_t CDib::GetWidth() const { return infoHeaderOf(m_block.data() + kDibFileHeaderSize).biWidth; }
int32_t CDib::GetHeight() const { return infoHeaderOf(m_block.data() + kDibFileHeaderSize).biHeight; }

// The pointer goes into the block itself and is valid only until the block is replaced or emptied.
const uint8_t* CDib::GetBits() const { return m_block.empty() ? nullptr : m_block.data() + pixelOffset(); }
uint8_t* CDib::GetBits() { return m_block.empty() ? nullptr : m_block.data() + pixelOffset(); }
// Cannot go below zero, since takeBlock accepts no pixel offset beyond the end of the block. Bytes
// after the last row are counted too.
uint32_t CDib::GetBitsLength() const { return m_block.empty() ? 0 : uint32_t(m_block.size()) - pixelOffset(); }

// In a picture without a colour table, the last four bytes copied are whatever follows the header,
// such as the first pixels.
void CDib::GetBMInfo(BITMAPINFO* info) const
{
    if (!m_block.empty())
        std::memcpy(info, m_block.data() + kDibFileHeaderSize, sizeof(BITMAPINFO));
}

void CDib::GetBMIHeader(BITMAPINFOHEADER* header) const
{
    if (!m_block.empty())
        *header = infoHeaderOf(m_block.data() + kDibFileHeaderSize);
}

bool CDib::GetRGBPalette(RGBTRIPLE palette[256]) const
{
    if (m_block.empty() || m_colorBits != 8)
        return false;
    const DibBytes packedDib = packed();
    // The cap protects the caller's array of 256; with a shorter table the entries after it are
    // left as they were.
    const uint32_t count = std::min<uint32_t>(DibNumColors(packedDib), 256);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t rgb = DibGetColor(packedDib, i);
        // The low byte goes first: 0x112233 becomes 0x33, 0x22, 0x11.
        palette[i] = {uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16)};
    }
    return true;
}

// Colours are 0xRRGGBB, the table's own byte order and not that of COLORREF, so 0xFF0000 is red.
// Both writes stay inside the table because takeBlock refuses a one-bit picture with fewer than
// two colours.
void CDib::SetMonoColors(uint32_t color0, uint32_t color1)
{
    if (m_block.empty() || m_colorBits != 1)
        return;
    DibWriteU32(m_block.data() + tableStart(), color0);
    DibWriteU32(m_block.data() + tableStart() + 4, color1);
}

bool CDib::GetMonoColors(uint32_t& color0, uint32_t& color1) const
{
    if (m_block.empty() || m_colorBits != 1)
        return false;
    color0 = DibReadU32(m_block.data() + tableStart());
    color1 = DibReadU32(m_block.data() + tableStart() + 4);
    return true;
}

} // namespace td
