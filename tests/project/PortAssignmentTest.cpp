// The port assignment of a project against real terminal models and their port rules:
// the terminal's port codes both ways, the conflict test and its resolution, the moves of
// the controllers and their port configurations, the whole-object check, the context menu
// and the port codes in the settings record. Card ports come from the cards the test fits
// into the project's expansion slots; the controller's driver is a real plug-in whose serial line and
// modem ports the test sets.

#include "ProjectFileFixture.h"
#include "RecordReadBack.h"

#include "compiler/settings/TOPortSel.h"
#include "core/ActiveDocumentSeam.h"
#include "core/Validation.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/SetupAccessors.h"
#include "support/PrintCanvas.h"
#include "terminal/ModelFactory.h"
#include "terminal/PortUses.h"
#include "terminal/Terminal.h"

#include <cstdlib>

namespace td::test {
namespace {

// Both controllers are opened from this one selection. What tells their drivers apart in a test is
// only the controller number they are set on and the environment variables in force, not the
// selection.
const CDriverSelection kSerial{"drv_serial_plc", "DEMO", "DEMO"};

// A project, its scope as the current project and the driver's environment are built by use() and
// torn down here. A test may call use() repeatedly, for example once per table row, and gets a new
// project each time. References from an earlier call point into the destroyed project and must not
// be used afterwards.
class PortAssignment : public ProjectFile {
protected:
    // The driver plug-in is installed before the test body runs, because use() opens it by name
    // through kSerial.
    void SetUp() override
    {
        ProjectFile::SetUp();
        Install("drv_serial_plc");
    }
    void TearDown() override
    {
        // The scope holds a plain pointer to the project, so it has to end before the project is
        // destroyed.
        m_current.reset();
        m_project.reset();
        // Environment variables outlive the fixture within the process. Left set, a line or a list
        // of modem ports from this test would still be in force for the next one.
        unsetenv("TD_TEST_SERIAL_LINE");
        unsetenv("TD_TEST_MODEM_PORTS");
        ProjectFile::TearDown();
    }

    // A current project of the model with the serial test driver on controller 1 (line
    // set: the line and port kind it proposes), and its port assignment.
    DPortSel& use(const char* model, const char* line = "2,9600,8,1,N", bool withDriver = true)
    {
        // The variable is set before the driver is opened and stays until the next use() or
        // TearDown. A second driver that a test opens afterwards on controller 2 therefore runs
        // under the same line.
        setenv("TD_TEST_SERIAL_LINE", line, 1);
        const int32_t id = TerminalCatalogue::GetModelId(model);
        // The assignment on the next line destroys the project of an earlier call, so the scope
        // that points to it is dropped first.
        m_current.reset();
        m_project = std::make_unique<DProject>(id, nullptr);
        // The new project becomes current before its parts are created and its terminal is set.
        // Helpers such as fit() take no project and work on whichever one is current.
        m_current = std::make_unique<CurrentProjectScope>(m_project.get());
        EXPECT_TRUE(m_project->CreateParts(0));
        m_project->SetTerminal(CreateModel(model));
        EXPECT_NE(m_project->GetTerminal(), nullptr) << model;
        // Only controller 1 gets a driver here. Tests that need one on controller 2 open it
        // themselves afterwards, and tests that pass false leave both controllers without one.
        if (withDriver) {
            m_project->SetPlcDriver(OpenDriver(kSerial, id), 1);
            EXPECT_NE(m_project->GetPlcDriver(1), nullptr) << model;
        }
        // The reference belongs to the settings part of m_project and is good until the next use()
        // or TearDown.
        return selection();
    }
    // These accessors reach through m_project, which is empty until use() has run. The member
    // handed to config() has to be one of the port configurations, as the cast is to DPortConfig.
    DSetup& setup() { return *dynamic_cast<DSetup*>(m_project->GetPart(DProject::Part::Setup)); }
    DPortSel& selection() { return *dynamic_cast<DPortSel*>(setup().GetMember(DSetup::PortSel)); }
    DPortConfig& config(int32_t member) { return *dynamic_cast<DPortConfig*>(setup().GetMember(member)); }

    // Members are destroyed in reverse order, so with the project declared first the scope still
    // ends before it, even where TearDown did not get to reset them.
    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_current;
};

// Fits cards of the two types into the current project's expansion slots.
void fit(int32_t type1, int32_t type2 = TOSetupExpansionPorts::NotUsed)
{
    // A fatal assertion needs a function that returns void, which is why the helper answers
    // nothing. Both slots are written on each call, so a call with one card also empties slot 2
    // and leaves no card from an earlier table row.
    DSetupExpansionPorts* ports = GetSetupExpansionPorts();
    ASSERT_NE(ports, nullptr);
    ports->card1Type.SetValue(type1);
    ports->card2Type.SetValue(type2);
}

using PortOf = std::pair<DPortSel::PortField*, int32_t>;

// SetValue writes just the named field: no linked function moves along and no conflict is
// resolved. That lets a test put the assignment into a state the resolving methods would not
// leave, such as two controllers on one port.
void assign(std::initializer_list<PortOf> ports)
{
    for (const auto& [field, port] : ports)
        field->SetValue(port);
}

TEST_F(PortAssignment, PortCodesGoBothWays)
{
    DPortSel& ports = use("TAVIRO60_420");
    // An Ethernet card (port 12) in slot 1, an XBC-50E card (ports 4 to 6) in slot 2.
    fit(TOSetupExpansionPorts::EthernetTP, TOSetupExpansionPorts::XBC50E);
    // readBack differs from port only where the port has no code: there the code is -1, and
    // reading -1 gives an unset port.
    struct Case {
        int32_t port;
        int32_t code;
        int32_t readBack;
    };
    const Case cases[] = {
        {DPortSel::PortNone, 0, DPortSel::PortNone},   {DPortSel::PortRS232, 2, DPortSel::PortRS232},
        {DPortSel::PortRS422, 1, DPortSel::PortRS422}, {12, 17, 12},
        {4, 33, 4},                                    {5, 34, 5},
        {6, 35, 6},                                    {DPortSel::PortUnset, -1, DPortSel::PortUnset},
        // A port no fitted card provides has no code.
        {14, -1, DPortSel::PortUnset},                 {13, -1, DPortSel::PortUnset},
    };
    for (const Case& c : cases) {
        // One field makes the whole round trip. For port 14 it holds 14, answers -1 and must then
        // read as unset, which shows that an unknown code overwrites the old port instead of
        // leaving it.
        ports.printerPort.SetValue(c.port);
        EXPECT_EQ(ports.printerPort.ToPortCode(), c.code) << c.port;
        ports.printerPort.SetFromPortCode(c.code);
        EXPECT_EQ(ports.printerPort.GetPort(), c.readBack) << c.port;
    }
    // Codes 4 and 5 name the ports of the two TCP/IP connections; any other code is unset.
    ports.tcpipConn1Port.SetValue(12);
    // Port 13 would need an Ethernet card in slot 2, and an XBC-50E is fitted there. Code 5 still
    // has to give 13, so the connection's port is taken over as it stands, without asking the
    // cards.
    ports.tcpipConn2Port.SetValue(13);
    // 16 lies just below the code of the slot 1 Ethernet port (17) and 36 just above the last
    // XBC-50E code (35). The two INT32 limits would show arithmetic on the code that overflows
    // into a valid port.
    for (const auto& [code, port] : {std::pair{4, 12}, {5, 13}, {3, 0}, {-1, 0}, {16, 0}, {20, 0}, {36, 0},
                                     {255, 0}, {65535, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}}) {
        // The modem is read because it is neither of the two connections, so codes 4 and 5 have to
        // look at another field for their port.
        ports.modemPort.SetFromPortCode(code);
        EXPECT_EQ(ports.modemPort.GetPort(), port) << code;
    }
}

TEST_F(PortAssignment, CodesReceivedFromATerminalTurnBackIntoPorts)
{
    DPortSel& ports = use("TAVIRO60_420");
    fit(TOSetupExpansionPorts::EthernetTP);
    // As the readers leave the fields: the codes of the record.
    ports.plcPort.SetValue(1);
    ports.printerPort.SetValue(2);
    ports.tcpipConn1Port.SetValue(17);
    ports.transpModePort.SetValue(4);
    ports.noProtPort.SetValue(0);
    ports.modemPort.SetValue(-1);
    // The order of conversion matters: transparent mode holds code 4, the port of connection 1,
    // and connection 1 itself still holds code 17. The expected 12 comes out only if connection 1
    // is turned into a port before transparent mode takes it over.
    ports.ConvertCodesToPorts();
    EXPECT_EQ(ports.plcPort.GetPort(), DPortSel::PortRS422);
    EXPECT_EQ(ports.printerPort.GetPort(), DPortSel::PortRS232);
    EXPECT_EQ(ports.tcpipConn1Port.GetPort(), 12);
    EXPECT_EQ(ports.transpModePort.GetPort(), 12);
    EXPECT_EQ(ports.noProtPort.GetPort(), DPortSel::PortNone);
    EXPECT_EQ(ports.modemPort.GetPort(), DPortSel::PortUnset);
    // The check reports an unset port.
    DDataField* field = nullptr;
    EXPECT_NE(GetFamilyConverter<TOPortSel>(DPortSel::kTypeId)->CheckAll(ports, &field), 0);
}

TEST_F(PortAssignment, TransparentModeQueries)
{
    DPortSel& ports = use("TAVIRO60_420");
    struct Case {
        int32_t transp;
        int32_t plc;
        int32_t plc2;
        int32_t tcpip1;
        int32_t tcpip2;
        bool onTCPIP;
        bool onEthernet;
        int32_t controller;
    };
    // The controller answered is the one on the other serial port, not the one sharing transparent
    // mode's port. With transparent mode on 2 and controller 1 on 3 the answer is 1; with
    // controller 1 on 2 and controller 2 on 3 it is 2; with both on transparent mode's own port it
    // is 0. A card port also gives 0. In the last row transparent mode and both connections hold
    // 1, no port, and that equality does not count as sharing a TCP/IP port.
    const Case cases[] = {
        {2, 3, 1, 1, 1, false, false, 1}, {2, 2, 3, 1, 1, false, false, 2}, {3, 2, 1, 1, 1, false, false, 1},
        {3, 1, 2, 1, 1, false, false, 2}, {3, 3, 3, 1, 1, false, false, 0}, {12, 2, 3, 12, 1, true, true, 0},
        {13, 2, 3, 1, 13, true, true, 0}, {2, 1, 1, 1, 2, true, false, 0},  {1, 2, 3, 1, 1, false, false, 0},
    };
    for (const Case& c : cases) {
        ports.transpModePort.SetValue(c.transp);
        ports.plcPort.SetValue(c.plc);
        ports.plc2Port.SetValue(c.plc2);
        ports.tcpipConn1Port.SetValue(c.tcpip1);
        ports.tcpipConn2Port.SetValue(c.tcpip2);
        EXPECT_EQ(ports.IsTranspModeOnTCPIPPort(), c.onTCPIP) << c.transp;
        // The two queries part in the row where connection 2 and transparent mode are both on port
        // 2: that is a TCP/IP port, but a serial one and so not Ethernet.
        EXPECT_EQ(ports.IsTranspModeOnEthernet(), c.onEthernet) << c.transp;
        EXPECT_EQ(ports.GetTranspModeController(), c.controller) << c.transp << " " << c.plc;
    }
}

TEST_F(PortAssignment, SettingAPortMarksTheDocumentModifiedOnlyOnAChange)
{
    // The document the user works in, as the shell installs it.
    struct Document : ActiveDocument {
        bool IsModified() const override { return modified; }
        void SetModified(bool value) override { modified = value; }
        bool modified = false;
    } document;
    // The document is a local object, so the previous one is kept here and put back at the end.
    // Otherwise the global pointer would refer to a dead object once the test returns.
    ActiveDocument* previous = SetActiveDocument(&document);
    DPortSel& ports = use("TAVIRO60_420");
    // The flag is cleared after use(), so that whatever building the project did to it cannot pass
    // for the effect of SetPortValue.
    document.modified = false;
    ports.modemPort.SetPortValue(ports.modemPort.GetPort());
    EXPECT_FALSE(IsActiveDocModified());
    ports.modemPort.SetPortValue(DPortSel::PortRS232);
    EXPECT_TRUE(IsActiveDocModified());
    // Function ids run from 1 to 11, so 0 and 12 are the first values outside on either side. They
    // give a null field, and SetFunctionPort answers false for such an id.
    EXPECT_EQ(ports.GetFieldOfFunction(7), &ports.modemPort);
    EXPECT_EQ(ports.GetFieldOfFunction(0), nullptr);
    EXPECT_EQ(ports.GetFieldOfFunction(12), nullptr);
    EXPECT_FALSE(ports.SetFunctionPort(12, DPortSel::PortRS232));
    SetActiveDocument(previous);
}

TEST_F(PortAssignment, ModelDefaultsOfTheConverterVersions)
{
    struct Case {
        const char* model;
        std::array<int32_t, DPortSel::kFieldCount> ports;
    };
    // In enumerator order: printer, no protocol, tools, controller 1, transparent mode,
    // network, the two TCP/IP connections, modem, controller 2, expansion keyboards.
    const Case cases[] = {
        {"ZEV90_100", {2, 2, 2, 3, 2, 1, 1, 1, 1, 1, 1}},
        {"TAVIRO60_420", {1, 1, 2, 3, 2, 1, 1, 1, 1, 1, 1}},
        {"TAVIRO41_420", {1, 1, 2, 3, 2, 1, 14, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The returned assignment is not used; the call is there to make a project of the model
        // current. No driver is set, so that the values come from the model alone.
        use(c.model, "2,9600,8,1,N", false);
        // A newly constructed assignment takes its defaults from the current project's terminal,
        // so it has to be created after use().
        DPortSel fresh;
        FieldEnumerator fields = fresh.GetFieldEnumerator(0);
        FieldRef ref;
        // The enumerator is called with a rising index and answers false past the last field. The
        // index n therefore also picks the expected port, which ties the table to the enumerator
        // order.
        for (int n = 0; fields(fresh, n, &ref); ++n)
            EXPECT_EQ(static_cast<DPortSel::PortField*>(ref.field)->GetPort(), c.ports[size_t(n)]) << c.model << n;
    }
}

TEST_F(PortAssignment, ConflictTestFollowsTheRulesInTheirOrder)
{
    struct Case {
        const char* name;
        const char* modemPorts; // the driver's port codes that take the modem
        std::vector<std::pair<int32_t, int32_t>> functionPorts; // the first is tested
        bool conflict;
    };
    // Sharing a port is not a conflict by itself: a controller or transparent mode may sit on the
    // port of a TCP/IP connection, the modem may not. Being on different ports is no guarantee
    // either: connections on ports 2 and 3 conflict because both are serial, while 2 and 12 do
    // not.
    const Case cases[] = {
        {"controller 1 on the serial TCP/IP port", "", {{9, 2}, {4, 2}}, false},
        {"modem on the serial TCP/IP port", "", {{7, 2}, {9, 2}}, true},
        {"TCP/IP connections on the two serial ports", "", {{9, 2}, {10, 3}}, true},
        {"TCP/IP connections on RS-232 and Ethernet", "", {{9, 2}, {10, 12}}, false},
        {"transparent mode beside a TCP/IP connection", "", {{9, 2}, {5, 2}}, false},
        {"printer beside no-protocol mode", "", {{1, 2}, {2, 2}}, false},
        {"modem beside a controller the driver refuses it with", "", {{7, 2}, {4, 2}}, true},
        {"modem beside a controller the driver takes it with", "1", {{7, 2}, {4, 2}}, false},
        // The driver knows RS-232 as its port code 1; asked with the port id 2 it would
        // have named another port.
        {"modem where the driver takes it on another port", "2", {{7, 2}, {4, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The variable has to be in place before the row's driver is opened and asked. An empty
        // list means the driver accepts the modem on no port.
        setenv("TD_TEST_MODEM_PORTS", c.modemPorts, 1);
        DPortSel& ports = use("TAVIRO60_420");
        FieldEnumerator fields = ports.GetFieldEnumerator(0);
        FieldRef ref;
        // The model's defaults already put several functions on serial ports, among them the tools
        // on 2 and controller 1 on 3. They are switched off so that only the ports named in the
        // row can cause a conflict.
        for (int n = 0; fields(ports, n, &ref); ++n)
            static_cast<DPortSel::PortField*>(ref.field)->SetValue(DPortSel::PortNone);
        for (const auto& [function, port] : c.functionPorts)
            ports.GetFieldOfFunction(function)->SetValue(port);
        // The question is put to one field, and the row's first entry decides which. Swapping the
        // entries would test another function's rules.
        EXPECT_EQ(ports.IsInConflict(*ports.GetFieldOfFunction(c.functionPorts.front().first)), c.conflict);
    }
}

TEST_F(PortAssignment, GroupsMoveTogetherAndAConflictingFieldIsSwitchedOffFirst)
{
    DPortSel& group = use("ZEV50_230", "2,9600,8,1,N", false);
    group.printerPort.SetValue(DPortSel::PortRS422);
    group.transpModePort.SetValue(DPortSel::PortRS422);
    group.noProtPort.SetValue(DPortSel::PortRS422);
    // Only the printer is named, yet transparent mode and no-protocol mode have to follow it from
    // RS-422 to RS-232, because this model links the three.
    group.SetLinkedPort(group.printerPort, DPortSel::PortRS232);
    EXPECT_EQ(group.transpModePort.GetPort(), DPortSel::PortRS232);
    EXPECT_EQ(group.noProtPort.GetPort(), DPortSel::PortRS232);
    // AreLinked takes function ids: 1 is the printer, 2 no-protocol mode and 4 controller 1.
    EXPECT_TRUE(group.AreLinked(1, 2));
    EXPECT_FALSE(group.AreLinked(1, 4));

    // This replaces the project, so the reference named group is dead from here on.
    DPortSel& ports = use("TAVIRO60_420");
    ports.tcpipConn1Port.SetValue(DPortSel::PortRS232);
    ports.modemPort.SetValue(DPortSel::PortRS232);
    // The modem is asked to go to the port it already has, which it shares with connection 1. The
    // call succeeds by switching the modem off, not by moving the connection, so true does not
    // mean that the field ended on the requested port.
    EXPECT_TRUE(ports.ReassignPort(ports.modemPort, DPortSel::PortRS232));
    EXPECT_EQ(ports.modemPort.GetPort(), DPortSel::PortNone);
}

TEST_F(PortAssignment, AnAssignmentFiveConflictPassesCannotSettleIsRestoredWhole)
{
    // Without a driver the model's controller port is allowed nowhere.
    DPortSel& ports = use("ZEV50_230", "2,9600,8,1,N", false);
    // The ports are recorded as numbers in enumerator order, so the later comparison covers every
    // field, including those that conflict passes moved along the way.
    std::vector<int32_t> before;
    FieldEnumerator fields = ports.GetFieldEnumerator(0);
    FieldRef ref;
    for (int n = 0; fields(ports, n, &ref); ++n)
        before.push_back(static_cast<DPortSel::PortField*>(ref.field)->GetPort());
    // Both ways in are tried before the ports are read again: the resolution itself, and
    // SetFunctionPort with the printer's function id 1. A change left behind by either shows in
    // the one comparison below.
    EXPECT_FALSE(ports.ResolvePortConflicts(&ports.printerPort, DPortSel::PortRS422));
    EXPECT_FALSE(ports.SetFunctionPort(1, DPortSel::PortRS422));
    std::vector<int32_t> after;
    for (int n = 0; fields(ports, n, &ref); ++n)
        after.push_back(static_cast<DPortSel::PortField*>(ref.field)->GetPort());
    // The field being changed is back at its port too.
    EXPECT_EQ(after, before);
}

TEST_F(PortAssignment, CheckAllReportsFieldChecksControllerConflictsAndTCPIPConnections)
{
    DPortSel& ports = use("TAVIRO60_420");
    auto* rules = GetFamilyConverter<TOPortSel>(DPortSel::kTypeId);
    ASSERT_NE(rules, nullptr);
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> functionPorts;
        bool cardFitted;
        int32_t code;
        int32_t failing; // function id of the reported field, 0 for none
    };
    // 1059 is the answer for a conflict and 1005 for a port the field's own check refuses. The
    // reported field depends on the pair: controller 2 (11) when both controllers share a port,
    // controller 1 (4) beside the printer or no-protocol mode, and the second connection (10) when
    // the two connections share one.
    const Case cases[] = {
        {"every function off", {}, false, 0, 0},
        {"both controllers on RS-422", {{4, 3}, {11, 3}}, false, 1059, 11},
        {"controller 1 beside the printer", {{4, 2}, {1, 2}}, false, 1059, 4},
        {"controller 1 beside no-protocol mode", {{4, 2}, {2, 2}}, false, 1059, 4},
        {"TCP/IP connections on one card port", {{9, 12}, {10, 12}}, true, 1059, 10},
        {"a card port without its card", {{9, 13}}, false, 1005, 9},
        {"an unset port", {{7, 0}}, false, 1005, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The project is shared by all rows, so the cards are set again each time. Port 12 passes
        // the field check only with the Ethernet card fitted, and only then can the connection
        // conflict be reported instead.
        fit(c.cardFitted ? TOSetupExpansionPorts::EthernetTP : TOSetupExpansionPorts::NotUsed);
        FieldEnumerator fields = ports.GetFieldEnumerator(0);
        FieldRef ref;
        for (int n = 0; fields(ports, n, &ref); ++n)
            static_cast<DPortSel::PortField*>(ref.field)->SetValue(DPortSel::PortNone);
        for (const auto& [function, port] : c.functionPorts)
            ports.GetFieldOfFunction(function)->SetValue(port);
        // The pointer starts as null because the row without a failure expects it to be null
        // afterwards.
        DDataField* field = nullptr;
        EXPECT_EQ(rules->CheckAll(ports, &field), c.code);
        EXPECT_EQ(field, c.failing ? static_cast<DDataField*>(ports.GetFieldOfFunction(c.failing)) : nullptr);
    }
}

TEST_F(PortAssignment, PortMenuOffersTheAllowedPortsWithTheirCommands)
{
    DPortSel& ports = use("TAVIRO60_420");
    fit(TOSetupExpansionPorts::EthernetTP);
    ports.tcpipConn1Port.SetValue(12);
    const std::vector<DPortSel::MenuItem> items = ports.BuildPortMenu(9);
    std::vector<int32_t> commands;
    for (const DPortSel::MenuItem& item : items) {
        commands.push_back(item.commandId);
        // The check mark follows the port the function has now. Connection 1 is on port 12, the
        // card in slot 1, whose command is 30202, so exactly that entry is checked.
        EXPECT_EQ(item.checked, item.commandId == 30202) << item.commandId;
    }
    // The entries come in menu order, which is not the order of the command numbers: None is 30201
    // and stands ahead of RS-232C with 30199.
    EXPECT_EQ(commands, (std::vector<int32_t>{30201, 30199, 30200, 30202}));
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].text, "None");
    EXPECT_EQ(items[1].text, "RS-232C");
    EXPECT_EQ(items[2].text, "RS-422");
    EXPECT_EQ(items[3].text, m_project->GetTerminal()->GetExpansionSlotText(3));
    // An id past the last function gives an empty menu, in line with the null field
    // GetFieldOfFunction answers for it.
    EXPECT_TRUE(ports.BuildPortMenu(12).empty());
}

TEST_F(PortAssignment, RecordPartsAreWrittenAndReadBackIntoAFreshAssignment)
{
    DPortSel& ports = use("TAVIRO60_420");
    fit(TOSetupExpansionPorts::EthernetTP);
    TOPortSel& converter = *GetFamilyConverter<TOPortSel>(DPortSel::kTypeId);
    // Transparent mode on the port of TCP/IP connection 2 travels as 4.
    assign({{&ports.printerPort, DPortSel::PortRS232},
            {&ports.noProtPort, DPortSel::PortNone},
            {&ports.hmiToolsPort, DPortSel::PortRS422},
            {&ports.plcPort, 12},
            {&ports.plc2Port, 12},
            {&ports.tcpipConn1Port, DPortSel::PortNone},
            {&ports.tcpipConn2Port, 12},
            {&ports.transpModePort, 12},
            {&ports.modemPort, DPortSel::PortRS232},
            {&ports.padnetPort, DPortSel::PortRS422},
            {&ports.netPort, DPortSel::PortRS422}});

    auto message = RecordReadBack::Message();
    // The settings record carries the assignment in three parts. Put writes the first eight
    // fields, and controller 2 and the keyboard network are appended by their own writers, so the
    // order of these calls is the order of the bytes.
    EXPECT_EQ(converter.Put(*message, ports), 1);
    EXPECT_EQ(converter.WritePLC2(*message, ports), 1);
    EXPECT_EQ(converter.WritePadnet(*message, ports), 1);
    const std::string bytes = RecordReadBack::Written(*message);
    // Port ids become terminal codes: RS-232 is 2, RS-422 is 1, none is 0 and the card port 12 is
    // 17. In order these are printer 2, no protocol 0, tools 1, controller 1 17, transparent mode
    // 4, connections 0 and 17, modem 2, then controller 2 17 and the keyboard network 1. The
    // network port was set to RS-422 but has no line here.
    EXPECT_EQ(bytes, "2\n0\n1\n17\n4\n0\n17\n2\n17\n1\n");

    RecordReadBack exchange;
    auto received = exchange.Received(bytes);
    DPortSel fresh;
    EXPECT_EQ(converter.Get(*received, fresh), 1);
    EXPECT_EQ(converter.ReadPLC2(*received, fresh), 1);
    EXPECT_EQ(converter.ReadPadnet(*received, fresh), 1);
    // The readers leave codes in the fields, so the conversion comes after the last of them. The
    // record names connections 1 and 2 by 3 and 4, while SetFromPortCode knows them as 4 and 5.
    // The 4 read here must therefore reach connection 2 and its port 12, not connection 1, which
    // is none.
    fresh.ConvertCodesToPorts();
    for (auto [field, port] : {PortOf{&fresh.printerPort, DPortSel::PortRS232}, {&fresh.noProtPort, DPortSel::PortNone},
                               {&fresh.hmiToolsPort, DPortSel::PortRS422}, {&fresh.plcPort, 12}, {&fresh.plc2Port, 12},
                               {&fresh.tcpipConn1Port, DPortSel::PortNone}, {&fresh.tcpipConn2Port, 12},
                               {&fresh.transpModePort, 12}, {&fresh.modemPort, DPortSel::PortRS232},
                               {&fresh.padnetPort, DPortSel::PortRS422}})
        EXPECT_EQ(field->GetPort(), port) << field->GetKeyword();
}

TEST_F(PortAssignment, FieldsTheReceivedRecordLacksKeepTheirPorts)
{
    DPortSel& ports = use("TAVIRO60_420");
    TOPortSel& converter = *GetFamilyConverter<TOPortSel>(DPortSel::kTypeId);
    ports.modemPort.SetValue(DPortSel::PortRS232);
    ports.netPort.SetValue(DPortSel::PortRS422);
    ports.plc2Port.SetValue(DPortSel::PortRS422);
    ports.printerPort.SetValue(DPortSel::PortRS422);
    RecordReadBack exchange;
    // Printer left empty, transparent mode on TCP/IP connection 1 (3), both connections
    // none; the record ends before the modem and the second controller. Without the mend
    // the fields after the end were set to None.
    auto received = exchange.Received("\n0\n0\n2\n3\n0\n0\n");
    // An empty field and an early end of the record are not errors: the readers still answer 1 and
    // leave the fields concerned as they were.
    EXPECT_EQ(converter.ReadPortSel(*received, ports), 1);
    EXPECT_EQ(converter.ReadPLC2(*received, ports), 1);
    ports.ConvertCodesToPorts();
    // The kept RS-422 is port id 3, and 3 taken as a port code would come out as unset. Kept
    // fields therefore have to survive ConvertCodesToPorts as ports, although it runs over an
    // assignment that also holds fresh codes.
    EXPECT_EQ(ports.printerPort.GetPort(), DPortSel::PortRS422);
    EXPECT_EQ(ports.plcPort.GetPort(), DPortSel::PortRS232);
    // The 3 in the record points to connection 1, which the same record sets to none, so
    // transparent mode ends on none too.
    EXPECT_EQ(ports.transpModePort.GetPort(), DPortSel::PortNone);
    EXPECT_EQ(ports.modemPort.GetPort(), DPortSel::PortRS232);
    EXPECT_EQ(ports.netPort.GetPort(), DPortSel::PortRS422);
    EXPECT_EQ(ports.plc2Port.GetPort(), DPortSel::PortRS422);
}

TEST_F(PortAssignment, ARecordPartThatDoesNotFitAnswersZeroAndStopsAtTheFirstFieldLeftOut)
{
    DPortSel& ports = use("TAVIRO60_420");
    TOPortSel& converter = *GetFamilyConverter<TOPortSel>(DPortSel::kTypeId);
    assign({{&ports.printerPort, DPortSel::PortRS232},
            {&ports.noProtPort, DPortSel::PortNone},
            {&ports.hmiToolsPort, DPortSel::PortRS422},
            {&ports.plcPort, DPortSel::PortRS232},
            {&ports.transpModePort, DPortSel::PortRS422},
            {&ports.tcpipConn1Port, DPortSel::PortNone},
            {&ports.tcpipConn2Port, DPortSel::PortNone},
            {&ports.modemPort, DPortSel::PortNone},
            {&ports.plc2Port, DPortSel::PortRS422},
            {&ports.padnetPort, DPortSel::PortRS232}});
    struct Case {
        const char* part;
        int32_t room;
        int32_t answer;
        std::string bytes;
    };
    // Each field here takes two bytes, a digit and a line feed, so the eight fields of the main
    // part need 16. With room for 15 seven fields go in and the last is left out whole; with 5 the
    // third field would need byte 6, so two remain. A field is not split.
    const Case cases[] = {
        {"main", 16, 1, "2\n0\n1\n2\n1\n0\n0\n0\n"},
        // The main part's writer used to answer 1 for a record cut short.
        {"main", 15, 0, "2\n0\n1\n2\n1\n0\n0\n"},
        {"main", 5, 0, "2\n0\n"},
        {"main", 1, 0, ""},
        {"second controller", 2, 1, "1\n"},
        {"second controller", 1, 0, ""},
        {"keyboard network", 2, 1, "2\n"},
        {"keyboard network", 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " room " + std::to_string(c.room));
        auto message = RecordReadBack::Message(c.room);
        // The message may already hold data when it is created. That length is cut off below so
        // that only the bytes of the tested part are compared.
        const int32_t before = message->GetDataLength();
        const std::string part = c.part;
        const int32_t answer = part == "main"                ? converter.WritePortSel(*message, ports)
                               : part == "second controller" ? converter.WritePLC2(*message, ports)
                                                             : converter.WritePadnet(*message, ports);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(RecordReadBack::Written(*message).substr(size_t(before)), c.bytes);
    }
}

TEST_F(PortAssignment, ControllersTakeThePortTheirDriverProposes)
{
    struct Case {
        const char* name;
        const char* line; // the driver's port code comes first
        int32_t card1;
        int32_t card2;
        int32_t plcPort;
    };
    // Driver codes are a numbering of their own. RS-232 is port id 2 and terminal code 2 but
    // driver code 1; RS-422 is port id 3, terminal code 1 and driver code 2. Driver code 11 means
    // Ethernet without saying which card: it becomes 12 for a card in slot 1, 13 for one in slot 2
    // and PortCFET when neither slot has an Ethernet card.
    const Case cases[] = {
        {"code 1 is RS-232", "1,9600,8,1,N", 1, 1, DPortSel::PortRS232},
        {"code 2 is RS-422", "2,9600,8,1,N", 1, 1, DPortSel::PortRS422},
        {"Ethernet with a twisted-pair card in slot 1", "11,9600,8,1,N", 9, 1, 12},
        {"Ethernet with a coaxial card in slot 2", "11,9600,8,1,N", 4, 10, 13},
        {"Ethernet without an Ethernet card", "11,9600,8,1,N", 1, 1, DPortSel::PortCFET},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPortSel& ports = use("TAVIRO60_420", c.line);
        fit(c.card1, c.card2);
        // The model's default for controller 1 is RS-422, which is also what the second row
        // expects. Starting from none shows that the port was really taken from the driver.
        ports.plcPort.SetValue(DPortSel::PortNone);
        EXPECT_TRUE(ports.TakeDriverPort(1));
        EXPECT_EQ(ports.plcPort.GetPort(), c.plcPort);
    }
}

TEST_F(PortAssignment, AControllerWithoutADriverOrWithAnUnknownPortCodeKeepsItsPort)
{
    // Controller 2 has no driver.
    DPortSel& ports = use("TAVIRO60_420", "1,9600,8,1,N");
    ports.plc2Port.SetValue(DPortSel::PortRS422);
    EXPECT_FALSE(ports.TakeDriverPort(2));
    EXPECT_EQ(ports.plc2Port.GetPort(), DPortSel::PortRS422);

    // The second call destroys the first project, so the checks on controller 2 have to be
    // finished before it.
    DPortSel& unknown = use("TAVIRO60_420", "5,9600,8,1,N");
    unknown.plcPort.SetValue(DPortSel::PortRS422);
    // Only the port is checked, not the answer: for controller 2 an unknown code answers true and
    // still leaves the port alone, so true means there was a driver to ask.
    unknown.TakeDriverPort(1);
    EXPECT_EQ(unknown.plcPort.GetPort(), DPortSel::PortRS422);
}

TEST_F(PortAssignment, OneControllerOnASerialPortMovesTransparentModeAndToolsToTheOther)
{
    struct Case {
        const char* name;
        int32_t plc;
        int32_t plc2;
        int32_t moved; // the port transparent mode and the tools end on; 0: not moved
    };
    // The move happens only when exactly one controller is on a serial port; the free serial port
    // then goes to transparent mode and the tools. With controller 1 on RS-422 both end on RS-232.
    // With two controllers on serial ports none is free, and with no controller there is nothing
    // to keep clear of.
    const Case cases[] = {
        {"controller 1 on RS-422", DPortSel::PortRS422, DPortSel::PortNone, DPortSel::PortRS232},
        {"controller 1 on RS-232", DPortSel::PortRS232, DPortSel::PortNone, DPortSel::PortRS422},
        {"controller 2 on RS-422", DPortSel::PortNone, DPortSel::PortRS422, DPortSel::PortRS232},
        {"both on serial ports", DPortSel::PortRS232, DPortSel::PortRS422, 0},
        {"neither on a serial port", DPortSel::PortNone, DPortSel::PortNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPortSel& ports = use("TAVIRO60_420");
        // Both followers start on none, so that a move shows and a row that expects no move can
        // tell it from a default port.
        assign({{&ports.plcPort, c.plc}, {&ports.plc2Port, c.plc2}, {&ports.transpModePort, DPortSel::PortNone},
                {&ports.hmiToolsPort, DPortSel::PortNone}});
        ports.SyncPortConfigs();
        EXPECT_EQ(ports.transpModePort.GetPort(), c.moved ? c.moved : DPortSel::PortNone);
        EXPECT_EQ(ports.hmiToolsPort.GetPort(), c.moved ? c.moved : DPortSel::PortNone);
    }
}

TEST_F(PortAssignment, ATCPIPConnectionNewOnASerialPortGivesThatPortTheNetworkLine)
{
    struct Case {
        const char* name;
        int32_t before1, before2, now1, now2;
        bool rs232Set, rs422Set;
    };
    // What counts is whether the port had a connection before, not which one. In the third row
    // connection 2 leaves RS-232 as connection 1 arrives, so the port is not new to TCP/IP and
    // keeps its line. A connection leaving a serial port changes nothing either.
    const Case cases[] = {
        {"connection 1 moved onto RS-232", DPortSel::PortNone, DPortSel::PortNone, DPortSel::PortRS232,
         DPortSel::PortNone, true, false},
        {"connection 2 moved onto RS-422", DPortSel::PortNone, DPortSel::PortNone, DPortSel::PortNone,
         DPortSel::PortRS422, false, true},
        {"RS-232 already had a connection", DPortSel::PortNone, DPortSel::PortRS232, DPortSel::PortRS232,
         DPortSel::PortNone, false, false},
        {"no connection on a serial port", DPortSel::PortRS232, DPortSel::PortNone, DPortSel::PortNone,
         DPortSel::PortNone, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPortSel& ports = use("TAVIRO60_420");
        for (const int32_t member : {int32_t(DSetup::RS232), int32_t(DSetup::RS422)}) {
            // The four start values all differ from the network line of 57600, 8, 1 and 1, so each
            // setting shows by itself whether it was written.
            config(member).baudrate.SetValue(9600);
            config(member).dataBits.SetValue(7);
            config(member).parity.SetValue(3);
            config(member).stopBits.SetValue(2);
        }
        DPortSel previous;
        // The earlier state is a copy of the current one with only the two connection ports
        // overwritten, so nothing but their change can trigger the new line.
        previous.CopyFrom(ports);
        assign({{&previous.tcpipConn1Port, c.before1}, {&previous.tcpipConn2Port, c.before2},
                {&ports.tcpipConn1Port, c.now1}, {&ports.tcpipConn2Port, c.now2}});
        ports.ApplyTCPIPSerialDefaults(previous);
        for (const auto& [member, set] : {std::pair{int32_t(DSetup::RS232), c.rs232Set},
                                          std::pair{int32_t(DSetup::RS422), c.rs422Set}}) {
            EXPECT_EQ(config(member).baudrate.GetValue(), set ? 57600u : 9600u) << member;
            EXPECT_EQ(config(member).dataBits.GetValue(), set ? 8u : 7u) << member;
            EXPECT_EQ(config(member).parity.GetValue(), set ? 1 : 3) << member;
            EXPECT_EQ(config(member).stopBits.GetValue(), set ? 1u : 2u) << member;
        }
    }
}

// The line a port configuration holds, with its type and connection.
struct ConfigLine {
    int32_t typeId;
    uint32_t baudrate;
    int32_t parity;
    uint32_t stopBits;
    uint32_t dataBits;
    int32_t connection;

    // The values are in the order type, baud rate, parity, stop bits, data bits, connection. The
    // driver's line string has data bits, stop bits and then parity, so the expected values in the
    // tables are not in string order.
    static ConfigLine Of(const DPortConfig& c)
    {
        return {c.GetTypeId(),         c.baudrate.GetValue(), c.parity.GetValue(),
                c.stopBits.GetValue(), c.dataBits.GetValue(), c.connection.GetValue()};
    }
    // The defaulted comparison covers the type and the connection as well, so a line copied from
    // the other port's configuration together with its type does not pass as equal.
    bool operator==(const ConfigLine&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints the line in readable form
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ConfigLine& line)
{
    return out << line.typeId << " " << line.baudrate << " " << line.parity << " " << line.stopBits << " "
               << line.dataBits << " " << line.connection;
}

// A line no default gives, so that a configuration left alone shows.
void markLine(DPortConfig& config)
{
    config.baudrate.SetValue(1200);
    config.parity.SetValue(2);
    config.stopBits.SetValue(2);
    config.dataBits.SetValue(7);
    config.connection.SetValue(DPortConfig::ConnectionRS485);
}

TEST_F(PortAssignment, SyncedPortConfigurationTakesItsOwnTypeAndTheSerialControllersDriverLine)
{
    constexpr int32_t kNone = 1, kOdd = 2, kEven = 3;
    struct Case {
        const char* name;
        bool driver1, driver2;
        int32_t plc, plc2;
        ConfigLine rs232, rs422;
    };
    const ConfigLine marked232 = {DPortConfig::kRS232TypeId, 1200, kOdd, 2, 7, DPortConfig::ConnectionRS485};
    const ConfigLine marked422 = {DPortConfig::kRS422TypeId, 1200, kOdd, 2, 7, DPortConfig::ConnectionRS485};
    // The configuration that changes belongs to the port the controller is not on, the one
    // transparent mode moves to. With controller 1 on RS-422 and the line "2,19200,7,2,E", the
    // RS-232 configuration takes 19200, even parity, 2 stop bits and 7 data bits, but keeps its
    // own type and gets its own connection. Without a driver for that controller it gets 9600, no
    // parity, 1 stop bit and 8 data bits. With both on serial ports neither configuration is
    // touched.
    const Case cases[] = {
        {"controller 1 on RS-422 with its driver", true, false, DPortSel::PortRS422, DPortSel::PortNone,
         {DPortConfig::kRS232TypeId, 19200, kEven, 2, 7, DPortConfig::ConnectionRS232}, marked422},
        {"controller 2 on RS-232 with its driver", false, true, DPortSel::PortNone, DPortSel::PortRS232, marked232,
         {DPortConfig::kRS422TypeId, 19200, kEven, 2, 7, DPortConfig::ConnectionRS422}},
        // Controller 1's driver does not speak for controller 2.
        {"controller 2 on RS-232 without a driver", true, false, DPortSel::PortNone, DPortSel::PortRS232, marked232,
         {DPortConfig::kRS422TypeId, 9600, kNone, 1, 8, DPortConfig::ConnectionRS422}},
        {"both on serial ports", true, true, DPortSel::PortRS232, DPortSel::PortRS422, marked232, marked422},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPortSel& ports = use("TAVIRO60_420", "2,19200,7,2,E", c.driver1);
        // The line variable set by use() is still in force, so controller 2's driver proposes the
        // same line as controller 1's would.
        if (c.driver2)
            m_project->SetPlcDriver(OpenDriver(kSerial, m_project->GetTerminal()->GetModelId()), 2);
        markLine(config(DSetup::RS232));
        markLine(config(DSetup::RS422));
        assign({{&ports.plcPort, c.plc}, {&ports.plc2Port, c.plc2}});
        ports.SyncPortConfigs();
        EXPECT_EQ(ConfigLine::Of(config(DSetup::RS232)), c.rs232);
        EXPECT_EQ(ConfigLine::Of(config(DSetup::RS422)), c.rs422);
    }
}

TEST_F(PortAssignment, ControllerTwoTakesItsOwnDriversPortUnlessControllerOneHoldsIt)
{
    struct Case {
        const char* name;
        bool driver2;
        const char* line2; // the line controller 2's driver proposes
        int32_t plc;
        bool taken;
        int32_t plc2;
        bool rs232Synced; // the RS-232 configuration now carries controller 2's line
    };
    // Taken tells only whether controller 2 has a driver. Code 2 is RS-422, which controller 1
    // already holds, and code 5 is no port; in both rows the call answers true while controller 2
    // stays on none.
    const Case cases[] = {
        {"RS-232 beside controller 1 on RS-422", true, "1,38400,7,2,O", DPortSel::PortRS422, true, DPortSel::PortRS232,
         true},
        {"the port controller 1 holds", true, "2,38400,7,2,O", DPortSel::PortRS422, true, DPortSel::PortNone, false},
        {"a port code no port has", true, "5,38400,7,2,O", DPortSel::PortRS422, true, DPortSel::PortNone, false},
        {"no second driver", false, "1,38400,7,2,O", DPortSel::PortRS422, false, DPortSel::PortNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Controller 1's driver is opened under this line as well. That has no effect on the
        // result, because controller 1's port is then set by hand.
        DPortSel& ports = use("TAVIRO60_420", c.line2);
        if (c.driver2)
            m_project->SetPlcDriver(OpenDriver(kSerial, m_project->GetTerminal()->GetModelId()), 2);
        assign({{&ports.plcPort, c.plc}, {&ports.plc2Port, DPortSel::PortNone}});
        markLine(config(DSetup::RS232));
        EXPECT_EQ(ports.TakeDriverPort(2), c.taken);
        EXPECT_EQ(ports.plcPort.GetPort(), c.plc);
        EXPECT_EQ(ports.plc2Port.GetPort(), c.plc2);
        // The settings root hands the port's configuration controller 2's line.
        setup().SyncControllerPort(2);
        // The line "1,38400,7,2,O" becomes 38400 with odd parity (2), 2 stop bits and 7 data bits.
        // Unlike SyncPortConfigs, this call writes the configuration of the port the controller
        // itself is on.
        const ConfigLine synced = {DPortConfig::kRS232TypeId, 38400, 2, 2, 7, DPortConfig::ConnectionRS232};
        EXPECT_EQ(ConfigLine::Of(config(DSetup::RS232)) == synced, c.rs232Synced);
    }
}

TEST_F(PortAssignment, PrintOutListsTheSupportedFunctionsWithTheirPorts)
{
    DPortSel& ports = use("TAVIRO60_420");
    // Three functions are set by hand; the rest print the model's defaults, for example the tools
    // and transparent mode on RS-232C.
    assign({{&ports.plcPort, DPortSel::PortRS422}, {&ports.printerPort, DPortSel::PortRS232},
            {&ports.tcpipConn1Port, DPortSel::PortNone}});
    const std::vector<std::string> lines = PrintedLines(ports);
    // The network port has no line: the model has no network function.
    const std::vector<std::string> expected = {
        "---",
        "Port selections",
        "Printer\t: RS-232C",
        "No protocol mode\t: None",
        "TAVIRO Tools\t: RS-232C",
        "Controller 1\t: RS-422",
        "Controller 2\t: None",
        "Transparent mode\t: RS-232C",
        "Serial TCP/IP Connection\t: None",
        "Ethernet TCP/IP Connection\t: None",
        "Modem port\t: None",
        "T-Padnet\t: None",
    };
    EXPECT_EQ(lines, expected);
    // A page that takes no more lines stops the print-out at once.
    for (size_t accepted = 0; accepted < expected.size(); ++accepted)
        EXPECT_TRUE(StopsWhenThePageIsFull(ports, accepted)) << accepted;
}

TEST_F(PortAssignment, ATerminalChangeLeavesEveryFunctionOnItsPort)
{
    DPortSel& ports = use("TAVIRO60_420");
    // The model has no network function; the assignment still keeps its port.
    ASSERT_FALSE(ports.netPort.IsSupported());
    assign({{&ports.netPort, DPortSel::PortRS232}, {&ports.plcPort, DPortSel::PortRS422}});
    DPortSel before;
    // The copy is taken after the ports are assigned and before the change, so it is the state the
    // assignment has to be in afterwards.
    before.CopyFrom(ports);
    // While a change from an older model is applied, settings records reset the fields
    // the new model lacks; the assignment does not.
    std::unique_ptr<Terminal> previous = CreateModel("ZEV90_100");
    // SetPreviousTerminal answers the terminal it was given: without reading the kept one
    // first, the model deleted below stayed the previous terminal of later tests.
    Terminal* kept = GetPreviousTerminal();
    SetPreviousTerminal(previous.get());
    EXPECT_FALSE(ports.OnTerminalChange(true));
    // The kept terminal is put back before the older model goes out of scope, so the global
    // pointer does not outlive what it points to.
    SetPreviousTerminal(kept);
    EXPECT_TRUE(ports.IsEqualTo(before));
    EXPECT_EQ(ports.netPort.GetPort(), DPortSel::PortRS232);
}

} // namespace

} // namespace td::test
