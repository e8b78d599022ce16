// IO references in the terminal's records, written and read by the converter root and the
// shared IO text conversions against real driver plug-ins (one with a prefix for the inverted bit, one without, and the
// internal driver as controller 8), exchanged with a terminal simulator over a real
// pseudo-terminal pair.

#include "compiler/SharedConversions.h"
#include "compiler/TObject.h"
#include "core/fields/DIOValue.h"
#include "project/ProjectFile.h"
#include "project/ProjectFixture.h"
#include "support/SimulatorLine.h"
#include "terminal/models/Taviro30.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

// The companion flag of an IO reference.
class ResetFlag : public DBoolean {
public:
    using DBoolean::DBoolean;
    const char* GetKeyword() const override { return "IOReset"; }
};

// TAVIRO30_420.
constexpr int32_t kModelWithInternalVariables = 129;

const CDriverSelection kPrefixDriver{"drv_invbit_prefix", "DEMO", "DEMO"};
const CDriverSelection kPlainDriver{"drv_invbit_plain", "DEMO", "DEMO"};

// The model of the tests with the terminal's own address notation in place of the
// driver's address texts.
class TerminalNotationModel : public TAVIRO30_420 {
public:
    bool UsesDriverAddressText() override { return false; }
};

class IOReference : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_line.UseAsCom1();
        Install("drv_invbit_prefix");
        Install("drv_invbit_plain");
        Install("Intern", true);
    }
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    // A project of a model that takes the drivers' address texts, with its two controllers
    // and its internal variables.
    void OpenProject(const CDriverSelection& driver1, const CDriverSelection& driver2)
    {
        m_converter.reset();
        m_scope.reset();
        m_project.reset();
        m_project = std::make_unique<DProject>(kModelWithInternalVariables, &driver1);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        m_project->BindDriver(&driver2, 2);
        ASSERT_NE(GetPlcDriver(1), nullptr);
        ASSERT_NE(GetPlcDriver(2), nullptr);
        ASSERT_NE(GetPlcDriver(1), GetPlcDriver(2));
        ASSERT_NE(GetPlcDriver(8), nullptr);
        ASSERT_TRUE(GetCurrentTerminal()->UsesDriverAddressText());
        m_converter = std::make_unique<TObject>(GetCurrentTerminal());
    }
    // The same project on a model with the terminal's own notation.
    void UseTerminalNotation()
    {
        m_converter.reset();
        m_project->SetTerminal(std::make_unique<TerminalNotationModel>());
        ASSERT_FALSE(GetCurrentTerminal()->UsesDriverAddressText());
        m_converter = std::make_unique<TObject>(GetCurrentTerminal());
    }

    static DIOValue IO(const std::string& text)
    {
        DIOValue io;
        io.SetText(text);
        return io;
    }
    static std::string Written(const TransferMessage& message)
    {
        const TransferFrame& frame = message.GetTransmitFrame();
        return std::string(reinterpret_cast<const char*>(frame.data), static_cast<size_t>(frame.dataLength));
    }
    // The bytes PutIO (or, for the text form, PutIOText) writes into a fresh message.
    std::string PutIO(DIOValue& io, bool flagSet, bool textForm = false)
    {
        ZEV90_TransferMessage message;
        message.Reset(MessageType::Block);
        ResetFlag flag(flagSet);
        EXPECT_EQ(textForm ? m_converter->PutIOText(message, io, flag) : m_converter->PutIO(message, io, flag), 1);
        return Written(message);
    }
    // Lets the terminal send the bytes back and reads them (with GetIOText or GetIO) into
    // a fresh IO whose flag starts opposite to the one sent.
    void ExpectReadBack(const std::string& bytes, bool textForm, bool flagSent, const std::string& address,
                        int32_t controller)
    {
        ZEV90_TransferMessage message;
        Receive(message, bytes);
        DIOValue io;
        ResetFlag flag(!flagSent);
        EXPECT_EQ(textForm ? m_converter->GetIOText(message, io, flag) : m_converter->GetIO(message, io, flag), 1);
        EXPECT_EQ(io.GetAddress(), address);
        EXPECT_EQ(io.GetDriverIndex(true), controller);
        EXPECT_EQ(flag.GetValue(), flagSent);
    }
    // Opens the message's channel and lets the terminal send it a block with data.
    void Receive(TransferMessage& message, const std::string& data)
    {
        ASSERT_TRUE(test::SimulatorLine::OpenOn(message, 2000));
        // The terminal has taken the acknowledgement before the next message opens the line.
        m_line.Receive(message, "TX", data);
    }

    test::TerminalSimulator m_terminal;
    test::SimulatorLine m_line {m_terminal};
    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
    std::unique_ptr<TObject> m_converter;
};

struct PutCase {
    const char* address;
    bool flag;
    const char* bytes;
    const char* addressAfter; // the project's address after the put
};

TEST_F(IOReference, DriverAddressTextCarriesTheControllerAndTheInvertedBitPrefix)
{
    OpenProject(kPrefixDriver, kPrefixDriver);
    const std::vector<PutCase> cases = {
        {"M12", false, "M12\n0\n", "M12"},
        // The flag goes out as the inverted-bit type of the address. Without the copy the
        // project's own address took that type and was saved as "R/M12".
        {"M12", true, "R/M12\n0\n", "M12"},
        {"D100", false, "D100\n0\n", "D100"},
        {"M5@2", false, "M5@2\n0\n", "M5"},
        {"M5@2", true, "R/M5@2\n0\n", "M5"},
        {"M0@8", false, "M0@8\n0\n", "M0"},
        {"", false, "\n0\n", ""},
    };
    for (const PutCase& c : cases) {
        SCOPED_TRACE(c.address + std::string(c.flag ? " set" : " clear"));
        DIOValue io = IO(c.address);
        EXPECT_EQ(PutIO(io, c.flag), c.bytes);
        EXPECT_EQ(io.GetAddress(), c.addressAfter);
    }
}

TEST_F(IOReference, DriverWithoutInvertedBitPrefixMarksTheFlagWithR)
{
    OpenProject(kPlainDriver, kPlainDriver);
    const std::vector<PutCase> cases = {
        {"M12", false, "M12\n0\n", "M12"},
        {"M12", true, "M12R\n0\n", "M12"},
        {"M5@2", true, "M5@2R\n0\n", "M5"},
    };
    for (const PutCase& c : cases) {
        SCOPED_TRACE(c.address + std::string(c.flag ? " set" : " clear"));
        DIOValue io = IO(c.address);
        EXPECT_EQ(PutIO(io, c.flag), c.bytes);
        EXPECT_EQ(io.GetAddress(), c.addressAfter);
    }
}

TEST_F(IOReference, TerminalNotationWritesTheTerminalTextAndTheFlagAsFour)
{
    OpenProject(kPrefixDriver, kPlainDriver);
    UseTerminalNotation();
    const std::vector<PutCase> cases = {
        {"M12", false, "M12\n0\n", "M12"},
        {"M12", true, "M12\n4\n", "M12"},
        // The terminal's text is the address the driver splits off, without its type.
        {"R/M12", true, "M12\n4\n", "R/M12"},
        {"M5@2", false, "M5\n0\n", "M5"},
    };
    for (const PutCase& c : cases) {
        SCOPED_TRACE(c.address + std::string(c.flag ? " set" : " clear"));
        DIOValue io = IO(c.address);
        EXPECT_EQ(PutIO(io, c.flag), c.bytes);
        EXPECT_EQ(io.GetAddress(), c.addressAfter);
    }
}

TEST_F(IOReference, GetIORestoresWhatPutIOWrote)
{
    struct Case {
        const char* address;
        bool flag;
        const char* addressBack;
        int32_t controllerBack;
    };
    const std::vector<Case> withPrefix = {
        {"M12", true, "R/M12", 1},
        {"M12", false, "M12", 1},
        {"D7", false, "D7", 1},
        {"M5@2", true, "R/M5", 2},
        {"M5@2", false, "M5", 2},
        {"M0@8", false, "M0", 8},
    };
    const std::vector<Case> withoutPrefix = {
        {"M12", true, "M12", 1},
        {"M12", false, "M12", 1},
        {"M5@2", true, "M5", 2},
    };
    for (const bool prefix : {true, false}) {
        const CDriverSelection& driver = prefix ? kPrefixDriver : kPlainDriver;
        OpenProject(driver, driver);
        for (const Case& c : prefix ? withPrefix : withoutPrefix) {
            SCOPED_TRACE(c.address + std::string(c.flag ? " set" : " clear") + (prefix ? " prefix" : " plain"));
            DIOValue sent = IO(c.address);
            ExpectReadBack(PutIO(sent, c.flag), false, c.flag, c.addressBack, c.controllerBack);
        }
    }
}

TEST_F(IOReference, FlagAndControllerSurviveASendAndAnUploadWhateverDriverControllerOneHas)
{
    // Without this the received text was read by the driver of the default controller: a
    // flag that controller 8's driver carries in the address ("M8193R@8") or one that
    // controller 2's driver marks with "R" ("M5@2R") came back clear.
    struct Case {
        const CDriverSelection* driver1;
        const CDriverSelection* driver2;
        bool terminalNotation;
        const char* address;
        bool flag;
        const char* bytes;
        const char* addressBack;
        int32_t controllerBack;
    };
    const CDriverSelection* plain = &kPlainDriver;
    const CDriverSelection* prefix = &kPrefixDriver;
    const std::vector<Case> cases = {
        {plain, prefix, false, "M12", false, "M12\n0\n", "M12", 1},
        {plain, prefix, false, "M12", true, "M12R\n0\n", "M12", 1},
        {plain, prefix, false, "M8193@8", false, "M8193@8\n0\n", "M8193", 8},
        // The internal variables name the inverted bit behind the address.
        {plain, prefix, false, "M8193@8", true, "M8193R@8\n0\n", "M8193R", 8},
        {prefix, plain, false, "M12", true, "R/M12\n0\n", "R/M12", 1},
        {prefix, plain, false, "M8193@8", false, "M8193@8\n0\n", "M8193", 8},
        {prefix, plain, false, "M8193@8", true, "M8193R@8\n0\n", "M8193R", 8},
        {prefix, plain, false, "M5@2", true, "M5@2R\n0\n", "M5", 2},
        // The terminal's own notation carries the flag as a number and names no
        // controller: the address comes back on controller 1.
        {plain, prefix, true, "M12", false, "M12\n0\n", "M12", 1},
        {plain, prefix, true, "M12", true, "M12\n4\n", "M12", 1},
        {plain, prefix, true, "M8193@8", false, "M8193\n0\n", "M8193", 1},
        {plain, prefix, true, "M8193@8", true, "M8193\n4\n", "M8193", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address + std::string(c.flag ? " set" : " clear") + (c.driver1 == plain ? " plain" : " prefix") +
                     (c.terminalNotation ? " terminal" : " driver"));
        OpenProject(*c.driver1, *c.driver2);
        if (c.terminalNotation)
            UseTerminalNotation();
        DIOValue sent = IO(c.address);
        const std::string bytes = PutIO(sent, c.flag);
        EXPECT_EQ(bytes, c.bytes);
        ExpectReadBack(bytes, false, c.flag, c.addressBack, c.controllerBack);
        // The text form (the falling edge of an alarm) likewise, through the project's
        // notation of received texts.
        if (!c.terminalNotation) {
            DIOValue sentText = IO(c.address);
            ExpectReadBack(PutIO(sentText, c.flag, true), true, c.flag, c.addressBack, c.controllerBack);
        }
    }
}

TEST_F(IOReference, GetIOWithoutPrefixStripsTheMarkOnlyFromLongerTexts)
{
    OpenProject(kPlainDriver, kPlainDriver);
    struct Case {
        const char* data;
        bool flagBefore;
        const char* address;
        bool flag;
    };
    const std::vector<Case> cases = {
        {"M12R\n0\n", false, "M12", true},
        {"M12\n0\n", true, "M12", false},
        // A text of one character is taken whole and leaves the flag.
        {"R\n0\n", false, "R", false},
        {"R\n0\n", true, "R", true},
        // An empty address changes neither, the number after it carries nothing.
        {"\n4\n", true, "D1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        ZEV90_TransferMessage message;
        Receive(message, c.data);
        DIOValue io = IO("D1");
        ResetFlag flag(c.flagBefore);
        EXPECT_EQ(m_converter->GetIO(message, io, flag), 1);
        EXPECT_EQ(io.GetAddress(), c.address);
        EXPECT_EQ(flag.GetValue(), c.flag);
    }
}

TEST_F(IOReference, GetIOInTerminalNotationTakesAnyNumberAsTheFlag)
{
    OpenProject(kPrefixDriver, kPlainDriver);
    UseTerminalNotation();
    struct Case {
        const char* data;
        const char* address;
        bool flag;
    };
    const std::vector<Case> cases = {
        {"M12\n4\n", "M12", true},
        {"M12\n7\n", "M12", true},
        {"M12\n0\n", "M12", false},
        // An empty address leaves the IO and still reads the flag.
        {"\n4\n", "D1", true},
        // An empty number leaves the flag.
        {"M3\n\n", "M3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        ZEV90_TransferMessage message;
        Receive(message, c.data);
        DIOValue io = IO("D1");
        ResetFlag flag(false);
        EXPECT_EQ(m_converter->GetIO(message, io, flag), 1);
        EXPECT_EQ(io.GetAddress(), c.address);
        EXPECT_EQ(flag.GetValue(), c.flag);
    }
}

TEST_F(IOReference, GetIOOfACutRecordChangesNothingAndFails)
{
    // Without this a record cut before its address emptied the IO and reported success.
    OpenProject(kPrefixDriver, kPlainDriver);
    for (const bool terminalNotation : {false, true}) {
        if (terminalNotation)
            UseTerminalNotation();
        for (const char* data : {"\x01", "M12\n\x01"}) {
            SCOPED_TRACE(std::string(data) + (terminalNotation ? " terminal" : " driver"));
            ZEV90_TransferMessage message;
            Receive(message, data);
            DIOValue io = IO("D1");
            ResetFlag flag(true);
            EXPECT_EQ(m_converter->GetIO(message, io, flag), 0);
            EXPECT_EQ(io.GetAddress(), "D1");
            EXPECT_TRUE(flag.GetValue());
        }
    }
    // The text form likewise.
    ZEV90_TransferMessage message;
    Receive(message, "\x01");
    DIOValue io = IO("D1");
    ResetFlag flag(true);
    EXPECT_EQ(m_converter->GetIOText(message, io, flag), 0);
    EXPECT_EQ(io.GetAddress(), "D1");
    EXPECT_TRUE(flag.GetValue());
}

TEST_F(IOReference, PutIOThatDoesNotFitWritesNothingOfTheAddress)
{
    OpenProject(kPrefixDriver, kPlainDriver);
    ZEV90_TransferMessage message;
    message.Reset(MessageType::Block);
    // Room for "M1234" without its separator.
    ASSERT_TRUE(message.AddString(std::string(static_cast<size_t>(message.GetRemainingSpace() - 6), 'x')));
    const int32_t before = message.GetDataLength();
    DIOValue io = IO("M1234");
    ResetFlag flag(false);
    EXPECT_EQ(m_converter->PutIO(message, io, flag), 0);
    EXPECT_EQ(message.GetDataLength(), before);
    EXPECT_EQ(m_converter->PutIOText(message, io, flag), 0);
    EXPECT_EQ(message.GetDataLength(), before);

    // The address fits, the number after it does not.
    ZEV90_TransferMessage tight;
    tight.Reset(MessageType::Block);
    ASSERT_TRUE(tight.AddString(std::string(static_cast<size_t>(tight.GetRemainingSpace() - 7), 'x')));
    EXPECT_EQ(m_converter->PutIO(tight, io, flag), 0);
}

TEST_F(IOReference, IOTextFormWritesNoNumberAndReadsThroughTheProjectNotation)
{
    struct Case {
        bool prefix;
        const char* address;
        bool flag;
        const char* bytes;
        const char* addressBack;
        int32_t controllerBack;
    };
    const std::vector<Case> cases = {
        {true, "M12", true, "R/M12\n", "R/M12", 1},
        {true, "M12", false, "M12\n", "M12", 1},
        {true, "M5@2", true, "R/M5@2\n", "R/M5", 2},
        {false, "M12", true, "M12R\n", "M12", 1},
        {false, "M5@2", true, "M5@2R\n", "M5", 2},
        {false, "M5@2", false, "M5@2\n", "M5", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address + std::string(c.flag ? " set" : " clear") + (c.prefix ? " prefix" : " plain"));
        const CDriverSelection& driver = c.prefix ? kPrefixDriver : kPlainDriver;
        OpenProject(driver, driver);
        DIOValue sent = IO(c.address);
        const std::string bytes = PutIO(sent, c.flag, true);
        EXPECT_EQ(bytes, c.bytes);
        ExpectReadBack(bytes, true, c.flag, c.addressBack, c.controllerBack);
    }
}

TEST_F(IOReference, IOTextFormReadsTheMarkFromATextOfOneCharacter)
{
    OpenProject(kPlainDriver, kPlainDriver);
    ZEV90_TransferMessage message;
    Receive(message, "R\n\n");
    DIOValue io = IO("D1");
    ResetFlag flag(false);
    EXPECT_EQ(m_converter->GetIOText(message, io, flag), 1);
    EXPECT_TRUE(flag.GetValue());
    EXPECT_EQ(io.GetAddress(), "");
    // An empty field changes nothing.
    io.SetText("D2");
    EXPECT_EQ(m_converter->GetIOText(message, io, flag), 1);
    EXPECT_EQ(io.GetAddress(), "D2");
    EXPECT_TRUE(flag.GetValue());
}

TEST_F(IOReference, CheckIOAsksTheDriverOfTheController)
{
    TObject converter(nullptr);
    // No project, no driver: only the empty IO is valid.
    EXPECT_EQ(converter.CheckIO(*std::make_unique<DIOValue>()), 0);
    DIOValue orphan;
    orphan.SetRawText("M12");
    EXPECT_EQ(converter.CheckIO(orphan), 1009);

    OpenProject(kPrefixDriver, kPlainDriver);
    struct Case {
        const char* address;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {"", 0}, {"M12", 0}, {"D100", 0}, {"Z1", 1009}, {"R/M12", 0}, {"M12@2", 0},
        // The second controller's driver knows no inverted bit.
        {"R/M12@2", 1009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        DIOValue io;
        io.SetText(c.address);
        EXPECT_EQ(m_converter->CheckIO(io), c.code);
    }
    DIOValue word = IO("D10");
    DIOValue bit = IO("M10");
    EXPECT_TRUE(m_converter->IsAnalogIO(word));
    EXPECT_FALSE(m_converter->IsDigitalIO(word));
    EXPECT_TRUE(m_converter->IsDigitalIO(bit));
    EXPECT_TRUE(m_converter->IsIOSet(bit));
    EXPECT_FALSE(m_converter->IsIOSet(DIOValue()));
}

void SetOctalTranslation(bool on)
{
    SettingsStore::Instance().WriteProfileInt("Settings", "OctalTranslation", on ? 1 : 0);
}

TEST_F(IOReference, TerminalTextOfAHexadecimalDeviceFollowsTheOctalSettingAtEveryCall)
{
    OpenProject(kPlainDriver, kPlainDriver);
    UseTerminalNotation();
    struct Case {
        const char* address;
        bool octal;
        const char* written;
    };
    const std::vector<Case> cases = {
        {"X17", false, "X17"},
        {"X17", true, "Xf"},
        {"Y20", true, "Y10"},
        // Reading the octal number stops at the first digit that is not octal.
        {"X1A", true, "X1"},
        {"X8", true, "X0"},
        // Decimal devices are never translated.
        {"M17", true, "M17"},
        {"D20", true, "D20"},
        {"M17@2", true, "M17"},
        // A controller prefix stays in front of the driver's split text, and in front of
        // the translated address.
        {"2>M5", false, "2>M5"},
        {"2>X17", false, "2>X17"},
        {"2>X17", true, "2>Xf"},
        {"Z1", true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + (c.octal ? " octal" : ""));
        SetOctalTranslation(c.octal);
        DIOValue io = IO(c.address);
        EXPECT_EQ(GetTerminalIOText(io), c.written);
    }
    // The setting is read at every call, so the same field changes with it.
    DIOValue io = IO("X17");
    for (const bool on : {false, true, false, true}) {
        SetOctalTranslation(on);
        EXPECT_EQ(GetTerminalIOText(io), on ? "Xf" : "X17");
    }
    SettingsStore::Instance().DeleteValue("Settings", "OctalTranslation");
    EXPECT_FALSE(IsOctalTranslationOn());
    EXPECT_EQ(GetTerminalIOText(io), "X17");
}

TEST_F(IOReference, ReceivedTextOfAHexadecimalDeviceComesBackInOctalWithoutControllerSuffix)
{
    OpenProject(kPlainDriver, kPlainDriver);
    UseTerminalNotation();
    struct Case {
        int32_t defaultController;
        bool octal;
        const char* received;
        const char* stored;
    };
    const std::vector<Case> cases = {
        {1, false, "Xf", "Xf@1"},
        {1, true, "Xf", "X17"},
        {1, true, "M12", "M12@1"},
        {2, true, "Xf", "X17"},
        {2, false, "Xf", "Xf"},
        {2, true, "Y10", "Y20"},
        {1, true, "M5@2", "M5@2"},
        {2, true, "2>Xf", "2>X17"},
        {1, true, "2>Xf", "2>X17"},
        {1, false, "2>Xf", "2>Xf@1"},
        {1, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.defaultController) + " " + c.received + (c.octal ? " octal" : ""));
        m_project->SetDefaultDriverIndex(c.defaultController);
        SetOctalTranslation(c.octal);
        EXPECT_EQ(TranslateIOText(c.received), c.stored);
    }
    // What the terminal sends back is what was written: the round trip on controller 2.
    SetOctalTranslation(true);
    m_project->SetDefaultDriverIndex(2);
    DIOValue io = IO("X17");
    EXPECT_EQ(TranslateIOText(GetTerminalIOText(io)), "X17");
}

TEST_F(IOReference, DriverAddressTextsNameControllersAboveOneWhateverTheOctalSetting)
{
    OpenProject(kPlainDriver, kPlainDriver);
    SetOctalTranslation(true);
    struct Case {
        const char* address;
        const char* written;
    };
    for (const Case& c : std::vector<Case>{{"X17", "X17"}, {"M5@2", "M5@2"}, {"M0@8", "M0@8"}, {"", ""}}) {
        SCOPED_TRACE(c.address);
        DIOValue io = IO(c.address);
        EXPECT_EQ(GetTerminalIOText(io), c.written);
    }
}

// In a project whose default controller is 2 (Modbus on controller 1, S7 on controller 2),
// an address typed without controller is controller 2's and reaches the terminal with its
// suffix. Without the mend it went without one, and the terminal read it as controller 1's.
TEST_F(IOReference, AddressesOfTheDefaultControllerTwoCarryItsSuffix)
{
    Install("drv_modbus_responder", true);
    Install("drv_simatic7_profibus", true);
    m_project = OpenProjectFile(std::filesystem::path(TD_TEST_DATA_DIR) / "projectfile/two-controllers.hna");
    ASSERT_NE(m_project, nullptr);
    m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
    ASSERT_NE(GetPlcDriver(2), nullptr);
    m_project->SetDefaultDriverIndex(2);
    ASSERT_TRUE(GetCurrentTerminal()->UsesDriverAddressText());
    m_converter = std::make_unique<TObject>(GetCurrentTerminal());
    const std::vector<PutCase> cases = {
        {"M10.0", false, "M10.0@2\n0\n", "M10.0"},
        {"M10.1@2", false, "M10.1@2\n0\n", "M10.1"},
        {"00014@1", false, "00014\n0\n", "00014"},
        {"M0@8", false, "M0@8\n0\n", "M0"},
    };
    for (const PutCase& c : cases) {
        SCOPED_TRACE(c.address);
        DIOValue io = IO(c.address);
        EXPECT_EQ(PutIO(io, c.flag), c.bytes);
        EXPECT_EQ(io.GetAddress(), c.addressAfter);
    }
    // Back from the terminal it names its controller again.
    ExpectReadBack("M10.0@2\n0\n", false, false, "M10.0", 2);
}

TEST_F(IOReference, WithoutAnyDriverNoTextIsWrittenAndReceivedTextsStay)
{
    // No project: no driver at all.
    SetOctalTranslation(true);
    DIOValue io;
    io.SetRawText("X17");
    EXPECT_EQ(GetTerminalIOText(io), "");
    EXPECT_EQ(TranslateIOText("Xf"), "Xf");
    EXPECT_EQ(TranslateIOText("M12@2"), "M12@2");
}

} // namespace
} // namespace td
