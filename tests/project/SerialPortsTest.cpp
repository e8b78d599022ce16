// The serial port settings of a project against real terminal models: the controller,
// printer and network ports of the older models and the two port configurations, with
// their converters' baud rates, checks, defaults and driver defaults (from a real plug-in
// whose serial line the test sets), and their sections in project files.

#include "ProjectFileFixture.h"
#include "RecordReadBack.h"
#include "terminal/ModelFactory.h"

#include "compiler/settings/TONetPort.h"
#include "compiler/settings/TOPLCPort.h"
#include "compiler/settings/TOPTNPort.h"
#include "compiler/settings/TOPortCfg.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DPortConfig.h"
#include "setup/DSetup.h"
#include "support/PrintCanvas.h"
#include "terminal/Terminal.h"

#include <cstdlib>
#include <functional>

namespace td::test {
namespace {

// Names the plug-in that SetUp installs; use() passes this selection to OpenDriver, so the name
// here and the one given to Install have to change together.
const CDriverSelection kSerial{"drv_serial_plc", "DEMO", "DEMO"};
// Ascending, and in the order of the baud rate field's nine choices: the tests use an index into
// this array as a choice index, so entry 6 is 38400 and entry 7 is 57600. accepted() returns rates
// in this order too, which is why the expected lists below must also ascend.
constexpr uint32_t kRates[] = {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Fixture that holds one project and makes it current. New ports take their defaults, and their
// fields take their accepted ranges, from the current project's model, so a test calls use() first
// and constructs its ports afterwards. A later use() replaces the project, and ports made under
// the earlier model should not be carried over.
class SerialPorts : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        Install("drv_serial_plc");
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so a line left set here would still be
        // there for the tests that run next.
        unsetenv("TD_TEST_SERIAL_LINE");
        ProjectFile::TearDown();
    }

    // A current project of the model, with the serial test driver on controller 1 when
    // line is given (the driver then proposes that line), else without drivers.
    DProject& use(const char* model, const char* line = nullptr)
    {
        // Set before the driver is opened and before the settings are made again, so the line is
        // in place whichever of these steps asks for it. The last argument replaces an earlier
        // value, which lets each case of a table give its own line.
        if (line)
            setenv("TD_TEST_SERIAL_LINE", line, 1);
        const int32_t id = TerminalCatalogue::GetModelId(model);
        // The scope holds a pointer to the old project, so it has to end before the next statement
        // destroys that project. Assigning a new scope directly would not do, because the new
        // object would be built before the old one is released.
        m_current.reset();
        m_project = std::make_unique<DProject>(id, nullptr);
        m_current = std::make_unique<CurrentProjectScope>(m_project.get());
        EXPECT_TRUE(m_project->CreateParts(0));
        m_project->SetTerminal(CreateModel(model));
        EXPECT_NE(m_project->GetTerminal(), nullptr) << model;
        if (line) {
            // Only controller 1 gets a driver; controllers 0 and 2 stay without one, which the
            // driver default cases rely on.
            m_project->SetPlcDriver(OpenDriver(kSerial, id), 1);
            EXPECT_NE(m_project->GetPlcDriver(1), nullptr) << model;
        }
        // The settings are made again under the model and its driver.
        m_project->GetPart(DProject::Part::Setup)->Init();
        // The reference is valid until the next call of use(), which destroys this project.
        return *m_project;
    }

    // Probes the field with each rate of kRates and returns the ones it takes, in that order. A
    // rate outside kRates would go unnoticed. Each refusal may also leave a validation code
    // behind, so a test that looks at the code clears it first.
    static std::vector<uint32_t> accepted(const DFBaudrate& field)
    {
        std::vector<uint32_t> rates;
        for (const uint32_t rate : kRates) {
            if (field.IsInRange(rate))
                rates.push_back(rate);
        }
        return rates;
    }

    // Declared before the scope on purpose: members are destroyed in reverse order, so the scope
    // ends while the project it points to still exists.
    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_current;
};

const std::vector<uint32_t> kUp38400 = {600, 1200, 2400, 4800, 9600, 19200, 38400};
// Not a plain upper limit: 57600 is accepted while the lower 38400 is refused, so a check that
// compares only with a maximum would fail on these models.
const std::vector<uint32_t> kNo38400 = {600, 1200, 2400, 4800, 9600, 19200, 57600};
const std::vector<uint32_t> kUp57600 = {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600};
const std::vector<uint32_t> kAll = {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Compares the accepted rates of the controller port and of both port configurations for each
// model. The two sets are stated separately because they can differ on one model: ZEVQ50_100 takes
// all nine rates on the controller port but just 9600, 19200 and 38400 on the configurations.
TEST_F(SerialPorts, BaudRatesFollowTheConverterVersionOfTheModel)
{
    struct Case {
        const char* model;
        std::vector<uint32_t> controllerPort;
        std::vector<uint32_t> portConfig;
    };
    const Case cases[] = {
        {"ZEV50_230", kUp38400, kUp38400},
        {"ZEV90_100", kNo38400, kNo38400},
        {"ZEVQ700_100", kUp57600, kUp57600},
        {"ZEVQ700_110", kAll, kAll},
        {"ZEVQ50_100", kAll, {9600, 19200, 38400}},
        {"ZEVQ100_400", kAll, kUp38400},
        {"TAVIRO30_400", kAll, kAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        use(c.model);
        DPLCPort controller;
        EXPECT_EQ(accepted(controller.baudrate), c.controllerPort);
        for (const int32_t type : {DPortConfig::kRS232TypeId, DPortConfig::kRS422TypeId}) {
            DPortConfig config(type);
            EXPECT_EQ(accepted(config.baudrate), c.portConfig);
            // A refused rate is offered with an empty text.
            ASSERT_EQ(config.baudrate.GetChoiceCount(), 9);
            // A refused rate keeps its place in the choice list and loses its text, so the index
            // still matches kRates. On ZEV90_100 choice 6 is empty while choice 7 still reads
            // 57600.
            for (int n = 0; n < 9; ++n) {
                const bool offered = config.baudrate.IsInRange(kRates[n]);
                EXPECT_EQ(std::string(config.baudrate.GetChoiceText(n)), offered ? std::to_string(kRates[n]) : "");
            }
        }
    }
    use("ZEV90_100");
    // Cleared so that the 1005 read below can come only from the refusal of 38400 and not from the
    // loops above.
    ClearValidationMessage();
    EXPECT_FALSE(DPLCPort().baudrate.IsInRange(38400));
    EXPECT_EQ(GetLastValidationCode(), 1005);
    EXPECT_STREQ(DPLCPort().baudrate.GetChoiceText(6), "");
    EXPECT_STREQ(DPLCPort().baudrate.GetChoiceText(7), "57600");
}

// Leaves several fields wrong at once and corrects them one by one, so the reported code and field
// show the order of the checks. The controller port gives port, station, baud rate; the network
// port gives its station before its port.
TEST_F(SerialPorts, CheckAllReportsTheFirstFailingFieldInOrder)
{
    use("ZEV90_100");
    {
        DPLCPort port;
        DDataField* field = nullptr;
        auto* rules = GetFamilyConverter<TOPLCPort>(DPLCPort::kTypeId);
        ASSERT_NE(rules, nullptr);
        // A new controller port has no port until one is chosen.
        EXPECT_EQ(rules->CheckAll(port, &field), 1005);
        EXPECT_EQ(field, &port.port);
        EXPECT_FALSE(port.Check(nullptr));
        port.port.SetValue(DCommPort::PortRS422);
        // On this model 38400 is refused, and station 32 is one above the controller port's limit
        // of 31. With both wrong the station's 1004 comes back, and the rate's 1005 appears only
        // after the station is set to 31.
        port.baudrate.SetValue(38400);
        port.station.SetValue(32);
        EXPECT_EQ(rules->CheckAll(port, &field), 1004);
        EXPECT_EQ(field, &port.station);
        port.station.SetValue(31);
        EXPECT_EQ(rules->CheckAll(port, &field), 1005);
        EXPECT_EQ(field, &port.baudrate);
        port.baudrate.SetValue(57600);
        // Cleared because it still points to the baud rate from the failed check; a null
        // afterwards shows that a passing check reports no field.
        field = nullptr;
        EXPECT_EQ(rules->CheckAll(port, &field), 0);
        EXPECT_EQ(field, nullptr);
        EXPECT_TRUE(port.Check(nullptr));
    }
    {
        DPTNPort port;
        auto* rules = GetFamilyConverter<TOPTNPort>(DPTNPort::kTypeId);
        DDataField* field = nullptr;
        // The printer port's limit is one higher than the controller's: 32 passes here and 33 is
        // refused.
        port.station.SetValue(32);
        EXPECT_EQ(rules->CheckAll(port, &field), 0);
        port.station.SetValue(33);
        EXPECT_EQ(rules->CheckAll(port, &field), 1004);
        EXPECT_EQ(field, &port.station);
    }
    {
        DNetPort port;
        auto* rules = GetFamilyConverter<TONetPort>(DNetPort::kTypeId);
        DDataField* field = nullptr;
        port.port.SetValue(DCommPort::PortNone);
        EXPECT_EQ(rules->CheckAll(port, &field), 1005);
        EXPECT_EQ(field, &port.port);
        // The port is still None from the step before, so two fields are wrong now. Both give
        // 1005, and only the field pointer shows that the station is checked first.
        port.station.SetValue(0);
        EXPECT_EQ(rules->CheckAll(port, &field), 1005);
        EXPECT_EQ(field, &port.station);
    }
    // From the third network-port generation on the port is not checked; the station
    // check passes on the last controller-port generation.
    use("ZEVQ700_110");
    {
        DNetPort port;
        port.port.SetValue(DCommPort::PortNone);
        DDataField* field = nullptr;
        EXPECT_EQ(GetFamilyConverter<TONetPort>(DNetPort::kTypeId)->CheckAll(port, &field), 0);
    }
    use("TAVIRO30_400");
    DPLCPort port;
    port.port.SetValue(DCommPort::PortRS232);
    // Far above the limit of 31 that holds on ZEV90_100, yet the check passes here, where the
    // station is not a supported field.
    port.station.SetValue(5000);
    EXPECT_TRUE(port.Check(nullptr));
    EXPECT_FALSE(port.station.IsSupported());
    EXPECT_FALSE(port.useAJ71.IsSupported());
    EXPECT_FALSE(port.thisNode.IsSupported());
}

// Pins the values a newly constructed port holds when the project has no driver. Parity 1 is None,
// 2 is Odd and 3 is Even, as the print-outs and project files in the tests below spell them.
TEST_F(SerialPorts, FunctionPortDefaultsWithoutADriver)
{
    use("ZEV90_100");
    DPLCPort controller;
    EXPECT_EQ(controller.port.GetValue(), DCommPort::PortNone);
    EXPECT_EQ(controller.baudrate.GetValue(), 9600u);
    EXPECT_EQ(controller.parity.GetValue(), 1);
    EXPECT_EQ(controller.stopBits.GetValue(), 1u);
    EXPECT_EQ(controller.dataBits.GetValue(), 8u);
    DPTNPort printer;
    // The other port than the controller's (None).
    EXPECT_EQ(printer.port.GetValue(), DCommPort::PortRS422);
    EXPECT_EQ(printer.station.GetValue(), 0u);
    DNetPort network;
    EXPECT_EQ(network.port.GetValue(), DCommPort::PortRS232);
    EXPECT_EQ(network.baudrate.GetValue(), 57600u);
    EXPECT_EQ(network.station.GetValue(), DNetPort::StationNone);
    // The network port's default rate depends on the model: 57600 on ZEV90_100 above, 38400 here.
    use("ZEV50_300");
    EXPECT_EQ(DNetPort().baudrate.GetValue(), 38400u);
}

TEST_F(SerialPorts, ThePrinterPortTakesTheControllerDriversLine)
{
    // After its first number the line gives baud rate, data bits, stop bits and parity, so this
    // one asks for 19200, 7 data bits, 2 stop bits and even parity (value 3). The printer port
    // takes over the last three.
    use("ZEVQ700_110", "1,19200,7,2,E");
    DPTNPort printer;
    EXPECT_EQ(printer.port.GetValue(), DCommPort::PortRS422);
    // The controller port keeps 9600: the driver's rate is not used.
    EXPECT_EQ(printer.baudrate.GetValue(), 9600u);
    EXPECT_EQ(printer.parity.GetValue(), 3);
    EXPECT_EQ(printer.stopBits.GetValue(), 2u);
    EXPECT_EQ(printer.dataBits.GetValue(), 7u);
    EXPECT_EQ(printer.station.GetValue(), 0u);

    DPLCPort controller;
    controller.useAJ71.SetValue(true);
    // Differs from the driver's even parity, so the 3 expected after ReapplyDefaults shows that
    // the line was fetched from the driver again.
    controller.parity.SetValue(2);
    // ReapplyDefaults restores the line settings but leaves useAJ71 as the user set it; Init below
    // clears that flag as well.
    controller.ReapplyDefaults();
    EXPECT_TRUE(controller.useAJ71.GetValue());
    EXPECT_EQ(controller.parity.GetValue(), 3);
    controller.Init();
    EXPECT_FALSE(controller.useAJ71.GetValue());
}

// Walks the catalogue by id instead of naming models, so a newly added model with a network port
// converter is covered without a change here, as long as its id is below 400.
TEST_F(SerialPorts, TheNetworkPortIsNotSupportedWhereDriversAreLoadedIntoTheTerminal)
{
    int loading = 0;
    int plain = 0;
    for (int32_t id = 1; id < 400; ++id) {
        const std::string name = TerminalCatalogue::GetModelName(id);
        // Created just to see whether the model has a network port converter; use() then builds
        // its own terminal for the project. An id without a name, or a model without the
        // converter, is skipped.
        std::unique_ptr<Terminal> terminal = name.empty() ? nullptr : CreateModel(name);
        if (!terminal || !terminal->GetTONetPort())
            continue;
        use(name.c_str());
        const bool loads = m_project->GetTerminal()->SupportsLoadableDrivers();
        EXPECT_EQ(DNetPort().IsSupportedByTerminal(), !loads) << id;
        // The conditional yields one of the two counters itself, and that counter is incremented.
        ++(loads ? loading : plain);
    }
    // Keeps the loop from passing without having compared a single model that supports the port.
    // The opposite answer is pinned by the named model below.
    EXPECT_GT(plain, 0);
    use("TAVIRO30_400");
    EXPECT_FALSE(DNetPort().IsSupportedByTerminal());
    EXPECT_TRUE(DPLCPort().IsSupportedByTerminal());
}

// Shows what a port configuration keeps of the driver's line and what it replaces. Each case runs
// for both configuration types, since the line rules are the same and only the connection depends
// on the type.
TEST_F(SerialPorts, PortConfigurationDriverDefaults)
{
    struct Case {
        const char* model;
        const char* line;
        int32_t controller;
        uint32_t baudrate;
        int32_t parity;
        uint32_t stopBits;
        uint32_t dataBits;
    };
    // Unusable parts are replaced one at a time: "1,300,9,3,E" keeps even parity (3), while 300
    // becomes 38400, 9 data bits become 8 and 3 stop bits become 1. Parity letters are
    // case-sensitive, so "e" gives 1 (None) where "E" gives 3. Controllers 0 and 2 have no driver
    // and get 9600, None, 1 and 8, whatever the line says.
    const Case cases[] = {
        {"ZEVQ700_100", "1,115200,8,1,E", 1, 57600, 3, 1, 8},
        {"ZEVQ700_110", "1,115200,8,1,O", 1, 115200, 2, 1, 8},
        {"ZEVQ700_110", "1,19200,7,2,e", 1, 19200, 1, 2, 7},
        {"ZEVQ700_110", "1,300,9,3,E", 1, 38400, 3, 1, 8},
        {"ZEVQ700_110", "1,4800,5,0,N", 1, 4800, 1, 1, 8},
        {"ZEVQ700_110", "1,57600,7,2,E", 0, 9600, 1, 1, 8},
        {"ZEVQ700_110", "1,57600,7,2,E", 2, 9600, 1, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.line + " controller " + std::to_string(c.controller));
        use(c.model, c.line);
        for (const int32_t type : {DPortConfig::kRS232TypeId, DPortConfig::kRS422TypeId}) {
            DPortConfig config(type);
            // RS-485 is the default of neither type, so the 1 or 2 expected below proves that
            // InitForController puts back the port's own connection.
            config.connection.SetValue(DPortConfig::ConnectionRS485);
            config.InitForController(c.controller);
            EXPECT_EQ(config.baudrate.GetValue(), c.baudrate);
            EXPECT_EQ(config.parity.GetValue(), c.parity);
            EXPECT_EQ(config.stopBits.GetValue(), c.stopBits);
            EXPECT_EQ(config.dataBits.GetValue(), c.dataBits);
            EXPECT_EQ(config.connection.GetValue(), type == DPortConfig::kRS232TypeId ? 1 : 2);
        }
    }
    // Init is for controller 1.
    use("ZEVQ700_110", "1,19200,7,2,O");
    DPortConfig config;
    config.Init();
    // The summary starts with a space and lists rate, parity, data bits and stop bits; the 7 is
    // the data bits and the 2 the stop bits, the reverse of the order in LineValues.
    EXPECT_EQ(config.GetSummaryText(), " (19200, Odd, 7, 2)");
}

// The replacement need not be the numerically closest accepted rate. ZEV50_230 accepts 600 but
// turns 300 into 38400, and ZEV90_100 turns 38400 into 9600 although it accepts 19200 and 57600.
// Take the table as the rule before changing the function.
TEST_F(SerialPorts, ARefusedDriverRateIsReplacedByTheNearestAcceptedOne)
{
    struct Case {
        const char* model;
        uint32_t proposed;
        uint32_t replacement;
    };
    const Case cases[] = {
        {"ZEVQ700_100", 115200, 57600}, {"ZEV90_100", 115200, 57600}, {"ZEV50_230", 115200, 38400},
        {"ZEVQ50_100", 57600, 38400},   {"ZEVQ50_100", 4800, 9600},   {"ZEV90_100", 38400, 9600},
        {"ZEV90_100", 300, 9600},       {"ZEV50_230", 300, 38400},    {"ZEVQ50_100", 600, 9600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.proposed));
        use(c.model);
        const DPortConfig config;
        EXPECT_EQ(TOPortCfg::NearestAcceptedBaudrate(config, c.proposed), c.replacement);
    }
}

// Values 1, 2 and 3 stand for RS-232C, RS-422 and RS-485. The allowed list is filled in even where
// the model does not offer the connection: TAVIRO30_400 answers {1, 3} and {2, 3} with IsSupported
// false.
TEST_F(SerialPorts, ConnectionLabelsAllowedPerPort)
{
    struct Case {
        const char* model;
        bool supported;
        std::vector<int32_t> onRS232;
        std::vector<int32_t> onRS422;
    };
    const Case cases[] = {
        {"TAVIRO67_400", true, {1, 3}, {2, 3}},
        {"TAVIRO12_400", true, {1}, {2, 3}},
        {"TAVIRO30_400", false, {1, 3}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        use(c.model);
        DPortConfig rs232(DPortConfig::kRS232TypeId);
        DPortConfig rs422(DPortConfig::kRS422TypeId);
        EXPECT_EQ(rs232.connection.IsSupported(), c.supported);
        EXPECT_EQ(rs232.connection.GetAllowedValues(), c.onRS232);
        EXPECT_EQ(rs422.connection.GetAllowedValues(), c.onRS422);
        // RS-422 is in none of the RS-232 lists above, so the check has to refuse it with 1005
        // where the connection is supported, and ignore it where it is not.
        rs232.connection.SetValue(DPortConfig::ConnectionRS422);
        DDataField* field = nullptr;
        auto* rules = GetFamilyConverter<TOPortCfg>(DPortConfig::kRS232TypeId);
        EXPECT_EQ(rules->CheckAll(rs232, &field), c.supported ? 1005 : 0);
        EXPECT_EQ(field, c.supported ? static_cast<DDataField*>(&rs232.connection) : nullptr);
    }
}

// A port configuration's check gives the baud rate's code before the connection's, and
// checks the connection only where the model offers it.
TEST_F(SerialPorts, PortConfigurationCheckGivesTheBaudRatesCodeFirst)
{
    struct Case {
        const char* name;
        const char* model;
        uint32_t baudrate;
        int32_t connection;
        int32_t code;
        // Both fields fail with the same code 1005, so the code alone cannot tell them apart; the
        // reported field decides which check came first.
        bool onBaudrate;  // else on the connection, when code is not 0
    };
    const Case cases[] = {
        {"refused rate and refused connection", "TAVIRO12_400", 12345, DPortConfig::ConnectionRS485, 1005, true},
        {"refused connection", "TAVIRO12_400", 115200, DPortConfig::ConnectionRS485, 1005, false},
        {"the port's own connection", "TAVIRO12_400", 115200, DPortConfig::ConnectionRS232, 0, false},
        {"RS-485 where either port may have it", "TAVIRO67_400", 9600, DPortConfig::ConnectionRS485, 0, false},
        {"connection not offered", "TAVIRO30_400", 9600, DPortConfig::ConnectionRS422, 0, false},
        {"rate below the generation's set", "ZEVQ50_100", 4800, DPortConfig::ConnectionRS232, 1005, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.model);
        DPortConfig rs232(DPortConfig::kRS232TypeId);
        // SetValue stores a refused rate such as 12345 as it is; the refusal comes later, from
        // CheckAll or Check.
        rs232.baudrate.SetValue(c.baudrate);
        rs232.connection.SetValue(c.connection);
        auto* rules = GetFamilyConverter<TOPortCfg>(DPortConfig::kRS232TypeId);
        ASSERT_NE(rules, nullptr);
        DDataField* field = nullptr;
        EXPECT_EQ(rules->CheckAll(rs232, &field), c.code);
        DDataField* expected = nullptr;
        if (c.code != 0)
            expected = c.onBaudrate ? static_cast<DDataField*>(&rs232.baudrate) : &rs232.connection;
        EXPECT_EQ(field, expected);
        EXPECT_EQ(rs232.Check(nullptr), c.code == 0);
    }
    // Looking up a code other than 0 answers false and sets the message text that the next line
    // reads.
    EXPECT_FALSE(CheckValidationCode(1005));
    EXPECT_EQ(GetValidationMessage(), "Entry is not valid");
}

TEST_F(SerialPorts, PortConfigurationsOfTwoTypesAreNeverEqual)
{
    use("TAVIRO30_400");
    DPortConfig rs232(DPortConfig::kRS232TypeId);
    DPortConfig other(DPortConfig::kRS422TypeId);
    other.CopyFrom(rs232);
    // CopyFrom carries the type along with the settings, so the former RS-422 configuration is an
    // RS-232 one from here on and a second object is needed for the unequal case.
    EXPECT_EQ(other.GetTypeId(), DPortConfig::kRS232TypeId);
    EXPECT_TRUE(other.IsEqualTo(rs232));
    DPortConfig rs422(DPortConfig::kRS422TypeId);
    // Given the same connection so that this field cannot be what makes the two unequal; the type
    // has to do it.
    rs422.connection.SetValue(rs232.connection.GetValue());
    EXPECT_FALSE(rs422.IsEqualTo(rs232));
}

// Writes a project, checks the exact text of its port sections, opens it again, compares the five
// port members and writes it a second time. The models include ones with and without the
// connection setting, as the file has to follow what each supports.
TEST_F(SerialPorts, PortSectionsRoundTripThroughProjectFilesWithExactKeywords)
{
    for (const char* model : {"TAVIRO67_400", "TAVIRO12_400", "TAVIRO10_200", "TAVIRO5_100", "TAVIRO30_400"}) {
        SCOPED_TRACE(model);
        DProject& project = use(model);
        auto& setup = *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
        auto* controller = dynamic_cast<DPLCPort*>(setup.GetMember(DSetup::PLCPort));
        auto* printer = dynamic_cast<DPTNPort*>(setup.GetMember(DSetup::PTNPort));
        auto* rs422 = dynamic_cast<DPortConfig*>(setup.GetMember(DSetup::RS422));
        ASSERT_TRUE(controller && printer && rs422);
        controller->port.SetValue(DCommPort::PortRS232);
        controller->baudrate.SetValue(19200);
        controller->parity.SetValue(3);
        printer->station.SetValue(7);
        rs422->baudrate.SetValue(19200);
        rs422->parity.SetValue(2);
        rs422->stopBits.SetValue(2);
        rs422->connection.SetValue(DPortConfig::ConnectionRS485);
        const auto first = m_files / (std::string(model) + ".tdp");
        ASSERT_TRUE(WriteProjectFile(project, first));
        const std::string bytes = readBytes(first);
        for (const char* line : {"[[[PLCPort]]]", "Port=RS232\n", "Baudrate=19200\n", "Parity=Even\n", "Station=7\n",
                                 "[[[RS422]]]", "Parity=Odd\n", "StopBits=2\n"})
            EXPECT_NE(bytes.find(line), std::string::npos) << line;
        // The text must leave out settings that these models do not support. The connection line
        // is tied to IsSupported in the same way, so it appears on some of the models and is
        // missing on others.
        EXPECT_EQ(bytes.find("UseAJ71"), std::string::npos);
        EXPECT_EQ(bytes.find("ThisNode"), std::string::npos);
        EXPECT_EQ(bytes.find("Connection=RS485\n") != std::string::npos, rs422->connection.IsSupported());

        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_NE(reopened, nullptr);
        // Makes the reopened project current for the comparison and the second write. It is
        // declared after the project, so it ends first, and the original project stays alive in
        // m_project for comparing.
        CurrentProjectScope current(reopened.get());
        auto& back = *dynamic_cast<DSetup*>(reopened->GetPart(DProject::Part::Setup));
        // The network port and the RS-232 configuration were not changed above; they are compared
        // with the values that the original project gave them.
        for (const int32_t member : {DSetup::PLCPort, DSetup::PTNPort, DSetup::NetPort, DSetup::RS232, DSetup::RS422})
            EXPECT_TRUE(back.GetMember(member)->IsEqualTo(*setup.GetMember(member))) << member;
        const auto second = m_files / (std::string(model) + "-again.tdp");
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        // The second file has another name, so equal bytes also mean that the file name does not
        // enter the contents.
        EXPECT_EQ(readBytes(second), bytes);
    }
}

TEST_F(SerialPorts, KeywordsAreReadByExactComparisonAndAMismatchKeepsTheValue)
{
    use("ZEV90_100");
    DNetPort network;
    // Station numbers are written as keywords: 5 becomes Slave3, the same value as StationSlave1 +
    // 2.
    network.station.SetValue(5);
    network.port.SetValue(DCommPort::PortRS422);
    network.parity.SetValue(2);
    TextArchive out;
    out.OpenMemoryWrite();
    ASSERT_TRUE(network.ExportFields(out));
    const std::string written = out.GetWrittenText();
    for (const char* line : {"Port=RS422\n", "Baudrate=57600\n", "Parity=Odd\n", "StopBits=1\n", "DataBits=8\n",
                             "Station=Slave3\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line;

    // Reads into a newly made port, so a line that is not understood shows as the default value.
    // NextLine has to move to the first line before ImportText starts.
    const auto read = [](const std::string& text) {
        auto port = std::make_unique<DNetPort>();
        TextArchive in;
        in.OpenMemoryRead(text);
        in.NextLine();
        port->ImportText(in);
        return port;
    };
    EXPECT_TRUE(read(written)->IsEqualTo(network));
    // The damages pile up in one text, so a single read also shows that one bad line does not stop
    // the lines after it from being read.
    std::string damaged = written;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Station=Slave3", "Station=slave3"},
                                   {"Port=RS422", "Port=RS-422"},
                                   {"Parity=Odd", "Parity=Bogus"},
                                   {"Baudrate=57600", "Baudrate=fast"}}) {
        const size_t at = damaged.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        damaged.replace(at, from.size(), to);
    }
    // A keyword the port does not know is passed over and changes none of its values.
    damaged += "Unknown=1\n";
    const std::unique_ptr<DNetPort> back = read(damaged);
    // Each damaged line leaves the value of a new network port.
    EXPECT_EQ(back->station.GetValue(), DNetPort::StationNone);
    EXPECT_EQ(back->port.GetValue(), DCommPort::PortRS232);
    EXPECT_EQ(back->parity.GetValue(), 1);
    EXPECT_EQ(back->baudrate.GetValue(), 57600u);
    EXPECT_EQ(back->dataBits.GetValue(), 8u);
}

// The four line settings in the order in which the converters write them to a record. The tables
// fill it by position: {19200, 2, 2, 7} is 19200 baud, odd parity, 2 stop bits and 7 data bits.
struct LineValues {
    uint32_t baudrate;
    int32_t parity;
    uint32_t stopBits;
    uint32_t dataBits;
};

// A template because it serves both DNetPort and DPortConfig; a type needs just these four fields.
// Nothing is checked here, so a case may also set a rate that the model would refuse.
template <typename Port>
void setLine(Port& port, const LineValues& line)
{
    port.baudrate.SetValue(line.baudrate);
    port.parity.SetValue(line.parity);
    port.stopBits.SetValue(line.stopBits);
    port.dataBits.SetValue(line.dataBits);
}

// A failure is reported at these lines and not at the caller's, so the SCOPED_TRACE of the calling
// loop is what identifies the case.
template <typename Port>
void expectLine(const Port& port, const LineValues& line)
{
    EXPECT_EQ(port.baudrate.GetValue(), line.baudrate);
    EXPECT_EQ(port.parity.GetValue(), line.parity);
    EXPECT_EQ(port.stopBits.GetValue(), line.stopBits);
    EXPECT_EQ(port.dataBits.GetValue(), line.dataBits);
}

// Writes a configuration, compares the bytes, then feeds the same bytes to a fresh object, so
// writing and reading are each held to the literal record and cannot agree on a shared mistake.
TEST_F(SerialPorts, PortConfigurationRecordsAreWrittenPerVersionAndReadBackIntoFreshObjects)
{
    struct Case {
        const char* model;
        int32_t type;
        LineValues line;
        int32_t connection;
        std::string bytes;
    };
    // The record's numbers differ from the fields' values. 115200 is shortened to 115 while 57600
    // stays in full, parity Even (3) is written as 1 and Odd (2) as 2, and the connection is
    // written one lower, so 3 becomes 2. TAVIRO69_410 alone writes the fifth field here, and
    // ZEV90_110 writes nothing yet still answers 1.
    const Case cases[] = {
        {"ZEV90_110", DPortConfig::kRS232TypeId, {19200, 2, 2, 7}, 1, ""},
        {"ZEVQ700_110", DPortConfig::kRS232TypeId, {115200, 3, 2, 7}, 1, "115\n1\n2\n7\n"},
        {"TAVIRO30_400", DPortConfig::kRS422TypeId, {4800, 2, 1, 8}, 2, "4800\n2\n1\n8\n"},
        {"TAVIRO69_410", DPortConfig::kRS232TypeId, {115200, 2, 1, 8}, 3, "115\n2\n1\n8\n2\n"},
        {"TAVIRO69_410", DPortConfig::kRS422TypeId, {57600, 3, 2, 7}, 2, "57600\n1\n2\n7\n1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " type " + std::to_string(c.type));
        use(c.model);
        auto* converter = GetFamilyConverter<TOPortCfg>(c.type);
        ASSERT_NE(converter, nullptr);
        DPortConfig config(c.type);
        setLine(config, c.line);
        config.connection.SetValue(c.connection);
        auto message = RecordReadBack::Message();
        EXPECT_EQ(converter->Put(*message, config), 1);
        EXPECT_EQ(RecordReadBack::Written(*message), c.bytes);
        if (c.bytes.empty())
            continue;

        RecordReadBack exchange;
        auto received = exchange.Received(c.bytes);
        DPortConfig fresh(c.type);
        EXPECT_EQ(converter->Get(*received, fresh), 1);
        expectLine(fresh, c.line);
        // Where the record has no connection field, the case uses the port's own connection, 1 for
        // RS-232 and 2 for RS-422, which the fresh object already holds.
        EXPECT_EQ(fresh.connection.GetValue(), c.connection);
    }
}

// The network port's record carries the four line settings but neither port nor station, so only
// the line is compared after reading. Parity None (1) is written as 0, as in "600\n0\n1\n8\n".
TEST_F(SerialPorts, NetworkPortLineIsWrittenAndReadBackIntoAFreshPort)
{
    struct Case {
        const char* model;
        LineValues line;
        std::string bytes;
    };
    const Case cases[] = {
        {"ZEV50_300", {38400, 3, 1, 8}, "38400\n1\n1\n8\n"},
        {"ZEVQ700_110", {57600, 1, 2, 8}, "57600\n0\n2\n8\n"},
        {"ZEV90_100", {115200, 2, 2, 7}, "115\n2\n2\n7\n"},
        {"ZEV90_100", {600, 1, 1, 8}, "600\n0\n1\n8\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.bytes);
        use(c.model);
        auto* converter = GetFamilyConverter<TONetPort>(DNetPort::kTypeId);
        ASSERT_NE(converter, nullptr);
        DNetPort port;
        setLine(port, c.line);
        auto message = RecordReadBack::Message();
        EXPECT_EQ(converter->Put(*message, port), 1);
        EXPECT_EQ(RecordReadBack::Written(*message), c.bytes);

        RecordReadBack exchange;
        auto received = exchange.Received(c.bytes);
        DNetPort fresh;
        EXPECT_EQ(converter->Get(*received, fresh), 1);
        expectLine(fresh, c.line);
    }
    // Only the converter's own record is written.
    DPortConfig other;
    auto message = RecordReadBack::Message();
    EXPECT_EQ(GetFamilyConverter<TONetPort>(DNetPort::kTypeId)->Put(*message, other), 0);
    EXPECT_EQ(RecordReadBack::Written(*message), "");
}

// Gives the message a limited room and expects whole fields or none. With room 5, "115\n" takes 4
// bytes and the one left cannot hold "2\n", so the record ends there and the answer is 0.
TEST_F(SerialPorts, ALineRecordThatDoesNotFitAnswersZeroAndStopsAtTheFirstFieldLeftOut)
{
    struct Case {
        const char* model;
        int32_t type;  // 0: the network port
        int32_t room;
        int32_t answer;
        std::string bytes;
    };
    const Case cases[] = {
        {"TAVIRO69_410", DPortConfig::kRS232TypeId, 12, 1, "115\n2\n1\n8\n2\n"},
        {"TAVIRO69_410", DPortConfig::kRS232TypeId, 11, 0, "115\n2\n1\n8\n"},
        {"TAVIRO69_410", DPortConfig::kRS232TypeId, 5, 0, "115\n"},
        {"TAVIRO69_410", DPortConfig::kRS232TypeId, 3, 0, ""},
        {"ZEV90_110", DPortConfig::kRS232TypeId, 0, 1, ""},
        // The network port's writer used to answer 1 for a record cut short.
        {"ZEV90_100", 0, 10, 1, "115\n2\n1\n8\n"},
        {"ZEV90_100", 0, 9, 0, "115\n2\n1\n"},
        {"ZEV90_100", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " type " + std::to_string(c.type) + " room " + std::to_string(c.room));
        use(c.model);
        auto message = RecordReadBack::Message(c.room);
        // A message may already hold data when the writer starts; this length is cut off the front
        // below, so that just the writer's own bytes are compared.
        const int32_t before = message->GetDataLength();
        // Neither of the two possible answers, so a value that was not assigned cannot pass for
        // one.
        int32_t answer = -1;
        if (c.type == 0) {
            DNetPort port;
            setLine(port, {115200, 2, 1, 8});
            answer = GetFamilyConverter<TONetPort>(DNetPort::kTypeId)->WritePort(*message, port);
        } else {
            DPortConfig config(c.type);
            setLine(config, {115200, 2, 1, 8});
            config.connection.SetValue(DPortConfig::ConnectionRS485);
            answer = GetFamilyConverter<TOPortCfg>(c.type)->WriteConfig(*message, config);
        }
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(RecordReadBack::Written(*message).substr(size_t(before)), c.bytes);
    }
}

// Fields are found by position, so an empty one has to be counted and skipped while its setting
// stays. A record that ends early leaves the remaining settings alone, and the reader still
// answers 1.
TEST_F(SerialPorts, EmptyOrMissingLineFieldsLeaveTheirSettings)
{
    use("TAVIRO69_410");
    // Parity 3 and 7 data bits differ from a new port's 1 and 8, so a field that was reset to its
    // default would show.
    const LineValues kept{19200, 3, 1, 7};
    struct Case {
        std::string bytes;
        LineValues line;
        int32_t connection;
    };
    // In the first record only the third field, the stop bits, is filled. The second ends after
    // rate and parity. The third fills only the fifth field, where 2 means RS-485.
    const Case cases[] = {
        {"\n\n2\n\n\n", {19200, 3, 2, 7}, DPortConfig::ConnectionRS422},
        {"9600\n2\n", {9600, 2, 1, 7}, DPortConfig::ConnectionRS422},
        {"\n\n\n\n2\n", kept, DPortConfig::ConnectionRS485},
    };
    RecordReadBack exchange;
    for (const Case& c : cases) {
        // Printed in escaped form, because the records consist mostly of line ends and would be
        // unreadable in a failure message.
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        DPortConfig config(DPortConfig::kRS422TypeId);
        setLine(config, kept);
        config.connection.SetValue(DPortConfig::ConnectionRS422);
        auto received = exchange.Received(c.bytes);
        EXPECT_EQ(GetFamilyConverter<TOPortCfg>(DPortConfig::kRS422TypeId)->ReadConfig(*received, config), 1);
        expectLine(config, c.line);
        EXPECT_EQ(config.connection.GetValue(), c.connection);
    }
    use("ZEV90_100");
    DNetPort port;
    setLine(port, kept);
    auto received = exchange.Received("\n2\n\n8\n");
    EXPECT_EQ(GetFamilyConverter<TONetPort>(DNetPort::kTypeId)->ReadPort(*received, port), 1);
    expectLine(port, {19200, 2, 1, 8});
}

// Compares the whole print-out of each record, heading and rule included, so the order of the
// lines counts too. It runs data bits, stop bits, parity, unlike the order in the records. A field
// the model does not support is left out, such as the network port's own port on ZEV90_100.
TEST_F(SerialPorts, EachPortPrintsItsHeadingAndItsSupportedFieldsLineByLine)
{
    struct Case {
        const char* model;
        // A function and not a finished object, because the port has to be constructed after use()
        // has made the case's model current.
        std::function<std::unique_ptr<DBase>()> make;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ZEV50_230",
         [] {
             auto port = std::make_unique<DPLCPort>();
             port->port.SetValue(DCommPort::PortRS422);
             port->baudrate.SetValue(19200);
             port->parity.SetValue(3);
             // The controller port's station is never printed: no version supports it.
             port->station.SetValue(4);
             return port;
         },
         {"---", "CONTROLLER COMMUNICATION SETUP", "Port\t: RS-422", "Baud rate\t: 19200", "Data bits\t: 8",
          "Stop bits\t: 1", "Parity\t: Even"}},
        {"ZEV50_230",
         [] {
             auto port = std::make_unique<DPTNPort>();
             port->dataBits.SetValue(7);
             port->stopBits.SetValue(2);
             port->station.SetValue(12);
             return port;
         },
         {"---", "PRINTER/TRANSP./NO PROT PORT SETUP", "Port\t: RS-422", "Baud rate\t: 9600", "Data bits\t: 7",
          "Stop bits\t: 2", "Parity\t: None", "Station\t: 12"}},
        {"ZEV90_100",
         [] {
             auto port = std::make_unique<DNetPort>();
             port->parity.SetValue(2);
             port->station.SetValue(DNetPort::StationSlave1 + 2);
             return port;
         },
         {"---", "NETWORK PORT SETUP", "Baud rate\t: 57600", "Data bits\t: 8", "Stop bits\t: 1", "Parity\t: Odd",
          "Station\t: Slave3"}},
        {"TAVIRO67_400",
         [] {
             auto config = std::make_unique<DPortConfig>(DPortConfig::kRS232TypeId);
             config->baudrate.SetValue(115200);
             return config;
         },
         {"---", "RS-232C port", "Baud rate\t: 115200", "Data bits\t: 8", "Stop bits\t: 1", "Parity\t: None",
          "Connection\t: RS-232C"}},
        {"TAVIRO67_400",
         [] {
             auto config = std::make_unique<DPortConfig>(DPortConfig::kRS422TypeId);
             config->connection.SetValue(DPortConfig::ConnectionRS485);
             return config;
         },
         {"---", "RS-422 port", "Baud rate\t: 9600", "Data bits\t: 8", "Stop bits\t: 1", "Parity\t: None",
          "Connection\t: RS-485"}},
        // Without the connection question the configuration prints four lines.
        {"TAVIRO30_400", [] { return std::make_unique<DPortConfig>(DPortConfig::kRS422TypeId); },
         {"---", "RS-422 port", "Baud rate\t: 9600", "Data bits\t: 8", "Stop bits\t: 1", "Parity\t: None"}},
    };
    for (const Case& c : cases) {
        use(c.model);
        std::unique_ptr<DBase> record = c.make();
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(record->GetTypeId()));
        const std::vector<std::string> lines = PrintedLines(*record);
        EXPECT_EQ(lines, c.lines);
        // A page that takes no more lines stops the print-out at once.
        for (size_t accepted = 0; accepted < c.lines.size(); ++accepted)
            EXPECT_TRUE(StopsWhenThePageIsFull(*record, accepted)) << accepted;
    }
}

// Changes one common setting at a time in each of the three port kinds. Equality has to notice
// each of them, and in both directions, since either port may be the one that is asked.
TEST_F(SerialPorts, PortsDifferingOnlyInTheirCommonLineAreUnequalAndACopyCarriesIt)
{
    use("ZEV50_230");
    const std::pair<const char*, std::function<std::unique_ptr<DCommPort>()>> kinds[] = {
        {"controller", [] { return std::make_unique<DPLCPort>(); }},
        {"printer", [] { return std::make_unique<DPTNPort>(); }},
        {"network", [] { return std::make_unique<DNetPort>(); }},
    };
    // Each value has to differ from the default of all three kinds on this model; otherwise the
    // changed port would still equal the fresh one. A changed default may therefore call for
    // another value here.
    const std::pair<const char*, std::function<void(DCommPort&)>> changes[] = {
        {"port", [](DCommPort& p) { p.port.SetValue(DCommPort::PortRS232); }},
        {"baud rate", [](DCommPort& p) { p.baudrate.SetValue(1200); }},
        {"parity", [](DCommPort& p) { p.parity.SetValue(2); }},
        {"stop bits", [](DCommPort& p) { p.stopBits.SetValue(2); }},
        {"data bits", [](DCommPort& p) { p.dataBits.SetValue(7); }},
    };
    for (const auto& [kind, make] : kinds) {
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(std::string(kind) + " " + name);
            std::unique_ptr<DCommPort> fresh = make();
            std::unique_ptr<DCommPort> changed = make();
            change(*changed);
            EXPECT_FALSE(fresh->IsEqualTo(*changed));
            EXPECT_FALSE(changed->IsEqualTo(*fresh));
            std::unique_ptr<DCommPort> copy = make();
            copy->CopyFrom(*changed);
            EXPECT_TRUE(copy->IsEqualTo(*changed));
            // Shows that the copy really took the changed setting, and that equality does not
            // simply answer true.
            EXPECT_FALSE(copy->IsEqualTo(*fresh));
        }
    }
    // The same line in two kinds of port is no equality.
    DPLCPort controller;
    DPTNPort printer;
    // The two kinds start with different ports, None and RS-422, so they are aligned first; the
    // kind itself is then what has to make them unequal.
    printer.port.SetValue(controller.port.GetValue());
    EXPECT_FALSE(printer.IsEqualTo(controller));
}

} // namespace

} // namespace td::test
