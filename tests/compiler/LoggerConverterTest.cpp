// Data loggers with their converter on a model that has them: a new logger's fields in
// the project text, the checks with their codes, the LG messages of a list as the terminal
// receives them over a real pseudo-terminal pair (one logger a message, the group opened in
// the first and closed in the last), the reader's defaults and refusals, and the sizes.

#include "compiler/InternRecordTest.h"
#include "compiler/blocks/TOLogger.h"
#include "compiler/graphics/TOGrTrend.h"
#include "core/TextArchive.h"
#include "objects/lists/DLogger.h"
#include "objects/lists/DLoggerContainer.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro70.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace td {
namespace {

using test::exportOf;

class LoggerConverter : public test::InternRecordTest {
protected:
    void SetUp() override
    {
        InternRecordTest::SetUp();
        open(test::make<TAVIRO70_420>(), true);
    }
    TOLogger& converter() { return *GetFamilyConverter<TOLogger>(DLogger::kTypeId); }
    DLoggerContainer& loggers() { return static_cast<DLoggerContainer&>(*GetLoggerContainer()); }
};

TEST_F(LoggerConverter, ANewLoggerExportsItsFieldsInOrder)
{
    DLogger logger;
    std::string expected;
    for (int n = 0; n < 16; ++n)
        expected += "IO_" + std::to_string(n) + "=\nIO_Name_" + std::to_string(n) + "=\n";
    expected += "Name=\nSampleCount=1000\nSampleInt=00:00:30\nSampleNowIO=\nSampleNowIO_Name=\nEraseIO=\n"
                "EraseIO_Name=\nEnableIO=\nEnableIO_Name=\nStoreAll=FALSE\nSampleFullLimit=0\nSampleFullIO=\n"
                "SampleFullIO_Name=\n";
    const std::string text = exportOf(logger);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    // The full limit takes 0 to 65534.
    EXPECT_TRUE(logger.sampleFullLimit.IsValidText("65534"));
    EXPECT_FALSE(logger.sampleFullLimit.IsValidText("65535"));
}

// The count and the interval took any number and any time text as valid where they were
// entered; only the logger's check refused them later.
TEST_F(LoggerConverter, CountAndIntervalAreValidOnlyAsTheConverterSays)
{
    const DLogger logger;
    for (const auto& [text, valid] : std::vector<std::pair<const char*, bool>>{
             {"1", true}, {"65534", true}, {"0", false}, {"65535", false}})
        EXPECT_EQ(logger.sampleCount.IsValidText(text), valid) << text;
    for (const auto& [text, valid] : std::vector<std::pair<const char*, bool>>{
             {"01:02:03", true}, {"00:00:00", false}})
        EXPECT_EQ(logger.sampleInt.IsValidText(text), valid) << text;
    // Without the converter nothing is valid, as for the other fields.
    open(test::make<TAVIRO5_100>(), true);
    EXPECT_EQ(GetFamilyConverter<TOLogger>(DLogger::kTypeId), nullptr);
    EXPECT_FALSE(DLogger().sampleCount.IsValidText("10"));
}

// The list in the project text: read back into a new list it is equal and writes the same.
TEST_F(LoggerConverter, TheListTravelsThroughTheProjectTextUnchanged)
{
    DLogger logger;
    logger.name.SetText("LOG1");
    logger.io[3].SetText("D8195");
    logger.sampleInt.SetText("00:10:00");
    logger.storeAll.SetValue(true);
    ASSERT_NE(loggers().AddLogger(logger), nullptr);
    logger.name.SetText("LOG2");
    logger.sampleFullLimit.SetValue(65534);
    ASSERT_NE(loggers().AddLogger(logger), nullptr);
    const std::string text = exportOf(loggers());
    DLoggerContainer copy;
    TextArchive archive;
    archive.OpenMemoryRead(text);
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    ASSERT_TRUE(copy.ImportText(archive));
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_TRUE(copy.IsEqualTo(loggers()));
    EXPECT_EQ(exportOf(copy), text);
}

TEST_F(LoggerConverter, TheChecksRunInOrderAndNameTheField)
{
    struct Case {
        const char* name;
        void (*change)(DLogger&);
        int32_t code;
    };
    const Case cases[] = {
        {"valid", [](DLogger&) {}, 0},
        {"no samples", [](DLogger& l) { l.sampleCount.SetValue(0); }, 1021},
        {"65535 samples", [](DLogger& l) { l.sampleCount.SetValue(65535); }, 1004},
        {"zero interval", [](DLogger& l) { l.sampleInt.SetText("0:0:0"); }, 1046},
        {"word to erase", [](DLogger& l) { l.eraseIO.SetText("D8192"); }, 1010},
        {"bit logged", [](DLogger& l) { l.io[15].SetText("M8192"); }, 1012},
        {"blank name", [](DLogger& l) { l.name.SetText(""); }, 1040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DLogger logger;
        logger.name.SetText("LOG1");
        logger.io[0].SetText("D8192");
        c.change(logger);
        DDataField* failing = nullptr;
        EXPECT_EQ(converter().CheckAll(logger, failing), c.code);
    }
    // 65534 samples pass; a logger named like another fails the shared name check.
    DLogger logger;
    logger.sampleCount.SetValue(65534);
    EXPECT_EQ(converter().CheckSampleCount(logger.sampleCount), 0);
    logger.name.SetText("LOG1");
    ASSERT_NE(loggers().AddLogger(logger), nullptr);
    ASSERT_NE(loggers().AddLogger(logger), nullptr);
    EXPECT_EQ(converter().CheckName(logger.name), 1058);
}

TEST_F(LoggerConverter, EachLoggerTravelsInAMessageOfItsOwn)
{
    DLogger logger;
    logger.sampleInt.SetText("01:02:03");
    logger.io[1].SetText("D8193");
    logger.storeAll.SetValue(true);
    logger.sampleFullLimit.SetValue(900);
    for (const char* name : {"A", "B", "C"}) {
        logger.name.SetText(name);
        ASSERT_NE(loggers().AddLogger(logger), nullptr);
    }
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
    ASSERT_TRUE(loggers().Compile(*message));
    EXPECT_EQ(message->status, 32);
    message->CloseChannel();
    const auto frames = m_terminal.Frames();
    std::vector<std::string> data;
    for (const auto& frame : frames) {
        if (frame.type == "LG")
            data.push_back(frame.data);
    }
    ASSERT_EQ(data.size(), 3u);
    const std::string record = "\n1000\n3723\n\n\n\nY\n900\n\n\nD8193\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n";
    EXPECT_EQ(data[0], "\x05" "A" + record);
    EXPECT_EQ(data[1], "B" + record);
    EXPECT_EQ(data[2], "C" + record + "\x07");
}

// An interval text the check refuses, as a hand-edited project file may hold, travels with
// the numbers that stand before the first character that does not fit: "12-30" is 12
// hours, where it travelled as no interval at all.
TEST_F(LoggerConverter, AnIntervalTravelsWithTheNumbersItsTextBeginsWith)
{
    size_t sent = 0;
    for (const auto& [text, seconds] : std::vector<std::pair<const char*, const char*>>{
             {"12-30", "43200"}, {"0:5 min", "300"}, {"1:2:3:4", "3723"}, {"-5", "0"}, {"x", "0"}}) {
        SCOPED_TRACE(text);
        loggers().RemoveAll();
        DLogger logger;
        logger.name.SetText("A");
        logger.sampleInt.SetText(text);
        // The check still names the text as no time and leaves it as it is.
        EXPECT_EQ(converter().CheckSampleInt(logger.sampleInt), 1046);
        EXPECT_EQ(logger.sampleInt.Get(), text);
        ASSERT_NE(loggers().AddLogger(logger), nullptr);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
        ASSERT_TRUE(loggers().Compile(*message));
        message->CloseChannel();
        std::vector<std::string> data;
        for (const auto& frame : m_terminal.Frames()) {
            if (frame.type == "LG")
                data.push_back(frame.data);
        }
        // Every compile sends one message of one logger.
        ASSERT_EQ(data.size(), ++sent);
        EXPECT_EQ(data.back().substr(0, data.back().find("\n\n\n\n")), std::string("\x05" "A\n1000\n") + seconds);
    }
}

TEST_F(LoggerConverter, AReceivedRecordKeepsTheDefaultsOfEmptyFields)
{
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
    m_line.Receive(*message, "LG", "\x05\n\n3723\n\n\n\ny\n\n\n\nD8193\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\x07");
    ASSERT_TRUE(loggers().CheckCompile(*message));
    message->CloseChannel();
    ASSERT_EQ(loggers().GetCount(), 1);
    DContainer::Position at;
    auto& logger = static_cast<DLogger&>(*loggers().GetFirst(at));
    EXPECT_EQ(logger.name.Get(), "");
    EXPECT_EQ(logger.sampleCount.GetValue(), 1000u);
    EXPECT_EQ(logger.sampleInt.Get(), "01:02:03");
    EXPECT_TRUE(logger.storeAll.GetValue());
    EXPECT_EQ(logger.io[1].GetTextValue(), "D8193");
}

// A logger with a number its field cannot hold (beyond the word a count or limit travels
// in, a negative interval, anything beyond 32 bits) is left out, told as the list's logger
// of its number, and the upload goes on with the next logger; before, it ended the upload.
TEST_F(LoggerConverter, RecordsWithNumbersTheFieldsCannotHoldAreRefused)
{
    for (const char* data : {"\x05N\n70000\n30\n", "\x05N\n10\n-30\n", "\x05N\n10\n30\n\n\n\nN\n70000\n",
                             "\x05N\n4294967297\n30\n", "\x05N\n10\n4294967326\n",
                             "\x05N\n10\n30\n\n\n\nN\n4294967297\n"}) {
        SCOPED_TRACE(data);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
        m_line.Receive(*message, "LG", data);
        message->status = 0;
        EXPECT_FALSE(loggers().CheckCompile(*message));
        EXPECT_LT(message->status, 36);
        ASSERT_EQ(message->GetLeftOutCount(), 1);
        EXPECT_EQ(message->leftOut[0].kind, "Data logger");
        EXPECT_EQ(message->leftOut[0].number, 1);
        EXPECT_EQ(loggers().GetCount(), 0);
        m_line.Receive(*message, "LG", "M\n10\n30\n\x07", 1);
        EXPECT_TRUE(loggers().CheckCompile(*message));
        message->CloseChannel();
        ASSERT_EQ(loggers().GetCount(), 1);
        DContainer::Position at;
        EXPECT_EQ(static_cast<DLogger&>(*loggers().GetFirst(at)).sampleCount.GetValue(), 10u);
        loggers().RemoveAll();
    }
}

// The group marks decide which messages hold a logger: a first message without the group
// start holds none; a later one, or one that starts the group, holds one whether or not the
// group end follows.
TEST_F(LoggerConverter, TheGroupMarksDecideWhichMessagesAreRead)
{
    const std::string record = "N\n10\n30\n\n\n\nN\n\n\nD8193\n" + std::string(15, '\n');
    const struct {
        const char* name;
        std::string data;
        int sequence;
        int32_t read;
    } cases[] = {
        {"first without the group start", record, 0, 0},
        {"later without marks", record, 1, 1},
        {"group start without the end", "\x05" + record, 0, 1},
        {"group end without the start", record + "\x07", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loggers().RemoveAll();
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
        m_line.Receive(*message, "LG", c.data, c.sequence);
        EXPECT_TRUE(loggers().CheckCompile(*message));
        message->CloseChannel();
        EXPECT_EQ(loggers().GetCount(), c.read);
    }
}

// The list prints nothing while empty, else a double rule, its heading and every logger.
TEST_F(LoggerConverter, TheListPrintsEveryLoggerUnderItsHeading)
{
    test::NoLayout layout;
    PrintRange range;
    test::PrintCanvas empty;
    ASSERT_TRUE(loggers().PrintBody(empty, layout, range));
    EXPECT_TRUE(empty.lines.empty());
    DLogger logger;
    for (const char* name : {"KILN", "DRYER"}) {
        logger.name.SetText(name);
        ASSERT_NE(loggers().AddLogger(logger), nullptr);
    }
    test::PrintCanvas page;
    ASSERT_TRUE(loggers().PrintBody(page, layout, range));
    ASSERT_GE(page.lines.size(), 4u);
    EXPECT_EQ(page.lines[0], "===");
    EXPECT_EQ(page.lines[1], "# Data logging");
    for (const char* name : {"KILN", "DRYER"}) {
        EXPECT_TRUE(std::any_of(page.lines.begin(), page.lines.end(),
                                [&](const std::string& line) { return line.find(name) != std::string::npos; }))
            << name;
    }
}

TEST_F(LoggerConverter, TheSampleMemoryCountsBlocksOf200)
{
    Terminal& terminal = *GetCurrentTerminal();
    // 54 bytes of memory overheads plus 1201 for a BCD word.
    EXPECT_EQ(SamplePageSize(terminal, 1024) * 6, 7530);
    DLogger logger;
    logger.io[0].SetText("D8192");
    const int32_t page = SamplePageSize(terminal, logger.io[0].GetDatatype());
    for (const auto& [count, blocks] : {std::pair {1000u, 6}, {200u, 2}, {201u, 3}}) {
        logger.sampleCount.SetValue(count);
        EXPECT_EQ(converter().GetSampleMemorySize(logger), page * blocks) << count;
    }
}

} // namespace
} // namespace td
