/*
 * Carries symbols, small bitmaps with a name, size, mask colour and colour count, between symbol
 * objects and transfer messages, and also checks them, sets their defaults and estimates their
 * size. Writing copies the symbol into a record kept in a position on the message at sequence 0;
 * later sequences resume from that position until the data is complete. Reading mirrors this: the
 * header at sequence 0 starts a position, and each message adds pixels to its record. The shared
 * control flow lives in the base class, while the model classes replace the header and data steps.
 * Sequence 0 must therefore come first, and the message's recordPosition must survive between the
 * messages of one symbol.
 */
#include "compiler/blocks/TOSymbol.h"

#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "core/CharFilters.h"
#include "core/Validation.h"
#include "objects/lists/DSymbol.h"
#include "platform/Numbers.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <any>
#include <memory>

namespace td {

namespace {

constexpr int32_t kInvalidChoice = 1066;
constexpr uint32_t kIllegalSymbolSizeText = 469;
// The mask colour field's value for "no transparent colour" on the line.
constexpr uint32_t kNoMaskOnLine = 255;

// The writer's or the reader's position the message carries; null when it carries none.
template <class Position>
Position* positionOf(TransferMessage& message)
{
    // The pointer form of any_cast gives null both for an empty holder and for one of another
    // type, so a reader's position is not mistaken for a writer's.
    auto* held = std::any_cast<std::shared_ptr<Position>>(&message.recordPosition);
    return held ? held->get() : nullptr;
}

// Starts a transfer and drops whatever position the message held before. The position sits behind
// a shared pointer because std::any accepts only copyable values; the returned reference stays
// valid as long as the message keeps it.
template <class Position>
Position& newPositionOf(TransferMessage& message)
{
    auto position = std::make_shared<Position>();
    message.recordPosition = position;
    return *position;
}

// A symbol marks "no mask" with kNoMaskColor, the line with 255. Other values pass unchanged, and
// maskFromLine is the reverse step.
uint32_t maskToLine(uint32_t mask)
{
    return mask == DSymbol::kNoMaskColor ? kNoMaskOnLine : mask;
}

uint32_t maskFromLine(uint32_t value)
{
    return value == kNoMaskOnLine ? DSymbol::kNoMaskColor : value;
}

bool addHexByte(TransferMessage& message, uint8_t byte)
{
    // The high digit goes first: 0x3C is sent as the characters 3 and C, so hexadecimal data takes
    // twice its byte count on the line.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const uint8_t pair[2] = {uint8_t(kDigits[byte >> 4]), uint8_t(kDigits[byte & 0x0F])};
    return message.AddRawBytes(pair, 2);
}

// Pairs of hexadecimal digits of the message, each handed to take as one byte with its
// number, until count bytes have come or the data ends (the message ends or the group
// closes); false for a pair that is not two digits.
template <class Take>
bool readHexBytes(TransferMessage& message, uint32_t& next, uint32_t count, Take take)
{
    // The group end is tested before anything is consumed, so it is not taken for a digit. Running
    // out of data counts as success, because next belongs to the caller's position and the
    // following message goes on from it; only a malformed pair fails.
    while (next < count) {
        uint8_t pair[2];
        if (message.PeekByte() == message.GetGroupEnd() || !message.ReadRawBytes(pair, 2))
            return true;
        const int high = HexDigitValue(char(pair[0]));
        const int low = HexDigitValue(char(pair[1]));
        if (high < 0 || low < 0)
            return false;
        take(next, uint8_t(high << 4 | low));
        ++next;
    }
    return true;
}

// Rows of packed pixels: two per byte, the left one in the high nibble, up to 16
// colours; one per byte with 256.
uint32_t packedBytesPerRow(uint32_t width, uint32_t colorCount)
{
    // A row of 5 pixels takes (5 + 1) / 2 = 3 bytes with 2 or 16 colours and 5 bytes with 256.
    // Each row starts on its own byte.
    return colorCount <= 16 ? (width + 1) / 2 : width;
}

// Packs rows firstRow to firstRow + rows - 1 to the start of out, which must hold rows *
// bytesPerRow bytes. The choice by colour count has to match packedBytesPerRow, or rows would
// overlap. Five pixels 1, 2, 3, 4, 5 in 16 colours become 0x12 0x34 0x50, the spare nibble being
// 0.
void packRows(const SymbolRecord& record, uint32_t firstRow, uint32_t rows, uint32_t bytesPerRow, uint8_t* out)
{
    for (uint32_t y = firstRow; y < firstRow + rows; ++y) {
        uint8_t* row = out + size_t(y - firstRow) * bytesPerRow;
        if (record.colorCount > 16) {
            for (uint32_t x = 0; x < record.width; ++x)
                row[x] = record.Pixel(x, y);
            continue;
        }
        for (uint32_t x = 0; x < record.width; x += 2) {
            const uint8_t right = x + 1 < record.width ? record.Pixel(x + 1, y) & 0x0F : 0;
            row[x / 2] = uint8_t((record.Pixel(x, y) & 0x0F) << 4 | right);
        }
    }
}

// One packed byte into the pixels of its row.
void unpackByte(SymbolRecord& record, uint32_t y, uint32_t byteInRow, uint8_t byte)
{
    // The reverse of packRows for a single byte. It relies on record.colorCount being set already,
    // since that decides whether the byte is one pixel or two.
    if (record.colorCount > 16) {
        record.Pixel(byteInRow, y) = byte;
        return;
    }
    const uint32_t x = byteInRow * 2;
    record.Pixel(x, y) = byte >> 4;
    // With an odd width the last low nibble is filler and has no pixel to go to.
    if (x + 1 < record.width)
        record.Pixel(x + 1, y) = byte & 0x0F;
}

// The next byte of escaped binary data; false where the data ends: the message ends or
// the group closes (the group end travels escaped inside the data).
bool readDataByte(TransferMessage& message, uint8_t& byte)
{
    // Peeking must come first: an unescaped group end closes the data and has to stay unread,
    // while the same value inside the data arrives escaped.
    return message.PeekByte() != message.GetGroupEnd() && message.ReadEscapedByte(byte);
}

// Whole rows that fit one chunk, at least one, so the chunk loops advance even when a row is
// longer than the chunk. A chunk size of 1000 with 300 bytes a row gives 3 rows. bytesPerRow must
// not be 0; the callers exclude an empty width first.
uint32_t rowsPerChunk(int32_t chunkSize, uint32_t bytesPerRow)
{
    return std::max<uint32_t>(1, uint32_t(chunkSize) / bytesPerRow);
}

} // namespace

// --- object protocol --------------------------------------------------------------------

// --- checks and defaults ------------------------------------------------------------------

int32_t TOSymbol::CheckName(DString& name)
{
    const std::string& text = name.Get();
    if (!AllCharsMatch(text, IsSymbolNameChar))
        return kValidationInvalidCharacter;
    // The dot and the backslash pass or fail by the model's AllowsPathCharacters, even when the
    // general character filter accepts them.
    if (!AllowsPathCharacters() && text.find_first_of(".\\") != std::string::npos)
        return kValidationInvalidCharacter;
    return 0;
}

// Accepts every value; the header this class writes has no mask colour field.
int32_t TOSymbol::CheckMaskColor(DUnsigned&)
{
    return kValidationOk;
}

int32_t TOSymbol_Q700::CheckMaskColor(DUnsigned& color)
{
    // "No mask" is tested first, because it is a marker and would otherwise be judged as a display
    // colour.
    return color.GetValue() == DSymbol::kNoMaskColor ? 0 : GetTerminal()->CheckColor(color);
}

int32_t TOSymbol::CheckNbrOfColors(DEnumerated&)
{
    return kValidationOk;
}

int32_t TOSymbol_Q700_200::CheckNbrOfColors(DEnumerated& colors)
{
    // Two colours are refused here with 1066, although the reader of this class still accepts a
    // received count of 2.
    const int32_t value = colors.GetValue();
    return value == DSymbol::kColors16 || value == DSymbol::kColors256 ? 0 : kInvalidChoice;
}

int32_t TOSymbol::GetMaxColorIndex()
{
    return GetTerminal()->GetMaxColorIndex();
}

// The highest index is one less than the display's colour count, so 256 colours give 255; without
// a display it is 0.
int32_t TOSymbol_Q700_200::GetMaxColorIndex()
{
    TDisplay* display = GetTerminal()->GetDisplay();
    return display ? display->GetColorCount() - 1 : 0;
}

// The readers call this before they size the pixel buffer, so the display bounds what a received
// header can allocate. Without a display only a width or height of 0 is refused.
bool TOSymbol::IsSizeAcceptable(uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0)
        return false;
    TDisplay* display = GetTerminal()->GetDisplay();
    return !display || (width <= uint32_t(display->GetWidth()) && height <= uint32_t(display->GetHeight()));
}

// --- compiled size ----------------------------------------------------------------------

namespace {

// Without a display the answer is 0, which the size estimates treat like a two-colour display.
int32_t displayColors(Terminal* terminal)
{
    TDisplay* display = terminal->GetDisplay();
    return display ? display->GetColorCount() : 0;
}

int32_t pixelCount(const SymbolRecord* record)
{
    return record ? int32_t(record->width * record->height) : 0;
}

} // namespace

// An estimate by display depth, not by the symbol's own colours. Up to two colours it is 16 plus
// one bit a pixel rounded up: 10 by 3 pixels give 16 + 37 / 8 = 20. On deeper displays the base is
// scaled and each pixel counts about half a byte. A null record gives the base alone.
int32_t TOSymbol::GetRecordSize(const SymbolRecord* record)
{
    if (displayColors(GetTerminal()) <= 2)
        return 16 + (record ? (pixelCount(record) + 7) / 8 : 0);
    return int32_t(10 * GetTerminal()->GetScaleFactor()) + (record ? (pixelCount(record) + 7) / 2 : 0);
}

int32_t TOSymbol_Q700::GetRecordSize(const SymbolRecord* record)
{
    if (!record)
        return 10;
    // 32 by 32 pixels give 10 + 1031 / 2 = 525 on a display with more than two colours and 10 +
    // 1031 / 8 = 138 otherwise.
    return 10 + (pixelCount(record) + 7) / (displayColors(GetTerminal()) > 2 ? 2 : 8);
}

int32_t TOSymbol_Q300_620::GetRecordSize(const SymbolRecord* record)
{
    return TOSymbol_Q300::GetRecordSize(record) + GetRecordOverhead(false);
}

// Finds the size by really compressing the symbol chunk by chunk, so a call costs about as much as
// packing it for sending. Each chunk adds its compressed length and record part B; with 30 rows a
// chunk, 100 rows make four chunks, the last of 10 rows. If the work buffers cannot be had, only
// the fixed part is returned.
int32_t TOSymbol_Q700_200::GetRecordSize(const SymbolRecord* record)
{
    Terminal* terminal = GetTerminal();
    int32_t size = 10 + terminal->GetRecordSizePartA();
    if (!record || record->width == 0 || record->height == 0)
        return size;
    // The estimate packs two pixels a byte only for exactly 16 colours, and then the
    // first of a pair goes into the low nibble.
    const bool paired = record->colorCount == 16;
    const uint32_t bytesPerRow = paired ? (record->width + 1) / 2 : record->width;
    const uint32_t rows = rowsPerChunk(GetChunkSize(), bytesPerRow);
    LzoWorkBuffers lzo;
    if (!lzo.Alloc(size_t(rows) * bytesPerRow))
        return size;
    for (uint32_t first = 0; first < record->height; first += rows) {
        const uint32_t count = std::min(rows, record->height - first);
        uint8_t* input = lzo.GetInput();
        // The nibbles below are joined with OR, so pixels left over from the previous chunk would
        // otherwise mix into this one.
        std::fill(input, input + lzo.GetInputSize(), 0);
        for (uint32_t y = first; y < first + count; ++y) {
            uint8_t* row = input + size_t(y - first) * bytesPerRow;
            for (uint32_t x = 0; x < record->width; ++x) {
                const uint8_t pixel = record->Pixel(x, y);
                if (!paired)
                    row[x] = pixel;
                else
                    row[x / 2] |= uint8_t(x % 2 ? (pixel & 0x0F) << 4 : pixel & 0x0F);
            }
        }
        size_t compressed = 0;
        // A chunk that fails to compress adds nothing for its data but still counts its part B.
        if (lzo.Compress(size_t(count) * bytesPerRow, compressed))
            size += int32_t(compressed);
        size += terminal->GetRecordSizePartB();
    }
    return size;
}

int32_t TOSymbol_Q700_620::GetRecordSize(const SymbolRecord* record)
{
    return TOSymbol_Q700_200::GetRecordSize(record) + GetRecordOverhead(false);
}

// --- writer -----------------------------------------------------------------------------

int32_t TOSymbol::WriteRecord(TransferMessage& message, const SymbolRecord& record)
{
    // The record is copied into the position at sequence 0 only; in later calls the argument is
    // ignored and the copy is what gets sent.
    if (message.GetSequenceNo() == 0)
        newPositionOf<SymbolWriterPosition>(message).record = record;
    return continueWriting(message);
}

// Shared by WriteRecord and Write. Returns 1 when the symbol is finished or has failed, the status
// telling which, and 0 when another message is needed. The header is written once; after that each
// call goes straight on with the data.
int32_t TOSymbol::continueWriting(TransferMessage& message)
{
    SymbolWriterPosition* position = positionOf<SymbolWriterPosition>(message);
    // A continuation without a symbol begun on this message has nothing to go on with.
    if (!position) {
        message.status = TransferStatus::Error;
        return 1;
    }
    if (!position->headerWritten) {
        // The length before the header is remembered so that a header that fits only in part can
        // be taken back whole and written again in the next message.
        const int32_t mark = message.GetDataLength();
        if (!WriteHeader(message, *position)) {
            message.TruncateData(mark);
            // A header that does not fit an empty message never will.
            if (mark == 0) {
                message.status = TransferStatus::Error;
                message.recordPosition.reset();
                return 1;
            }
            return 0;
        }
        position->headerWritten = true;
    }
    const int32_t complete = WriteData(message, *position);
    // Dropping the position ends the symbol; a further continuation on this message would then be
    // an error.
    if (complete)
        message.recordPosition.reset();
    return complete;
}

bool TOSymbol::WriteHeader(TransferMessage& message, SymbolWriterPosition& position)
{
    const SymbolRecord& record = position.record;
    return message.AddString(record.name) &&
           message.AddWord(uint32_t(uint64_t(record.height) * (record.width + 7) / 8)) &&
           message.AddWord(record.width) && message.AddWord(record.height) && message.BeginGroup();
}

// Sends one bit a pixel, the leftmost in the top bit, running on across row ends without padding:
// 10 by 3 pixels are 30 bits in 4 bytes, the last two bits 0. Here next counts pixels and moves in
// steps of 8.
int32_t TOSymbol::WriteData(TransferMessage& message, SymbolWriterPosition& position)
{
    const SymbolRecord& record = position.record;
    const uint32_t total = record.width * record.height;
    while (position.next < total) {
        uint8_t byte = 0;
        for (uint32_t bit = 0; bit < 8; ++bit) {
            const uint32_t i = position.next + bit;
            // Bits past the last pixel are 0.
            if (i < total && (record.pixels[i] & 1))
                byte |= uint8_t(0x80 >> bit);
        }
        // When the byte is refused, next has not moved yet, so the same eight pixels are built
        // again for the next message.
        if (!addHexByte(message, byte))
            return 0;
        position.next += 8;
    }
    return 1;
}

bool TOSymbol_Q700::WriteHeader(TransferMessage& message, SymbolWriterPosition& position)
{
    const SymbolRecord& record = position.record;
    // The size field counts binary bytes before they become hexadecimal digits: 10 by 3 pixels
    // take 2 bytes a row in each of 4 planes, so 3 * 2 * 4 = 24.
    return message.AddString(record.name) && message.AddWord(record.height * ((record.width + 7) / 8) * 4) &&
           message.AddWord(record.width) && message.AddWord(record.height) &&
           message.AddWord(maskToLine(record.maskColor)) && message.BeginGroup();
}

// Sends each row as four bit planes, one after another, plane 0 holding the lowest bit of the
// colour. Here next counts bytes. With a width of 10 a plane row has 2 bytes, so byte 13 lies in
// row 13 / 8 = 1, plane (13 / 2) % 4 = 2, and begins at pixel 8 * (13 % 2) = 8.
int32_t TOSymbol_Q700::WriteData(TransferMessage& message, SymbolWriterPosition& position)
{
    const SymbolRecord& record = position.record;
    const uint32_t bytesPerRow = (record.width + 7) / 8;
    const uint32_t total = bytesPerRow * record.height * 4;
    while (position.next < total) {
        const uint32_t n = position.next;
        const uint32_t y = n / (bytesPerRow * 4);
        const uint32_t plane = (n / bytesPerRow) % 4;
        const uint32_t first = 8 * (n % bytesPerRow);
        uint8_t byte = 0;
        for (uint32_t bit = 0; bit < 8; ++bit) {
            // Bits past the row's end repeat its last pixel.
            const uint32_t x = std::min(first + bit, record.width - 1);
            // The shift binds tighter than the &, so this tests the single bit of the colour that
            // belongs to the plane.
            if (record.Pixel(x, y) >> plane & 1)
                byte |= uint8_t(0x80 >> bit);
        }
        if (!addHexByte(message, byte))
            return 0;
        ++position.next;
    }
    return 1;
}

// This class derives from the Q700 one, so it must name the base class explicitly to return to one
// bit a pixel and a header without a mask colour. The other three forwarding methods do the same
// for the data and for reading.
bool TOSymbol_Q300::WriteHeader(TransferMessage& message, SymbolWriterPosition& position)
{
    return TOSymbol::WriteHeader(message, position);
}

int32_t TOSymbol_Q300::WriteData(TransferMessage& message, SymbolWriterPosition& position)
{
    return TOSymbol::WriteData(message, position);
}

bool TOSymbol_Q700_200::WriteHeader(TransferMessage& message, SymbolWriterPosition& position)
{
    const SymbolRecord& record = position.record;
    // Set before the header is added, because the size field needs it and WriteData uses it for
    // every chunk.
    position.bytesPerRow = packedBytesPerRow(record.width, record.colorCount);
    const bool header =
        message.AddString(record.name) && message.AddUnsigned(record.height * position.bytesPerRow) &&
        message.AddWord(record.width) && message.AddWord(record.height) &&
        message.AddWord(maskToLine(record.maskColor)) && message.AddShort(1) &&
        message.AddUnsigned(record.colorCount) && (!IsLongNameSupported() || message.AddString(record.longName)) &&
        message.BeginGroup();
    // The buffers are requested only after the whole header has fitted, so a header put off to the
    // next message allocates nothing. They hold one full chunk and stay with the position between
    // messages.
    if (header && position.bytesPerRow > 0) {
        position.rowsPerChunk = rowsPerChunk(GetChunkSize(), position.bytesPerRow);
        if (!position.lzo.Alloc(size_t(position.rowsPerChunk) * position.bytesPerRow)) {
            message.status = TransferStatus::AllocFailed;
            return false;
        }
    }
    return header;
}

// Sends the symbol as separately compressed chunks, each its length followed by escaped bytes.
// Here next counts rows. Every path through the loop returns, so one call finishes at most one
// chunk; chunkOpen, lengthWritten and chunkSent let a chunk that fills the message go on in the
// next one without being compressed again.
int32_t TOSymbol_Q700_200::WriteData(TransferMessage& message, SymbolWriterPosition& position)
{
    const SymbolRecord& record = position.record;
    if (record.width == 0 || record.height == 0 || position.lzo.GetInputSize() == 0)
        return 1;
    for (;;) {
        if (!position.chunkOpen) {
            // The last chunk takes what is left: 100 rows at 30 a chunk go out as 30, 30, 30 and
            // 10.
            position.chunkRows = std::min(position.rowsPerChunk, record.height - position.next);
            const size_t length = size_t(position.chunkRows) * position.bytesPerRow;
            packRows(record, position.next, position.chunkRows, position.bytesPerRow, position.lzo.GetInput());
            // A failed compression returns 1, so the caller drops the position and the error
            // status ends the symbol.
            if (!position.lzo.Compress(length, position.chunkLength)) {
                message.status = TransferStatus::Error;
                return 1;
            }
            position.chunkOpen = true;
            position.lengthWritten = false;
            position.chunkSent = 0;
        }
        // A length that does not fit goes first into the next message.
        if (!position.lengthWritten) {
            if (!message.AddUnsigned(uint32_t(position.chunkLength)))
                return 0;
            position.lengthWritten = true;
        }
        const uint8_t* compressed = position.lzo.GetOutput();
        while (position.chunkSent < position.chunkLength) {
            if (!message.AddEscapedByte(compressed[position.chunkSent]))
                return 0;
            // Counted only after the byte was accepted, so a refused byte is the first one in the
            // next message.
            ++position.chunkSent;
        }
        position.chunkOpen = false;
        position.next += position.chunkRows;
        if (position.next >= record.height) {
            position.lzo.Free();
            return 1;
        }
        // Every further chunk starts in a new message.
        return 0;
    }
}

// --- reader -----------------------------------------------------------------------------

int32_t TOSymbol::ReadRecord(TransferMessage& message, SymbolRecord& record)
{
    // The caller's record is replaced after each readable message, so it may hold a partly filled
    // picture. When the part cannot be read it stays as it was, and the result is 1 either way.
    if (const SymbolRecord* received = readPart(message, record))
        record = *received;
    return 1;
}

// Shared by ReadRecord and Read. The result points into the position on the message and is valid
// only while that position is kept. It is not null merely because the symbol is complete: each
// message that reads well returns the record as filled so far.
const SymbolRecord* TOSymbol::readPart(TransferMessage& message, const SymbolRecord& start)
{
    // A header or data that cannot be read ends the symbol: its later messages find no
    // symbol begun and read nothing. Only a buffer that cannot be had sets a status.
    if (message.GetReceiveFrame().sequence == 0) {
        SymbolReaderPosition& position = newPositionOf<SymbolReaderPosition>(message);
        // Fields the header leaves out keep the values of start, which is used at sequence 0 only.
        position.record = start;
        if (!ReadHeader(message, position)) {
            message.recordPosition.reset();
            return nullptr;
        }
    }
    SymbolReaderPosition* position = positionOf<SymbolReaderPosition>(message);
    if (!position)
        return nullptr;
    if (!ReadData(message, *position)) {
        message.recordPosition.reset();
        return nullptr;
    }
    return &position->record;
}

namespace {

// The header fields every encoding starts with: name (kept when empty), data size,
// width and height. A symbol is known by its size; the fields after it keep their
// defaults when the header ends early. False too for a size no word holds.
bool readNameAndSize(TransferMessage& message, SymbolRecord& record)
{
    std::string name;
    // Read only to get past the field; the readers work out the amount of data from width, height
    // and packing.
    uint32_t dataSize = 0;
    if (!message.ReadString(name) || !message.ReadUnsignedLong(dataSize) ||
        !message.ReadUnsignedLong(record.width) || !message.WasWord(record.width) ||
        !message.ReadUnsignedLong(record.height) || !message.WasWord(record.height))
        return false;
    if (!name.empty())
        record.name = name;
    return true;
}

// The mask colour field: 255 is none; a missing field keeps the record's colour. False for
// a colour no word holds.
bool readMaskColor(TransferMessage& message, SymbolRecord& record)
{
    uint32_t mask = 0;
    if (!message.ReadUnsignedLong(mask))
        return true;
    // The range is checked before 255 is translated, as kNoMaskColor is the symbol's own marker
    // and not a value of the line.
    if (!message.WasWord(mask))
        return false;
    record.maskColor = maskFromLine(mask);
    return true;
}

} // namespace

bool TOSymbol::ReadHeader(TransferMessage& message, SymbolReaderPosition& position)
{
    SymbolRecord& record = position.record;
    if (!readNameAndSize(message, record) || !IsSizeAcceptable(record.width, record.height))
        return false;
    // Without a group the data is simply not there: the symbol keeps its blank pixels.
    message.SkipToGroup();
    // The pixels start at 0, so whatever the data does not reach stays defined, and ReadData can
    // write by index without growing the buffer.
    record.pixels.assign(size_t(record.width) * record.height, 0);
    return true;
}

bool TOSymbol::ReadData(TransferMessage& message, SymbolReaderPosition& position)
{
    SymbolRecord& record = position.record;
    const uint32_t total = record.width * record.height;
    // Here next counts bytes, unlike in the matching writer. For 30 pixels 4 bytes are expected,
    // and the test against total drops the two filler bits of the last one.
    return readHexBytes(message, position.next, (total + 7) / 8, [&](uint32_t n, uint8_t byte) {
        for (uint32_t bit = 0; bit < 8 && n * 8 + bit < total; ++bit)
            record.pixels[n * 8 + bit] = byte >> (7 - bit) & 1;
    });
}

bool TOSymbol_Q700::ReadHeader(TransferMessage& message, SymbolReaderPosition& position)
{
    SymbolRecord& record = position.record;
    if (!readNameAndSize(message, record) || !IsSizeAcceptable(record.width, record.height) ||
        !readMaskColor(message, record))
        return false;
    message.SkipToGroup();
    record.pixels.assign(size_t(record.width) * record.height, 0);
    return true;
}

// Rebuilds the colours plane by plane with the same arithmetic as the writer. Colour 5 is complete
// only once planes 0 and 2 have set bits 0 and 2, so a row is final after its fourth plane. The
// repeated bits past the row's end are skipped.
bool TOSymbol_Q700::ReadData(TransferMessage& message, SymbolReaderPosition& position)
{
    SymbolRecord& record = position.record;
    const uint32_t bytesPerRow = (record.width + 7) / 8;
    return readHexBytes(message, position.next, bytesPerRow * record.height * 4, [&](uint32_t n, uint8_t byte) {
        const uint32_t y = n / (bytesPerRow * 4);
        const uint32_t plane = (n / bytesPerRow) % 4;
        const uint32_t first = 8 * (n % bytesPerRow);
        for (uint32_t bit = 0; bit < 8 && first + bit < record.width; ++bit) {
            uint8_t& pixel = record.Pixel(first + bit, y);
            if (byte >> (7 - bit) & 1)
                pixel = uint8_t(pixel | 1 << plane);
            else
                pixel = uint8_t(pixel & ~(1 << plane));
        }
    });
}

bool TOSymbol_Q300::ReadHeader(TransferMessage& message, SymbolReaderPosition& position)
{
    return TOSymbol::ReadHeader(message, position);
}

bool TOSymbol_Q300::ReadData(TransferMessage& message, SymbolReaderPosition& position)
{
    return TOSymbol::ReadData(message, position);
}

bool TOSymbol_Q700_200::ReadHeader(TransferMessage& message, SymbolReaderPosition& position)
{
    SymbolRecord& record = position.record;
    if (!readNameAndSize(message, record) || !IsSizeAcceptable(record.width, record.height) ||
        !readMaskColor(message, record))
        return false;
    // Any number but 0 is compressed; one beyond 32 bits was not sent as read.
    int32_t compressed = 0;
    // A missing field means uncompressed data.
    if (!message.ReadInt(compressed))
        compressed = 0;
    else if (message.WasNumberBeyond())
        return false;
    uint32_t colors = 0;
    // A field that is missing or empty means 16 colours, so it is told apart from a number that
    // was sent.
    if (!message.ReadUnsigned(colors) || message.WasFieldEmpty())
        colors = 16;
    // The writer adds this field under the same condition; reading it must follow the same rule to
    // keep the fields in step.
    if (IsLongNameSupported()) {
        std::string longName;
        if (message.ReadString(longName))
            record.longName = longName;
    }
    message.SkipToGroup();
    // The symbol keeps 2, 16 or 256 colours; any other count is taken as 16, and its
    // pixels are read as 16 colours travel, so that none lies beyond the symbol's colours.
    if (colors != 2 && colors != 256)
        colors = 16;
    // The record's count and bytesPerRow must come from the same corrected number, because
    // unpackByte chooses by the count while rows are located by bytesPerRow.
    record.colorCount = colors;
    record.pixels.assign(size_t(record.width) * record.height, 0);
    position.compressed = compressed != 0;
    position.bytesPerRow = packedBytesPerRow(record.width, colors);
    position.rowsPerChunk = rowsPerChunk(GetChunkSize(), position.bytesPerRow);
    // Only compressed data needs the buffers. They are sized for a full chunk by the same formula
    // as in the writer, so both ends must use the same chunk size.
    if (position.compressed && !position.lzo.Alloc(size_t(position.rowsPerChunk) * position.bytesPerRow)) {
        message.status = TransferStatus::AllocFailed;
        return false;
    }
    return true;
}

// The meaning of next depends on the form: bytes for uncompressed data, finished rows for
// compressed data. Returning true only says that nothing was wrong; the symbol may still wait for
// further messages.
bool TOSymbol_Q700_200::ReadData(TransferMessage& message, SymbolReaderPosition& position)
{
    SymbolRecord& record = position.record;
    if (!position.compressed) {
        const uint32_t total = position.bytesPerRow * record.height;
        uint8_t byte = 0;
        while (position.next < total && readDataByte(message, byte)) {
            // With 3 bytes a row, byte 7 is byte 1 of row 2.
            unpackByte(record, position.next / position.bytesPerRow, position.next % position.bytesPerRow, byte);
            ++position.next;
        }
        return true;
    }
    while (position.next < record.height) {
        if (!position.haveLength) {
            uint32_t length = 0;
            // No length left to read means the message is used up, and the next one begins with
            // it.
            if (!message.ReadUnsigned(length))
                return true;
            // A chunk longer than its buffer is damaged; nothing of it is read.
            if (length == 0 || length > position.lzo.GetOutputSize())
                return false;
            position.haveLength = true;
            position.chunkLength = length;
            position.chunkReceived = 0;
        }
        // The buffers swap roles compared with writing: compressed bytes gather in the output
        // buffer and are unpacked into the input buffer. A chunk cut off by the message end stays
        // there, with chunkReceived marking where to go on.
        uint8_t* compressed = position.lzo.GetOutput();
        while (position.chunkReceived < position.chunkLength) {
            if (!readDataByte(message, compressed[position.chunkReceived]))
                return true;
            ++position.chunkReceived;
        }
        const uint32_t rows = std::min(position.rowsPerChunk, record.height - position.next);
        size_t length = 0;
        // The unpacked length must match the expected rows exactly, as the loop below reads that
        // many bytes; a mismatch ends the symbol.
        if (!position.lzo.Decompress(position.chunkLength, length) || length != size_t(rows) * position.bytesPerRow)
            return false;
        const uint8_t* packed = position.lzo.GetInput();
        for (uint32_t y = 0; y < rows; ++y)
            for (uint32_t b = 0; b < position.bytesPerRow; ++b)
                unpackByte(record, position.next + y, b, packed[size_t(y) * position.bytesPerRow + b]);
        position.next += rows;
        position.haveLength = false;
    }
    position.lzo.Free();
    return true;
}

// --- symbol objects ----------------------------------------------------------------------

int32_t TOSymbol::Put(TransferMessage& message, DBase& object)
{
    // An object of another type writes nothing and gives 0; Get treats it the same way.
    auto* symbol = dynamic_cast<DSymbol*>(&object);
    return symbol ? Write(message, *symbol) : 0;
}

int32_t TOSymbol::Get(TransferMessage& message, DBase& object)
{
    auto* symbol = dynamic_cast<DSymbol*>(&object);
    return symbol ? Read(message, *symbol) : 0;
}

int32_t TOSymbol::GetCompiledSize(DBase& object)
{
    auto* symbol = dynamic_cast<DSymbol*>(&object);
    // An object that is not a symbol gets the size of an empty record.
    if (!symbol)
        return GetRecordSize(nullptr);
    const SymbolRecord record = RecordOf(*symbol);
    return GetRecordSize(&record);
}

// Takes a full copy, so a symbol being sent does not depend on later changes to the object.
// Without a bitmap the pixels stay 0 but still number width times height, which the writers rely
// on when indexing.
SymbolRecord TOSymbol::RecordOf(const DSymbol& symbol)
{
    SymbolRecord record;
    record.name = symbol.name.Get();
    record.longName = symbol.longName.Get();
    record.width = symbol.xSize.GetValue();
    record.height = symbol.ySize.GetValue();
    record.maskColor = symbol.maskColor.GetValue();
    record.colorCount = uint32_t(symbol.GetColorCount());
    record.pixels.assign(size_t(record.width) * record.height, 0);
    if (symbol.GetDIB()) {
        for (uint32_t y = 0; y < record.height; ++y)
            for (uint32_t x = 0; x < record.width; ++x)
                record.Pixel(x, y) = uint8_t(symbol.GetPixel(x, y));
    }
    return record;
}

bool TOSymbol::ApplyRecord(const SymbolRecord& record, DSymbol& symbol)
{
    // The bitmap is obtained before any field is set, so on failure the name, mask colour and
    // colour count are still the old ones.
    if (record.width == 0 || record.height == 0 || !symbol.AllocBitmap(int32_t(record.width), int32_t(record.height)))
        return false;
    symbol.name.SetText(record.name);
    symbol.longName.SetText(record.longName);
    symbol.maskColor.SetValue(record.maskColor);
    symbol.SetNbrOfColors(int32_t(record.colorCount));
    for (uint32_t y = 0; y < record.height; ++y)
        for (uint32_t x = 0; x < record.width; ++x)
            symbol.SetPixel(x, y, record.Pixel(x, y));
    return true;
}

// Checks name, size and colour count in that order and stops at the first failure. A name code
// that does not end the walk is dropped, and the result then depends on the later checks.
int32_t TOSymbol::CheckAll(DSymbol& symbol, DDataField** failing)
{
    DDataField* field = nullptr;
    int32_t code = CheckName(symbol.name);
    if (EndsCheckWalk(code)) {
        field = &symbol.name;
    } else if (symbol.xSize.GetValue() == 0 || symbol.ySize.GetValue() == 0) {
        // The text is loaded here because the code returned only says that the check has a message
        // of its own. When both sizes are 0, the width is the field reported.
        LoadValidationMessage(kIllegalSymbolSizeText);
        code = kValidationOwnMessage;
        field = symbol.xSize.GetValue() == 0 ? static_cast<DDataField*>(&symbol.xSize) : &symbol.ySize;
    } else if (IsNbrOfColorsSupported() && (code = CheckNbrOfColors(symbol.nbrOfColors)) != 0) {
        // A colour count the model does not take would be sent in a packing it reads wrongly.
        field = &symbol.nbrOfColors;
    } else {
        code = 0;
    }
    if (failing)
        *failing = field;
    return code;
}

void TOSymbol::SetDefaults(DSymbol& symbol)
{
    symbol.source.SetValue(DSymbol::kSourceNone);
    symbol.name.SetText("");
    symbol.filename.SetText("");
    symbol.blockNo.SetValue(0);
    symbol.xPos.SetValue(0);
    symbol.yPos.SetValue(0);
    symbol.xSize.SetValue(0);
    symbol.ySize.SetValue(0);
    symbol.dateCreated.SetText("");
    symbol.nbrOfColors.SetValue(DSymbol::kColors2);
}

// Each model class runs its parent's defaults first and then sets its own colour count, so the
// last assignment counts: along the chain 2, 16, 2 and finally 256.
void TOSymbol_Q700::SetDefaults(DSymbol& symbol)
{
    TOSymbol::SetDefaults(symbol);
    symbol.nbrOfColors.SetValue(DSymbol::kColors16);
}

void TOSymbol_Q300::SetDefaults(DSymbol& symbol)
{
    TOSymbol_Q700::SetDefaults(symbol);
    symbol.nbrOfColors.SetValue(DSymbol::kColors2);
}

void TOSymbol_Q700_200::SetDefaults(DSymbol& symbol)
{
    TOSymbol_Q300::SetDefaults(symbol);
    symbol.nbrOfColors.SetValue(DSymbol::kColors256);
}

int32_t TOSymbol::Write(TransferMessage& message, DSymbol& symbol)
{
    // Later sequences do not look at the symbol again; they send the copy taken here.
    if (message.GetSequenceNo() == 0)
        newPositionOf<SymbolWriterPosition>(message).record = RecordOf(symbol);
    return continueWriting(message);
}

// Returns 1 when the symbol was updated from this message and 0 when nothing could be applied. The
// picture so far is applied after every message, so the symbol fills up step by step.
int32_t TOSymbol::Read(TransferMessage& message, DSymbol& symbol)
{
    SymbolRecord start;
    if (message.GetReceiveFrame().sequence == 0) {
        // The defaults must be set before the copy is taken, since the copy supplies the fields a
        // short header leaves out. A header that then fails leaves the symbol at these defaults.
        SetDefaults(symbol);
        start = RecordOf(symbol);
    }
    const SymbolRecord* record = readPart(message, start);
    if (!record)
        return 0;
    if (!ApplyRecord(*record, symbol)) {
        // A symbol of no size is no symbol; a bitmap that cannot be had ends the upload.
        if (record->width != 0 && record->height != 0)
            message.status = TransferStatus::AllocFailed;
        return 0;
    }
    return 1;
}

} // namespace td
