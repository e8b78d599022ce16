// The rows of the older format's "Setup" section that set the system signals, index
// registers, country, clock, terminal options and the function ports, read through the settings root of a
// project whose controllers run real driver plug-ins.

#include "ProjectFileFixture.h"

#include "core/ImportLineReader.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DSetup.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "setup/SetupAccessors.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

// Each test hands a piece of section text to Import, which parses its first line and passes the
// reader on to the DSetup part of a freshly populated project. Results are read back through the
// setup accessors or, for ports, from the members of that same part. The project is made current
// before a test body runs and stays the same for the whole body, so a later Import sees what an
// earlier one left. For this reason the table tests put the ports or the clock register back to
// known values before each case.
class SetupRecordsLegacy : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        m_project = populatedProject();
        // The scope gets a raw pointer to the project, so the project must exist first.
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the scope goes while the project it was given is still alive.
        m_scope.reset();
        m_project.reset();
        ProjectFile::TearDown();
    }
    // In these tests the result is true when a further section header follows the accepted
    // section. It is false when the text ends inside the section or when the section is a
    // different one, so false does not mean that nothing was stored.
    bool Import(const std::string& text)
    {
        std::istringstream in(text);
        ImportLineReader reader(in);
        // ImportLegacy expects the reader to stand on the section header already, so the first
        // line is parsed here.
        reader.ParseLine();
        return dynamic_cast<DSetup*>(m_project->GetPart(DProject::Part::Setup))->ImportLegacy(reader);
    }

    // The number and the port type must belong together, because the cast result is dereferenced
    // directly.
    template <class Port>
    Port& Member(int32_t number)
    {
        return *dynamic_cast<Port*>(
            dynamic_cast<DSetup*>(m_project->GetPart(DProject::Part::Setup))->GetMember(number));
    }
    DPLCPort& PLCPort() { return Member<DPLCPort>(DSetup::PLCPort); }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

TEST_F(SetupRecordsLegacy, RowsSetSignalsRegistersFormatsClockAndOptions)
{
    // The text below has no ClockIO row, so the empty register found later can only come from the
    // section itself.
    GetSetupClock()->ioDump.SetText("D99");
    // Key case is mixed on purpose, as in INDEX2IO and index3io. The last literal is split after
    // \x8e because a hex escape takes in all hex digits that follow, and the 1 would otherwise
    // become part of it.
    EXPECT_TRUE(Import("[Setup]\n"
                       "DisplayIO=D1\nPrinterIO=D2\nNewDispIO=D3\nBeepIO=D4\nVFLumIO=D5\nNoProtCtrlIO=D6\n"
                       "Index1IO=D11\nINDEX2IO=D12\nindex3io=D13\n"
                       "DateFormat=DD.MM.YY\nTimeFormat=HH:MM\nClockType=2\nClockDump=5\nClockInt=30\n"
                       "Beep=0\nRepeat=1\nLuminance=50\nSpeed=300\n"
                       "ZEVSpecial=NP \x8e" "1\n"
                       "[Next]\n"));
    DSetupSystemSignals& signals = *GetSetupSystemSignals();
    EXPECT_EQ(signals.ioDisplay.GetAddress(), "D1");
    EXPECT_EQ(signals.ioPrinter.GetAddress(), "D2");
    EXPECT_EQ(signals.ioNewDisplay.GetAddress(), "D3");
    EXPECT_EQ(signals.ioBeep.GetAddress(), "D4");
    EXPECT_EQ(signals.ioVFLum.GetAddress(), "D5");
    EXPECT_EQ(signals.ioNoProtCtrl.GetAddress(), "D6");
    // The command text comes from the OEM code page.
    EXPECT_EQ(signals.commands.Get(), "NP \xc4" "1");
    // The key number is one above the array index: Index1IO lands in registers[0]. No row names a
    // fourth register, so registers[3] stays empty.
    DSetupIndex& index = *GetSetupIndex();
    EXPECT_EQ(index.registers[0].GetAddress(), "D11");
    EXPECT_EQ(index.registers[1].GetAddress(), "D12");
    EXPECT_EQ(index.registers[2].GetAddress(), "D13");
    EXPECT_EQ(index.registers[3].GetAddress(), "");
    DSetupClock& clock = *GetSetupClock();
    EXPECT_EQ(clock.dateFormat.Get(), "DD.MM.YY");
    EXPECT_EQ(clock.timeFormat.Get(), "HH:MM");
    EXPECT_EQ(clock.useTermClock.GetValue(), 2u);
    // ClockDump=5 shows that a number other than 0 or 1 also switches the flag on.
    EXPECT_TRUE(clock.dumpToDevice.GetValue());
    EXPECT_EQ(clock.interval.GetValue(), 30);
    // Every section starts with an empty clock register.
    EXPECT_EQ(clock.ioDump.GetAddress(), "");
    DSetupUI& ui = *GetSetupUI();
    EXPECT_FALSE(ui.beep.GetValue());
    EXPECT_TRUE(ui.repeat.GetValue());
    EXPECT_EQ(ui.luminance.GetValue(), 50u);
    // Numbers go in without range tests.
    EXPECT_EQ(ui.speed.GetValue(), 300u);

    // The text stops inside the section, hence false, yet the ClockIO row has been stored.
    EXPECT_FALSE(Import("[Setup]\nClockIO=D40\n"));
    EXPECT_EQ(clock.ioDump.GetAddress(), "D40");
}

TEST_F(SetupRecordsLegacy, OldLanguageAndCharacterSetNumbersTakeTheirValues)
{
    // 1 to 4 are stored one higher; the other inputs here give 1. As "0" comes right after "4",
    // which left 5, its 1 must really have been written.
    const std::vector<std::pair<const char*, int32_t>> languages = {
        {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"0", 1}, {"5", 1}, {"x", 1}, {"-3", 1}};
    for (const auto& [number, value] : languages) {
        Import(std::string("[Setup]\nLanguage=") + number + "\n");
        EXPECT_EQ(GetSetupCountry()->language.GetValue(), value) << number;
    }
    // This mapping is no fixed offset: 5 gives 6, but 6 gives 8, 7 stays 7, 8 gives 11 and 9 gives
    // 13. Numbers outside 1 to 9, even one too large for 32 bits, give 1.
    const std::vector<std::pair<const char*, int32_t>> sets = {
        {"1", 2}, {"2", 3}, {"3", 4},  {"4", 5},  {"5", 6},  {"6", 8},
        {"7", 7}, {"8", 11}, {"9", 13}, {"0", 1}, {"10", 1}, {"99999999999", 1}};
    for (const auto& [number, value] : sets) {
        Import(std::string("[Setup]\nCharacterSet=") + number + "\n");
        EXPECT_EQ(GetSetupCountry()->characterSet.GetValue(), value) << number;
    }
}

TEST_F(SetupRecordsLegacy, AnotherSectionLeavesTheClockRegisterAndEveryRecord)
{
    // Both registers start with text that differs from the rows below, so clearing and overwriting
    // would each show up.
    GetSetupClock()->ioDump.SetText("D99");
    GetSetupSystemSignals()->ioDisplay.SetText("D7");
    EXPECT_FALSE(Import("[Alarm]\nDisplayIO=D1\nClockIO=D2\n"));
    EXPECT_EQ(GetSetupClock()->ioDump.GetAddress(), "D99");
    EXPECT_EQ(GetSetupSystemSignals()->ioDisplay.GetAddress(), "D7");
}

TEST_F(SetupRecordsLegacy, AcceptedSectionEmptiesTheClockRegisterEvenWithoutKeyLines)
{
    // The older format keeps no controller register for the clock: an accepted section
    // drops it whether or not the section has any key line.
    for (const char* text : {"[Setup]\n\n[Alarm]\n", "[Setup]\n", "[Setup]\nUnknownKey=3\n[Alarm]\n"}) {
        // Filled again on each pass, since the previous text has just emptied it.
        GetSetupClock()->ioDump.SetText("D99");
        Import(text);
        EXPECT_EQ(GetSetupClock()->ioDump.GetAddress(), "") << text;
    }
}

TEST_F(SetupRecordsLegacy, ControllerPortRowsTakeEffectAtTheSectionsEndInAnyOrder)
{
    struct Case {
        const char* rows;
        int32_t port;
        uint32_t baudrate;
        int32_t parity;
        uint32_t stopBits;
        uint32_t dataBits;
        uint32_t station;
    };
    // Parity is converted: row 1 is stored as 3, 2 stays 2 and 9 becomes 1. Port 1 means RS232,
    // while 0 and 7 give RS422. In the third case the second port row wins over the first, and in
    // the last one the baud rate "x" reads as 0. Settings without a row keep the values set at the
    // top of the loop.
    const Case cases[] = {
        {"AJ71Port=1\nAJ71BaudRate=9600\nAJ71Parity=1\nAJ71StopBits=2\nAJ71DataBits=7\nAJ71StationNo=4\n",
         DCommPort::PortRS232, 9600, 3, 2, 7, 4},
        // The same rows the other way round give the same port.
        {"AJ71StationNo=4\nAJ71DataBits=7\nAJ71StopBits=2\nAJ71Parity=1\nAJ71BaudRate=9600\nAJ71Port=1\n",
         DCommPort::PortRS232, 9600, 3, 2, 7, 4},
        {"aj71port=1\nAJ71PORT=0\nAJ71Parity=2\nAJ71BaudRate=19200\n", DCommPort::PortRS422, 19200, 2, 1, 8, 0},
        {"AJ71Port=7\nAJ71Parity=9\nAJ71BaudRate=x\n", DCommPort::PortRS422, 0, 1, 1, 8, 0},
    };
    for (const Case& c : cases) {
        DPLCPort& port = PLCPort();
        // These start values are what a case expects for settings it does not name: stop bits 1,
        // data bits 8, station 0.
        port.port.SetValue(DCommPort::PortNone);
        port.baudrate.SetValue(4800);
        port.parity.SetValue(1);
        port.stopBits.SetValue(1);
        port.dataBits.SetValue(8);
        port.station.SetValue(0);
        EXPECT_TRUE(Import(std::string("[Setup]\n") + c.rows + "[Next]\n")) << c.rows;
        EXPECT_EQ(port.port.GetValue(), c.port) << c.rows;
        EXPECT_EQ(port.baudrate.GetValue(), c.baudrate) << c.rows;
        EXPECT_EQ(port.parity.GetValue(), c.parity) << c.rows;
        EXPECT_EQ(port.stopBits.GetValue(), c.stopBits) << c.rows;
        EXPECT_EQ(port.dataBits.GetValue(), c.dataBits) << c.rows;
        EXPECT_EQ(port.station.GetValue(), c.station) << c.rows;
    }
}

TEST_F(SetupRecordsLegacy, UseAJ71GoesInAtOnceAndOtherRowsLeaveTheControllerPort)
{
    DPLCPort& port = PLCPort();
    port.port.SetValue(DCommPort::PortRS232);
    port.baudrate.SetValue(38400);
    port.useAJ71.SetValue(false);
    // UseAJ71=3 counts as true. BaudRate and NetPort belong to the printer and network ports, so
    // the controller port must keep RS232 and 38400.
    EXPECT_FALSE(Import("[Setup]\nUseAJ71=3\nBaudRate=1200\nNetPort=0\n"));
    EXPECT_TRUE(port.useAJ71.GetValue());
    EXPECT_EQ(port.port.GetValue(), DCommPort::PortRS232);
    EXPECT_EQ(port.baudrate.GetValue(), 38400u);
    // Another section leaves the controller port untouched.
    EXPECT_FALSE(Import("[Alarm]\nAJ71Port=0\nAJ71BaudRate=600\n"));
    EXPECT_EQ(port.port.GetValue(), DCommPort::PortRS232);
    EXPECT_EQ(port.baudrate.GetValue(), 38400u);
}

// The line of a function port as the older rows set it.
struct PortLine {
    int32_t port;
    uint32_t baudrate;
    int32_t parity;
    uint32_t stopBits;
    uint32_t dataBits;

    // Gathers the five settings so that a whole port can be compared in one expectation.
    static PortLine Of(const DCommPort& p)
    {
        return {p.port.GetValue(), p.baudrate.GetValue(), p.parity.GetValue(), p.stopBits.GetValue(),
                p.dataBits.GetValue()};
    }
    // The station is not part of the line, so callers have to reset it separately.
    void SetInto(DCommPort& p) const
    {
        p.port.SetValue(port);
        p.baudrate.SetValue(baudrate);
        p.parity.SetValue(parity);
        p.stopBits.SetValue(stopBits);
        p.dataBits.SetValue(dataBits);
    }
    bool operator==(const PortLine&) const = default;
};

// Lets a failed comparison print the five values in readable form.
std::ostream& operator<<(std::ostream& out, const PortLine& line)
{
    return out << line.port << " " << line.baudrate << " " << line.parity << " " << line.stopBits << " "
               << line.dataBits;
}

TEST_F(SetupRecordsLegacy, PrinterAndNetworkPortRowsTakeEffectAtOnceWithConvertedValues)
{
    // Stored parity values; the rows use 0 for none, 1 for even and 2 for odd.
    constexpr int32_t kNone = 1, kOdd = 2, kEven = 3;
    const PortLine start = {DCommPort::PortNone, 4800, kNone, 1, 8};
    struct Case {
        const char* rows;
        PortLine ptn;
        uint32_t ptnStation;
        PortLine net;
        int32_t netStation;
    };
    // Network stations are stored one above the row's number, so 2147483647 wraps to INT32_MIN.
    // Negative numbers wrap in unsigned fields: -9600 becomes 4294967296 - 9600 = 4294957696. A
    // number beyond 32 bits, such as the DataBits row, reads as 0.
    const Case cases[] = {
        {"BaudRate=9600\nParity=1\nStopBits=2\nDataBits=7\nPrtPort=1\nPrtStationNo=5\n",
         {DCommPort::PortRS232, 9600, kEven, 2, 7}, 5, start, DNetPort::StationNone},
        {"NetBaudRate=19200\nNetParity=2\nNetStopBits=2\nNetDataBits=7\nNetStation=0\nNetPort=1\n", start, 0,
         {DCommPort::PortRS232, 19200, kOdd, 2, 7}, DNetPort::StationNone},
        // Keys in any case; a repeated key's last row holds; the old station numbers
        // count from 0 (1 is the master, 2 the first slave).
        {"prtport=1\nPRTPORT=0\nparity=0\nnetstation=1\nNETPORT=2\nnetparity=1\n",
         {DCommPort::PortRS422, 4800, kNone, 1, 8}, 0, {DCommPort::PortRS422, 4800, kEven, 1, 8},
         DNetPort::StationMaster},
        {"NetStation=2\nNetStation=7\n", start, 0, start, DNetPort::StationSlave1 + 5},
        // Rows that are not numbers read as 0; numbers go in without range tests.
        {"BaudRate=x\nParity=9\nPrtPort=-1\nPrtStationNo=-1\nDataBits=99999999999\nNetStation=abc\n"
         "NetBaudRate=-9600\nNetPort=\n",
         {DCommPort::PortRS422, 0, kNone, 1, 0}, 4294967295u, {DCommPort::PortRS422, 4294957696u, kNone, 1, 8},
         DNetPort::StationNone},
        {"NetStation=2147483647\nNetStopBits=3\n", start, 0, {DCommPort::PortNone, 4800, kNone, 3, 8}, INT32_MIN},
    };
    for (const Case& c : cases) {
        auto& ptn = Member<DPTNPort>(DSetup::PTNPort);
        auto& net = Member<DNetPort>(DSetup::NetPort);
        start.SetInto(ptn);
        start.SetInto(net);
        // The controller port gets the same start line, so a BaudRate or Parity row that reached
        // it by mistake would show in the last check.
        start.SetInto(PLCPort());
        ptn.station.SetValue(0);
        net.station.SetValue(DNetPort::StationNone);
        // A file that ends inside the section keeps the rows read so far.
        EXPECT_FALSE(Import(std::string("[Setup]\n") + c.rows)) << c.rows;
        EXPECT_EQ(PortLine::Of(ptn), c.ptn) << c.rows;
        EXPECT_EQ(ptn.station.GetValue(), c.ptnStation) << c.rows;
        EXPECT_EQ(PortLine::Of(net), c.net) << c.rows;
        EXPECT_EQ(net.station.GetValue(), c.netStation) << c.rows;
        // The controller port keeps its line.
        EXPECT_EQ(PortLine::Of(PLCPort()), start) << c.rows;
    }
}

} // namespace
} // namespace td::test
