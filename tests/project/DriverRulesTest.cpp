// The terminal models' driver rules: default driver and baud rate, loadable drivers,
// which driver choices a model accepts, interface versions, available ports and the port
// use rules, the latter asked with the current project's real driver plug-ins.

#include "ProjectFixture.h"

#include "setup/DSetupExpansionPorts.h"
#include "setup/SetupAccessors.h"
#include "terminal/PortUses.h"
#include "terminal/Terminal.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/ZevModels.h"

#include <functional>
#include <set>

namespace td::test {
namespace {

using Factory = std::function<std::unique_ptr<Terminal>()>;

// Returns a factory rather than a terminal, because the case tables are vectors built from an
// initializer list, which copies its elements: a std::function can be copied, a unique_ptr cannot.
// Each call of the factory builds a new model, so no case sees state left by another.
template <class Model>
Factory Make()
{
    return [] { return std::unique_ptr<Terminal>(std::make_unique<Model>()); };
}

TEST(DriverRules, DefaultDriverBaudRateAndLoadableDrivers)
{
    struct Case {
        const char* name;
        Factory make;
        const char* driver;
        int32_t baud;
        bool loadable;
    };
    // The baud rate does not follow from the driver: drv_mitsubishi_compact stands with 2400 for
    // ZEVQ700_400 and with 9600 for ZEVQ50_100 and TAVIRO91_410. Nor does the driver follow from
    // the ZEVQ700 prefix, since ZEVQ700_200 and ZEVQ700_400 differ in both driver and loadable
    // flag.
    const std::vector<Case> cases = {
        {"ZEV90_100", Make<ZEV90_100>(), "drv_mitsubishi_a_direct", 2400, false},
        {"ZEVQ700_200", Make<ZEVQ700_200>(), "drv_mitsubishi_a_direct", 2400, false},
        {"ZEVQ700_400", Make<ZEVQ700_400>(), "drv_mitsubishi_compact", 2400, true},
        {"ZEVQ200_400", Make<ZEVQ200_400>(), "drv_mitsubishi_compact", 2400, true},
        {"ZEVQ600_400", Make<ZEVQ600_400>(), "drv_mitsubishi_compact", 2400, true},
        {"ZEVQ50_100", Make<ZEVQ50_100>(), "drv_mitsubishi_compact", 9600, true},
        {"TAVIRO5_100", Make<TAVIRO5_100>(), "drv_sample_plc", 9600, true},
        {"TAVIRO20_100", Make<TAVIRO20_100>(), "drv_sample_plc", 9600, true},
        {"TAVIRO30_410", Make<TAVIRO30_410>(), "drv_sample_plc", 9600, true},
        {"TAVIRO41_420", Make<TAVIRO41_420>(), "drv_sample_plc", 9600, true},
        {"TAVIRO91_410", Make<TAVIRO91_410>(), "drv_mitsubishi_compact", 9600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto terminal = c.make();
        std::string driver, protocol, model;
        // The three strings are output arguments, and 1 is the expected result for every model in
        // the table.
        EXPECT_EQ(terminal->GetDefaultDriver(driver, protocol, model), 1);
        EXPECT_EQ(driver, c.driver);
        // Protocol and model are compared for the sample driver only; for the other rows the
        // driver name alone is checked.
        if (driver == "drv_sample_plc") {
            EXPECT_EQ(protocol, "DEMO");
            EXPECT_EQ(model, "DEMO");
        }
        EXPECT_EQ(terminal->GetDefaultBaudRate(), c.baud);
        EXPECT_EQ(terminal->SupportsLoadableDrivers(), c.loadable);
        // One column answers both questions: in these rows a model uses driver address text
        // exactly when it supports loadable drivers.
        EXPECT_EQ(terminal->UsesDriverAddressText(), c.loadable);
    }
}

TEST(DriverRules, AcceptedDriverChoicesFollowTheLegacyModelIds)
{
    const CDriverSelection fx2n("drv_mitsubishi_compact", "Melsec FX CPU", "FX2n");
    const CDriverSelection aDp("drv_mitsubishi_a_pb", "Melsec A DP", "MelsecA");
    const CDriverSelection aCpu("drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA");
    const CDriverSelection s7("drv_simatic7_profibus", "SIS7DP", "S7_SIMATIC_ENG");
    // The table below rests on these ids, so a changed id stops the test here instead of showing
    // up as a puzzling accept or refuse further down. An id of 0, as kSample has, stands for a
    // choice outside the legacy table.
    ASSERT_EQ(fx2n.GetLegacyModelId(), 25);
    ASSERT_EQ(aDp.GetLegacyProtocolId(), 1);
    ASSERT_EQ(s7.GetLegacyModelId(), 37);
    ASSERT_EQ(kSample.GetLegacyModelId(), 0);

    struct Case {
        const char* name;
        Factory make;
        // A reference to one of the selections above or to kSample, so those objects must outlive
        // the case table.
        const CDriverSelection& choice;
        bool accepted;
    };
    // The same choice appears with different models to show that the answer belongs to the model:
    // FX2n is refused by ZEV90_100 but accepted by ZEVQ200_100 and ZEVQ700_200. The choice outside
    // the table is accepted by the two models listed as loadable in the test above and refused by
    // ZEV90_100, which is not.
    const std::vector<Case> cases = {
        {"ZEV90_100 FX2n", Make<ZEV90_100>(), fx2n, false},
        {"ZEV90_100 A DP", Make<ZEV90_100>(), aDp, false},
        {"ZEV90_100 A CPU", Make<ZEV90_100>(), aCpu, true},
        {"ZEVQ700_120 A DP", Make<ZEVQ700_120>(), aDp, true},
        {"ZEVQ300_100 S7", Make<ZEVQ300_100>(), s7, true},
        {"ZEVQ200_100 S7", Make<ZEVQ200_100>(), s7, false},
        {"ZEVQ200_100 FX2n", Make<ZEVQ200_100>(), fx2n, true},
        {"ZEVQ700_121p A CPU", Make<ZEVQ700_121p>(), aCpu, false},
        {"ZEVQ700_200 FX2n", Make<ZEVQ700_200>(), fx2n, true},
        {"ZEV90_100 outside the table", Make<ZEV90_100>(), kSample, false},
        {"ZEVQ700_400 outside the table", Make<ZEVQ700_400>(), kSample, true},
        {"TAVIRO30_410 outside the table", Make<TAVIRO30_410>(), kSample, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.make()->IsDriverSupported(c.choice), c.accepted) << c.name;
}

TEST(DriverRules, AvailablePortsPerModel)
{
    struct Case {
        const char* name;
        Factory make;
        // The complete list for the model: a port that is missing here is expected to be refused.
        std::set<int32_t> ports;
    };
    const std::vector<Case> cases = {
        {"ZEV50_230", Make<ZEV50_230>(), {2, 3}},
        {"ZEVQ200_100", Make<ZEVQ200_100>(), {2, 3}},
        {"ZEVQ700_110", Make<ZEVQ700_110>(), {2, 3, 5, 11}},
        {"ZEVQ900_100", Make<ZEVQ900_100>(), {2, 3, 5, 9, 10, 11}},
        {"TAVIRO20_400", Make<TAVIRO20_400>(), {2, 3}},
        {"TAVIRO30_100", Make<TAVIRO30_100>(), {2, 3, 11}},
        {"TAVIRO30_410", Make<TAVIRO30_410>(), {2, 3, 5, 9, 10, 11, 12, 13}},
        // This edition offers port 14 on the firmware 4.20 models.
        {"TAVIRO30_420", Make<TAVIRO30_420>(), {2, 3, 5, 9, 10, 11, 12, 13, 14}},
        {"TAVIRO41_420", Make<TAVIRO41_420>(), {2, 3, 14}},
    };
    for (const Case& c : cases) {
        auto terminal = c.make();
        // The walk covers 0 to 15, past both ends of the listed ports (2 to 14), so a port wrongly
        // offered fails as well as one wrongly missing. For TAVIRO20_400 ports 2 and 3 must answer
        // true and the other fourteen false.
        for (int32_t port = 0; port <= 15; ++port)
            EXPECT_EQ(terminal->IsPortAvailable(port), c.ports.count(port) == 1) << c.name << " port " << port;
    }
}

TEST(DriverRules, InterfaceVersionsMustOverlap)
{
    TAVIRO30_410 terminal;
    int16_t v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    EXPECT_EQ(terminal.GetDriverInterfaceVersions(v1, v2, v3, v4), 1);
    EXPECT_EQ((std::vector<int16_t>{v1, v2, v3, v4}), (std::vector<int16_t>{1, 1, 1, 1}));
    // The arguments are two version ranges, each given as low and high, held against the model's
    // own 1 to 1 and 1 to 1. Ranges 0 to 3 and 0 to 5 both contain 1 and pass. A miss in either
    // pair is enough to refuse: 2 to 3 lies above in the first, 2 to 2 above in the second, and 0
    // to 0 below in the first.
    EXPECT_TRUE(terminal.IsDriverInterfaceCompatible(1, 1, 1, 1));
    EXPECT_TRUE(terminal.IsDriverInterfaceCompatible(0, 3, 0, 5));
    EXPECT_FALSE(terminal.IsDriverInterfaceCompatible(2, 3, 1, 1));
    EXPECT_FALSE(terminal.IsDriverInterfaceCompatible(1, 1, 2, 2));
    EXPECT_FALSE(terminal.IsDriverInterfaceCompatible(0, 0, 1, 1));
}

TEST(DriverRules, PortGroupsListPrinterTransparentModeNoProtocolAndProgrammingTool)
{
    // The programming tool is listed by whether the asked use exists on the model.
    ZEV50_230 zev;
    int32_t uses[4] = {};
    // The last argument is the room in the buffer and the result is the number of uses listed. The
    // order matters too: with room for three, the same question gives 1, 5, 2 and drops the last
    // entry.
    EXPECT_EQ(zev.GetPortGroupUses(PortUse::Printer, uses, 4), 4);
    EXPECT_EQ((std::vector<int32_t>(uses, uses + 4)), (std::vector<int32_t>{1, 5, 2, 3}));
    int32_t three[3] = {};
    EXPECT_EQ(zev.GetPortGroupUses(PortUse::Printer, three, 3), 3);
    EXPECT_EQ((std::vector<int32_t>(three, three + 3)), (std::vector<int32_t>{1, 5, 2}));
    // A use that does not belong to the group gives 0, as does a member of the group that this
    // model lacks.
    EXPECT_EQ(zev.GetPortGroupUses(PortUse::PLC, uses, 4), 0);
    EXPECT_EQ(zev.GetPortGroupUses(PortUse::HMITools, uses, 4), 0);

    // Without a driver offering it, the transparent mode does not exist on this model: its
    // group leaves the programming tool out.
    TAVIRO20_200 text;
    int32_t group[4] = {};
    EXPECT_EQ(text.GetPortGroupUses(PortUse::TranspMode, group, 4), 3);
    EXPECT_EQ(text.GetPortGroupUses(PortUse::Printer, group, 4), 4);

    TAVIRO30_410 taviro;
    int32_t four[4] = {};
    EXPECT_EQ(taviro.GetPortGroupUses(PortUse::HMITools, four, 4), 4);
    EXPECT_EQ((std::vector<int32_t>(four, four + 4)), (std::vector<int32_t>{1, 5, 2, 3}));
    // The -1 entries show whether the buffer was touched. With room for only two the call still
    // returns 3 and leaves the first entry as it was, so a caller must not take the result as
    // proof that the buffer was filled.
    int32_t two[2] = {-1, -1};
    EXPECT_EQ(taviro.GetPortGroupUses(PortUse::NoProt, two, 2), 3);
    EXPECT_EQ(two[0], -1);

    ZEVQ50_100 small;
    // This model lists three uses where ZEV50_230 lists four. Only the counts are checked here, so
    // what an earlier call left in the reused buffer does not matter.
    EXPECT_EQ(small.GetPortGroupUses(PortUse::Printer, four, 4), 3);
    EXPECT_EQ(small.GetPortGroupUses(PortUse::HMITools, four, 4), 0);
}

// Runs the port rules inside a current project that has real driver plug-ins, since the rules
// depend on the project's drivers and cards as well as on the model.
class PortRules : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        // Both plug-ins are installed before the project is built, although the second is bound by
        // one test only.
        Install("drv_sample_plc");
        Install("drv_second_plc");
        m_project = std::make_unique<DProject>(kTaviro30_410, &kSample);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the scope goes first, so the current project never refers to a
        // destroyed object, and the base class cleans up last.
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    struct Rule {
        int32_t use;
        int32_t port;
        // The expected result as a whole; it is compared for equality, so an extra bit fails just
        // like a missing one.
        uint32_t mask;
    };
    static void ExpectRules(Terminal& terminal, const std::vector<Rule>& rules)
    {
        for (const Rule& rule : rules)
            EXPECT_EQ(terminal.GetPortUseRules(rule.use, rule.port), rule.mask)
                << "use " << rule.use << " port " << rule.port;
    }

    // Declared before the scope because members are destroyed in reverse order, which keeps the
    // project alive until the scope is gone.
    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

// In the controller and transparent mode rows, 0x100 is present where the driver serves the use on
// that port. Transparent mode gives 0x101 on port 2 but 0x001 on card port 12, and the PLC gives
// 0x105 on port 2 but 0x005 on port 11.
TEST_F(PortRules, ModelWithExpansionPortsAsksTheProjectsDriver)
{
    // The test driver serves the PLC on the built-in ports and on card ports, and the
    // transparent mode on the built-in ports, but not the PLC on port 11.
    ExpectRules(*GetCurrentTerminal(), {
        {PortUse::PLC, 0, 0x005},
        {PortUse::PLC, 2, 0x105},
        {PortUse::PLC, 12, 0x101},
        {PortUse::PLC, 11, 0x005},
        {PortUse::TranspMode, 2, 0x101},
        {PortUse::TranspMode, 12, 0x001},
        {PortUse::Modem, 5, 0x101},
        {PortUse::Modem, 9, 0x001},
        {PortUse::Printer, 9, 0x105},
        {PortUse::Printer, 2, 0x101},
        {PortUse::TCPIPConn1, 0, 0x005},
        {PortUse::TCPIPConn1, 1, 0x101},
        {PortUse::TCPIPConn2, 3, 0x105},
        {PortUse::TCPIPConn1, 12, 0x101},
        {PortUse::TCPIPConn1, 10, 0x000},
        {PortUse::PLC2, 0, 0x005},
        {PortUse::PLC2, 2, 0x100},
    });
}

TEST_F(PortRules, SecondControllerAndExpansionCardsOpenMorePorts)
{
    // Binds the second controller's driver. Without it PLC2 on port 2 gives 0x100, as the test
    // above shows; with it the mask becomes 0x105.
    m_project->BindDriver(&kSecond, 2);
    ASSERT_NE(GetPlcDriver(2), nullptr);
    // The rule asks for a card type of 12 to 14 in a slot, which no card type is.
    ASSERT_TRUE(m_project->CreateParts(0));
    // The expansion ports are a part of the project's setup, so they are asked for only after
    // CreateParts.
    ASSERT_NE(GetSetupExpansionPorts(), nullptr);
    GetSetupExpansionPorts()->card1Type.SetValue(12);
    // With the second driver bound and the card type set, transparent mode on port 12 changes from
    // 0x001 to 0x101.
    ExpectRules(*GetCurrentTerminal(), {
        {PortUse::PLC2, 2, 0x105},
        {PortUse::PLC2, 12, 0x301},
        {PortUse::TranspMode, 12, 0x101},
    });
}

TEST_F(PortRules, OlderModelsKeepTheirOwnRules)
{
    // Swaps the model inside the same current project, so the drivers stay and only the model's
    // rules change. GetCurrentTerminal is asked again after each swap because the earlier terminal
    // is no longer the project's.
    m_project->SetTerminal(std::make_unique<ZEVQ700_110>());
    ExpectRules(*GetCurrentTerminal(), {
        {PortUse::PLC, 2, 0x107},
        {PortUse::PLC, 11, 0x007},
        {PortUse::Net, 5, 0x101},
        {PortUse::Net, 2, 0x001},
        {PortUse::Printer, 3, 0x10B},
        {PortUse::Modem, 2, 0x100},
    });
    m_project->SetTerminal(std::make_unique<ZEVQ50_100>());
    ExpectRules(*GetCurrentTerminal(), {
        {PortUse::PLC, 0, 0x005},
        {PortUse::PLC, 3, 0x105},
        {PortUse::Printer, 1, 0x100},
        {PortUse::Printer, 4, 0x000},
    });
}

} // namespace
} // namespace td::test
