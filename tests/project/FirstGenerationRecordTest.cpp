// The first-generation settings record ("SU"): the exact fields each version writes for a
// populated project, its fillers and the CPU family code; the record sent to the terminal
// simulator over a real pseudo-terminal pair and uploaded into a fresh project with the
// same drivers; records cut short; and hostile uploads.

#include "ProjectFixture.h"
#include "RecordReadBack.h"

#include "compiler/settings/TOSetup.h"
#include "compiler/settings/TOSetupAlarm.h"
#include "compiler/settings/TOSetupCountry.h"
#include "platform/CodePage.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "support/SimulatorLine.h"
#include "terminal/Terminal.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The models of the four versions a model selects; the catalogue offers none of them for
// new projects, so the tests put the model's terminal into a project themselves.
constexpr int32_t kZev50_230 = 5; // TOSetup
constexpr int32_t kZev50_300 = 6; // TOSetup_50_3
constexpr int32_t kZev90_100 = 7; // TOSetup_90
constexpr int32_t kZev90_110 = 8; // TOSetup_90_110

// Hands the caller a new terminal for one of the four ids. Whatever is not one of the first three
// ids becomes a ZEV90_110, so a further model needs its own case here. projectOf compares the
// terminal's model id with the one asked for, which turns a forgotten case into a test failure.
std::unique_ptr<Terminal> terminalOf(int32_t model)
{
    switch (model) {
    case kZev50_230: return std::make_unique<ZEV50_230>();
    case kZev50_300: return std::make_unique<ZEV50_300>();
    case kZev90_100: return std::make_unique<ZEV90_100>();
    default: return std::make_unique<ZEV90_110>();
    }
}

// Drivers titled as the CPU family table: families 1 and 8, with "D" addresses; and the
// driver family 0 stands for.
const CDriverSelection kCompact{"drv_mitsubishi_compact", "Melsec FX CPU", "MelsecFXn"};
// Family 8 of the table: rows for columns A, B, E and F expect "8", those for C and D expect "7".
const CDriverSelection kQCpu{"drv_mitsubishi_q_cpu", "Melsec Q CPU", "Melsec_QnA"};
// No test binds this one. It is only the selection expected after an upload whose family code
// stands for family 0.
const CDriverSelection kDirect{"drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA"};

// The project's commands in the ANSI code page: "Start" and a u with diaeresis.
const std::string kCommands = "Start \xFC";

// The members of a project's settings that the record carries.
struct Members {
    // Binds references to the objects GetMember returns and copies nothing. Setting a field
    // through Members changes the project's own settings, and a Members built before an upload
    // shows the uploaded values afterwards. The setup must outlive it.
    explicit Members(DSetup& setup)
        : signals(*dynamic_cast<DSetupSystemSignals*>(setup.GetMember(DSetup::SystemSignals))),
          country(*dynamic_cast<DSetupCountry*>(setup.GetMember(DSetup::Country))),
          clock(*dynamic_cast<DSetupClock*>(setup.GetMember(DSetup::Clock))),
          online(*dynamic_cast<DSetupOnline*>(setup.GetMember(DSetup::Online))),
          plc(*dynamic_cast<DPLCPort*>(setup.GetMember(DSetup::PLCPort))),
          ptn(*dynamic_cast<DPTNPort*>(setup.GetMember(DSetup::PTNPort))),
          net(*dynamic_cast<DNetPort*>(setup.GetMember(DSetup::NetPort))),
          alarm(*dynamic_cast<DSetupAlarm*>(setup.GetMember(DSetup::Alarm))),
          ui(*dynamic_cast<DSetupUI*>(setup.GetMember(DSetup::UI))),
          printer(*dynamic_cast<DSetupPrinter*>(setup.GetMember(DSetup::Printer))),
          index(*dynamic_cast<DSetupIndex*>(setup.GetMember(DSetup::Index))),
          disk(*dynamic_cast<DSetupDisk*>(setup.GetMember(DSetup::Disk)))
    {
    }
    DSetupSystemSignals& signals;
    DSetupCountry& country;
    DSetupClock& clock;
    DSetupOnline& online;
    DPLCPort& plc;
    DPTNPort& ptn;
    DNetPort& net;
    DSetupAlarm& alarm;
    DSetupUI& ui;
    DSetupPrinter& printer;
    DSetupIndex& index;
    DSetupDisk& disk;
};

// Columns of the record: TOSetup, TOSetup_50_3, TOSetup_90, TOSetup_90_110, TOSetup_10 (and
// TOSetup_12), TOSetup_40.
enum Column { A, B, C, D, E, F };

// One row of the record: the field's text as a populated project sends it (empty for a
// row whose text the case computes), the field it carries (null: none to compare), and
// per column "x" for the field, "-" for nothing, "r" for the field written but never read
// back, or the filler written instead.
struct Row {
    // The row's number in the table, not its position in a record: columns leave rows out, so row
    // 36 is the 35th field of column B. expectedRecord and rowsOf single out rows by this number,
    // so renumbering a row means changing them too.
    int number;
    std::string sent;
    // Takes the Members as an argument so that one row can look at the same setting in several
    // projects, such as the one sent, the one uploaded into and an untouched one.
    std::function<DDataField*(Members&)> field;
    // Indexed by Column, so the six entries must stay in the order of that enumeration.
    std::array<const char*, 6> columns;
};

// Every setting of the record set away from its default, as the rows below send them.
void populateMembers(Members& m)
{
    // These are stored values, while the rows hold the text expected in the record, and the two
    // differ for several fields. Changing a value here means changing its row, and for the
    // language, character set and alarm symbol the numbers passed to the code functions in
    // expectedRecord.
    m.signals.ioDisplay.SetText("D1");
    m.signals.ioPrinter.SetText("D2");
    m.country.language.SetValue(2);
    m.country.characterSet.SetValue(2);
    m.clock.dateFormat.SetText("YY-MM-DD");
    m.clock.timeFormat.SetText("HH.MM");
    m.ptn.baudrate.SetValue(19200);
    m.ptn.parity.SetValue(2);
    m.ptn.stopBits.SetValue(2);
    m.ptn.dataBits.SetValue(7);
    m.online.onlineTimeCh.SetValue(true);
    m.online.onlineFKeys.SetValue(true);
    m.online.onlineObjects.SetValue(true);
    m.online.onlineLEDs.SetValue(true);
    // The stored 0 is row 15's "M". Column F does not carry the setting and expects the filler "P"
    // instead.
    m.clock.useTermClock.SetValue(0);
    m.clock.dumpToDevice.SetValue(true);
    m.clock.ioDump.SetText("D3");
    m.clock.interval.SetValue(30);
    m.ui.beep.SetValue(false);
    m.ui.repeat.SetValue(true);
    m.ui.luminance.SetValue(3);
    m.ui.speed.SetValue(2);
    m.alarm.ioActive.SetText("D4");
    m.alarm.ioUnAck.SetText("D5");
    m.alarm.symbol.SetValue(3);
    m.alarm.listLength.SetValue(50);
    m.plc.baudrate.SetValue(38400);
    // Stored 3 is expected as "1" in row 28, whereas the 2 in ptn.parity is expected as "2" in row
    // 8, so the code cannot be read off the stored value.
    m.plc.parity.SetValue(3);
    m.plc.stopBits.SetValue(1);
    m.plc.dataBits.SetValue(8);
    m.plc.station.SetValue(5);
    m.printer.newLine.SetValue(2);
    m.printer.pageLength.SetValue(66);
    // Contains a letter outside ASCII on purpose. Row 35 expects the text converted with
    // AnsiToOem, and plain ASCII text would not show whether the writer converts at all.
    m.signals.commands.SetText(kCommands);
    m.net.baudrate.SetValue(57600);
    m.net.parity.SetValue(2);
    m.net.stopBits.SetValue(2);
    m.net.dataBits.SetValue(7);
    // Goes out one lower, as "2" in row 40, although plc.station 5 and ptn.station 4 go out
    // unchanged.
    m.net.station.SetValue(3);
    // The port codes follow no common offset: 3 here is expected as "0" in row 41, while 2 in
    // plc.port and in ptn.port is expected as "1" in rows 42 and 43.
    m.net.port.SetValue(3);
    m.plc.port.SetValue(2);
    m.ptn.port.SetValue(2);
    m.printer.handshake.SetValue(2);
    m.signals.ioNewDisplay.SetText("D6");
    m.signals.ioBeep.SetText("D7");
    m.index.registers[0].SetText("D8");
    m.index.registers[1].SetText("D9");
    m.index.registers[2].SetText("D10");
    // Only column B carries this address, as row 50.
    m.signals.ioVFLum.SetText("D11");
    m.signals.ioNoProtCtrl.SetText("D13");
    m.ptn.station.SetValue(4);
    m.signals.ioReverse.SetText("D14");
    m.signals.ioBacklight.SetText("D15");
    // Expected as "1" in row 55, unlike the Y and N of flags such as beep and repeat.
    m.ui.reverse.SetValue(true);
    m.ui.screenSaveTime.SetValue(600);
    m.alarm.ioListClear.SetText("D16");
    m.alarm.listClearReset.SetValue(true);
    m.signals.ioCursorCtrl.SetText("D17");
    m.disk.size.SetValue(20);
    m.disk.extension.SetText("CSV");
    m.disk.separator.SetValue(59);
    // Another pair whose codes differ from the stored values: size 4 is expected as "2" in row 63
    // and orientation 2 as "1" in row 64.
    m.printer.grSize.SetValue(4);
    m.printer.grOrientation.SetValue(2);
}

// The record's table. Rows 3, 4, 25 and 32 take the text the case computes.
std::vector<Row> recordRows()
{
    const auto all = std::array<const char*, 6>{"x", "x", "x", "x", "x", "x"};
    // Columns B, C and D only. The "-" entries add no line at all, so the records of A, E and F
    // end with row 35.
    const auto ports = std::array<const char*, 6>{"-", "x", "x", "x", "-", "-"};
    const auto ninety = std::array<const char*, 6>{"-", "-", "x", "x", "-", "-"};
    const auto ninety110 = std::array<const char*, 6>{"-", "-", "-", "x", "-", "-"};
    // Column E still sends the four line settings, but as a fixed "0", which keeps the later
    // fields in their places.
    const auto ptnLine = std::array<const char*, 6>{"x", "x", "x", "x", "0", "x"};
    // An empty filler is not the same as "-": columns E and F send a bare line end here, so the
    // field exists and is empty.
    const auto alarmIO = std::array<const char*, 6>{"x", "x", "x", "x", "", ""};
    const auto printer = std::array<const char*, 6>{"x", "x", "x", "x", "0", "0"};
    // Column F writes these flags, but an upload must leave the project's own values alone, hence
    // "r". The round-trip test checks both sides of that.
    const auto online = std::array<const char*, 6>{"x", "x", "x", "x", "N", "r"};
    // The order of the rows is the order of the fields in the record. expectedRecord and rowsOf
    // walk the table from top to bottom and sort nothing, so a row put in the wrong place shifts
    // the expected fields after it.
    return {
        {1, "D1", [](Members& m) { return &m.signals.ioDisplay; }, all},
        {2, "D2", [](Members& m) { return &m.signals.ioPrinter; }, {"x", "x", "x", "x", "", "x"}},
        {3, "", [](Members& m) { return &m.country.language; }, all},
        {4, "", [](Members& m) { return &m.country.characterSet; }, all},
        {5, "YY-MM-DD", [](Members& m) { return &m.clock.dateFormat; }, all},
        {6, "HH.MM", [](Members& m) { return &m.clock.timeFormat; }, all},
        {7, "19200", [](Members& m) { return &m.ptn.baudrate; }, ptnLine},
        {8, "2", [](Members& m) { return &m.ptn.parity; }, ptnLine},
        {9, "2", [](Members& m) { return &m.ptn.stopBits; }, ptnLine},
        {10, "7", [](Members& m) { return &m.ptn.dataBits; }, ptnLine},
        {11, "Y", [](Members& m) { return &m.online.onlineTimeCh; }, {"x", "x", "x", "x", "x", "N"}},
        {12, "Y", [](Members& m) { return &m.online.onlineFKeys; }, online},
        {13, "Y", [](Members& m) { return &m.online.onlineObjects; }, online},
        // Only where the terminal has the field.
        {14, "Y", [](Members& m) { return &m.online.onlineLEDs; }, ninety},
        {15, "M", [](Members& m) { return &m.clock.useTermClock; }, {"x", "x", "x", "x", "x", "P"}},
        {16, "Y", [](Members& m) { return &m.clock.dumpToDevice; }, all},
        {17, "D3", [](Members& m) { return &m.clock.ioDump; }, all},
        {18, "30", [](Members& m) { return &m.clock.interval; }, all},
        {19, "N", [](Members& m) { return &m.ui.beep; }, all},
        {20, "Y", [](Members& m) { return &m.ui.repeat; }, all},
        {21, "3", [](Members& m) { return &m.ui.luminance; }, {"x", "x", "-", "-", "x", "x"}},
        {22, "2", [](Members& m) { return &m.ui.speed; }, {"x", "x", "-", "-", "x", "x"}},
        {23, "D4", [](Members& m) { return &m.alarm.ioActive; }, alarmIO},
        {24, "D5", [](Members& m) { return &m.alarm.ioUnAck; }, alarmIO},
        {25, "", [](Members& m) { return &m.alarm.symbol; }, alarmIO},
        {26, "50", [](Members& m) { return &m.alarm.listLength; }, {"x", "x", "x", "x", "0", "0"}},
        {27, "38400", [](Members& m) { return &m.plc.baudrate; }, all},
        {28, "1", [](Members& m) { return &m.plc.parity; }, all},
        {29, "1", [](Members& m) { return &m.plc.stopBits; }, all},
        {30, "8", [](Members& m) { return &m.plc.dataBits; }, all},
        {31, "5", [](Members& m) { return &m.plc.station; }, all},
        {32, "", nullptr, all},
        {33, "2", [](Members& m) { return &m.printer.newLine; }, printer},
        {34, "66", [](Members& m) { return &m.printer.pageLength; }, printer},
        {35, AnsiToOem(kCommands), [](Members& m) { return &m.signals.commands; }, all},
        {36, "57600", [](Members& m) { return &m.net.baudrate; }, ports},
        {37, "2", [](Members& m) { return &m.net.parity; }, ports},
        {38, "2", [](Members& m) { return &m.net.stopBits; }, ports},
        {39, "7", [](Members& m) { return &m.net.dataBits; }, ports},
        {40, "2", [](Members& m) { return &m.net.station; }, ports},
        {41, "0", [](Members& m) { return &m.net.port; }, ports},
        {42, "1", [](Members& m) { return &m.plc.port; }, ports},
        {43, "1", [](Members& m) { return &m.ptn.port; }, ports},
        {44, "1", [](Members& m) { return &m.printer.handshake; }, ports},
        {45, "D6", [](Members& m) { return &m.signals.ioNewDisplay; }, ports},
        {46, "D7", [](Members& m) { return &m.signals.ioBeep; }, ports},
        {47, "D8", [](Members& m) { return &m.index.registers[0]; }, ports},
        {48, "D9", [](Members& m) { return &m.index.registers[1]; }, ports},
        {49, "D10", [](Members& m) { return &m.index.registers[2]; }, ports},
        {50, "D11", [](Members& m) { return &m.signals.ioVFLum; }, {"-", "x", "-", "-", "-", "-"}},
        {51, "D13", [](Members& m) { return &m.signals.ioNoProtCtrl; }, ports},
        {52, "4", [](Members& m) { return &m.ptn.station; }, ports},
        {53, "D14", [](Members& m) { return &m.signals.ioReverse; }, ninety},
        {54, "D15", [](Members& m) { return &m.signals.ioBacklight; }, ninety},
        {55, "1", [](Members& m) { return &m.ui.reverse; }, ninety},
        {56, "600", [](Members& m) { return &m.ui.screenSaveTime; }, ninety},
        {57, "D16", [](Members& m) { return &m.alarm.ioListClear; }, ninety110},
        {58, "Y", [](Members& m) { return &m.alarm.listClearReset; }, ninety110},
        {59, "D17", [](Members& m) { return &m.signals.ioCursorCtrl; }, ninety110},
        {60, "20", [](Members& m) { return &m.disk.size; }, ninety110},
        {61, "CSV", [](Members& m) { return &m.disk.extension; }, ninety110},
        {62, "59", [](Members& m) { return &m.disk.separator; }, ninety110},
        {63, "2", [](Members& m) { return &m.printer.grSize; }, ninety110},
        {64, "1", [](Members& m) { return &m.printer.grOrientation; }, ninety110},
    };
}

// The stored text of a field, for comparing settings.
std::string textOf(DDataField& field)
{
    // Rows return a DDataField pointer whatever the field's own type, so comparing texts works
    // alike for addresses, numbers and flags.
    std::string text;
    field.GetText(text);
    return text;
}

// Ties a converter class to the model whose terminal it runs on and to the table column that
// describes its record.
struct Version {
    const char* name;
    int32_t model;
    // Selects the entry of Row::columns and also decides the family code: C and D expect the
    // reduced one.
    Column column;
    // The version built on the model's terminal (the model's own for A to D).
    std::function<std::unique_ptr<TOSetup>(Terminal*)> make;
};

// TOSetup_10, TOSetup_12 and TOSetup_40 are built on the terminal of kZev50_230, so their language
// and character set codes come from that terminal. TOSetup_10 and TOSetup_12 share column E and
// are therefore expected to write identical records.
const std::vector<Version>& versions()
{
    static const std::vector<Version> all = {
        {"TOSetup", kZev50_230, A, [](Terminal* t) { return std::make_unique<TOSetup>(t); }},
        {"TOSetup_50_3", kZev50_300, B, [](Terminal* t) { return std::make_unique<TOSetup_50_3>(t); }},
        {"TOSetup_90", kZev90_100, C, [](Terminal* t) { return std::make_unique<TOSetup_90>(t); }},
        {"TOSetup_90_110", kZev90_110, D, [](Terminal* t) { return std::make_unique<TOSetup_90_110>(t); }},
        {"TOSetup_10", kZev50_230, E, [](Terminal* t) { return std::make_unique<TOSetup_10>(t); }},
        {"TOSetup_12", kZev50_230, E, [](Terminal* t) { return std::make_unique<TOSetup_12>(t); }},
        {"TOSetup_40", kZev50_230, F, [](Terminal* t) { return std::make_unique<TOSetup_40>(t); }},
    };
    return all;
}

// Builds projects for the old models, works out the record a version should write from the table,
// and offers a simulated terminal as COM1. Tests that count frames per case set up a simulator of
// their own instead of using the shared one.
class FirstGenerationRecord : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        // Includes the direct driver, which no test binds, because an upload with family 0 has to
        // end up selecting it.
        for (const char* title : {"drv_sample_plc", "drv_mitsubishi_a_direct", "drv_mitsubishi_compact",
                                  "drv_mitsubishi_q_cpu"})
            Install(title);
        m_line.UseAsCom1();
    }

    // Returns a project the caller owns. The project is current only while it is being built, so a
    // test has to open its own CurrentProjectScope before it works with the settings.
    std::unique_ptr<DProject> projectOf(int32_t model, const CDriverSelection& driver)
    {
        // Starts from a model that can be created and then swaps in the old terminal. The swap
        // comes before CreateParts, so the parts are created with the old terminal already in
        // place.
        auto project = std::make_unique<DProject>(kTaviro5, &kSample);
        project->SetTerminal(terminalOf(model));
        CurrentProjectScope current(project.get());
        // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and do
        // not compile in a function that returns one.
        EXPECT_TRUE(project->CreateParts(0));
        EXPECT_EQ(project->GetTerminal()->GetModelId(), model);
        // Controller 1 is the one whose driver the record's family code describes, so later checks
        // look at SelectionOf(project, 1).
        project->BindDriver(&driver, 1);
        EXPECT_EQ(SelectionOf(*project, 1), driver);
        return project;
    }
    static DSetup& setupOf(DProject& project) { return *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup)); }

    // The record a populated project of the version writes, as the rows say.
    static std::string expectedRecord(const Version& version, Terminal& terminal, const std::string& family,
                                      bool splitsAddresses)
    {
        // The codes depend on the terminal, so the caller must pass the one the converter was
        // built on.
        auto* country = dynamic_cast<TOSetupCountry*>(terminal.GetTOSetupCountry());
        // Used only to ask which C++ type a field has and whether the LED flag is supported. Its
        // values do not enter the result. The caller keeps the project under test current
        // meanwhile, as the support follows the current terminal.
        DSetup fresh;
        Members probe(fresh);
        std::string record;
        for (const Row& row : recordRows()) {
            std::string sent = row.sent;
            // Four rows take computed text, where 2, 2 and 3 repeat the values populateMembers
            // stores. For other rows, a driver that cannot split addresses empties the DIOValue
            // fields: with the sample driver row 1 becomes an empty field instead of "D1", while
            // row 5 keeps its date format. The row stays in the record, so the field count does
            // not change.
            if (row.number == 3)
                sent = std::to_string(country->LanguageToCode(2));
            else if (row.number == 4)
                sent = std::to_string(country->CharacterSetToCode(2));
            else if (row.number == 25)
                sent = std::to_string(TOSetupAlarm::SymbolToCode(3));
            else if (row.number == 32)
                sent = family;
            else if (!splitsAddresses && row.field && dynamic_cast<DIOValue*>(row.field(probe)))
                sent.clear();
            const std::string column = row.columns[version.column];
            if (column == "-")
                continue;
            // Row 14 depends on the terminal as well as on the column, so the column entry alone
            // does not decide it.
            if (row.number == 14 && !probe.online.onlineLEDs.IsSupported())
                continue;
            // Anything other than "x" and "r" is the filler itself. For row 12, column A gives
            // "Y", column E gives "N" and column F gives "Y" again, as "r" concerns only reading.
            // Row 23 in column E gives just a line end.
            record += (column == "x" || column == "r" ? sent : column) + "\n";
        }
        return record;
    }

    // The messages of the ninety series, which the terminal simulator speaks.
    static std::unique_ptr<TransferMessage> openMessage() { return SimulatorLine::Open<ZEV90_TransferMessage>(); }

    // Must stay declared before m_line, which is constructed with it. Members are built in
    // declaration order and destroyed in reverse.
    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
};

// The rows a version writes on the current terminal, in order.
std::vector<Row> rowsOf(Column column)
{
    // Leaves out the same rows as expectedRecord, and the two conditions must stay alike so that
    // entry k describes field k of a record. A project of the version's model has to be current,
    // otherwise the answer for the LED flag belongs to another terminal.
    DSetup fresh;
    Members probe(fresh);
    std::vector<Row> rows;
    for (const Row& row : recordRows())
        if (std::string(row.columns[column]) != "-" && (row.number != 14 || probe.online.onlineLEDs.IsSupported()))
            rows.push_back(row);
    return rows;
}

// Works because a line end closes each field, the last one included. Empty fields count too:
// "Y\n\n0\n" has 3.
size_t fieldCount(const std::string& record) { return size_t(std::count(record.begin(), record.end(), '\n')); }

// Runs the seven versions against three drivers, 21 cases, and compares the whole record as one
// string, so a wrong order or an extra field fails as well as a wrong value. Nothing is
// transmitted: WriteSettings fills a message that is then read back.
TEST_F(FirstGenerationRecord, EachVersionWritesItsColumnWithItsFillersAndTheFamilyCode)
{
    // The reduced code is one less than the full one: 8 becomes 7, 1 becomes 0, and 0 becomes -1.
    struct Driver {
        CDriverSelection selection;
        const char* family;        // as the columns A, B, E, F send it
        const char* reducedFamily; // as C and D send it
    };
    // A driver outside the family table goes out as "0", and as "-1" where the code is reduced.
    const Driver drivers[] = {{kQCpu, "8", "7"}, {kCompact, "1", "0"}, {kSample, "0", "-1"}};
    for (const Version& version : versions()) {
        for (const Driver& driver : drivers) {
            SCOPED_TRACE(std::string(version.name) + " " + driver.selection.GetDriver());
            auto project = projectOf(version.model, driver.selection);
            // Stays open until the comparison, because expectedRecord asks a fresh DSetup whether
            // the LED flag is supported.
            CurrentProjectScope current(project.get());
            Members members(setupOf(*project));
            populateMembers(members);
            // The sample driver cannot split addresses: its IO fields go out empty.
            const bool splitsAddresses = driver.selection != kSample;
            auto converter = version.make(project->GetTerminal());
            auto message = RecordReadBack::Message();
            ASSERT_EQ(converter->WriteSettings(*message, setupOf(*project)), 1);
            const bool reduced = version.column == C || version.column == D;
            const std::string expected = expectedRecord(version, *project->GetTerminal(),
                                                        reduced ? driver.reducedFamily : driver.family, splitsAddresses);
            EXPECT_EQ(RecordReadBack::Written(*message), expected);
        }
    }
}

// Checks only how many fields go out, so default settings and the sample driver will do: an empty
// field still has its line end. Column A has rows 1 to 13 and 15 to 35, which makes 13 + 21 = 34.
// Column D has the 64 rows without 21, 22 and 50, which makes 61 as long as the LED row is sent.
TEST_F(FirstGenerationRecord, TheOldestModelSendsThirtyFourFieldsAndTheNinetyOneTenSixtyOneWithItsLEDFlag)
{
    // The table's column of the oldest model holds 34 fields.
    auto oldest = projectOf(kZev50_230, kSample);
    CurrentProjectScope current(oldest.get());
    auto message = RecordReadBack::Message();
    ASSERT_EQ(TOSetup(oldest->GetTerminal()).WriteSettings(*message, setupOf(*oldest)), 1);
    EXPECT_EQ(fieldCount(RecordReadBack::Written(*message)), 34u);

    auto ninety = projectOf(kZev90_110, kSample);
    CurrentProjectScope currentNinety(ninety.get());
    auto ninetyMessage = RecordReadBack::Message();
    ASSERT_EQ(TOSetup_90_110(ninety->GetTerminal()).WriteSettings(*ninetyMessage, setupOf(*ninety)), 1);
    // The ninety series has the LED flag.
    ASSERT_TRUE(Members(setupOf(*ninety)).online.onlineLEDs.IsSupported());
    EXPECT_EQ(fieldCount(RecordReadBack::Written(*ninetyMessage)), 61u);
}

// Sends a project's record, uploads the very bytes the simulator received into a second project,
// and compares the settings field by field. It does so for each version with default and with
// populated settings.
TEST_F(FirstGenerationRecord, PutAndGetOverThePseudoTerminalBringEveryCarriedSettingBack)
{
    for (const Version& version : versions()) {
        // A default value would match in the fresh project even if the reader skipped the field,
        // so it is the populated pass that shows the fields are read. The default pass covers
        // settings left as they are created.
        for (bool populated : {false, true}) {
            SCOPED_TRACE(std::string(version.name) + (populated ? " populated" : " default"));
            // A simulator for each pass, so that the frames counted below come from this Put
            // alone.
            TerminalSimulator terminal;
            const SimulatorLine line(terminal);
            line.UseAsCom1();
            auto project = projectOf(version.model, kQCpu);
            std::string sent;
            {
                CurrentProjectScope current(project.get());
                if (populated)
                    {
                    Members members(setupOf(*project));
                    populateMembers(members);
                }
                auto converter = version.make(project->GetTerminal());
                auto message = openMessage();
                ASSERT_EQ(converter->Put(*message, setupOf(*project)), 1);
                // The first generation takes the record twice.
                ASSERT_TRUE(terminal.WaitForFrames(2, kEventually));
                const auto frames = terminal.Frames();
                ASSERT_EQ(frames.size(), 2u);
                EXPECT_EQ(frames[0].type, "SU");
                EXPECT_EQ(frames[1].data, frames[0].data);
                // Kept outside the block, because the upload happens after the first project has
                // stopped being current.
                sent = frames[0].data;
            }
            // A fresh project with the same drivers, its controller 1 first on another one.
            auto fresh = projectOf(version.model, kCompact);
            CurrentProjectScope current(fresh.get());
            auto converter = version.make(fresh->GetTerminal());
            auto message = openMessage();
            // Without this wrapper a fatal failure inside the helper would end only the helper,
            // and the test would go on with a message that holds no record.
            ASSERT_NO_FATAL_FAILURE(line.Receive(*message, "SU", sent));
            Members back(setupOf(*fresh));
            // Must be read before Get. The two values are what the project had of its own, and
            // column F has to leave them as they were.
            const bool keys = back.online.onlineFKeys.GetValue();
            const bool objects = back.online.onlineObjects.GetValue();
            // Reads from the message filled by Receive above.
            ASSERT_EQ(converter->Get(*message, setupOf(*fresh)), 1);
            EXPECT_EQ(message->status, 6);
            Members original(setupOf(*project));
            // The oldest record without its own online flags reads them and keeps the project's.
            if (version.column == F) {
                EXPECT_EQ(back.online.onlineFKeys.GetValue(), keys);
                EXPECT_EQ(back.online.onlineObjects.GetValue(), objects);
            }
            // Called while the fresh project is current. It has the same model as the first, so
            // the LED row is judged for the right terminal.
            for (const Row& row : rowsOf(version.column)) {
                // Fillers and fields marked "r" bring no setting back, and row 32 has no field to
                // compare. That row is covered by the driver selection checked after the loop.
                if (!row.field || std::string(row.columns[version.column]) != "x")
                    continue;
                DDataField* before = row.field(original);
                DDataField* after = row.field(back);
                if (!before || !after)
                    continue;
                EXPECT_EQ(textOf(*after), textOf(*before)) << "row " << row.number;
            }
            // The family code re-selects controller 1's driver.
            EXPECT_EQ(SelectionOf(*fresh, 1), kQCpu);
            // The commands come back in the program's code page, non-ASCII letters included.
            if (populated) {
                EXPECT_EQ(back.signals.commands.Get(), kCommands);
            }
        }
    }
}

// Follows the reduced code below zero: the sample driver is in no family, so column C writes 0 - 1
// = -1, and reading that must lead back to family 0.
TEST_F(FirstGenerationRecord, ReducedFamilyCodeOfAnUnknownDriverUploadsAsTheDefaultDriver)
{
    auto project = projectOf(kZev90_100, kSample);
    CurrentProjectScope current(project.get());
    // Turns a written record into a received message without using the simulator.
    RecordReadBack readBack;
    auto out = RecordReadBack::Message();
    ASSERT_EQ(TOSetup_90(project->GetTerminal()).WriteSettings(*out, setupOf(*project)), 1);
    const std::string record = RecordReadBack::Written(*out);
    // The line ends on both sides require a whole field "-1", which makes sure the upload below
    // really carries that code.
    ASSERT_NE(record.find("\n-1\n"), std::string::npos);
    // Starts on a driver of family 1, so that ending on the direct driver can only come from the
    // upload.
    auto fresh = projectOf(kZev90_100, kCompact);
    CurrentProjectScope freshCurrent(fresh.get());
    auto message = readBack.Received(record);
    ASSERT_EQ(TOSetup_90(fresh->GetTerminal()).ReadSettings(*message, setupOf(*fresh)), 1);
    // Family 0 names the A-series direct driver.
    EXPECT_EQ(SelectionOf(*fresh, 1), kDirect);
}

// Covers both ways of noticing a record that does not fit: WriteSettings returns 0, and Put
// returns 0, sets the error status and lets no frame out.
TEST_F(FirstGenerationRecord, RecordCutShortIsReportedAndNeverSent)
{
    for (const Version& version : versions()) {
        SCOPED_TRACE(version.name);
        TerminalSimulator terminal;
        SimulatorLine(terminal).UseAsCom1();
        auto project = projectOf(version.model, kSample);
        CurrentProjectScope current(project.get());
        Members members(setupOf(*project));
        // Overfills the message through one field. Row 35 is in all columns, so the same text
        // serves all seven versions.
        members.signals.commands.SetText(std::string(600, 'x'));
        auto converter = version.make(project->GetTerminal());
        auto cut = RecordReadBack::Message();
        // The writers answered 1 whatever their appends gave, so a cut record went out as whole.
        EXPECT_EQ(converter->WriteSettings(*cut, setupOf(*project)), 0);
        // A new message, so that Put does not start from the one already filled by the direct
        // call.
        auto message = openMessage();
        EXPECT_EQ(converter->Put(*message, setupOf(*project)), 0);
        EXPECT_EQ(message->status, TransferStatus::Error);
        EXPECT_TRUE(terminal.Frames().empty());
    }
}

// Takes one full record of column D and uploads it cut at several fields, replaced by garbage,
// extended by extra fields, and finally as a frame too long to be received.
TEST_F(FirstGenerationRecord, CutGarbledAndOverlongUploadsChangeNothingPastTheirEnd)
{
    auto source = projectOf(kZev90_110, kQCpu);
    std::string record;
    {
        CurrentProjectScope current(source.get());
        Members members(setupOf(*source));
        populateMembers(members);
        auto out = RecordReadBack::Message();
        ASSERT_EQ(TOSetup_90_110(source->GetTerminal()).WriteSettings(*out, setupOf(*source)), 1);
        record = RecordReadBack::Written(*out);
    }
    std::vector<Row> rows;
    {
        // The LED row depends on the current terminal, so the source project has to be current
        // here as well.
        CurrentProjectScope current(source.get());
        rows = rowsOf(D);
    }
    // Everything below treats rows[k] as the description of field k, which holds only if the
    // counts agree.
    ASSERT_EQ(fieldCount(record), rows.size());
    // What a fresh project holds before any upload.
    auto reference = projectOf(kZev90_110, kQCpu);
    RecordReadBack readBack;
    // A frame cut after n fields: the first n settings arrive, the rest keep their values.
    for (size_t n : {size_t(0), size_t(1), size_t(16), size_t(35), rows.size() - 1}) {
        SCOPED_TRACE(n);
        // Moves to just past the n-th line end. With n = 0 it stays 0 and the upload is empty.
        // With n = 16 the record ends after row 16. With n = 35 it ends after row 37, between the
        // parity and the stop bits of the network port, because rows 21 and 22 are not in this
        // column.
        size_t end = 0;
        for (size_t k = 0; k < n; ++k)
            end = record.find('\n', end) + 1;
        auto fresh = projectOf(kZev90_110, kQCpu);
        CurrentProjectScope current(fresh.get());
        auto message = readBack.Received(record.substr(0, end));
        // Running out of fields is not an error for the reader: it returns 1 even for the empty
        // record.
        ASSERT_EQ(TOSetup_90_110(fresh->GetTerminal()).ReadSettings(*message, setupOf(*fresh)), 1);
        EXPECT_EQ(message->GetUnreadCount(), 0);
        Members original(setupOf(*source));
        Members back(setupOf(*fresh));
        Members untouched(setupOf(*reference));
        for (size_t k = 0; k < rows.size(); ++k) {
            const Row& row = rows[k];
            if (!row.field || !row.field(original))
                continue;
            // For n = 35, rows[34] is row 37 and must hold the sent parity, while rows[35] is row
            // 38 and must still hold the stop bits of a project that had no upload.
            const std::string expected = textOf(*row.field(k < n ? original : untouched));
            EXPECT_EQ(textOf(*row.field(back)), expected) << "row " << row.number;
        }
    }
    // Garbled fields and a record followed by fields of no one: no crash, and the record's
    // own settings arrive as sent.
    for (const std::string& data : {std::string("\x01\xff\n-\n99999999999999\n\n\n"), record + "junk\n7\n"}) {
        auto fresh = projectOf(kZev90_110, kQCpu);
        CurrentProjectScope current(fresh.get());
        auto message = readBack.Received(data);
        EXPECT_EQ(TOSetup_90_110(fresh->GetTerminal()).ReadSettings(*message, setupOf(*fresh)), 1);
        // Tells the two inputs apart. For the garbled one only the return value is checked, since
        // there are no sent settings to compare with.
        if (data.starts_with(record)) {
            // The disk settings are rows 60 to 62, close to the end of the record, so they arrive
            // correctly only if the fields before them were read in step.
            EXPECT_EQ(setupOf(*fresh).GetMember(DSetup::Disk)->IsEqualTo(*setupOf(*source).GetMember(DSetup::Disk)), true);
            // The reader stops after its own fields and leaves the added "junk" and "7" in the
            // message.
            EXPECT_GT(message->GetUnreadCount(), 0);
        }
    }
    // A frame longer than any message is refused on receipt: nothing of it is read.
    TerminalSimulator terminal;
    SimulatorLine(terminal).UseAsCom1();
    auto fresh = projectOf(kZev90_110, kQCpu);
    CurrentProjectScope current(fresh.get());
    auto message = openMessage();
    // Limits how long the refused transfer can hold up the test.
    message->SetReplyTimeout(200);
    terminal.QueueUpload(terminal.DataFrame("SU", std::string(5000, 'Y')));
    EXPECT_NE(message->ReceiveAndAcknowledge(), TransferMessage::kAcknowledged);
    // Reading after the refusal still returns 1, as with an empty record, so the comparison with
    // the untouched project is what shows that nothing got through.
    EXPECT_EQ(TOSetup_90_110(fresh->GetTerminal()).ReadSettings(*message, setupOf(*fresh)), 1);
    EXPECT_TRUE(setupOf(*fresh).IsEqualTo(setupOf(*reference)));
}

// A rate above 32767 turns negative in a signed 16-bit number, and the reader has to undo that:
// -27136 + 65536 = 38400 and -7936 + 65536 = 57600. The third case, 9600, fits and must pass
// unchanged.
TEST_F(FirstGenerationRecord, FiftyThreeReadsANegativeNetworkBaudRateAsItsSixteenBitNumber)
{
    auto project = projectOf(kZev50_300, kQCpu);
    CurrentProjectScope current(project.get());
    auto out = RecordReadBack::Message();
    ASSERT_EQ(TOSetup_50_3(project->GetTerminal()).WriteSettings(*out, setupOf(*project)), 1);
    const std::string record = RecordReadBack::Written(*out);
    // Row 36 is the 35th field of this column.
    size_t start = 0;
    // Skips 34 line ends, those of rows 1 to 13 and 15 to 35, since column B does not send row 14.
    // That leaves start on the first character of row 36.
    for (int k = 0; k < 34; ++k)
        start = record.find('\n', start) + 1;
    // Points at the line end itself, which stays in the part appended after the replaced number,
    // so the fields that follow keep their places.
    const size_t end = record.find('\n', start);
    RecordReadBack readBack;
    for (const auto& [sent, rate] : {std::pair<std::string, uint32_t>{"-27136", 38400u}, {"-7936", 57600u}, {"9600", 9600u}}) {
        SCOPED_TRACE(sent);
        auto message = readBack.Received(record.substr(0, start) + sent + record.substr(end));
        // The same project takes all three uploads. Each expected rate differs from the one
        // before, so a value left over from the previous pass would be noticed.
        ASSERT_EQ(TOSetup_50_3(project->GetTerminal()).ReadSettings(*message, setupOf(*project)), 1);
        EXPECT_EQ(Members(setupOf(*project)).net.baudrate.GetValue(), rate);
    }
}

} // namespace
} // namespace td::test
