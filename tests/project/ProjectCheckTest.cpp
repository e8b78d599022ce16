// The whole-project check on a TAVIRO30 project with real driver plug-ins: each rule's
// passing and failing cases, and how far the check goes with and without the project test
// collecting test points.

#include "LanguageFixture.h"

#include "compiler/graphics/TOGrTrend.h"
#include "compiler/settings/TOPortCfg.h"
#include "core/Validation.h"
#include "driverhost/CPLCDriver.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/lists/DDDXContainer.h"
#include "objects/lists/DDriverDataExchange.h"
#include "objects/text/DTxJump.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/SetupAccessors.h"
#include "support/TestPoints.h"
#include "terminal/models/Taviro30.h"
#include "terminal/TerminalCatalogue.h"

#include <functional>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Each test bends a small project, runs Check(bool) and reads the outcome in up to three ways: the
// returned bool, the last validation message and the list of test points. The flag goes to
// RestartTestPoints: with true, failing rules add points, which Messages and CountMessage read;
// with false, the list stays empty and GetValidationMessage holds the message set last. Where a
// stock model cannot produce a case, a subclass changes its memory size or converters and goes in
// through SetTerminal, after SetTerminalAndDrivers where a test uses both, since that call chooses
// a model too. Table-driven tests often reuse one project, so rows set again what earlier rows
// changed.
const char* const kUnicodeMessage =
    "Text blocks are not supported when using Unicode. All text blocks will be deleted! \nAlarm notification via "
    "e-mail are not supported when using Unicode.\nThe alarm mail recipients will be cleared.\nContinue?";
// The test point of that message: its statements without the closing question.
const char* const kUnicodePoint =
    "Text blocks are not supported when using Unicode. All text blocks will be deleted! \nAlarm notification via "
    "e-mail are not supported when using Unicode.\nThe alarm mail recipients will be cleared.";

// This driver asks for compound validation, and its compound check refuses D999 and D998 as
// reserved.
const CDriverSelection kCompound{"drv_compound_plc", "DEMO", "DEMO"};
// Does not support dual drivers, so once controller 2 is configured it fails the rule for
// whichever controller it serves.
const CDriverSelection kSingle{"drv_single_plc", "DEMO", "DEMO"};

// A TAVIRO30 whose project memory a test chooses.
class SizedModel : public TAVIRO30_410 {
public:
    explicit SizedModel(int32_t memory) : m_memory(memory) {}
    // Taking the size from the constructor lets a test place the limit exactly at, just above or
    // just below the measured project size.
    int32_t GetProjectMemorySize() override { return m_memory; }

private:
    int32_t m_memory;
};

// A TAVIRO30 whose serial ports offer the choice of physical connection.
class ConnectionChoiceModel : public TAVIRO30_410 {
public:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        // One converter class serves both serial ports; the type id passed with the slot decides
        // which port's settings it converts.
        if (slot == ConverterSlot::PortCfgRS232)
            return CreateConverter<TOPortCfg_Q610>(slot, DPortConfig::kRS232TypeId);
        if (slot == ConverterSlot::PortCfgRS422)
            return CreateConverter<TOPortCfg_Q610>(slot, DPortConfig::kRS422TypeId);
        // The remaining slots must go to the base model, or the project would lose the converters
        // for everything but the two serial ports.
        return TAVIRO30_410::ProvideConverter(slot);
    }
};

// The connection choice and a project memory of one byte.
class TinyMemoryModel : public ConnectionChoiceModel {
public:
    // Any project larger than one byte breaks the memory rule on this model, so a test need not
    // measure the size first.
    int32_t GetProjectMemorySize() override { return 1; }
};

// A TAVIRO30 without the data exchange converter: its channels pass their check whatever
// their addresses, and still hand them to the cross reference.
class NoExchangeCheckModel : public TAVIRO30_410 {
public:
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        // Only the exchange slot is emptied. A channel's own check then cannot fail first, which
        // leaves the driver's compound rules as the source of an address error.
        return slot == ConverterSlot::DDX ? nullptr : TAVIRO30_410::ProvideConverter(slot);
    }
};

// A jump to the block of that number; a negative one as the unsigned field holds it.
DGrJump* jumpTo(int64_t target)
{
    auto* jump = new DGrJump;
    // The cast wraps modulo 2^32: -1 is stored as 4294967295 and -20 as 4294967276, while 77 stays
    // 77.
    jump->BlockNo().SetValue(static_cast<uint32_t>(target));
    return jump;
}

// Fixture that installs the extra drivers, runs the check in either mode and gives typed access to
// the project parts the tests change. Its part accessors cast without a check, so a part fetched
// under the wrong type would be misread instead of reported.
class ProjectCheck : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // Selections such as kCompound and kSingle name their driver by title, so the drivers have
        // to be installed before a test calls SetTerminalAndDrivers.
        for (const char* title : {"drv_second_plc", "drv_compound_plc", "drv_single_plc"})
            Install(title);
    }
    void TearDown() override
    {
        // Test points refer to objects inside the project, so collecting ends before the base
        // fixture is taken down.
        EndTestPoints();
        LanguageTest::TearDown();
    }

    // Runs the check with or without the project test; the messages of the test points.
    bool Check(bool all)
    {
        // Restarting drops the points of the previous run, so counts after a call belong to that
        // call alone.
        RestartTestPoints(all);
        // Without this, a message left by an earlier run could satisfy an expectation of the
        // current one.
        ClearValidationMessage();
        return m_project->Check(nullptr);
    }
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> messages;
        for (const CTestPoint& point : TestPoints())
            messages.push_back(MessageOf(point));
        return messages;
    }
    static size_t CountMessage(const std::string& message)
    {
        const std::vector<std::string> messages = Messages();
        // Compares whole messages, not parts of them. The Unicode message with its closing
        // question would therefore count 0 among the points, which is why kUnicodePoint exists.
        return static_cast<size_t>(std::count(messages.begin(), messages.end(), message));
    }

    DBlockContainer& Blocks() { return *static_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks)); }
    // Finds the block or creates it as a graphic block, so repeated calls with one number return
    // the same block. The cast is unchecked: never pass a number that already belongs to a text
    // block.
    DGraphicBlock& GraphicBlock(int32_t number)
    {
        DBlock* block = Blocks().FindBlock(number);
        if (!block)
            block = Blocks().CreateBlock(number, true);
        return *static_cast<DGraphicBlock*>(block);
    }
    // Two user languages, every printable ASCII character in the terminal font.
    void AddTwoLanguages()
    {
        std::u16string printable;
        // Codes 32 to 126, which is 95 characters; 127 is a control character and stays out.
        for (char16_t code = 32; code < 127; ++code)
            printable += code;
        UseGlyphs(printable);
        // AddLanguage returns the index of the new language. The tests rely on this order when
        // they turn text table 1, the second language, into Unicode.
        ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
        ASSERT_EQ(m_project->AddLanguage(nullptr, "Greek"), 1);
    }
    DDDXContainer& Exchange() { return *static_cast<DDDXContainer*>(m_project->GetPart(DProject::Part::DataExchange)); }
    // A channel between the two areas.
    void AddChannel(const std::string& area1, const std::string& area2)
    {
        DDriverDataExchange channel;
        channel.area1.SetText(area1);
        channel.area2.SetText(area2);
        // Channels keep the order in which they are added, counted from 0, so the second one added
        // is found with GetAt(1).
        ASSERT_NE(Exchange().AddNew(channel), nullptr);
    }
    DSetup& Settings() { return *static_cast<DSetup*>(m_project->GetPart(DProject::Part::Setup)); }
    DPortSel& Ports() { return *static_cast<DPortSel*>(Settings().GetMember(DSetup::PortSel)); }
    DPortConfig& Port(int32_t member) { return *static_cast<DPortConfig*>(Settings().GetMember(member)); }
    // Goes through the global accessor instead of m_project, and dereferences the result
    // unchecked, so the type must be a service the current project has.
    DSetupNetService& Service(int32_t type) { return *GetSetupNetServices()->FindService(type); }
};

TEST_F(ProjectCheck, NewProjectPassesEveryRule)
{
    EXPECT_TRUE(Check(false)) << GetValidationMessage();
    EXPECT_TRUE(Check(true));
    // A true result alone would not show that no rule added a point, so the list is checked as
    // well.
    EXPECT_TRUE(Messages().empty());
}

// A fresh project of every model the program offers passes the check, so that it can be
// tested and downloaded before anything is added. On the TAVIRO 5, whose block header
// carries no width, text block 0 keeps rows of free length; it has no transparent mode, so
// that port, hidden there, is not checked.
TEST_F(ProjectCheck, NewProjectOfEveryModelPasses)
{
    for (int32_t model = 1; model < 256; ++model) { // past the highest model id
        // Ids without a model give null and are skipped, so the loop needs no list of valid ids
        // and picks up new models below 256 by itself.
        if (!TerminalCatalogue::CreateTerminal(model))
            continue;
        SCOPED_TRACE(TerminalCatalogue::GetModelName(model));
        // m_current refers to the project, so it is released before the assignment destroys the
        // old project and set again once the new one exists.
        m_current.reset();
        m_project = newProject(model);
        m_current.emplace(m_project.get());
        EXPECT_TRUE(Check(false)) << GetValidationMessage();
        EXPECT_TRUE(Check(true));
        EXPECT_TRUE(Messages().empty());
    }

    m_current.reset();
    m_project = newProject(TerminalCatalogue::GetModelId("TAVIRO5_100"));
    m_current.emplace(m_project.get());
    auto* main = dynamic_cast<DTextBlock*>(Blocks().FindBlock(0));
    ASSERT_NE(main, nullptr);
    // The width field is supported yet holds 0, so the check has to accept 0 here instead of
    // treating it as a width out of range.
    EXPECT_EQ(main->blockWidth.GetValue(), 0u);
    EXPECT_TRUE(main->blockWidth.IsSupported());
    EXPECT_FALSE(Ports().transpModePort.IsSupported());
}

// Models below firmware 4.00 have no recipe settings: the record is neither checked nor
// sent there, so a fresh project of such a model passes. Where the model has them, a bad
// directory name still fails.
TEST_F(ProjectCheck, RecipeSettingsAreCheckedOnlyWhereTheModelHasThem)
{
    for (const int32_t model : {kTaviro10_200, kTaviro70_200, TerminalCatalogue::GetModelId("TAVIRO90_300")}) {
        SCOPED_TRACE(TerminalCatalogue::GetModelName(model));
        m_current.reset();
        m_project = newProject(model);
        m_current.emplace(m_project.get());
        // Confirms the premise first: without it, a pass could merely mean that the default record
        // happens to be valid.
        EXPECT_FALSE(GetSetupRecipeSignals()->IsSupportedByTerminal());
        EXPECT_TRUE(Check(false)) << GetValidationMessage();
        EXPECT_TRUE(Check(true));
        EXPECT_TRUE(Messages().empty());
    }

    m_current.reset();
    m_project = newProject(kTaviro30_410);
    m_current.emplace(m_project.get());
    // Only one directory entry is spoiled, so exactly one point is expected below.
    GetSetupRecipeSignals()->directory[0].SetText("NOT VALID");
    EXPECT_FALSE(Check(false));
    EXPECT_FALSE(Check(true));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ProjectCheck, ProjectOfExactlyTheMemorySizePassesOneByteMoreFails)
{
    // The size is measured, not written as a constant, so the boundary stays right when the
    // contents of a new project change.
    const int32_t size = m_project->GetSize();
    ASSERT_GT(size, 0);
    const struct {
        int32_t memory;
        // The rule fails only when the size exceeds the memory. For a size of 5000, memories of
        // 5000 and 5001 pass and 4999 fails; this last row is the project that is one byte too
        // large.
        bool passes;
    } cases[] = {{size, true}, {size + 1, true}, {size - 1, false}};
    for (const auto& c : cases) {
        m_project->SetTerminal(std::make_unique<SizedModel>(c.memory));
        m_project->ComputeSize();
        // The substitute model must not alter the computed size, or the three memories would no
        // longer lie around the boundary.
        ASSERT_EQ(m_project->GetSize(), size);
        EXPECT_EQ(Check(false), c.passes) << c.memory;
        if (!c.passes) {
            EXPECT_EQ(GetValidationMessage(), "Project size is too large");
        }
    }
}

TEST_F(ProjectCheck, TrendsAboveTheModelsLimitFail)
{
    // Ten trends in two blocks are the model's limit; an eleventh fails.
    for (int n = 0; n < 10; ++n)
        ASSERT_TRUE(GraphicBlock(n < 5 ? 10 : 11).AddTail(new DGrTrend));
    EXPECT_EQ(m_project->CountTrends(), 10);
    EXPECT_TRUE(Check(false)) << GetValidationMessage();
    // The blocks now hold 5, 5 and 1 trends. No block is near ten on its own, so the failure shows
    // that the limit counts the whole project.
    ASSERT_TRUE(GraphicBlock(12).AddTail(new DGrTrend));
    EXPECT_EQ(m_project->CountTrends(), 11);
    EXPECT_FALSE(Check(false));
    EXPECT_EQ(GetValidationMessage(), "Too many trends in project");
    EXPECT_FALSE(Check(true));
    EXPECT_EQ(CountMessage("Too many trends in project"), 1u);
}

TEST_F(ProjectCheck, OnlyTheQ300AndQ600TrendsLimitTheProject)
{
    // The converters are asked directly, without running a check. A limit of 0 means that the type
    // sets none for the project.
    TOGrTrend root(nullptr);
    TOGrTrend_Q300 q300(nullptr);
    TOGrTrend_Q600 q600(nullptr);
    TOGrTrend_Q700_600 q700(nullptr);
    TOGrTrend_WithDataType withDataType(nullptr);
    const struct {
        TOGrTrend* trends;
        int32_t limit;
    } cases[] = {{&root, 0}, {&q300, 10}, {&q600, 10}, {&q700, 0}, {&withDataType, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.trends->GetMaxTrendsPerProject(), c.limit) << c.trends->GetClassName();
}

TEST_F(ProjectCheck, JumpsToMissingBlocksFailAndTheTerminalsOwnTargetsAreSkipped)
{
    // Block 10 jumps to itself, which counts as an existing target. 994, 995 and the negative
    // numbers pass although the test creates no such blocks; 77 is an ordinary number without a
    // block and fails.
    const struct {
        int32_t target;
        bool passes;
    } cases[] = {{10, true}, {994, true}, {995, true}, {-1, true}, {-20, true}, {77, false}};
    for (const auto& c : cases) {
        DGraphicBlock& block = GraphicBlock(10);
        // GraphicBlock returns the same block on each pass, so the previous jump has to go before
        // the next target is tried.
        block.RemoveAll();
        ASSERT_TRUE(block.AddTail(jumpTo(c.target)));
        EXPECT_EQ(Check(false), c.passes) << c.target;
        EXPECT_EQ(Check(true), c.passes) << c.target;
        EXPECT_EQ(CountMessage("Reference to undefined block"), c.passes ? 0u : 1u) << c.target;
    }
}

TEST_F(ProjectCheck, TextBlockJumpToAMissingBlockFails)
{
    auto* text = dynamic_cast<DTextBlock*>(Blocks().CreateBlock(20, false));
    ASSERT_NE(text, nullptr);
    auto* jump = new DTxJump(1, 0);
    jump->blockNo.SetValue(21);
    ASSERT_TRUE(text->AddTail(jump));
    EXPECT_FALSE(Check(true));
    EXPECT_EQ(CountMessage("Reference to undefined block"), 1u);
    // The block holds this same jump object, so changing the number in place is enough. The target
    // is now the text block itself, which exists.
    jump->blockNo.SetValue(20);
    EXPECT_TRUE(Check(true)) << GetValidationMessage();
}

TEST_F(ProjectCheck, UnderTheProjectTestEveryJumpIsReportedOtherwiseTheFirstStopsTheRest)
{
    DGraphicBlock& block = GraphicBlock(10);
    for (int32_t target : {70, 71, 72})
        ASSERT_TRUE(block.AddTail(jumpTo(target)));
    // A second driver without dual support makes another rule fail independently of the jumps,
    // which shows whether the check goes on after them.
    ASSERT_TRUE(m_project->SetTerminalAndDrivers(kTaviro30_410, &kSample, &kSingle));
    EXPECT_FALSE(Check(true));
    EXPECT_EQ(CountMessage("Reference to undefined block"), 3u);
    EXPECT_EQ(CountMessage("Driver for controller 2 must support dual drivers"), 1u);
    // Without the project test no point is added and no further jump is looked at, but the
    // dual-driver rule still runs and leaves its message.
    EXPECT_FALSE(Check(false));
    EXPECT_TRUE(Messages().empty());
    // The dual-driver rule runs after the jumps and overwrites their message, so the last message
    // tells how far the check went.
    EXPECT_EQ(GetValidationMessage(), "Driver for controller 2 must support dual drivers");
}

TEST_F(ProjectCheck, CompoundRulesOfTheDriverNameTheObjectThatOwnsTheAddress)
{
    ASSERT_TRUE(m_project->SetTerminalAndDrivers(kTaviro30_410, &kCompound, nullptr));
    // Has to follow SetTerminalAndDrivers, which installs the stock model. The drivers stay in
    // place when only the terminal is replaced.
    m_project->SetTerminal(std::make_unique<NoExchangeCheckModel>());
    ASSERT_TRUE(m_project->GetPlcDriver(1)->NeedsCompoundValidate());
    AddChannel("D100", "D101");
    EXPECT_TRUE(Check(true)) << GetValidationMessage();
    AddChannel("D999", "D102");
    EXPECT_FALSE(Check(false));
    EXPECT_EQ(GetValidationMessage(), "D999 is reserved");
    EXPECT_FALSE(Check(true));
    ASSERT_EQ(TestPoints().size(), 1u);
    // The offending address lies in the second channel, so naming index 1 shows that the driver's
    // answer was traced back to its owner and not just to the first entry.
    EXPECT_EQ(TestPoints()[0].object, Exchange().GetAt(1));
    EXPECT_EQ(MessageOf(TestPoints()[0]), "D999 is reserved");
}

// Without the bound, an index the driver returned outside the table was read as an object.
TEST_F(ProjectCheck, CompoundErrorNamingAnIndexOutsideTheTableNamesNoObject)
{
    ASSERT_TRUE(m_project->SetTerminalAndDrivers(kTaviro30_410, &kCompound, nullptr));
    m_project->SetTerminal(std::make_unique<NoExchangeCheckModel>());
    // For D998 the driver reports an index outside the table. The error must still fail the check
    // and add its point with the message, only without an object.
    AddChannel("D998", "D100");
    EXPECT_FALSE(Check(true));
    ASSERT_EQ(TestPoints().size(), 1u);
    EXPECT_EQ(TestPoints()[0].object, nullptr);
    EXPECT_EQ(MessageOf(TestPoints()[0]), "D998 is reserved");
}

TEST_F(ProjectCheck, StationPrefixesFollowTheJDTPClient)
{
    const struct {
        const char* name;
        bool client;
        int32_t plcPort;
        const char* address;
        // Number of addresses that draw the message, not of failing checks. "3>D100" with D101
        // gives 1, because D101 has no prefix and its port is connected; "0>D100" with D101 gives
        // 2 once the port is not connected.
        size_t failing;
    } cases[] = {
        {"no prefix, no client", false, DPortSel::PortRS232, "D100", 0},
        {"no prefix, client", true, DPortSel::PortRS232, "D100", 0},
        {"server 3 undefined", true, DPortSel::PortRS232, "3>D100", 1},
        {"server 3 without a client", false, DPortSel::PortRS232, "3>D100", 1},
        {"station 0, port connected", true, DPortSel::PortRS232, "0>D100", 0},
        // The second area, without a prefix, is station 0 as well.
        {"station 0, port not connected", true, DPortSel::PortNone, "0>D100", 2},
        {"no prefix, port not connected, no client", false, DPortSel::PortNone, "D100", 0},
        {"station that is no number", true, DPortSel::PortRS232, "x>D100", 1},
    };
    for (const auto& c : cases) {
        // Leaves a single channel per row; otherwise the addresses of earlier rows would add to
        // the count.
        Exchange().RemoveAll();
        AddChannel(c.address, "D101");
        Service(DSetupNetService::kJDTPClient).enabled.SetValue(c.client);
        Ports().plcPort.SetPortValue(c.plcPort);
        // The result is ignored because other rules may fail under these settings; only the count
        // of this message matters.
        Check(true);
        EXPECT_EQ(CountMessage("Invalid JDTP station specified"), c.failing) << c.name;
    }
}

TEST_F(ProjectCheck, ControllerPortMustBeConnectedUnlessTheSampleDriverOrAJDTPClientServes)
{
    const std::string message = "Controller Port must be connected if not JDTP client or if JDTP server";
    // A driver other than the sample needs a connected port, unless the project is a JDTP client.
    // Being a server as well cancels that exception: with no port, client alone passes but client
    // and server together fail.
    const struct {
        const char* name;
        const CDriverSelection* driver;
        int32_t plcPort;
        bool client;
        bool server;
        bool passes;
    } cases[] = {
        {"sample driver, not connected", &kSample, DPortSel::PortNone, false, false, true},
        {"other driver, connected", &kSecond, DPortSel::PortRS232, false, false, true},
        {"other driver, not connected", &kSecond, DPortSel::PortNone, false, false, false},
        {"other driver, JDTP client", &kSecond, DPortSel::PortNone, true, false, true},
        {"other driver, JDTP client and server", &kSecond, DPortSel::PortNone, true, true, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_project->SetTerminalAndDrivers(kTaviro30_410, c.driver, nullptr)) << c.name;
        Ports().plcPort.SetPortValue(c.plcPort);
        // Kept unconnected in every row, so that plcPort is the only controller port that varies.
        Ports().plc2Port.SetPortValue(DPortSel::PortNone);
        Service(DSetupNetService::kJDTPClient).enabled.SetValue(c.client);
        Service(DSetupNetService::kJDTPServer).enabled.SetValue(c.server);
        Check(true);
        EXPECT_EQ(CountMessage(message), c.passes ? 0u : 1u) << c.name;
    }
}

TEST_F(ProjectCheck, ControllerOnATCPIPPortNeedsAConnectionOnIt)
{
    const std::string message = "Must have a TCP/IP Connection on the same port as the controller";
    // Either connection may match the controller's port: 12 matches the first and 13 the second.
    // Port 14 fails although both connections are in use, because they sit on 12 and 13. A
    // controller on RS232 is outside the rule.
    const struct {
        int32_t plcPort;
        int32_t connection1;
        int32_t connection2;
        bool passes;
    } cases[] = {
        {12, 12, DPortSel::PortNone, true}, {13, DPortSel::PortNone, 13, true}, {14, 12, 13, false},
        {12, DPortSel::PortNone, DPortSel::PortNone, false}, {DPortSel::PortRS232, 12, 13, true},
    };
    for (const auto& c : cases) {
        Ports().plcPort.SetPortValue(c.plcPort);
        Ports().tcpipConn1Port.SetPortValue(c.connection1);
        Ports().tcpipConn2Port.SetPortValue(c.connection2);
        Check(true);
        EXPECT_EQ(CountMessage(message), c.passes ? 0u : 1u) << c.plcPort;
    }
}

TEST_F(ProjectCheck, BothSerialPortsOnOnePhysicalConnectionFail)
{
    const std::string message = "Both communication ports must not be connected to the same physical connection.";
    // Checked on the stock model first, so a later failure comes from the connections chosen below
    // and not from the starting project.
    EXPECT_TRUE(Check(true)) << GetValidationMessage();
    m_project->SetTerminal(std::make_unique<ConnectionChoiceModel>());
    // The choice must be supported on this model; otherwise the values set below might be ignored
    // and the passing row would prove nothing.
    ASSERT_TRUE(Port(DSetup::RS232).connection.IsSupported());
    const struct {
        int32_t rs232;
        int32_t rs422;
        bool passes;
    } cases[] = {
        {DPortConfig::ConnectionRS232, DPortConfig::ConnectionRS422, true},
        {DPortConfig::ConnectionRS422, DPortConfig::ConnectionRS422, false},
        {DPortConfig::ConnectionRS485, DPortConfig::ConnectionRS485, false},
    };
    for (const auto& c : cases) {
        Port(DSetup::RS232).connection.SetValue(c.rs232);
        Port(DSetup::RS422).connection.SetValue(c.rs422);
        Check(true);
        EXPECT_EQ(CountMessage(message), c.passes ? 0u : 1u) << c.rs232 << " " << c.rs422;
        if (!c.passes) {
            // The pair is reported once, on the RS232 port. Reading the last point relies on no
            // later rule adding one in these rows.
            EXPECT_EQ(TestPoints().back().object, &Port(DSetup::RS232));
        }
    }
}

TEST_F(ProjectCheck, SecondDriverNeedsBothDriversToServeAsDualDrivers)
{
    const std::string first = "Driver for controller 1 must support dual drivers if driver for controller 2 is configured";
    const std::string second = "Driver for controller 2 must support dual drivers";
    // Each message belongs to one position, so the rows count them separately: kSingle as driver 1
    // gives 1 and 0, as driver 2 gives 0 and 1, and in both places 1 and 1.
    const struct {
        const CDriverSelection* driver1;
        const CDriverSelection* driver2;
        size_t firstCount;
        size_t secondCount;
    } cases[] = {
        {&kSample, nullptr, 0, 0},
        {&kSample, &kSecond, 0, 0},
        {&kSingle, &kSecond, 1, 0},
        {&kSample, &kSingle, 0, 1},
        {&kSingle, &kSingle, 1, 1},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        ASSERT_TRUE(m_project->SetTerminalAndDrivers(kTaviro30_410, c.driver1, c.driver2));
        Ports().plcPort.SetPortValue(DPortSel::PortRS232);
        Check(true);
        EXPECT_EQ(CountMessage(first), c.firstCount) << n;
        EXPECT_EQ(CountMessage(second), c.secondCount) << n;
        for (const CTestPoint& point : TestPoints())
            if (MessageOf(point) == first || MessageOf(point) == second) {
                EXPECT_EQ(TextOf(point), "Driver configuration");
                // The fault lies in the choice of drivers, not in one block or setting, so the
                // point names the project itself.
                EXPECT_EQ(point.object, m_project.get());
            }
    }
}

TEST_F(ProjectCheck, UnicodeLanguageFailsEveryTextBlock)
{
    const std::string message = kUnicodeMessage;
    AddTwoLanguages();
    Blocks().CreateBlock(30, false);
    Blocks().CreateBlock(31, false);
    // Both text blocks are in place and pass, so the failure that follows is due to the Unicode
    // switch alone.
    EXPECT_TRUE(Check(true)) << GetValidationMessage();
    m_project->GetTextTable(1)->SetUnicode(true);
    EXPECT_FALSE(Check(false));
    EXPECT_EQ(GetValidationMessage(), message);
    EXPECT_FALSE(Check(true));
    // One point for each of blocks 30 and 31. The points carry the text without the question,
    // while the validation message above keeps it.
    EXPECT_EQ(CountMessage(kUnicodePoint), 2u);
    Blocks().DeleteBlock(30);
    Blocks().DeleteBlock(31);
    // The language is still Unicode; removing the text blocks alone is enough to pass.
    EXPECT_TRUE(Check(true)) << GetValidationMessage();
}

TEST_F(ProjectCheck, UnderTheProjectTestEveryFailingRuleAddsItsPoint)
{
    const std::string unicode = kUnicodeMessage;
    ASSERT_TRUE(m_project->SetTerminalAndDrivers(kTaviro30_410, &kSecond, &kSingle));
    // Replaces only the model, so the drivers chosen above stay and their rules still fail. This
    // one model supplies both the tiny memory and the connection choice.
    m_project->SetTerminal(std::make_unique<TinyMemoryModel>());
    AddTwoLanguages();
    ASSERT_NE(dynamic_cast<DTextBlock*>(Blocks().CreateBlock(30, false)), nullptr);
    m_project->GetTextTable(1)->SetUnicode(true);
    Ports().plcPort.SetPortValue(DPortSel::PortNone);
    Ports().plc2Port.SetPortValue(DPortSel::PortNone);
    Port(DSetup::RS232).connection.SetValue(DPortConfig::ConnectionRS422);
    Port(DSetup::RS422).connection.SetValue(DPortConfig::ConnectionRS422);
    // Eleven trends in a single block, one above the project limit of ten.
    for (int n = 0; n < 11; ++n)
        ASSERT_TRUE(GraphicBlock(10).AddTail(new DGrTrend));
    ASSERT_TRUE(GraphicBlock(10).AddTail(jumpTo(70)));
    EXPECT_FALSE(Check(true));
    for (const std::string& message :
         {std::string("Project size is too large"), std::string("Too many trends in project"),
          std::string("Reference to undefined block"),
          std::string("Controller Port must be connected if not JDTP client or if JDTP server"),
          std::string("Both communication ports must not be connected to the same physical connection."),
          std::string("Driver for controller 2 must support dual drivers"), std::string(kUnicodePoint)})
        EXPECT_EQ(CountMessage(message), 1u) << message;
    // Without it no point is added; the rules that always run leave the last message.
    EXPECT_FALSE(Check(false));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GetValidationMessage(), unicode);
    // Without the text block the Unicode rule passes and the dual-driver message is left, which
    // shows that the Unicode rule runs after the driver rule and overwrites its message.
    Blocks().DeleteBlock(30);
    EXPECT_FALSE(Check(false));
    EXPECT_EQ(GetValidationMessage(), "Driver for controller 2 must support dual drivers");
}

// An analog bar or slide without a signal whose own check failed gave the project test a
// second line, "not connected to an IO", for the same object.
TEST_F(ProjectCheck, AnAnalogObjectWithoutSignalGivesOneLine)
{
    const std::string notConnected = "The object is not connected to an IO";
    const std::string equalRange = "Min value cannot be equal to max value";
    // The pointers are kept because the rows below change these objects after the block has taken
    // them.
    auto* bar = new DGrAnaBar;
    auto* slide = new DGrAnaSlide;
    ASSERT_TRUE(GraphicBlock(10).AddTail(bar));
    ASSERT_TRUE(GraphicBlock(10).AddTail(slide));
    const struct {
        const char* name;
        // Changes add up from row to row: the bar keeps its equal range in the third row, so the
        // order of the rows matters.
        std::function<void()> change;
        std::vector<std::string> messages;
    } cases[] = {
        {"own checks pass", [] {}, {notConnected, notConnected}},
        {"the bar's range fails",
         [&] {
             // With minimum and maximum both 100 the bar's own check fails, and that message takes
             // the place of the missing-signal line. The slide still gives its own missing-signal
             // line.
             bar->minValue.SetValue(100);
             bar->maxValue.SetValue(100);
         },
         {equalRange, notConnected}},
        {"the slide's range fails too",
         [&] {
             slide->minValue.SetValue(50);
             slide->maxValue.SetValue(50);
         },
         {equalRange, equalRange}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_FALSE(Check(true));
        // Compares the complete list in order, bar before slide, so an extra line for either
        // object fails the test.
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(ProjectCheck, CheckDropsUnusedLibraryTextsWhateverItsResult)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const int32_t number = m_project->AddLibraryText("Unused", false);
    ASSERT_GT(number, 0);
    // Proves that the text exists before the check, so its absence afterwards can only come from
    // the check.
    EXPECT_EQ(wording(number, 0), "Unused");
    // Block 70 does not exist, so the check fails, and the text must be dropped even on that path.
    ASSERT_TRUE(GraphicBlock(10).AddTail(jumpTo(70)));
    EXPECT_FALSE(Check(false));
    EXPECT_EQ(wording(number, 0), "<missing>");
}

} // namespace
} // namespace td::test
