// Frames, field writers, sizes and the block CRC of the transfer messages, checked on
// the transmit side without a line.

#include "support/GermanLocale.h"
#include "support/ProjectWithTerminal.h"
#include "support/TempDir.h"
#include "platform/LanguageFile.h"
#include "platform/StringTable.h"
#include "TerminalSimulator.h"
#include "terminal/models/Taviro30.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferPump.h"
#include "transfer/TransferStatus.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace td;
using test::TerminalSimulator;

namespace {

using MessageFactory = std::function<std::unique_ptr<TransferMessage>()>;

// Gives a maker instead of a message, so that each case in the loops starts with a new one and no
// data or sequence number is carried over.
template <typename T>
MessageFactory factory()
{
    return [] { return std::make_unique<T>(); };
}

// The length comes from the message because the frame's data is not a terminated string and may
// hold zero bytes.
std::string dataOf(const TransferMessage& message)
{
    const auto& frame = message.GetTransmitFrame();
    return std::string(reinterpret_cast<const char*>(frame.data), static_cast<size_t>(message.GetDataLength()));
}

// A frame built independently of the program's writer.
std::string expectedFrame(const std::string& header, const std::string& data)
{
    // The sum runs from the start byte to the last data byte and stands as two hexadecimal digits
    // before the end byte. The header is passed as text, so a wrong digit in the program's header
    // cannot be repeated here.
    std::string frame = "\x02" + header + data;
    frame += TerminalSimulator::HexByte(TerminalSimulator::Sum(frame));
    return frame + "\x03";
}

// What sets one message family apart. The sizes depend on each other: maxFrame less the header,
// two checksum digits and the end byte is freeData, for example 256 - 10 - 3 = 243.
struct FamilyCase {
    const char* name;
    MessageFactory make;
    int32_t maxFrame;
    // Start byte, two address digits, the sequence number, two letters of type and three digits of
    // length: 1 + 2 + 2 + 2 + 3 = 10, or 12 with a sequence number of four digits.
    int32_t header;
    int32_t freeData;
    // What the field writers may fill. It is 4 bytes less than freeData in each row, as in 243 - 4
    // = 239.
    int32_t writable;
    char recordEnd;
    int sequenceDigits;
};

// The first row is the odd one, with two sequence digits and '#' as record end. The others share
// the 12-byte header and 0x01 and differ only in their sizes.
const FamilyCase kFamilies[] = {
    {"TransferMessage", factory<TransferMessage>(), 256, 10, 243, 239, '#', 2},
    {"ZEV90", factory<ZEV90_TransferMessage>(), 256, 12, 241, 237, 0x01, 4},
    {"Q300", factory<Q300_TransferMessage>(), 512, 12, 497, 493, 0x01, 4},
    {"Q50", factory<Q50_TransferMessage>(), 100, 12, 85, 81, 0x01, 4},
    {"4k", factory<TransferMessage4k>(), 1015, 12, 1000, 996, 0x01, 4},
};

} // namespace

TEST(TransferFrame, EachFamilyHasItsFrameGeometry)
{
    for (const auto& family : kFamilies) {
        SCOPED_TRACE(family.name);
        auto message = family.make();
        message->Reset(MessageType::Block);
        EXPECT_EQ(message->GetMaxFrameSize(), family.maxFrame);
        EXPECT_EQ(message->GetHeaderSize(), family.header);
        EXPECT_EQ(message->GetFreeDataSpace(), family.freeData);
        EXPECT_EQ(message->GetRemainingSpace(), family.writable);
        EXPECT_EQ(message->GetRecordEnd(), static_cast<uint8_t>(family.recordEnd));
        EXPECT_EQ(message->GetSequenceWidth(), family.sequenceDigits);
        // Six is the length of a control frame, the shortest there is, and does not depend on the
        // family.
        EXPECT_EQ(message->GetMinFrameSize(), 6);
    }
}

TEST(TransferFrame, DataFramesCarryAddressSequenceTypeLengthAndChecksum)
{
    struct Case {
        int32_t type;
        int32_t sequence;
        std::string data;
        std::string header2;  // header of the 2-digit family
        std::string header4;  // header from ZEV90 on
    };
    // The third case reads as address 01, sequence 42, type LG and 4 data bytes: "0142LG004" with
    // two sequence digits, "010042LG004" with four.
    const Case cases[] = {
        {MessageType::Block, 0, "AB", "0100TX002", "010000TX002"},
        {MessageType::VersionQuery, 7, "", "0107VQ000", "010007VQ000"},
        {MessageType::DataLoggers, 42, "x\ny\n", "0142LG004", "010042LG004"},
        // Too large for the field: only the lowest digits go out.
        {MessageType::DriverLoad, 123456, "1", "0156DL001", "013456DL001"},
    };
    for (const auto& family : kFamilies) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(family.name) + " type " + std::to_string(c.type));
            auto message = family.make();
            message->Reset(c.type);
            message->SetSequenceNo(c.sequence);
            // The false leaves out the closing line feed, so the length in the header is exactly
            // that of the text: 2 for "AB".
            ASSERT_TRUE(message->AppendText(c.data, false));
            // The length field and the checksum depend on the data, so the frame must be built
            // after the last change to it and before the bytes are taken.
            message->BuildFrame();
            const std::string& header = family.sequenceDigits == 2 ? c.header2 : c.header4;
            EXPECT_EQ(message->GetTransmitBytes(), expectedFrame(header, c.data));
        }
    }
}

TEST(TransferFrame, EveryTypeHasItsTwoLetterCode)
{
    // The first code belongs to type 4, hence the index type - 4; the 47 codes reach to type 50.
    // "DL" stands twice, for types 21 and 33, so a code alone does not always lead back to the
    // type it was written for.
    const char* codes[] = {"VQ", "VS", "PM", "KD", "LM", "ML", "PR", "SU", "SN", "CM", "TX", "AO", "TO",
                           "FK", "EK", "LD", "MO", "DL", "SY", "ET", "ER", "TF", "RU", "AG", "PW", "BS",
                           "AD", "SD", "TL", "DL", "DD", "DR", "DZ", "DE", "DS", "DC", "EX", "SC", "MC",
                           "RS", "DX", "NC", "NS", "NA", "UC", "KE", "LG"};
    for (int32_t type = 4; type <= 50; ++type) {
        SCOPED_TRACE(type);
        EXPECT_STREQ(TransferMessage::GetTypeName(type), codes[type - 4]);
        ZEV90_TransferMessage message;
        message.Reset(type);
        // In this family the type follows the start byte, two address digits and four sequence
        // digits, so it begins at 1 + 2 + 4 = 7. Reset alone already writes it.
        EXPECT_EQ(message.GetTransmitBytes().substr(7, 2), codes[type - 4]);
    }
    // Numbers outside the table, on either side, give a fixed text instead of reading beyond it.
    EXPECT_STREQ(TransferMessage::GetTypeName(0), "??");
    EXPECT_STREQ(TransferMessage::GetTypeName(51), "??");
    EXPECT_STREQ(TransferMessage::GetTypeName(-1), "??");
}

TEST(TransferFrame, ReceivedCodesAreLookedUpInTheTerminalsOrder)
{
    // Reading is not the reverse of writing. "VS" is written for type 5 but read as 4, and "DL",
    // written for 21 and 33, is read as 21. The comparison minds the case and the full length, so
    // "tx" and "X" give 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"VQ", 4}, {"VS", 4}, {"DL", 21}, {"PR", 10}, {"SN", 12}, {"AG", 27}, {"LG", 50}, {"KE", 49},
        // Codes the terminal never sends are not recognised.
        {"BS", 0}, {"AD", 0}, {"SD", 0}, {"UC", 0}, {"tx", 0}, {"X", 0}, {"", 0},
    };
    for (const auto& [code, type] : cases)
        EXPECT_EQ(TransferMessage::TypeFromName(code), type) << code;
}

TEST(TransferFrame, ControlFramesAreSixBytes)
{
    const std::pair<int32_t, char> cases[] = {
        {MessageType::Ack, 0x06}, {MessageType::Nak, 0x15}, {MessageType::Eot, 0x04}};
    // A control frame is the control byte, two address digits, two checksum digits and the end
    // byte. It has no sequence number, so the families do not differ here.
    for (const auto& family : kFamilies) {
        for (const auto& [type, control] : cases) {
            SCOPED_TRACE(family.name);
            auto message = family.make();
            message->Reset(type);
            EXPECT_EQ(message->GetTransmitBytes(), TerminalSimulator::ControlFrame(control));
            // A control frame has no place for data, so a writer must refuse instead of putting a
            // field behind the end.
            EXPECT_EQ(message->GetRemainingSpace(), 0);
            EXPECT_FALSE(message->AddString("x"));
        }
    }
}

TEST(TransferFrame, NoMessageSendsNothing)
{
    TransferMessage message;
    message.Reset(MessageType::None);
    EXPECT_EQ(message.GetTransmitBytes().size(), 0u);
}

TEST(TransferFrame, NumbersAreWrittenAsTheTerminalReadsThem)
{
    struct Case {
        std::function<bool(TransferMessage&)> write;
        std::string data;
    };
    // AddWord and AddShort keep the last five digits: 100000 becomes "00000" and -123456 becomes
    // "-23456", with its sign. AddReal gives six significant digits, so 1234567 turns into
    // "1.23457e+06". A zero character is not written itself; only the line feed asked for with it
    // is.
    const Case cases[] = {
        {[](TransferMessage& m) { return m.AddWord(100000); }, "00000\n"},
        {[](TransferMessage& m) { return m.AddWord(0xFFFF); }, "65535\n"},
        {[](TransferMessage& m) { return m.AddWord(7); }, "7\n"},
        {[](TransferMessage& m) { return m.AddShort(-5); }, "-5\n"},
        {[](TransferMessage& m) { return m.AddShort(-123456); }, "-23456\n"},
        {[](TransferMessage& m) { return m.AddInt(-5); }, "-5\n"},
        {[](TransferMessage& m) { return m.AddInt(INT32_MIN); }, "-2147483648\n"},
        {[](TransferMessage& m) { return m.AddUnsigned(4000000000u); }, "4000000000\n"},
        {[](TransferMessage& m) { return m.AddReal(1.5); }, "1.5\n"},
        {[](TransferMessage& m) { return m.AddReal(-0.000125); }, "-0.000125\n"},
        {[](TransferMessage& m) { return m.AddReal(1234567.0); }, "1.23457e+06\n"},
        {[](TransferMessage& m) { return m.AddString(""); }, "\n"},
        {[](TransferMessage& m) { return m.AppendChar(0, true); }, "\n"},
        {[](TransferMessage& m) { return m.AppendChar(0, false); }, ""},
        {[](TransferMessage& m) { return m.BeginGroup() && m.EndRecord() && m.AddSeparator() && m.EndGroup(); },
         "\x05#\n\x07"},
        {[](TransferMessage& m) { return m.AddObjectCode("G12"); }, "G12\n"},
    };
    // The process locale (Qt sets it from the environment) must not change a frame.
    TD_UNDER_GERMAN_LOCALE();
    for (const auto& c : cases) {
        TransferMessage message;
        message.Reset(MessageType::Block);
        EXPECT_TRUE(c.write(message));
        EXPECT_EQ(dataOf(message), c.data);
    }
}

TEST(TransferFrame, AnObjectWithoutCodeIsRefused)
{
    TransferMessage message;
    message.Reset(MessageType::Block);
    // A null and an empty code are refused before anything is written. AddString("") in contrast
    // writes a bare line feed, so an object without code must not go through it.
    EXPECT_FALSE(message.AddObjectCode(nullptr));
    EXPECT_FALSE(message.AddObjectCode(""));
    EXPECT_EQ(message.GetDataLength(), 0);
}

TEST(TransferFrame, EscapingKeepsFrameControlBytesOutOfTheData)
{
    // A control byte goes out as 0x80 followed by the byte with its top bit set: 0x15 becomes 0x80
    // 0x95. The mark 0x80 itself becomes 0x80 and 'y'. Bytes such as 0x0A and 0x08 go out
    // unchanged.
    const std::pair<uint8_t, std::string> cases[] = {
        {0x00, "\x80\x80"}, {0x03, "\x80\x83"}, {0x07, "\x80\x87"}, {0x15, "\x80\x95"},
        {0x80, "\x80y"},    {0x0A, "\n"},       {0x08, "\x08"},     {0xFF, "\xFF"},
    };
    for (const auto& [byte, written] : cases) {
        TransferMessage message;
        message.Reset(MessageType::Symbol);
        EXPECT_TRUE(message.AddEscapedByte(byte));
        EXPECT_EQ(dataOf(message), written) << int(byte);
    }
}

TEST(TransferFrame, AWriterWithoutRoomForTheWholeFieldWritesNothing)
{
    TransferMessage message;
    message.Reset(MessageType::Block);
    // The base family can write 239 bytes, so 236 leave room for 3. The closing line feed counts
    // as well: "abc" needs 4, "1000" and "-100" need 5.
    ASSERT_TRUE(message.AppendText(std::string(236, 'x'), false));
    ASSERT_EQ(message.GetRemainingSpace(), 3);

    const std::function<bool()> tooLarge[] = {
        [&] { return message.AddString("abc"); },
        [&] { return message.AddUnsigned(1000); },
        [&] { return message.AddInt(-100); },
        [&] { return message.AddReal(0.125); },
        [&] { return message.AddObjectCode("ABC"); },
        [&] {
            const uint8_t bytes[4] = {1, 2, 3, 4};
            return message.AddRawBytes(bytes, 4);
        },
    };
    for (const auto& write : tooLarge) {
        EXPECT_FALSE(write());
        // The length must stay at 236 after each refusal. A field written in part would reach the
        // terminal as a wrong value.
        EXPECT_EQ(message.GetDataLength(), 236);
    }
    // Two letters and the line feed fill the last 3 bytes exactly, so the limit itself is still
    // allowed.
    EXPECT_TRUE(message.AddString("ab"));
    EXPECT_EQ(message.GetRemainingSpace(), 0);
    EXPECT_FALSE(message.AddEscapedByte('a'));
    EXPECT_FALSE(message.EndRecord());

    // One byte of room holds a plain byte but not an escaped pair.
    message.TruncateData(238);
    EXPECT_FALSE(message.AddEscapedByte(0x03));
    EXPECT_EQ(message.GetDataLength(), 238);
    EXPECT_TRUE(message.AddEscapedByte('a'));
}

TEST(TransferFrame, TruncateDataOnlyShortens)
{
    TransferMessage message;
    message.Reset(MessageType::Block);
    message.AddString("record");
    // "record" with its line feed is 7 bytes, so cutting at 10 changes nothing and returns 7. A
    // length beyond the end must not bring old buffer contents into the message.
    EXPECT_EQ(message.TruncateData(10), 7);
    EXPECT_EQ(message.TruncateData(3), 3);
    // Cutting changes the length and the checksum, so the frame is built again before it is
    // compared.
    message.BuildFrame();
    EXPECT_EQ(message.GetTransmitBytes(), expectedFrame("0100TX003", "rec"));
}

TEST(TransferFrame, BlockCrcHasTheCheckValueOfItsPolynomial)
{
    TransferMessage message;
    const std::string check = "123456789";
    EXPECT_EQ(message.BlockCrc(reinterpret_cast<const uint8_t*>(check.data()), 9), 0xBB3D);
    // Built once and kept: a second run gives the same value.
    EXPECT_EQ(message.BlockCrc(reinterpret_cast<const uint8_t*>(check.data()), 9), 0xBB3D);
    // Each byte value once, compared with the simulator's own CRC, so the check does not rest on
    // one short text of digits alone.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(message.BlockCrc(reinterpret_cast<const uint8_t*>(all.data()), 256), TerminalSimulator::Crc16(all));
    // With a length of zero the pointer is not read, and the CRC keeps its start value 0.
    EXPECT_EQ(message.BlockCrc(nullptr, 0), 0);
}

TEST(TransferFrame, ProgressPercentFollowsStatusAndTotal)
{
    TransferMessage message;
    message.ResetCounters();
    EXPECT_EQ(message.GetProgressPercent(), 0);
    message.status = 20;
    // More than the default total of 110000 is held at 99, because 100 is kept for the status
    // Ready. Half of it, 55000, gives 50.
    message.progressBytes = 120000;
    EXPECT_EQ(message.GetProgressPercent(), 99);
    message.progressBytes = 55000;
    EXPECT_EQ(message.GetProgressPercent(), 50);
    // Ready gives 100 whatever was counted; progressBytes still stands at half here.
    message.status = TransferStatus::Ready;
    EXPECT_EQ(message.GetProgressPercent(), 100);
    message.status = 20;
    message.projectInfo.totalBytes = 0;
    message.progressBytes = 0;
    EXPECT_EQ(message.GetProgressPercent(), 0);
    // A total of 0 (a project without content) never divides, whatever was counted.
    message.SetTotalBytes(0);
    message.progressBytes = 500;
    EXPECT_EQ(message.GetProgressPercent(), 99);
    EXPECT_EQ(message.GetTotalBytes(), 0u);
}

TEST(TransferFrame, ResetCountersKeepsTimingAndVersion)
{
    TransferMessage message;
    message.SetReplyTimeout(1234);
    message.SetMaxRetries(7);
    // These values belong to the connection or the upload and outlast ResetCounters, while the
    // status, the cancel, the progress and the current item are cleared. Code that resets between
    // two exchanges relies on this and has to change time-outs and retries itself.
    message.terminalVersionText = "v4";
    message.uploadRow = 3;
    message.status = 38;
    message.progressBytes = 10;
    message.currentItem = "Symbol 1";
    message.projectInfo.totalBytes = 5;
    message.Cancel();
    message.ResetCounters();
    EXPECT_EQ(message.status, 0);
    EXPECT_FALSE(message.IsCancelled());
    EXPECT_EQ(message.progressBytes, 0u);
    EXPECT_EQ(message.currentItem, "");
    // The total goes back to its default of 110000, not to 0, so the percentage has a base until
    // the real total is set.
    EXPECT_EQ(message.projectInfo.totalBytes, 110000u);
    EXPECT_EQ(message.GetReplyTimeout(), 1234u);
    EXPECT_EQ(message.GetMaxRetries(), 7);
    EXPECT_EQ(message.terminalVersionText, "v4");
    EXPECT_EQ(message.uploadRow, 3);
}

TEST(TransferStatusText, EveryStatusHasItsText)
{
    const char* const expected[] = {
        " ", "Setting transfer speed", "Switching to run mode", "Switching to transfer mode", "Init send",
        "Project information", "Setup", "Block", "Alarms", "Timechannels", "Function keys",
        "Extended function keys", "Leds", "Modem", "DataBuf", "Symbols", "Alarm group", "Passwords",
        "Message library / multi language", "Checking driver version", "Driver load", "Driver configuration",
        "Expansion ports", "Setting terminal clock", "TCP/IP Connections", "Network services",
        "Network accounts", "Macro", "SetupRecipeSignals", "Controller data exchange", "Unicode characters",
        "", "Data logging", "Transmission ready", "Sorting block", "Verifying", "Ready",
        "Transmission aborted", "Transmission error", "Transmission time out", "Failed to open port",
        "Memory alloc failed", "Connecting to terminal", "Logging in", "Waiting for terminal to connect"};
    // The index is the status itself, 0 to 44. Status 31 is empty here because no terminal is
    // current, and its text depends on one.
    for (int32_t status = 0; status < 45; ++status)
        EXPECT_EQ(TransferStepText(status), expected[status]) << status;
    // The expansion-keyboard step is named in the brand of the current terminal.
    {
        // The project is current only inside this block, so the checks after it run without a
        // terminal again.
        test::ProjectWithTerminal current(std::make_unique<TAVIRO30_420>());
        EXPECT_EQ(TransferStepText(31), "T-Padnet");
    }
    EXPECT_EQ(TransferStepText(45), "???");
    EXPECT_EQ(TransferStepText(-1), "???");
}

TEST(TransferStatusText, LanguageFileReplacesTheTexts)
{
    test::TempDir temp;
    const auto path = temp / "langtest.lng";
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before Load reads it.
    std::ofstream(path) << "[Version]\nFileVersion=1.0.0.0\n[Strings]\n13004=Bild\n13018=Fertig\n";
    // The file replaces the texts for the whole process. They are copied into strings while it is
    // set, and it is taken out before the comparison, or tests after this one would find "Bild"
    // where they expect "Block".
    SetResourceModule(LanguageFile::Load(path));
    const std::string block = TransferStepText(7);
    const std::string ready = TransferStepText(36);
    const std::string error = TransferStepText(38);
    SetResourceModule(nullptr);
    // Without the string table the dialog would show English whatever the language.
    EXPECT_EQ(block, "Bild");
    EXPECT_EQ(ready, "Fertig");
    // The file has no entry for this status, so the built-in English text stands in for the
    // missing translation.
    EXPECT_EQ(error, "Transmission error");
}

TEST(TransferFrame, ContinueTransferStopsAtAFinalStatusOrACancel)
{
    TransferMessage message;
    message.status = 7;
    EXPECT_TRUE(message.ContinueTransfer());
    message.status = TransferStatus::Ready;
    EXPECT_FALSE(message.ContinueTransfer());
    message.status = 7;
    // The running status alone would let the transfer go on; the cancel overrules it and the
    // status ends as Aborted, so the user is not shown an error.
    message.Cancel();
    EXPECT_FALSE(message.ContinueTransfer());
    EXPECT_EQ(message.status, TransferStatus::Aborted);
}

namespace {

// The user interface: counts what the transfer asks of it; may pump again from inside.
class RecordingPump : public TransferPump {
public:
    // Attaches itself to the message and detaches when destroyed, so the message never keeps a
    // pointer to a pump that is gone. The pump must therefore be declared after its message.
    explicit RecordingPump(TransferMessage& message) : m_message(message) { message.SetPump(this); }
    ~RecordingPump() override { m_message.SetPump(nullptr); }

    // Returns how many events the test pretends are waiting. With reenter set it calls the
    // message's pump from inside, as an event handler could, and keeps what that call returned.
    int32_t DispatchEvents(int32_t) override
    {
        ++dispatches;
        if (reenter)
            nestedResult = m_message.PumpMessages(1);
        return waiting;
    }
    void UpdateProgress(const TransferMessage&) override { ++refreshes; }

    int dispatches = 0;
    int refreshes = 0;
    int32_t waiting = 0;
    bool reenter = false;
    // Starts with a value the pump is not expected to return, so a 0 found later proves that the
    // nested call was made and came back.
    int32_t nestedResult = 99;

private:
    TransferMessage& m_message;
};

} // namespace

TEST(TransferPumping, TheProgressIsShownWhenItChanged)
{
    TransferMessage message;
    RecordingPump pump(message);
    // Nothing has changed yet, so the first call dispatches events but draws no progress.
    EXPECT_EQ(message.PumpMessages(1), 0);
    EXPECT_EQ(pump.refreshes, 0);
    message.progressBytes += 100;
    EXPECT_EQ(message.PumpMessages(1), 0);
    EXPECT_EQ(pump.refreshes, 1);
    message.SetPercent(3);
    message.PumpMessages(1);
    EXPECT_EQ(pump.refreshes, 2);
    // The same state a second time draws nothing. This keeps a wait that pumps many times from
    // redrawing on each round.
    message.PumpMessages(1);
    EXPECT_EQ(pump.refreshes, 2);
    // A new step is shown at once: a step that only waits for its reply showed nothing.
    message.status = TransferStatus::InitSend;
    message.PumpMessages(1);
    EXPECT_EQ(pump.refreshes, 3);

    // Events waiting are dispatched instead; a transfer file shows no progress.
    pump.waiting = 1;
    message.progressBytes += 100;
    message.PumpMessages(1);
    EXPECT_EQ(pump.refreshes, 3);
    pump.waiting = 0;
    message.SetFileMode(true);
    message.PumpMessages(1);
    EXPECT_EQ(pump.refreshes, 3);
}

TEST(TransferPumping, ThePumpRefusesReentryAndReportsACancel)
{
    TransferMessage message;
    RecordingPump pump(message);
    // The flag stays set during the call. Without the guard the nested call would dispatch again
    // and go on calling itself without end; with it, one dispatch is counted and the nested call
    // returns 0.
    pump.reenter = true;
    EXPECT_EQ(message.PumpMessages(1), 0);
    EXPECT_EQ(pump.dispatches, 1);
    EXPECT_EQ(pump.nestedResult, 0);

    pump.reenter = false;
    message.Cancel();
    // A cancel is reported as -1 by both calls, so a waiting loop can end on a negative value.
    // ResetCounters clears it, and the same message can be used again.
    EXPECT_EQ(message.PumpMessages(1), -1);
    EXPECT_EQ(message.PumpOrCancel(), -1);
    message.ResetCounters();
    EXPECT_EQ(message.PumpOrCancel(), 0);
}

TEST(TransferFrame, ANegativeTypeBuildsADataFrameOfUnknownName)
{
    // A negative type was taken for a control type and read a name before the table.
    TransferMessage message;
    message.Reset(-1);
    const std::string_view frame = message.GetTransmitBytes();
    // The base family has two sequence digits, so the type stands at 1 + 2 + 2 = 5. At least 7
    // bytes are needed before it can be read, hence an ASSERT here.
    ASSERT_GE(frame.size(), 7u);
    EXPECT_EQ(frame[0], '\x02');
    EXPECT_EQ(frame.substr(5, 2), "??");
}
