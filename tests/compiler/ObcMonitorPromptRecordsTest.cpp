// The records of OBC objects, system monitors and TCP/IP command prompts: each object is
// compiled into its model's message, sent to a terminal simulator over a real
// pseudo-terminal pair, checked byte for byte as the terminal received it, sent back and
// read into an equal object. Also what the readers keep, the records they refuse and the
// compiled sizes.

#include "compiler/InternRecordTest.h"
#include "core/DFuncContainer.h"
#include "core/ProjectSeam.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrOPC.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace td {
namespace {

using test::make;
using test::ModelMaker;

class ObcMonitorPromptRecords : public test::InternRecordTest {
protected:
    // Receives the data and reads its record into the object; the reader's answer.
    bool readInto(DBase& object, const std::string& data)
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        receive(*message, data);
        char code[3] = {};
        EXPECT_TRUE(message->ReadObjectCode(code, 2));
        const bool read = object.CheckCompile(*message);
        message->CloseChannel();
        return read;
    }
};

// ---- OBC -----------------------------------------------------------------------------------

TEST_F(ObcMonitorPromptRecords, ObcFieldsAtTheirDefaultsTravelEmpty)
{
    open(make<ZEVQ700_110>());
    ExpectRoundTrip(DGrOPC::kTypeId, [](DBase&) {}, "OP\n\n\n\n\n\n\n\n\n\n\n\n\n0\n\x01");
    DIOValue word;
    word.SetText("D8192");
    const std::string typeCode = std::to_string(GetCurrentTerminal()->EncodeIOType(word));
    ExpectRoundTrip(
        DGrOPC::kTypeId,
        [](DBase& object) {
            auto& opc = static_cast<DGrOPC&>(object);
            opc.SetX(10);
            opc.SetY(20);
            opc.IO().SetText("D8192");
            opc.SymbolOff().SetText("A");
            opc.Man().SetValue(true);
            opc.SecurityLevel().SetValue(2);
            opc.Mask().SetText("00FF");
            opc.CommandIO().SetText("D8192");
            opc.CodeOff().SetValue(1);
            opc.CodeOn().SetValue(65535);
        },
        "OP\n10\n20\nD8192\n" + typeCode + "\nA\n\n1\n2\n255\nD8192\n1\n65535\n0\n\x01");
}

TEST_F(ObcMonitorPromptRecords, AMaskTravelsAsItsValueAndComesBackInCapitals)
{
    open(make<ZEVQ700_110>());
    DGrOPC opc;
    ASSERT_TRUE(readInto(opc, "OP\n\n\n\n\n\n\n\n\n255\n\n\n\n7\n\x01"));
    EXPECT_EQ(opc.Mask().Get(), "00FF");
    EXPECT_EQ(opc.GetObjectId().GetValue(), 7u);
    // Empty fields keep what the object held.
    opc.SymbolOn().SetText("KEPT");
    ASSERT_TRUE(readInto(opc, "OP\n\n\n\n\n\n\n\n\n\n\n\n\n7\n\x01"));
    EXPECT_EQ(opc.SymbolOn().Get(), "KEPT");
    EXPECT_EQ(opc.Mask().Get(), "00FF");
}

// An object with functions carries the number the download draws for it, up to the top of
// its word. Without the mend a number from 32768 on, which the writer sends, was refused
// and the object lost on its way back.
TEST_F(ObcMonitorPromptRecords, ObcObjectIdsOfTheWholeWordComeBack)
{
    open(make<ZEVQ700_110>());
    for (const uint32_t id : {32767u, 32768u, 65535u}) {
        SCOPED_TRACE(id);
        while (CurrentProjectFunctionNumber() + 1u != id)
            NextProjectFunctionNumber();
        DGrOPC opc;
        opc.GetOrCreateFunctions()->AddTail(new DDigProp);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        message->Reset(MessageType::Block);
        ASSERT_TRUE(compileRecord(*message, opc));
        const std::string sent = exchange(*message);
        EXPECT_EQ(sent.substr(0, 15 + std::to_string(id).size() + 2), "OP\n\n\n\n\n\n\n\n\n\n\n\n\n" + std::to_string(id) + "\n\x01")
            << sent;
        std::unique_ptr<DBase> received = readRecord(*message);
        ASSERT_NE(received, nullptr);
        EXPECT_EQ(received->GetObjectId().GetValue(), id);
        message->CloseChannel();
    }
}

// Without these checks a reader stored numbers its fields cannot hold and reported the
// object as read.
TEST_F(ObcMonitorPromptRecords, ObcReadersRefuseWhatTheFieldsCannotHold)
{
    open(make<ZEVQ700_110>());
    for (const std::string data : {
             "OP\n\n\n\n\n\n\n\n\n65536\n\n\n\n0\n\x01",  // mask beyond 16 bits
             "OP\n\n\n\n\n\n\n\n\n\n\n70000\n\n0\n\x01",  // code beyond a word
             "OP\n99999\n\n\n\n\n\n\n\n\n\n\n\n0\n\x01",  // beyond 16 bits
             "OP\n\n\n\n\n\n\n\n\n\n\n\n\n-1\n\x01",      // object id below 0
             "OP\n\n\n\n\n\n\n\n\n\n\n\n\n65536\n\x01",   // object id beyond a word
         }) {
        SCOPED_TRACE(data);
        ExpectRefused(data);
    }
}

// ---- system monitor ------------------------------------------------------------------------

TEST_F(ObcMonitorPromptRecords, MonitorsTravelWithEmptyDefaultsAndComeBackInPlace)
{
    struct Case {
        ModelMaker model;
        const char* converter;
    } cases[] = {
        {make<ZEVQ700_400>(), "TOGrSysMonitor"},
        {make<ZEVQ710_400>(), "TOGrSysMonitor_Q910_400"},
        {make<TAVIRO67_400>(), "TOGrSysMonitor_Q610_600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.converter);
        open(c.model);
        ASSERT_EQ(GetCurrentTerminal()->GetTOGrSysMonitor()->GetClassName(), c.converter);
        ExpectRoundTrip(DGrSysMonitor::kTypeId, [](DBase&) {}, "SN\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\x01");
        DGrSysMonitor fresh;
        // Moved: the edges follow the position, the size stays the model's.
        const std::string right = std::to_string(30 + fresh.GetXSize() - 1);
        const std::string bottom = std::to_string(40 + fresh.GetYSize() - 1);
        ExpectRoundTrip(
            DGrSysMonitor::kTypeId,
            [](DBase& object) {
                auto& monitor = static_cast<DGrSysMonitor&>(object);
                monitor.SetX(30);
                monitor.SetY(40);
                monitor.BgColor().SetValue(3);
                monitor.TextColor().SetValue(5);
            },
            "SN\n\n\n\n\n\n3\n5\n\n\n\n30\n40\n" + right + "\n" + bottom + "\n3\n\x01");
    }
}

TEST_F(ObcMonitorPromptRecords, MonitorReadersRefuseWhatTheFieldsCannotHold)
{
    open(make<ZEVQ700_400>());
    for (const std::string data : {
             "SN\n\n\n\n\n\n70000\n\n\n\n\n\n\n\n\n\n\x01",      // colour beyond a word
             "SN\n\n\n\n\n\n\n\n\x01",                           // cut short
         }) {
        SCOPED_TRACE(data);
        ExpectRefused(data);
    }
}

// ---- command prompt ------------------------------------------------------------------------

TEST_F(ObcMonitorPromptRecords, PromptsTravelWithOrWithoutTheirColours)
{
    struct Case {
        ModelMaker model;
        bool colors;
    } cases[] = {{make<ZEVQ700_400>(), true}, {make<ZEVQ300_400>(), false}};
    for (const Case& c : cases) {
        open(c.model);
        Terminal& terminal = *GetCurrentTerminal();
        SCOPED_TRACE(terminal.GetTOGrTCPIPCmdPrompt()->GetClassName());
        ASSERT_EQ(terminal.IsColorDisplay(), c.colors);
        DGrTCPIPCmdPrompt fresh;
        const std::string font = std::to_string(terminal.GetFixedFontIndex(&fresh.FixedFont()));
        const std::string colors = c.colors ? "4\n9\n" : "";
        ExpectRoundTrip(
            DGrTCPIPCmdPrompt::kTypeId,
            [](DBase& object) {
                auto& prompt = static_cast<DGrTCPIPCmdPrompt&>(object);
                prompt.SetX(3);
                prompt.SetY(4);
                prompt.Rows().SetValue(6);
                prompt.Columns().SetValue(12);
                prompt.Frame().SetValue(2);
                if (prompt.BgColor().IsSupported()) {
                    prompt.BgColor().SetValue(4);
                    prompt.TextColor().SetValue(9);
                }
                prompt.EnableAccKeys().SetValue(false);
                prompt.AccText(1).SetText("ping 10.0.0.1");
            },
            "CP\n3\n4\n6\n12\n" + font + "\n2\n" + colors + "0\n\nping 10.0.0.1\n\n\n0\n\x01");
    }
}

TEST_F(ObcMonitorPromptRecords, PromptReadersKeepDefaultsAndTheObjectId)
{
    open(make<ZEVQ700_400>());
    DGrTCPIPCmdPrompt prompt;
    prompt.GetObjectId().SetValue(42);
    prompt.Rows().SetValue(3);
    ASSERT_TRUE(readInto(prompt, "CP\n\n\n\n\n\n\n\n\n\n\n\n\n\n9\n\x01"));
    DGrTCPIPCmdPrompt fresh;
    EXPECT_EQ(prompt.Rows().GetValue(), fresh.Rows().GetValue());
    EXPECT_EQ(prompt.GetObjectId().GetValue(), 42u);
    for (const std::string data : {
             "CP\n\n\n-1\n\n\n\n\n\n\n\n\n\n\n0\n\x01",      // rows below 0
         }) {
        SCOPED_TRACE(data);
        ExpectRefused(data);
    }
}

TEST_F(ObcMonitorPromptRecords, CompiledSizesCountTheFieldsAwayFromTheirDefaults)
{
    open(make<ZEVQ700_400>());
    Terminal& terminal = *GetCurrentTerminal();
    DGrTCPIPCmdPrompt prompt;
    TObject& prompts = *terminal.GetTOGrTCPIPCmdPrompt();
    const int32_t base = prompts.GetCompiledSize(prompt);
    prompt.Rows().SetValue(3);
    prompt.AccText(2).SetText("abc");
    EXPECT_EQ(prompts.GetCompiledSize(prompt), base + 2 + 6);
    DGrSysMonitor monitor;
    TObject& monitors = *terminal.GetTOGrSysMonitor();
    const int32_t monitorBase = monitors.GetCompiledSize(monitor);
    monitor.TextColor().SetValue(monitor.TextColor().GetValue() + 1);
    EXPECT_EQ(monitors.GetCompiledSize(monitor), monitorBase + 2);
    open(make<ZEVQ300_400>());
    DGrTCPIPCmdPrompt small;
    EXPECT_EQ(GetCurrentTerminal()->GetTOGrTCPIPCmdPrompt()->GetCompiledSize(small), 30);
}

} // namespace
} // namespace td
