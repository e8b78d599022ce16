/*
 * Turns a symbol's 8-bit bitmap into key/value lines of the project file and back, in two forms.
 * Writing walks the bitmap, packs or compresses a stretch of it, and cuts the result into short
 * hexadecimal lines whose keys carry the position. Reading takes one line per call:
 * GetSymbolLineKind tells which reader the current key belongs to, and that reader takes the
 * position from the key and puts the bytes in place. Scan lines stand alone, while compressed
 * chunk lines must arrive in order, because their bytes are collected in one shared ChunkReader
 * until the chunk is complete.
 */
#include "objects/lists/SymbolBitmapLines.h"

#include "core/LzoWorkBuffers.h"
#include "core/TextArchive.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace td {

namespace {

// 30 bytes make 60 digits, well below what both readers accept for a line.
constexpr size_t kBytesPerLine = 30;
// Also the unit by which the reader turns a chunk number into a place in the pixel array, so
// another value would misplace the chunks of files already written.
constexpr size_t kChunkSize = 5000;
// The value buffers of the readers: 200 characters a scan line, 256 a chunk line, each
// with its terminating zero.
constexpr size_t kScanLineDigits = 199;
constexpr size_t kChunkLineDigits = 255;

// Two digits a byte, high nibble first, the order readHexValue expects.
std::string toHex(const uint8_t* bytes, size_t count)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

// The bytes of the value's hexadecimal pairs, up to the first that is not one.
std::vector<uint8_t> readHexValue(TextArchive& archive, size_t maxDigits)
{
    std::string_view value;
    std::vector<uint8_t> bytes;
    // A line without a readable value gives no bytes; the readers then change no pixel and still
    // return true.
    if (!archive.ReadString(value))
        return bytes;
    value = value.substr(0, maxDigits);
    // A last digit without a partner is dropped, so 199 digits give at most 99 bytes and 255 give
    // at most 127.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        const int high = HexDigitValue(value[i]);
        const int low = HexDigitValue(value[i + 1]);
        if (high < 0 || low < 0)
            break;
        bytes.push_back(uint8_t(high << 4 | low));
    }
    return bytes;
}

// Takes the decimal number at the front of the text and moves the text past it: "12,30" gives 12
// and leaves ",30". A sign, a blank or a value beyond 32 bits gives nothing and leaves the text as
// it was.
std::optional<uint32_t> parseNumber(std::string_view& text)
{
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    text.remove_prefix(size_t(end - text.data()));
    return value;
}

// "<number>,<number>" and nothing after.
bool parsePair(std::string_view text, uint32_t& first, uint32_t& second)
{
    const std::optional<uint32_t> a = parseNumber(text);
    if (!a || text.empty() || text.front() != ',')
        return false;
    text.remove_prefix(1);
    const std::optional<uint32_t> b = parseNumber(text);
    if (!b || !text.empty())
        return false;
    // Both results are set only here, so a failed parse leaves the caller's values alone.
    first = *a;
    second = *b;
    return true;
}

// The row packed as the scan-line form stores it.
std::vector<uint8_t> packRow(const DibBytes& dib, uint32_t y, int32_t colorCount)
{
    const uint32_t width = uint32_t(DibWidth(dib));
    std::vector<uint8_t> packed;
    // Any pixel value but 0 becomes a set bit. A row of 10 pixels takes 2 bytes, and pixel 9 is
    // bit 0x40 of the second; the unused low bits stay 0.
    if (colorCount == 2) {
        packed.assign((width + 7) / 8, 0);
        for (uint32_t x = 0; x < width; ++x)
            if (DibGetPixel(dib, x, y) != 0)
                packed[x / 8] |= uint8_t(0x80 >> (x % 8));
    } else if (colorCount == 16) {
        // Rounded up for an odd width: 5 pixels take 3 bytes. Pixels 0xA and 0x3 make the byte
        // 0xA3.
        packed.assign((width + 1) / 2, 0);
        for (uint32_t x = 0; x < width; ++x)
            packed[x / 2] |= uint8_t((DibGetPixel(dib, x, y) & 0x0F) << ((x % 2) ? 0 : 4));
    } else {
        for (uint32_t x = 0; x < width; ++x)
            packed.push_back(uint8_t(DibGetPixel(dib, x, y)));
    }
    return packed;
}

// What must be remembered of a chunk between two calls of ReadSymbolChunkLine.
struct ChunkReader {
    uint32_t chunk = 0;
    // Compressed size given by the "CS" key; 0 means that the chunk holds plain pixel bytes.
    uint32_t notedSize = 0;
    // Bytes taken so far, which is also the offset the next line of a compressed chunk must have.
    size_t received = 0;
    bool compressed = false;
    // A chunk whose noted size no chunk of this program has: its lines are not taken.
    bool discarding = false;
    // Allocated only while a compressed chunk is read. The output buffer collects the compressed
    // bytes and the input buffer receives the pixels, the same roles as when writing.
    LzoWorkBuffers buffers;

    // Leaves the chunk number, the counts and the discarding flag alone; a "CS" line or
    // ResetSymbolChunkReader sets those.
    void stopDecompressing()
    {
        buffers.Free();
        compressed = false;
    }
};

ChunkReader& chunkReader()
{
    static ChunkReader reader;
    return reader;
}

} // namespace

SymbolLineKind GetSymbolLineKind(TextArchive& archive)
{
    const std::string_view key = archive.GetKey();
    if (key.starts_with("CS,") || key.starts_with("CC,"))
        return SymbolLineKind::Chunk;
    // A digit must follow the short "Sc", so that other keys with the same two letters are not
    // taken for pixel rows.
    if (key.starts_with("Scanline") || (key.starts_with("Sc") && key.size() > 2 && key[2] >= '0' && key[2] <= '9'))
        return SymbolLineKind::ScanLine;
    return SymbolLineKind::None;
}

bool WriteSymbolScanLines(TextArchive& archive, const DibBytes& dib, int32_t colorCount)
{
    for (uint32_t row = 0; row < uint32_t(DibHeight(dib)); ++row) {
        const std::vector<uint8_t> packed = packRow(dib, row, colorCount);
        for (size_t offset = 0; offset < packed.size(); offset += kBytesPerLine) {
            // A row of 80 bytes, number 4, gives "Scanline4", "Sc4,30" and "Sc4,60" with 30, 30
            // and 20 bytes.
            const std::string key = offset == 0 ? FormatC("Scanline%u", row) : FormatC("Sc%u,%u", row, uint32_t(offset));
            const size_t count = std::min(kBytesPerLine, packed.size() - offset);
            if (!archive.WritePair(key, toHex(packed.data() + offset, count)))
                return false;
        }
    }
    return true;
}

bool WriteSymbolChunks(TextArchive& archive, const DibBytes& dib)
{
    const uint8_t* pixels = DibBits(dib);
    const size_t length = DibImageSize(dib);
    LzoWorkBuffers buffers;
    if (!buffers.Alloc(kChunkSize))
        return false;
    // The last chunk may be shorter: 12000 bytes give chunks of 5000, 5000 and 2000.
    for (size_t place = 0, chunk = 0; place < length; place += kChunkSize, ++chunk) {
        const size_t size = std::min(kChunkSize, length - place);
        std::memcpy(buffers.GetInput(), pixels + place, size);
        size_t compressedSize = 0;
        // A chunk that fails to compress or does not shrink is written as plain bytes under size
        // 0, so a compression failure does not stop the export.
        const bool smaller = buffers.Compress(size, compressedSize) && compressedSize < size;
        const uint8_t* bytes = smaller ? buffers.GetOutput() : pixels + place;
        const size_t written = smaller ? compressedSize : size;
        for (size_t offset = 0; offset < written; offset += kBytesPerLine) {
            // Offsets count the bytes as written, thus compressed ones for a compressed chunk. A
            // chunk packed to 1200 bytes starts with "CS,0,1200", goes on with "CC,0,30" and ends
            // with "CC,0,1170".
            const std::string key = offset == 0
                ? FormatC("CS,%u,%u", uint32_t(chunk), uint32_t(smaller ? compressedSize : 0))
                : FormatC("CC,%u,%u", uint32_t(chunk), uint32_t(offset));
            if (!archive.WritePair(key, toHex(bytes + offset, std::min(kBytesPerLine, written - offset))))
                return false;
        }
    }
    return true;
}

bool ReadSymbolScanLine(TextArchive& archive, const SymbolBitmapSource& bitmap, int32_t colorCount)
{
    std::string_view key = archive.GetKey();
    uint32_t row = 0;
    uint32_t byteOffset = 0;
    if (key.starts_with("Scanline")) {
        key.remove_prefix(8);
        const std::optional<uint32_t> number = parseNumber(key);
        if (!number || !key.empty())
            return false;
        row = *number;
    } else {
        // Relies on GetSymbolLineKind having found a scan-line key; the prefix is cut off
        // unchecked.
        key.remove_prefix(2);
        if (!parsePair(key, row, byteOffset))
            return false;
    }
    // Asked for only after the key has proved well formed, since the call may create the bitmap.
    DibBytes* dib = bitmap();
    if (!dib)
        return false;
    const uint32_t width = uint32_t(DibWidth(*dib));
    if (row >= uint32_t(DibHeight(*dib)))
        return true;
    const uint64_t pixelsPerByte = colorCount == 2 ? 8 : colorCount == 16 ? 2 : 1;
    // In 64 bits, as a large offset times 8 would overflow 32. With 16 colours, "Sc4,30" starts at
    // pixel 60.
    uint64_t x = uint64_t(byteOffset) * pixelsPerByte;
    for (const uint8_t byte : readHexValue(archive, kScanLineDigits)) {
        // The width limit drops the padding bits of a row's last byte and anything beyond the row.
        for (uint64_t n = 0; n < pixelsPerByte && x < width; ++n, ++x) {
            uint32_t pixel = byte;
            if (pixelsPerByte == 8)
                pixel = (byte >> (7 - n)) & 1;
            else if (pixelsPerByte == 2)
                pixel = n == 0 ? byte >> 4 : byte & 0x0F;
            DibSetPixel(*dib, uint32_t(x), row, pixel);
        }
        if (x >= width)
            break;
    }
    return true;
}

bool ReadSymbolChunkLine(TextArchive& archive, const SymbolBitmapSource& bitmap)
{
    ChunkReader& reader = chunkReader();
    std::string_view key = archive.GetKey();
    const bool start = key.starts_with("CS,");
    // Both chunk prefixes have three characters; as above, the key must already be known as a
    // chunk key.
    key.remove_prefix(3);
    uint32_t chunk = 0;
    uint32_t number = 0;
    if (!parsePair(key, chunk, number))
        return false;
    size_t offset = 0;
    if (start) {
        // Drops a previous chunk that never became complete; its pixels are not touched.
        reader.stopDecompressing();
        reader.chunk = chunk;
        reader.notedSize = number;
        reader.received = 0;
        // A noted size beyond the compressed-data buffer cannot be a chunk this program
        // wrote: its bytes are not taken and the chunk keeps the fill.
        reader.discarding = number > LzoWorkBuffers::OutputSizeFor(kChunkSize)
            || (number != 0 && !reader.buffers.Alloc(kChunkSize));
        reader.compressed = number != 0 && !reader.discarding;
    } else {
        offset = number;
        // Compressed data is useful only without gaps. A line of another chunk or at another
        // offset ends the collecting, and lines are then placed as plain bytes.
        if (reader.compressed && (offset != reader.received || chunk != reader.chunk))
            reader.stopDecompressing();
    }
    DibBytes* dib = bitmap();
    if (!dib)
        return false;
    const std::vector<uint8_t> bytes = readHexValue(archive, kChunkLineDigits);
    const uint64_t length = DibImageSize(*dib);
    const uint64_t place = uint64_t(chunk) * kChunkSize;
    // Holds for the refused chunk's number until the next "CS" line or a reset.
    if (reader.discarding && chunk == reader.chunk)
        return true;
    if (reader.compressed) {
        // Keeps the copy within the noted size, which was checked against the buffer when the
        // chunk began. With 100 noted and offset 90, only 10 of 30 bytes are taken.
        const size_t room = reader.notedSize > offset ? reader.notedSize - offset : 0;
        const size_t count = std::min(room, bytes.size());
        std::copy_n(bytes.begin(), count, reader.buffers.GetOutput() + offset);
        reader.received += count;
        // The chunk can be unpacked only as a whole, so the bitmap changes with its last line, cut
        // to the end of the pixel array.
        if (reader.received >= reader.notedSize) {
            size_t unpacked = 0;
            // A chunk that does not decompress keeps the fill.
            if (reader.buffers.Decompress(reader.notedSize, unpacked) && place < length)
                std::memcpy(DibBits(*dib) + place, reader.buffers.GetInput(), size_t(std::min<uint64_t>(unpacked, length - place)));
            reader.stopDecompressing();
        }
        return true;
    }
    // Plain bytes go straight to their place, in any order: "CC,2,60" writes from byte 10060. What
    // lies past the pixel array is dropped.
    const uint64_t at = place + offset;
    if (at < length) {
        const size_t count = size_t(std::min<uint64_t>(bytes.size(), length - at));
        std::copy_n(bytes.begin(), count, DibBits(*dib) + at);
        reader.received += count;
    }
    return true;
}

// Also frees the work buffers of an unfinished compressed chunk.
void ResetSymbolChunkReader()
{
    ChunkReader& reader = chunkReader();
    reader.stopDecompressing();
    reader.chunk = 0;
    reader.notedSize = 0;
    reader.received = 0;
    reader.discarding = false;
}

} // namespace td
