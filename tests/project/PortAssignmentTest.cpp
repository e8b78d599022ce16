// The port assignment of a project against real terminal models and their port rules:
// the terminal's port codes both ways, the conflict test and its resolution, the moves of
// the controllers and their port configurations, the whole-object check, the context menu
// and the port codes in the settings record. Card ports come from the expansion settings
// of the test's scope; the controller's driver is a real plug-in whose serial line and
// modem ports the test sets.

#include "ProjectFileFixture.h"

#include "compiler/settings/TOPortSel.h"
#include "core/ActiveDocumentSeam.h"
#include "core/Validation.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "standins/ExpansionSettingsStandIn.h"
#include "terminal/ModelFactory.h"
#include "terminal/PortUses.h"
#include "terminal/Terminal.h"

#include <cstdlib>

namespace td::test {
namespace {

const CDriverSelection kSerial{"drv_serial_plc", "DEMO", "DEMO"};

class PortAssignment : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        Install("drv_serial_plc");
    }
    void TearDown() override
    {
        m_current.reset();
        m_project.reset();
        unsetenv("TD_TEST_SERIAL_LINE");
        unsetenv("TD_TEST_MODEM_PORTS");
        ProjectFile::TearDown();
    }

    // A current project of the model with the serial test driver on controller 1 (line
    // set: the line and port kind it proposes), and its port assignment.
    DPortSel& use(const char* model, const char* line = "2,9600,8,1,N")
    {
        setenv("TD_TEST_SERIAL_LINE", line, 1);
        const int32_t id = TerminalCatalogue::GetModelId(model);
        m_current.reset();
        m_project = std::make_unique<DProject>(id, nullptr);
        m_current = std::make_unique<CurrentProjectScope>(m_project.get());
        EXPECT_TRUE(m_project->CreateParts(0));
        m_project->SetTerminal(CreateModel(model));
        EXPECT_NE(m_project->GetTerminal(), nullptr) << model;
        m_project->SetPlcDriver(OpenDriver(kSerial, id), 1);
        EXPECT_NE(m_project->GetPlcDriver(1), nullptr) << model;
        return selection();
    }
    DSetup& setup() { return *dynamic_cast<DSetup*>(m_project->GetPart(DProject::Part::Setup)); }
    DPortSel& selection() { return *dynamic_cast<DPortSel*>(setup().GetMember(DSetup::PortSel)); }
    DPortConfig& config(int32_t member) { return *dynamic_cast<DPortConfig*>(setup().GetMember(member)); }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_current;
};

StandInExpansionSettings cards(int32_t type1, std::array<int32_t, 3> ports1, int32_t type2 = 0,
                               std::array<int32_t, 3> ports2 = {})
{
    StandInExpansionSettings settings;
    settings.slotCount = 2;
    settings.card1Type = type1;
    settings.card2Type = type2;
    for (size_t n = 0; n < 3; ++n) {
        settings.cardPorts[0][n] = ports1[n];
        settings.cardPorts[1][n] = ports2[n];
    }
    return settings;
}

} // namespace

TEST_F(PortAssignment, PortCodesGoBothWays)
{
    DPortSel& ports = use("TAVIRO60_420");
    ExpansionSettingsScope fitted(cards(9, {12, 0, 0}, 4, {10, 11, 13}));
    struct Case {
        int32_t port;
        int32_t code;
        int32_t readBack;
    };
    const Case cases[] = {
        {DPortSel::PortNone, 0, DPortSel::PortNone},   {DPortSel::PortRS232, 2, DPortSel::PortRS232},
        {DPortSel::PortRS422, 1, DPortSel::PortRS422}, {12, 17, 12},
        {10, 33, 10},                                  {11, 34, 11},
        {13, 35, 13},                                  {DPortSel::PortUnset, -1, DPortSel::PortUnset},
        // A port no fitted card provides has no code.
        {14, -1, DPortSel::PortUnset},                 {6, -1, DPortSel::PortUnset},
    };
    for (const Case& c : cases) {
        ports.printerPort.SetValue(c.port);
        EXPECT_EQ(ports.printerPort.ToPortCode(), c.code) << c.port;
        ports.printerPort.SetFromPortCode(c.code);
        EXPECT_EQ(ports.printerPort.GetPort(), c.readBack) << c.port;
    }
    // Codes 4 and 5 name the ports of the two TCP/IP connections; any other code is unset.
    ports.tcpipConn1Port.SetValue(12);
    ports.tcpipConn2Port.SetValue(13);
    for (const auto& [code, port] : {std::pair{4, 12}, {5, 13}, {3, 0}, {-1, 0}, {16, 0}, {20, 0}, {36, 0},
                                     {255, 0}, {65535, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}}) {
        ports.modemPort.SetFromPortCode(code);
        EXPECT_EQ(ports.modemPort.GetPort(), port) << code;
    }
}

TEST_F(PortAssignment, CodesReceivedFromATerminalTurnBackIntoPorts)
{
    DPortSel& ports = use("TAVIRO60_420");
    ExpansionSettingsScope fitted(cards(9, {12, 0, 0}));
    // As the readers leave the fields: the codes of the record.
    ports.plcPort.SetValue(1);
    ports.printerPort.SetValue(2);
    ports.tcpipConn1Port.SetValue(17);
    ports.transpModePort.SetValue(4);
    ports.noProtPort.SetValue(0);
    ports.modemPort.SetValue(-1);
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
    ActiveDocument* previous = SetActiveDocument(&document);
    DPortSel& ports = use("TAVIRO60_420");
    document.modified = false;
    ports.modemPort.SetPortValue(ports.modemPort.GetPort());
    EXPECT_FALSE(IsActiveDocModified());
    ports.modemPort.SetPortValue(DPortSel::PortRS232);
    EXPECT_TRUE(IsActiveDocModified());
    EXPECT_EQ(ports.GetFieldOfFunction(7), &ports.modemPort);
    EXPECT_EQ(ports.GetFieldOfFunction(0), nullptr);
    EXPECT_EQ(ports.GetFieldOfFunction(12), nullptr);
    EXPECT_FALSE(ports.SetFunctionPort(12, DPortSel::PortRS232));
    SetActiveDocument(previous);
}

} // namespace td::test
