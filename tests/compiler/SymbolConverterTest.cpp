// The symbol converter's versions on the models that create them: predicates, limits,
// checks, sizes, and the three record encodings byte for byte, written over several
// messages and read back from a terminal simulator on a real pseudo-terminal; and the
// converter on symbol objects: defaults and checks per version, and symbols written as
// their records and read back into fresh symbols.

#include "compiler/ModelMaker.h"
#include "compiler/blocks/TOSymbol.h"
#include "core/DDataField.h"
#include "core/LzoWorkBuffers.h"
#include "core/Validation.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFName.h"
#include "objects/lists/DSymbol.h"
#include "project/ProjectFixture.h"
#include "support/ProjectWithTerminal.h"
#include "support/SimulatorLine.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::make;
using test::ModelMaker;

// The converter is reached through the terminal and used only while that terminal is alive. The
// cast also proves that the model's converter is of the symbol kind.
TOSymbol& symbolConverterOf(Terminal& terminal)
{
    auto* converter = dynamic_cast<TOSymbol*>(terminal.GetTOSymbol());
    EXPECT_NE(converter, nullptr);
    return *converter;
}

// A record whose pixels follow a pattern that uses every colour it has.
SymbolRecord patterned(uint32_t width, uint32_t height, uint32_t colors, uint32_t mask = 0xFFFF)
{
    SymbolRecord record;
    record.name = "SYM";
    record.width = width;
    record.height = height;
    record.colorCount = colors;
    record.maskColor = mask;
    record.pixels.resize(size_t(width) * height);
    // The product x * y makes neighbouring rows differ by more than a shift, so swapped axes or a
    // slipped row change the result: with 16 colours pixel (1, 0) is 7 and (0, 1) is 3.
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            record.Pixel(x, y) = uint8_t((x * 7 + y * 3 + x * y) % colors);
    return record;
}

std::string dataOf(const TransferMessage& message)
{
    // Copied by length, since the data is binary and not a terminated text.
    const TransferFrame& frame = message.GetTransmitFrame();
    return std::string(reinterpret_cast<const char*>(frame.data), size_t(frame.dataLength));
}

std::string hex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (uint8_t byte : bytes)
        text += test::TerminalSimulator::HexByte(byte);
    return text;
}

// The data of each message the writer fills, over messages of the given class; the
// first has sequence number 0, the continuations 2, 3 and so on.
template <class Message = Q300_TransferMessage>
std::vector<std::string> writeAll(TOSymbol& converter, const SymbolRecord& record, int32_t firstRoom = -1)
{
    std::vector<std::string> parts;
    Message message;
    message.Reset(MessageType::Symbol);
    // With firstRoom given, the first message is filled with separators until no more than that
    // many bytes remain, which moves the record's first break to a chosen place. The default of -1
    // leaves the message empty.
    while (firstRoom >= 0 && message.GetRemainingSpace() > firstRoom)
        EXPECT_TRUE(message.AddSeparator());
    for (int32_t sequence = 2;; ++sequence) {
        // The same record is passed each time, and the writer goes on where the last message
        // ended. A result other than 0 means that the record is complete.
        const int32_t complete = converter.WriteRecord(message, record);
        parts.push_back(dataOf(message));
        if (complete)
            break;
        // Stops a writer that never reports completion, which would otherwise keep the test
        // running for ever.
        if (sequence > 500) {
            ADD_FAILURE() << "the writer never completes";
            break;
        }
        // The part has been copied by now, as Reset empties the message. The sequence number is
        // set after it, because that number tells the writer that this is a continuation.
        message.Reset(MessageType::Symbol);
        message.SetSequenceNo(sequence);
    }
    EXPECT_EQ(message.status, 0);
    return parts;
}

// For tests that compare the whole stream and leave open where one message ends and the next
// begins.
std::string joined(const std::vector<std::string>& parts)
{
    std::string all;
    for (const std::string& part : parts)
        all += part;
    return all;
}

// Frames of "SY" messages played back by a terminal simulator into one receiving
// message, each read by the converter as it comes.
class SymbolPlayback {
public:
    SymbolPlayback()
    {
        // The line has to stand in for the port before the message opens it.
        m_line.UseAsCom1();
        EXPECT_TRUE(test::SimulatorLine::OpenOn(m_message, 2000));
    }

    // Reads the messages into record, starting from it; the message's status after them.
    int32_t Read(TOSymbol& converter, const std::vector<std::string>& parts, SymbolRecord& record,
                 int32_t firstSequence = 0)
    {
        // Every message is read into the same record, so what earlier packages filled in is there
        // when the later ones come.
        return play(parts, firstSequence, [&] { return converter.ReadRecord(m_message, record); });
    }

    // Reads the messages into a symbol object; the message's status after them.
    int32_t Read(TOSymbol& converter, const std::vector<std::string>& parts, DSymbol& symbol)
    {
        return play(parts, 0, [&] { return converter.Read(m_message, symbol); });
    }

private:
    int32_t play(const std::vector<std::string>& parts, int32_t firstSequence, const std::function<int32_t()>& read)
    {
        for (size_t i = 0; i < parts.size(); ++i) {
            // Numbers the messages as writeAll does: 0 for the first, then 2, 3 and so on. A
            // firstSequence of 2 plays a continuation whose beginning was never sent.
            const int sequence = i == 0 ? firstSequence : int(i) + 1;
            // Each message is read before the next arrives, since all of them are received into
            // the one m_message.
            m_line.Receive(m_message, "SY", parts[i], sequence);
            // The reader returns 1 for refused records as well, as the refusal tests also come
            // through here. Whether the reading went well is seen in the status.
            EXPECT_EQ(read(), 1);
        }
        return m_message.status;
    }

    // Declared before the line, which is built on it: members are made in this order and destroyed
    // in reverse.
    test::TerminalSimulator m_terminal;
    test::SimulatorLine m_line {m_terminal};
    Q300_TransferMessage m_message;
};

// --- versions ---------------------------------------------------------------------------

struct VersionCase {
    const char* model;
    ModelMaker create;
    const char* className;
    bool longNames, colorCount, maskColor, caseInsensitive;
    // The flag raises the name limit from 8 to 12 and, where there is an overhead, raises that
    // from 30 to 34, 4 in both cases. A chunk size of 0 means that the version does not send its
    // pixels in chunks.
    int32_t nameLimit, nameLimitWithFlag, longNameLimit, overhead, overheadWithFlag, chunkSize;
    // CheckNbrOfColors for NbrOfColors 1, 2, 3.
    int32_t colors1, colors2, colors3;
};

const std::vector<VersionCase>& versionCases()
{
    // The three models with chunks are the ones that support a colour count; they refuse value 1
    // with 1066 and take 2 and 3. The others answer 1001 to every value. ZEVQ700_100 is the one
    // model that sends a mask colour without having chunks.
    static const std::vector<VersionCase> cases = {
        {"ZEV90_100", make<ZEV90_100>(), "TOSymbol", false, false, false, false, 7, 7, 0, 0, 0, 0, 1001, 1001, 1001},
        {"ZEVQ700_100", make<ZEVQ700_100>(), "TOSymbol_Q700", false, false, true, true, 8, 12, 0, 0, 0, 0, 1001,
         1001, 1001},
        {"ZEVQ300_100", make<ZEVQ300_100>(), "TOSymbol_Q300", false, false, false, true, 8, 12, 0, 0, 0, 0, 1001,
         1001, 1001},
        {"ZEVQ700_200", make<ZEVQ700_200>(), "TOSymbol_Q700_200", false, true, true, true, 8, 12, 0, 0, 0, 2500,
         1066, 0, 0},
        {"TAVIRO70_420", make<TAVIRO70_420>(), "TOSymbol_Q700_620", true, true, true, true, 8, 12, 12, 30, 34, 2500,
         1066, 0, 0},
        {"TAVIRO67_420", make<TAVIRO67_420>(), "TOSymbol_Q700_620", true, true, true, true, 8, 12, 12, 30, 34, 2500,
         1066, 0, 0},
        {"TAVIRO30_420", make<TAVIRO30_420>(), "TOSymbol_Q300_620", true, false, false, true, 8, 12, 12, 30, 34, 0,
         1001, 1001, 1001},
    };
    return cases;
}

// An enumerated field that holds whatever value it is given, so the converter's check can be asked
// about each one without a symbol.
class NbrOfColors : public DEnumerated {
public:
    explicit NbrOfColors(int32_t value) : m_value(value) {}
    const char* GetKeyword() const override { return "NbrOfColors"; }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override
    {
        // Static because it is returned by reference and has to outlast the call.
        static EnumArray none(nullptr, 0);
        return none;
    }
    int GetEnumCount() const override { return 0; }
    int32_t GetValue() const override { return m_value; }

private:
    int32_t m_value;
};

TEST(SymbolConverterVersions, EachModelAnswersItsVersionsPredicatesLimitsAndColourChecks)
{
    for (const VersionCase& c : versionCases()) {
        SCOPED_TRACE(c.model);
        auto terminal = c.create();
        TOSymbol& converter = symbolConverterOf(*terminal);
        EXPECT_EQ(converter.GetClassName(), c.className);
        EXPECT_EQ(converter.IsLongNameSupported(), c.longNames);
        EXPECT_EQ(converter.IsNbrOfColorsSupported(), c.colorCount);
        EXPECT_EQ(converter.IsMaskColorSupported(), c.maskColor);
        EXPECT_EQ(converter.IsNameCaseInsensitive(), c.caseInsensitive);
        // Both predicates are compared with the same column: versions that ignore the case of
        // names are the ones that keep built-in names in upper case.
        EXPECT_EQ(converter.IsBuiltInNameUpperCase(), c.caseInsensitive);
        EXPECT_EQ(converter.GetMaxNameLength(false), c.nameLimit);
        EXPECT_EQ(converter.GetMaxNameLength(true), c.nameLimitWithFlag);
        EXPECT_EQ(converter.GetMaxLongNameLength(), c.longNameLimit);
        EXPECT_EQ(converter.GetRecordOverhead(false), c.overhead);
        EXPECT_EQ(converter.GetRecordOverhead(true), c.overheadWithFlag);
        EXPECT_EQ(converter.GetChunkSize(), c.chunkSize);
        NbrOfColors one(1), two(2), three(3);
        EXPECT_EQ(converter.CheckNbrOfColors(one), c.colors1);
        EXPECT_EQ(converter.CheckNbrOfColors(two), c.colors2);
        EXPECT_EQ(converter.CheckNbrOfColors(three), c.colors3);

        const int32_t displayColors = terminal->GetDisplay()->GetColorCount();
        // The value for no mask, the highest colour index of the display and the first index past
        // it: with 16 colours the last two would be 15 and 16.
        DFColor none{0xFFFF}, last{uint32_t(displayColors - 1)}, beyond{uint32_t(displayColors)};
        if (c.className == std::string("TOSymbol")) {
            EXPECT_EQ(converter.CheckMaskColor(none), 1001);
            EXPECT_EQ(converter.CheckMaskColor(beyond), 1001);
        } else {
            // This holds for the Q300 versions too, although they do not support a mask colour:
            // having none is accepted there, and any other value is left to the terminal's own
            // colour check. The root version refuses even none.
            EXPECT_EQ(converter.CheckMaskColor(none), 0);
            EXPECT_EQ(converter.CheckMaskColor(last), terminal->CheckColor(last));
            EXPECT_EQ(converter.CheckMaskColor(beyond), terminal->CheckColor(beyond));
        }
        // Versions that send a colour count take their highest index from the display, and the
        // others ask the terminal.
        const bool displayRule = c.colorCount;
        EXPECT_EQ(converter.GetMaxColorIndex(),
                  displayRule ? displayColors - 1 : terminal->GetMaxColorIndex());
    }
}

TEST(SymbolConverterVersions, NamesTakeSymbolNameCharactersAndNoPathCharactersFromTheBitPlaneVersionOn)
{
    struct NameCase {
        const char* name;
        int32_t root, later;
    };
    // The symbol name characters are letters, digits, '_' and six Nordic letters; the
    // point and the backslash are none of them, so every version refuses them.
    const std::vector<NameCase> cases = {
        {"VALVE_1", 0, 0},     {"", 0, 0},         {"A.B", 1043, 1043},   {"A\\B", 1043, 1043},
        {"TWO WORDS", 1043, 1043}, {"\x8E" "NDE", 0, 0}, {"A-B", 1043, 1043},
    };
    auto root = std::make_unique<ZEV90_100>();
    auto later = std::make_unique<TAVIRO70_420>();
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        DFName name(c.name);
        EXPECT_EQ(symbolConverterOf(*root).CheckName(name), c.root);
        EXPECT_EQ(symbolConverterOf(*later).CheckName(name), c.later);
    }
}

// --- sizes ------------------------------------------------------------------------------

// The LZO1X-1 estimate of a record as the size rule packs it: two pixels a byte, the
// first in the low nibble, for exactly 16 colours; one byte a pixel otherwise.
int32_t chunkEstimate(const SymbolRecord& record, int32_t partB)
{
    // The condition differs from the one in packedChunks, which pairs pixels for any count up to
    // 16. A record of 2 colours is therefore estimated at one byte a pixel.
    const bool paired = record.colorCount == 16;
    const uint32_t bytesPerRow = paired ? (record.width + 1) / 2 : record.width;
    // At least one row, or the loop below would never advance for rows of more than 2500 bytes.
    // For 5 pixels in 16 colours a row has 3 bytes and a chunk 2500 / 3 = 833 rows, so 900 rows
    // make chunks of 833 and 67.
    const uint32_t rows = std::max<uint32_t>(1, 2500 / bytesPerRow);
    int32_t size = 0;
    for (uint32_t first = 0; first < record.height; first += rows) {
        const uint32_t count = std::min(rows, record.height - first);
        std::vector<uint8_t> packed(size_t(count) * bytesPerRow, 0);
        for (uint32_t y = 0; y < count; ++y)
            for (uint32_t x = 0; x < record.width; ++x) {
                const uint8_t pixel = record.Pixel(x, first + y);
                uint8_t& byte = packed[size_t(y) * bytesPerRow + (paired ? x / 2 : x)];
                // The first pixel goes to the low nibble here and to the high one in the writer.
                // The compressed lengths may differ, so the estimate cannot be taken from
                // packedChunks.
                byte = paired ? uint8_t(byte | (x % 2 ? pixel << 4 : pixel)) : pixel;
            }
        LzoWorkBuffers lzo;
        EXPECT_TRUE(lzo.Alloc(packed.size()));
        std::copy(packed.begin(), packed.end(), lzo.GetInput());
        size_t compressed = 0;
        EXPECT_TRUE(lzo.Compress(packed.size(), compressed));
        // Every chunk adds its own partB, so the same number of pixels costs more when it falls
        // into more chunks.
        size += int32_t(compressed) + partB;
    }
    return size;
}

TEST(SymbolConverterSizes, EachVersionCountsItsRuleForSymbolsAndForNone)
{
    // The three records take different paths through the chunk rule: one short chunk, chunks of
    // 25, 25 and 10 rows, and paired pixels in two chunks.
    const SymbolRecord small = patterned(10, 3, 2);
    const SymbolRecord wide = patterned(100, 60, 256);
    const SymbolRecord sixteen = patterned(5, 900, 16);
    SymbolRecord empty;

    auto zev90 = std::make_unique<ZEV90_100>();
    TOSymbol& root = symbolConverterOf(*zev90);
    const bool mono = zev90->GetDisplay()->GetColorCount() <= 2;
    const int32_t rootFirst = mono ? 16 : int32_t(10 * zev90->GetScaleFactor());
    EXPECT_EQ(root.GetRecordSize(nullptr), rootFirst);
    // For 30 pixels, (30 + 7) / 8 = 4 bytes at one bit a pixel and (30 + 7) / 2 = 18 otherwise,
    // both rounded down.
    EXPECT_EQ(root.GetRecordSize(&small), rootFirst + (mono ? (30 + 7) / 8 : (30 + 7) / 2));

    for (const ModelMaker& create : {make<ZEVQ700_100>(), make<ZEVQ300_100>(), make<TAVIRO30_420>()}) {
        auto terminal = create();
        TOSymbol& converter = symbolConverterOf(*terminal);
        SCOPED_TRACE(converter.GetClassName());
        const int32_t extra = converter.GetRecordOverhead(false);
        // The display's colour count decides and not the record's, so the wide record of 256
        // colours is also counted at two or eight pixels a byte: 6007 / 2 = 3003 or 6007 / 8 =
        // 750.
        const int32_t divisor = terminal->GetDisplay()->GetColorCount() > 2 ? 2 : 8;
        EXPECT_EQ(converter.GetRecordSize(nullptr), 10 + extra);
        EXPECT_EQ(converter.GetRecordSize(&small), 10 + (30 + 7) / divisor + extra);
        EXPECT_EQ(converter.GetRecordSize(&wide), 10 + (6000 + 7) / divisor + extra);
    }

    for (const ModelMaker& create : {make<ZEVQ700_200>(), make<TAVIRO70_420>(), make<TAVIRO67_420>()}) {
        auto terminal = create();
        TOSymbol& converter = symbolConverterOf(*terminal);
        SCOPED_TRACE(converter.GetClassName());
        const int32_t extra = converter.GetRecordOverhead(false);
        const int32_t partA = terminal->GetRecordSizePartA();
        const int32_t partB = terminal->GetRecordSizePartB();
        EXPECT_EQ(partA, 28);
        EXPECT_EQ(partB, 16);
        // A record without rows has no chunk, so only the fixed parts remain: 10 + 28 and the
        // version's overhead.
        EXPECT_EQ(converter.GetRecordSize(&empty), 10 + 28 + extra);
        for (const SymbolRecord* record : {&small, &wide, &sixteen})
            EXPECT_EQ(converter.GetRecordSize(record), 10 + chunkEstimate(*record, partB) + partA + extra);
    }
}

// --- one bit per pixel ------------------------------------------------------------------

TEST(SymbolConverterEncodings, OneBitPerPixelAnnouncesTheRoundedSizeAndSendsTheStreamWithZeroPadding)
{
    auto terminal = std::make_unique<ZEV90_100>();
    SymbolRecord record = patterned(10, 3, 2);
    const std::vector<std::string> parts = writeAll(symbolConverterOf(*terminal), record);
    ASSERT_EQ(parts.size(), 1u);

    // Pixel i at x = i mod 10, y = i div 10, first pixel in the most significant bit.
    std::vector<uint8_t> bytes(4, 0);
    // The bits run on from row to row without filling up a byte at the end of a row: pixel 10, the
    // first of the second row, is the third bit of the second byte.
    for (uint32_t i = 0; i < 30; ++i)
        if (record.pixels[i] & 1)
            bytes[i / 8] |= uint8_t(0x80 >> (i % 8));
    // The announced size is 3 x 17 / 8 = 6; the stream has 30 bits in 4 bytes.
    EXPECT_EQ(parts[0], "SYM\n6\n10\n3\n\x05" + hex(bytes));
    EXPECT_EQ(bytes[3] & 0x03, 0);
}

// --- bit planes -------------------------------------------------------------------------

TEST(SymbolConverterEncodings, BitPlanesGoRowByRowPlaneByPlaneAndRepeatTheLastPixelPastTheRow)
{
    auto terminal = std::make_unique<ZEVQ700_100>();
    SymbolRecord record = patterned(10, 2, 16, 5);
    const std::vector<std::string> parts = writeAll(symbolConverterOf(*terminal), record);
    ASSERT_EQ(parts.size(), 1u);

    std::vector<uint8_t> bytes;
    // The order is row, then plane from the lowest bit up, then byte. A row of 10 pixels takes 2
    // bytes a plane, so 2 rows x 4 planes x 2 bytes make the 16 that the header announces.
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t plane = 0; plane < 4; ++plane)
            for (uint32_t first = 0; first < 10; first += 8) {
                uint8_t byte = 0;
                for (uint32_t bit = 0; bit < 8; ++bit) {
                    // The second byte of a row has only pixels 8 and 9 of its own; its other six
                    // bits repeat pixel 9.
                    const uint32_t x = std::min(first + bit, 9u);
                    if (record.Pixel(x, y) >> plane & 1)
                        byte |= uint8_t(0x80 >> bit);
                }
                bytes.push_back(byte);
            }
    EXPECT_EQ(parts[0], "SYM\n16\n10\n2\n5\n\x05" + hex(bytes));
}

// --- LZO chunks -------------------------------------------------------------------------

// The chunks of a record as the writer packs them: left pixel in the high nibble up to
// 16 colours.
std::vector<std::vector<uint8_t>> packedChunks(const SymbolRecord& record)
{
    // Up to 16 colours two pixels share a byte, and an odd width is rounded up. The division below
    // expects a row of at most 2500 bytes, which the records used here keep.
    const uint32_t bytesPerRow = record.colorCount <= 16 ? (record.width + 1) / 2 : record.width;
    const uint32_t rows = 2500 / bytesPerRow;
    std::vector<std::vector<uint8_t>> chunks;
    for (uint32_t first = 0; first < record.height; first += rows) {
        std::vector<uint8_t> chunk;
        for (uint32_t y = first; y < std::min(first + rows, record.height); ++y)
            for (uint32_t b = 0; b < bytesPerRow; ++b) {
                if (record.colorCount > 16) {
                    chunk.push_back(record.Pixel(b, y));
                    continue;
                }
                const uint32_t x = 2 * b;
                // With an odd width the last byte of a row has no right pixel and its low nibble
                // is 0. Otherwise a left pixel of 3 and a right one of 10 give 0x3A.
                const uint8_t right = x + 1 < record.width ? record.Pixel(x + 1, y) : 0;
                chunk.push_back(uint8_t(record.Pixel(x, y) << 4 | right));
            }
        chunks.push_back(chunk);
    }
    return chunks;
}

std::string escaped(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (uint8_t byte : bytes) {
        // The byte 0x80 marks an escape and needs a form of its own: setting the high bit would
        // leave it 0x80, and the pair 0x80 0x80 already stands for byte 0.
        if (byte == 0x80) {
            text += "\x80y";
        } else if (byte <= 0x07 || byte == 0x15) {
            // Low control bytes mark the structure of a record, such as the 0x05 before the data,
            // so they may not appear among the pixels. They are sent as 0x80 and the byte with its
            // high bit set: 0x05 becomes 0x80 0x85 and 0x15 becomes 0x80 0x95.
            text += '\x80';
            text += char(byte | 0x80);
        } else {
            text += char(byte);
        }
    }
    return text;
}

std::vector<uint8_t> compressed(const std::vector<uint8_t>& chunk)
{
    LzoWorkBuffers lzo;
    // The buffers have to be allocated for the chunk's size before the input can be filled.
    EXPECT_TRUE(lzo.Alloc(chunk.size()));
    std::copy(chunk.begin(), chunk.end(), lzo.GetInput());
    size_t length = 0;
    EXPECT_TRUE(lzo.Compress(chunk.size(), length));
    // The result is copied out, as the buffers are released when the function returns.
    return std::vector<uint8_t>(lzo.GetOutput(), lzo.GetOutput() + length);
}

TEST(SymbolConverterEncodings, ChunksOf256ColoursStartEachInANewMessageAfterTheHeader)
{
    auto terminal = std::make_unique<TAVIRO70_420>();
    // Bands of colour, so that each chunk compresses into one message.
    SymbolRecord record = patterned(100, 60, 256);
    // x / 20 gives five columns and y / 4 steps every four rows, so the values run from 0 to 4 +
    // 14 = 18, in long runs that compress well.
    for (uint32_t y = 0; y < 60; ++y)
        for (uint32_t x = 0; x < 100; ++x)
            record.Pixel(x, y) = uint8_t(x / 20 + y / 4);
    record.longName = "Long valve";
    const std::vector<std::string> parts = writeAll<TransferMessage4k>(symbolConverterOf(*terminal), record);

    // 100 bytes a row, 25 rows a chunk: 25, 25 and 10 rows.
    const auto chunks = packedChunks(record);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[2].size(), 1000u);
    ASSERT_EQ(parts.size(), 3u);
    std::vector<std::string> expected;
    for (const auto& chunk : chunks) {
        // The length sent before a chunk counts the compressed bytes before escaping, so the text
        // that follows can be longer than the number says.
        const std::vector<uint8_t> bytes = compressed(chunk);
        expected.push_back(std::to_string(bytes.size()) + "\n" + escaped(bytes));
    }
    // The 6000 is 100 x 60 bytes before compression, and 255 stands for no mask colour. The first
    // chunk follows the header in the same message; the other two messages begin directly with a
    // length.
    EXPECT_EQ(parts[0], "SYM\n6000\n100\n60\n255\n1\n256\nLong valve\n\x05" + expected[0]);
    EXPECT_EQ(parts[1], expected[1]);
    EXPECT_EQ(parts[2], expected[2]);
}

TEST(SymbolConverterEncodings, SixteenColoursPackTwoPixelsAByteTheLeftInTheHighNibble)
{
    auto terminal = std::make_unique<ZEVQ700_200>();
    SymbolRecord record = patterned(5, 900, 16, 3);
    const std::vector<std::string> parts = writeAll<TransferMessage4k>(symbolConverterOf(*terminal), record);

    // Width 5: 3 bytes a row, the last low nibble 0; 2500 / 3 = 833 rows a chunk.
    const auto chunks = packedChunks(record);
    ASSERT_EQ(chunks.size(), 2u);
    // A chunk holds whole rows only: 833 rows of 3 bytes are 2499, and the last byte of the 2500
    // stays unused.
    EXPECT_EQ(chunks[0].size(), 833u * 3);
    EXPECT_EQ(chunks[0][2] & 0x0F, 0);
    // The chunks are compressed one by one, as the reader must be able to unpack each without the
    // other.
    const std::vector<uint8_t> first = compressed(chunks[0]);
    const std::vector<uint8_t> second = compressed(chunks[1]);
    // No long name on this model.
    EXPECT_EQ(joined(parts), "SYM\n2700\n5\n900\n3\n1\n16\n\x05" + std::to_string(first.size()) + "\n" +
                                 escaped(first) + std::to_string(second.size()) + "\n" + escaped(second));
}

TEST(SymbolConverterEncodings, AChunkLengthThatDoesNotFitOpensTheNextMessage)
{
    auto terminal = std::make_unique<ZEVQ700_200>();
    const SymbolRecord record = patterned(20, 10, 256);
    const std::string header = "SYM\n200\n20\n10\n255\n1\n256\n\x05";
    // At 20 bytes a row the 10 rows are 200 bytes, so the record has a single chunk.
    const std::vector<uint8_t> bytes = compressed(packedChunks(record)[0]);
    // Room for the header and one digit of the length.
    const std::vector<std::string> parts =
        writeAll(symbolConverterOf(*terminal), record, int32_t(header.size()) + 1);
    ASSERT_EQ(parts.size(), 2u);
    // Only the end of the first message is compared, since separators fill its beginning. It ends
    // with the header's \x05, so no digit of the length was left behind.
    EXPECT_EQ(parts[0].substr(parts[0].size() - header.size()), header);
    // The whole length comes again at the start of the second message, as a number split between
    // two messages could not be read.
    EXPECT_EQ(parts[1].substr(0, parts[1].size()), std::to_string(bytes.size()) + "\n" + escaped(bytes));
}

// --- several messages, read back ----------------------------------------------------------

TEST(SymbolConverterEncodings, SymbolsOverManyMessagesReadBackEqualInEveryEncoding)
{
    struct RoundTrip {
        ModelMaker create;
        SymbolRecord record;
    };
    SymbolRecord longNamed = patterned(120, 80, 256, 7);
    longNamed.longName = "Pump station";
    // Widths such as 61 and 121 are multiples of neither 8 nor 2, so rows end inside a byte and
    // the padding of each encoding is read back as well.
    const std::vector<RoundTrip> cases = {
        {make<ZEV90_100>(), patterned(61, 37, 2)},
        {make<ZEVQ700_100>(), patterned(61, 37, 16, 4)},
        {make<ZEVQ300_100>(), patterned(121, 40, 2)},
        {make<ZEVQ700_200>(), patterned(121, 90, 16, 0xFFFF)},
        {make<TAVIRO30_420>(), patterned(70, 40, 2)},
        {make<TAVIRO67_420>(), patterned(200, 100, 16, 9)},
        {make<TAVIRO70_420>(), longNamed},
    };
    for (const RoundTrip& c : cases) {
        auto terminal = c.create();
        TOSymbol& converter = symbolConverterOf(*terminal);
        SCOPED_TRACE(converter.GetClassName());
        const std::vector<std::string> parts = writeAll(converter, c.record);
        // With a single message the continuation of the reader would not be tried at all.
        EXPECT_GT(parts.size(), 1u);
        SymbolRecord read;
        // The fields that some encodings do not send start with the expected value, as the reader
        // keeps what a record leaves out. A long name starts empty where the model supports one,
        // so it has to come from the messages.
        read.colorCount = c.record.colorCount;
        read.maskColor = c.record.maskColor;
        read.longName = converter.IsLongNameSupported() ? "" : c.record.longName;
        SymbolPlayback playback;
        EXPECT_EQ(playback.Read(converter, parts, read), 0);
        EXPECT_EQ(read, c.record);
    }
}

TEST(SymbolConverterEncodings, NoMaskColourTravelsAs255AndReadsBackAsNone)
{
    auto terminal = std::make_unique<ZEVQ700_100>();
    TOSymbol& converter = symbolConverterOf(*terminal);
    const std::vector<std::string> parts = writeAll(converter, patterned(8, 2, 16));
    // The 8 after the name is the data size: one byte a row and plane, 4 planes and 2 rows. The 15
    // characters end with the \x05 before the data.
    EXPECT_EQ(parts[0].substr(0, 15), "SYM\n8\n8\n2\n255\n\x05");
    SymbolRecord read;
    // Starts with a real colour, so the 0xFFFF below can only come from the 255 in the record.
    read.maskColor = 4;
    SymbolPlayback playback;
    EXPECT_EQ(playback.Read(converter, parts, read), 0);
    EXPECT_EQ(read.maskColor, 0xFFFFu);
}

// --- records that end early ---------------------------------------------------------------

// What the terminal leaves out keeps its default, and data read as far as it goes. Before,
// a header without a mask colour or a group, or with a colour count other than 2, 16 or
// 256, left the symbol out, and a group end inside short binary data became a pixel.
TEST(SymbolConverterEncodings, RecordsThatEndEarlyKeepTheDefaultsOfWhatIsMissing)
{
    struct Case {
        const char* what;
        ModelMaker create;
        std::string data;
        uint32_t width, height;
        std::vector<uint8_t> pixels;
        uint32_t maskColor, colorCount;
    };
    // In the first case row 0 has only plane 0 set and row 1 only plane 1, which gives the pixels
    // 1 and 2. In the last two the 0 before the colour count means plain bytes, with neither
    // length nor compression: 0x12 0x30 are the pixels 1, 2 and 3 and a padding nibble. The
    // literals are split after \x05 where a hexadecimal digit follows, which would otherwise
    // become part of the escape.
    const std::vector<Case> cases = {
        {"bit planes without a mask colour", make<ZEVQ700_100>(), "S\n8\n8\n2\n\x05" "FF000000" "00FF0000\x07", 8, 2,
         {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, 4, 2},
        {"one bit per pixel without a group", make<ZEV90_100>(), "S\n2\n8\n2", 8, 2, std::vector<uint8_t>(16, 0), 4, 2},
        {"seven colours read as sixteen", make<TAVIRO70_420>(), "S\n2\n3\n1\n255\n0\n7\nLong\n\x05\x12\x30\x07", 3, 1,
         {1, 2, 3}, 0xFFFF, 16},
        {"binary data that ends early", make<TAVIRO70_420>(), "S\n2\n2\n1\n255\n0\n256\nLong\n\x05\x09\x07", 2, 1,
         {9, 0}, 0xFFFF, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto terminal = c.create();
        SymbolRecord record;
        // Not the value for none, so a mask colour that was kept can be told from a 255 that was
        // read.
        record.maskColor = 4;
        SymbolPlayback playback;
        EXPECT_EQ(playback.Read(symbolConverterOf(*terminal), {c.data}, record), 0);
        EXPECT_EQ(record.name, "S");
        EXPECT_EQ(record.width, c.width);
        EXPECT_EQ(record.height, c.height);
        EXPECT_EQ(record.pixels, c.pixels);
        EXPECT_EQ(record.maskColor, c.maskColor);
        EXPECT_EQ(record.colorCount, c.colorCount);
    }
}

// --- refused records ----------------------------------------------------------------------

// A symbol that cannot be read leaves the record as it was without ending the transfer
// (before, each ended the upload with status 41).
TEST(SymbolConverterRefusals, RecordsThatCannotBeTakenLeaveTheRecordWithoutEndingTheTransfer)
{
    auto terminal = std::make_unique<TAVIRO70_420>();
    TOSymbol& converter = symbolConverterOf(*terminal);
    // Taken from the display, so that the case below is too wide by exactly one pixel on whatever
    // model is used.
    const uint32_t width = uint32_t(terminal->GetDisplay()->GetWidth());
    // A complete and valid header, so that the cases built on it can fail only in the chunk that
    // follows.
    const std::string goodHeader = "B\n200\n20\n10\n255\n1\n256\nLong\n\x05";
    struct Refusal {
        const char* what;
        std::vector<std::string> parts;
        int32_t firstSequence;
    };
    const std::vector<Refusal> cases = {
        // Without these checks the reader went on with a package of a symbol it never had.
        {"continuation without a symbol", {"12\nabc"}, 2},
        {"width 0", {"B\n0\n0\n10\n255\n1\n256\n\x05"}, 0},
        {"wider than the display", {"B\n0\n" + std::to_string(width + 1) + "\n10\n255\n1\n256\n\x05"}, 0},
        // Without the bound a length beyond the chunk buffer wrote past it.
        {"compressed length beyond its buffer", {goodHeader + "99999\nxyz"}, 0},
        // Without the check damaged data filled the rows with whatever the buffer held.
        {"chunk that does not decompress", {goodHeader + "5\n\x11\x22\x33\x44\x55"}, 0},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // The record starts with content of its own, so a header or some pixels stored before the
        // refusal would show in the comparison.
        SymbolRecord record = patterned(3, 3, 256);
        const SymbolRecord before = record;
        SymbolPlayback playback;
        // A status below FirstFinal means that the transfer can go on with the next symbol.
        EXPECT_LT(playback.Read(converter, c.parts, record, c.firstSequence), TransferStatus::FirstFinal);
        EXPECT_EQ(record, before);
    }

    // Digits that are none in a bit stream.
    auto zev90 = std::make_unique<ZEV90_100>();
    SymbolRecord record = patterned(3, 3, 2);
    const SymbolRecord before = record;
    SymbolPlayback playback;
    // Two rows of 8 pixels need four digits. The first two are good, yet the record must stay
    // unchanged, so the pixels read before the fault may not reach it.
    EXPECT_LT(playback.Read(symbolConverterOf(*zev90), {"A\n2\n8\n2\n\x05" "FFZZ"}, record),
              TransferStatus::FirstFinal);
    EXPECT_EQ(record, before);
}

TEST(SymbolConverterRefusals, AWriterContinuationWithoutASymbolBegunEndsWithAnError)
{
    auto terminal = std::make_unique<ZEV90_100>();
    Q300_TransferMessage message;
    message.Reset(MessageType::Symbol);
    // A number other than 0 says that a symbol was begun earlier, which this new message never
    // did.
    message.SetSequenceNo(3);
    // The result is 1 although nothing was written: it ends the caller's loop, and the status
    // tells the failure from a finished record.
    EXPECT_EQ(symbolConverterOf(*terminal).WriteRecord(message, patterned(4, 4, 2)), 1);
    EXPECT_EQ(message.status, TransferStatus::Error);
    EXPECT_EQ(message.GetDataLength(), 0);
}

// --- symbol objects ---------------------------------------------------------------------

// A symbol of the current terminal with a pattern of its colours.
std::unique_ptr<DSymbol> makeSymbol(const std::string& name, uint32_t width, uint32_t height, int32_t colors,
                                    uint32_t mask)
{
    auto symbol = std::make_unique<DSymbol>();
    symbol->name.SetText(name);
    // A new symbol starts with the colour count of the current terminal, so the count wanted here
    // is set before the bitmap is allocated and filled. This is also why a project has to be alive
    // when the function is called.
    symbol->SetNbrOfColors(colors);
    EXPECT_TRUE(symbol->AllocBitmap(int32_t(width), int32_t(height)));
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            symbol->SetPixel(x, y, (x * 5 + y * 3 + x * y) % uint32_t(colors));
    symbol->maskColor.SetValue(mask);
    return symbol;
}

class SymbolObjectConverter : public test::ProjectTest {};

TEST_F(SymbolObjectConverter, EachVersionGivesItsDefaultColourCount)
{
    struct DefaultCase {
        ModelMaker create;
        int32_t nbrOfColors;
    };
    const std::vector<DefaultCase> cases = {
        {make<ZEV90_100>(), DSymbol::kColors2},          {make<ZEVQ700_100>(), DSymbol::kColors16},
        {make<ZEVQ300_100>(), DSymbol::kColors2},        {make<ZEVQ700_200>(), DSymbol::kColors256},
        {make<TAVIRO70_420>(), DSymbol::kColors256},     {make<TAVIRO30_420>(), DSymbol::kColors2},
    };
    for (const DefaultCase& c : cases) {
        // The project has to exist before the symbol does, as a new symbol takes its colour count
        // from the current terminal.
        test::ProjectWithTerminal project(c.create());
        TOSymbol& converter = symbolConverterOf(*project.GetTerminal());
        SCOPED_TRACE(converter.GetClassName());
        DSymbol symbol;
        // A new symbol kept 2 colours whatever the model, and went to a 256-colour terminal
        // packed four bits a pixel.
        EXPECT_EQ(symbol.nbrOfColors.GetValue(), c.nbrOfColors) << "a new symbol";
        // Changes some fields first, so that the checks below show SetDefaults clearing them and
        // not just an untouched symbol.
        symbol.name.SetText("OLD");
        symbol.xSize.SetValue(4);
        symbol.filename.SetText("old.bmp");
        converter.SetDefaults(symbol);
        EXPECT_EQ(symbol.nbrOfColors.GetValue(), c.nbrOfColors);
        EXPECT_EQ(symbol.source.GetValue(), DSymbol::kSourceNone);
        EXPECT_EQ(symbol.name.Get(), "");
        EXPECT_EQ(symbol.filename.Get(), "");
        EXPECT_EQ(symbol.xSize.GetValue(), 0u);
    }
}

TEST_F(SymbolObjectConverter, TheCheckNamesTheNameFirstThenASizeOfZero)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    TOSymbol& converter = symbolConverterOf(*project.GetTerminal());
    auto symbol = makeSymbol("GOOD", 4, 4, 16, 0xFFFF);
    // Starts on a field that has nothing to do with the check, so the null below must have been
    // written by CheckAll.
    DDataField* failing = &symbol->comment;
    EXPECT_EQ(converter.CheckAll(*symbol, &failing), 0);
    EXPECT_EQ(failing, nullptr);

    symbol->name.SetText("BAD.NAME");
    // Both faults are present at once, which is what shows that the name is told before the size.
    symbol->xSize.SetValue(0);
    EXPECT_EQ(converter.CheckAll(*symbol, &failing), 1043);
    EXPECT_EQ(failing, &symbol->name);

    // With the name put right the size is still 0, so the same symbol now fails on the size.
    symbol->name.SetText("GOOD");
    EXPECT_EQ(converter.CheckAll(*symbol, &failing), 1074);
    EXPECT_EQ(failing, &symbol->xSize);
    // This call comes first because the text returned on the next line belongs to the code checked
    // last.
    EXPECT_FALSE(CheckValidationCode(1074));
    EXPECT_EQ(GetValidationMessage(), "Illegal symbol size");
}

// A colour count the model does not take passed the check and the symbol was sent packed
// for that count, its colours above 15 arriving wrong.
TEST_F(SymbolObjectConverter, TheCheckNamesAColourCountTheModelRefusesAfterTheSize)
{
    // Models that send no colour count let every count pass: ZEVQ700_100 takes 2 colours and
    // TAVIRO30_420 takes 256. Their CheckNbrOfColors answers 1001, but CheckAll does not report
    // it. Only the models with a colour count refuse 2 colours, with 1066.
    const struct {
        ModelMaker create;
        int32_t colors;
        int32_t code;
    } cases[] = {
        {make<TAVIRO70_420>(), DSymbol::kColors2, 1066},   {make<TAVIRO70_420>(), DSymbol::kColors16, 0},
        {make<TAVIRO70_420>(), DSymbol::kColors256, 0},    {make<ZEVQ700_200>(), DSymbol::kColors2, 1066},
        {make<ZEVQ700_100>(), DSymbol::kColors2, 0},       {make<TAVIRO30_420>(), DSymbol::kColors256, 0},
    };
    for (const auto& c : cases) {
        test::ProjectWithTerminal project(c.create());
        TOSymbol& converter = symbolConverterOf(*project.GetTerminal());
        SCOPED_TRACE(converter.GetClassName() + std::string(" ") + std::to_string(c.colors));
        auto symbol = makeSymbol("GOOD", 4, 4, 16, 0xFFFF);
        // The symbol is built valid and only this field is changed afterwards, so a failure can
        // come from nothing else.
        symbol->nbrOfColors.SetValue(c.colors);
        DDataField* failing = &symbol->comment;
        EXPECT_EQ(converter.CheckAll(*symbol, &failing), c.code);
        EXPECT_EQ(failing, c.code ? &symbol->nbrOfColors : nullptr);
        // The size is told before the colour count.
        symbol->xSize.SetValue(0);
        EXPECT_EQ(converter.CheckAll(*symbol, &failing), 1074);
    }
}

TEST_F(SymbolObjectConverter, SymbolsAreWrittenAsTheirRecordsAndReadBackIntoFreshSymbolsEqual)
{
    struct ObjectCase {
        ModelMaker create;
        uint32_t width, height;
        int32_t colors;
        uint32_t mask;
    };
    const std::vector<ObjectCase> cases = {
        {make<ZEV90_100>(), 70, 40, 2, 0xFFFF},      {make<ZEVQ700_100>(), 50, 30, 16, 3},
        {make<ZEVQ300_100>(), 90, 40, 2, 0xFFFF},    {make<ZEVQ700_200>(), 120, 60, 256, 0xFFFF},
        {make<TAVIRO30_420>(), 100, 50, 2, 0xFFFF},  {make<TAVIRO67_420>(), 150, 80, 16, 2},
        {make<TAVIRO70_420>(), 160, 90, 256, 12},
    };
    for (const ObjectCase& c : cases) {
        test::ProjectWithTerminal project(c.create());
        TOSymbol& converter = symbolConverterOf(*project.GetTerminal());
        SCOPED_TRACE(converter.GetClassName());
        auto symbol = makeSymbol("VALVE", c.width, c.height, c.colors, c.mask);
        // Only models with long names are given one, as the others have no place for it in their
        // records.
        if (converter.IsLongNameSupported())
            symbol->longName.SetText("Inlet valve");
        const SymbolRecord record = TOSymbol::RecordOf(*symbol);
        // Both ways of asking for the size must agree, whether from the symbol itself or from the
        // record made of it.
        EXPECT_EQ(converter.GetCompiledSize(*symbol), converter.GetRecordSize(&record));

        // The object and its record give the same messages.
        std::vector<std::string> parts;
        Q300_TransferMessage objectMessage;
        Q300_TransferMessage recordMessage;
        // The sequence runs 0, 2, 3 and so on, the numbers play gives the parts later. Object and
        // record are written in turn through the same converter into two messages, so the progress
        // of one may not disturb the other.
        for (int32_t sequence = 0;; sequence = sequence == 0 ? 2 : sequence + 1) {
            objectMessage.Reset(MessageType::Symbol);
            objectMessage.SetSequenceNo(sequence);
            recordMessage.Reset(MessageType::Symbol);
            recordMessage.SetSequenceNo(sequence);
            const int32_t complete = converter.Write(objectMessage, *symbol);
            // Both writers must also finish on the same message, not just produce the same data.
            EXPECT_EQ(converter.WriteRecord(recordMessage, record), complete);
            const TransferFrame& frame = objectMessage.GetTransmitFrame();
            parts.emplace_back(reinterpret_cast<const char*>(frame.data), size_t(frame.dataLength));
            const TransferFrame& recordFrame = recordMessage.GetTransmitFrame();
            EXPECT_EQ(parts.back(),
                      std::string(reinterpret_cast<const char*>(recordFrame.data), size_t(recordFrame.dataLength)));
            // The limit ends the loop for a writer that never completes.
            if (complete || sequence > 200)
                break;
        }
        EXPECT_GT(parts.size(), 1u);

        // Played back by a terminal, package by package, into a fresh symbol.
        SymbolPlayback playback;
        // Begins with the model's default colour count. On TAVIRO67_420 the symbol sent has 16
        // colours, and the comparison below requires the fresh one to have them too.
        DSymbol fresh;
        EXPECT_EQ(playback.Read(converter, parts, fresh), 0);
        SymbolRecord expected = record;
        // One bit per pixel carries no mask colour, and no long name even where the model has
        // them: the fresh symbol keeps its own.
        if (converter.GetChunkSize() == 0 && !converter.IsMaskColorSupported()) {
            // This applies to ZEV90_100, ZEVQ300_100 and TAVIRO30_420. ZEVQ700_100 has no chunks
            // either, but it sends the mask colour and so is held to the full record.
            expected.maskColor = fresh.maskColor.GetValue();
            expected.longName = fresh.longName.Get();
        }
        // Comparing the records covers the name, size, colour count and every pixel at once.
        EXPECT_EQ(TOSymbol::RecordOf(fresh), expected);
    }
}

} // namespace
} // namespace td
