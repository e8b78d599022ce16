// Binding of real driver plug-ins and the wrappers around their exports.

#include "HostPlugins.h"

#include "driverhost/CPLCDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace td::test {
namespace {

// Gives a test one driver bound to a real plug-in that is installed afresh for it.
class BoundDriverTest : public DriverHostTest {
protected:
    void SetUp() override
    {
        // The base goes first, since Install and the folder it fills belong to it.
        DriverHostTest::SetUp();
        m_driver = std::make_unique<CPLCDriver>(Install("drv_host_full.so").string());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // driver without checking it again.
        ASSERT_TRUE(m_driver->IsBound());
    }
    void TearDown() override
    {
        // Ends the driver and lets its library go before the base cleans up what the driver was
        // loaded from.
        m_driver.reset();
        DriverHostTest::TearDown();
    }

    std::unique_ptr<CPLCDriver> m_driver;
};

TEST_F(BoundDriverTest, AnswersThroughTheLoadedLibrary)
{
    EXPECT_EQ(m_driver->GetFileTitle(), "drv_host_full");
    EXPECT_EQ(m_driver->GetPath(), (m_folder / "drv_host_full.so").string());

    std::string text, name;
    ASSERT_EQ(m_driver->GetVendor(text), 1);
    EXPECT_EQ(text, "HOSTVENDOR");
    EXPECT_EQ(m_driver->GetNoOfProtocols(), 2);
    // Protocols count from 0, so 1 is the second of the two.
    ASSERT_EQ(m_driver->GetProtocol(1, text, name), 1);
    EXPECT_EQ(text, "Host net");
    EXPECT_EQ(name, "HOSTNET");
    EXPECT_EQ(m_driver->GetNoOfPLCModels(0), 2);

    // Nothing has been selected yet; the driver starts out on a protocol and model of its own.
    ASSERT_EQ(m_driver->GetSelectedPLCModel(text, name), 1);
    EXPECT_EQ(text, "HOSTLINK");
    EXPECT_EQ(name, "H100");
    ASSERT_EQ(m_driver->SelectPLCModel("HOSTNET", "N1"), 1);
    int32_t version = 0, driverId = 0;
    ASSERT_EQ(m_driver->GetDriverInfo(text, version, driverId), 1);
    EXPECT_EQ(text, "HOSTNETDRV");
    EXPECT_EQ(driverId, 0x0502);

    // H100 exists, but under HOSTLINK. A model is looked up within the given protocol, so this
    // pair is refused.
    EXPECT_EQ(m_driver->SelectPLCModel("HOSTNET", "H100"), 0);
    ASSERT_EQ(m_driver->GetLastErrorText(text), 1);
    // Asked after the text, which shows that fetching the error text does not clear the code.
    EXPECT_EQ(m_driver->GetLastError(), LD_ERR_NAME_NOT_FOUND);
}

TEST_F(BoundDriverTest, AddressWrappersStripTheControllerPrefixAndPutItBack)
{
    std::string out;
    // The driver gets "D100" and answers "D101"; the wrapper then puts "2>" in front again.
    // Without a prefix the answer stays bare, as the next call shows.
    EXPECT_EQ(m_driver->AddIO("2>D100", 1, out), 1);
    EXPECT_EQ(out, "2>D101");
    EXPECT_EQ(m_driver->AddIO("D100", 1, out), 1);
    EXPECT_EQ(out, "D101");
    // The prefix goes in front of the whole converted text, not inside it before D5, and the way
    // back expects it in the same place.
    EXPECT_EQ(m_driver->IOToConvNotation("2>D5", out), 1);
    EXPECT_EQ(out, "2>SimplIO=D5;");
    EXPECT_EQ(m_driver->IOFromConvNotation("2>SimplIO=D5;", out), 1);
    EXPECT_EQ(out, "2>D5");
    EXPECT_EQ(m_driver->BuildIO("2>D5", 0x2, 0, out), 1);
    EXPECT_EQ(out, "2>D5");
    EXPECT_EQ(m_driver->IOEntry("2>M4", out), 1);
    EXPECT_EQ(out, "2>M4") << "the driver is told the address is a bit";
    EXPECT_EQ(m_driver->ION_NameToIO("2>Motor", out), 1);
    EXPECT_EQ(out, "2>D7");
    EXPECT_EQ(m_driver->ION_IOToName("2>D7", out), 1);
    EXPECT_EQ(out, "2>Motor");

    std::string io, name;
    // Finds the first named address at or after the given one: from D3 that is D7. Both outputs
    // get the prefix, the name as well as the address.
    EXPECT_EQ(m_driver->ION_IOFindGE("2>D3", io, name), 1);
    EXPECT_EQ(io, "2>D7");
    EXPECT_EQ(name, "2>Motor");

    int32_t datatype = 0;
    short index = -1;
    EXPECT_EQ(m_driver->SplitIO("2>D5", out, datatype, index), 1);
    EXPECT_EQ(out, "2>D5");
    EXPECT_EQ(datatype, 0x2);
    EXPECT_EQ(m_driver->SplitIO("2>", out, datatype, index), 1);
    EXPECT_EQ(out, "") << "an empty address splits into an empty base without a prefix";

    int32_t diff = 0;
    // Both prefixes are stripped before the driver subtracts, and the result is a plain number: 10
    // - 4 = 6.
    EXPECT_EQ(m_driver->SubtractIO("2>D10", "2>D4", diff), 1);
    EXPECT_EQ(diff, 6);
    EXPECT_EQ(m_driver->IsDigital("2>M3"), 1);
    EXPECT_EQ(m_driver->IsAnalog("2>D3"), 1);
    EXPECT_EQ(m_driver->ValidateIO("2>D5"), 1);
    EXPECT_EQ(m_driver->ValidateIO("2>X5"), 0);
}

TEST_F(BoundDriverTest, FailedCallLeavesItsOutputWithoutPrefix)
{
    // A recognisable text, to show that a refused call neither clears the output nor puts "2>" in
    // front of it.
    std::string out = "before";
    EXPECT_EQ(m_driver->AddIO("2>D9999", 1, out), 0);
    EXPECT_EQ(out, "before");
    EXPECT_EQ(m_driver->GetLastError(), LD_ERR_ARITHMETIC);
}

TEST_F(BoundDriverTest, EmptyAddressIsValidWithoutAskingTheDriver)
{
    // The test driver itself refuses the empty text.
    EXPECT_EQ(m_driver->ValidateIO(""), 1);
    // A prefix with nothing after it counts as empty too, so the test for emptiness has to come
    // after the stripping.
    EXPECT_EQ(m_driver->ValidateIO("2>"), 1);
}

TEST_F(BoundDriverTest, AddressesOfDifferentControllersCompareByControllerNumber)
{
    struct Case {
        const char* a;
        const char* b;
        short result;
        short cmp;
    };
    // Different controllers are ordered by their numbers alone: "1>D100" comes before "2>D5"
    // because 1 < 2, whatever the addresses say. With equal controllers the driver compares the
    // bare addresses, so D5 comes before D100 by number, not by text.
    const Case cases[] = {
        {"1>D100", "2>D5", 1, -1},
        {"2>D100", "1>D5", 1, 1},
        {"D100", "1>D5", 1, -1},    // no prefix is controller 0
        {"1>junk", "2>junk", 1, -1}, // not the driver's business: it would refuse these
        {"2>D5", "2>D100", 1, -1},
        {"2>D100", "2>D100", 1, 0},
        {"2>M1", "2>D1", 1, 1},
    };
    for (const Case& c : cases) {
        // Starts at a value no comparison gives, so a call that forgot to write its result cannot
        // pass.
        short cmp = 99;
        EXPECT_EQ(m_driver->CmpIO(c.a, c.b, cmp), c.result) << c.a << " " << c.b;
        EXPECT_EQ(cmp, c.cmp) << c.a << " " << c.b;
    }
    short cmp = 99;
    // Both sides name controller 2, so this time the driver is asked, and it refuses the text that
    // the row with two controllers let through.
    EXPECT_EQ(m_driver->CmpIO("2>junk", "2>D1", cmp), 0);
}

TEST_F(BoundDriverTest, DriverNeverChangesTheHostsText)
{
    // Without the copy the driver's in-place normalising rewrote the caller's address.
    const std::string io = "2>d5";
    // The untouched original stays in io for the comparison. The lower-case d matters: an address
    // already in normal form would look the same even if the driver had rewritten it.
    std::string probe = io;
    EXPECT_EQ(m_driver->ValidateIO(probe), 1);
    EXPECT_EQ(probe, io);
}

TEST_F(BoundDriverTest, DriverTextsTravelInBuffersOf255Bytes)
{
    // The comment of D<n> is n characters long: 254 and its terminator fit, 255 do not.
    std::string comment;
    // 254 characters and the terminator make exactly 255 bytes, the largest text that fits. The
    // prefix is stripped first and takes no room.
    ASSERT_EQ(m_driver->ION_IOToComment("2>D254", comment), 1);
    EXPECT_EQ(comment, std::string(254, 'c'));

    comment = "kept";
    // One character more needs 256 bytes. The driver reports the short buffer, and the caller's
    // text stays as it was instead of being cut off.
    EXPECT_EQ(m_driver->ION_IOToComment("D255", comment), 0);
    EXPECT_EQ(m_driver->GetLastError(), LD_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(comment, "kept");
}

TEST_F(BoundDriverTest, TransactionStringComesBackWholeBeyond255Bytes)
{
    const std::string label(300, 'x');
    // The label alone is longer than the 255-byte buffers used for other texts, so this passes
    // only if the wrapper sizes its buffer differently.
    ASSERT_EQ(m_driver->SetConfigurationTransactionString("Label=" + label + "\n"), 1);
    std::string text;
    ASSERT_EQ(m_driver->GetConfigurationTransactionString(text), 1);
    // Looks for the label within the text, since the driver may return other settings beside it.
    EXPECT_NE(text.find("Label=" + label), std::string::npos);
    EXPECT_EQ(static_cast<short>(text.size()), m_driver->GetConfigurationTransactionStringLen());

    std::string key, value;
    // Single settings still travel in the fixed buffers, so the same value that came back whole
    // above fails here.
    EXPECT_EQ(m_driver->GetConfigurationString(0, key, value), 0) << "a 300-byte value does not fit 255 bytes";
}

TEST_F(BoundDriverTest, ExportedOptionalFunctionsAreAsked)
{
    // The framework's answers, not the host's defaults.
    EXPECT_EQ(m_driver->IsFunctionValidOnPort(2, 5), 0);
    EXPECT_EQ(m_driver->IsFunctionValidOnPort(2, 1), 1);
    EXPECT_EQ(m_driver->GetDriverSupportsTerminal("Q50 v1.0"), 1);
    EXPECT_EQ(m_driver->GetDriverSupportsTerminal("U-series"), 0);
    EXPECT_GT(m_driver->GetDriverBinarySizeForTerminal("DRIVER 1"), 0);
    // Never exported under these plain names: the host answers itself.
    EXPECT_EQ(m_driver->SupportsTagbridge(), 0);
    EXPECT_EQ(m_driver->SupportsMelsecIONaming(), 0);
    EXPECT_EQ(m_driver->SupportsMewIONaming(), 0);
    EXPECT_EQ(m_driver->TerminalSupportsLoadableDrivers("Q-series"), 0);
}

TEST_F(DriverHostTest, MissingOptionalExportsGetTheirDefaultAnswers)
{
    const auto path = Install("drv_host_lean.so");
    {
        // The premise: the library really lacks them.
        void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // Checked before the lookups, because dlsym with a null handle would search the whole
        // program instead of this library.
        ASSERT_NE(library, nullptr);
        for (const char* name : {"ld_IsFunctionValidOnPort", "ld_GetDriverSupportsTerminal",
                                 "ld_GetDriverBinarySizeForTerminal", "ld_GetDriverBinaryForTerminal", "ld_GetBitmaps",
                                 "ld_GetDatatypeInfo", "ld_ShowHelp"})
            EXPECT_EQ(::dlsym(library, name), nullptr) << name;
        ::dlclose(library);
    }

    CPLCDriver driver(path.string());
    ASSERT_TRUE(driver.IsBound());
    // Without the export a function counts as valid on each port asked about, including port 5,
    // which the full plug-in refuses.
    for (short port : {0, 1, 5, 7})
        EXPECT_EQ(driver.IsFunctionValidOnPort(2, port), 1);
    // This default is an error code, not 0, so a caller can tell a driver that cannot answer from
    // one that says no.
    EXPECT_EQ(driver.GetDriverSupportsTerminal("Q-series"), LD_ERR_NOT_SUPPORTED);
    EXPECT_EQ(driver.GetDriverBinarySizeForTerminal("DRIVER 1"), 0);
    unsigned char byte = 0;
    // A one-byte buffer is enough, as the default answer delivers no data.
    EXPECT_EQ(driver.GetDriverBinaryForTerminal("DRIVER 1", &byte, 0, 1), 0);
    EXPECT_EQ(driver.GetBitmaps(0, 0, 0), 0);
    short kind = 0, isSigned = 0, width = 0, decimals = 0;
    double min = 0, max = 0, displayMin = 0, displayMax = 0, factor = 0, offset = 0;
    EXPECT_EQ(driver.GetDatatypeInfo(0x2, kind, isSigned, min, max, displayMin, displayMax, factor, offset, width,
                                     decimals),
              0);
    EXPECT_EQ(driver.ShowHelp(1), 0);
    // The required ones still answer.
    std::string vendor;
    EXPECT_EQ(driver.GetVendor(vendor), 1);
    EXPECT_EQ(vendor, "HOSTVENDOR");
}

TEST_F(DriverHostTest, LibraryLackingARequiredExportStaysUnboundAndIsNeverInitialised)
{
    const auto path = Install("drv_host_partial.so");
    {
        // The inner block ends the object's life early, so the checks after it see the state once
        // the destructor has run.
        CPLCDriver driver(path.string());
        EXPECT_FALSE(driver.IsBound());
        EXPECT_TRUE(IsLibraryLoaded(path)) << "kept loaded until the object goes";
    }
    // The plug-in logs its init and exit calls, so an empty log after destruction shows that an
    // unbound object skips both.
    EXPECT_TRUE(LogLines().empty()) << "ld_Init or ld_Exit was called";
    EXPECT_FALSE(IsLibraryLoaded(path));
}

TEST_F(DriverHostTest, FilesThatAreNoLibraryStayUnbound)
{
    const auto text = m_folder / "notes.so";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // driver tries to load the file.
    std::ofstream(text) << "not a library\n";
    EXPECT_FALSE(CPLCDriver(text.string()).IsBound());
    EXPECT_FALSE(CPLCDriver((m_folder / "missing.so").string()).IsBound());
    // The path is a folder here; like a text file or a missing file it gives an unbound object and
    // not an exception.
    EXPECT_FALSE(CPLCDriver(m_folder.string()).IsBound());
}

TEST_F(DriverHostTest, EachObjectOwnsOneInstanceEndedBeforeTheLibraryIsFreed)
{
    const auto path = Install("drv_host_full.so");
    {
        CPLCDriver first(path.string());
        CPLCDriver second(path.string());
        ASSERT_TRUE(first.IsBound());
        ASSERT_TRUE(second.IsBound());
        // Changes the second object only. The first must stay on HOSTLINK, which shows that the
        // selection belongs to the instance and not to the library both share.
        ASSERT_EQ(second.SelectPLCModel("HOSTNET", "N1"), 1);

        std::string protocol, model;
        ASSERT_EQ(first.GetSelectedPLCModel(protocol, model), 1);
        EXPECT_EQ(protocol, "HOSTLINK");
        ASSERT_EQ(second.GetSelectedPLCModel(protocol, model), 1);
        EXPECT_EQ(protocol, "HOSTNET");
        EXPECT_EQ(LogLines(), (std::vector<std::string>{"init", "init"}));
    }
    // One exit for each init. The exit lines can only be written while the library is still
    // loaded, so the instances have to end before it is freed.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"init", "init", "exit", "exit"}));
    EXPECT_FALSE(IsLibraryLoaded(path));
}

TEST_F(DriverHostTest, LoadingAndUnloadingManyTimesLeavesNothingBehind)
{
    // Leaks show under the leak sanitizer at exit; the library must be gone each time.
    const auto path = Install("drv_host_full.so");
    for (int round = 0; round < 100; ++round) {
        // Built and destroyed within the round, so each pass loads and binds the library anew.
        CPLCDriver driver(path.string());
        ASSERT_TRUE(driver.IsBound());
        std::string out;
        // Uses the instance once, so a round covers more than loading and unloading.
        ASSERT_EQ(driver.AddIO("1>D1", 1, out), 1);
    }
    EXPECT_FALSE(IsLibraryLoaded(path));
    const auto lines = LogLines();
    // The counts must match the rounds exactly: fewer exits would mean instances left open, more
    // would mean one ended twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "init"), 100);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "exit"), 100);
}

TEST(ControllerPrefix, IsTheTextUpToTheFirstGreaterThanSign)
{
    struct Case {
        const char* text;
        const char* stripped;
        int32_t controller;
        const char* prefix;
    };
    // Only the first sign splits, so "12>a>b" keeps "a>b". Text before it that is not a number
    // gives controller 0 but is still stripped and still returned as the prefix.
    const Case cases[] = {
        {"2>D100", "D100", 2, "2>"},
        {"D100", "D100", 0, ""},
        {"", "", 0, ""},
        {"12>a>b", "a>b", 12, "12>"},
        {"x>D1", "D1", 0, "x>"},
        {">D1", "D1", 0, ">"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPLCDriver::StripControllerPrefix(c.text), c.stripped) << c.text;
        EXPECT_EQ(CPLCDriver::GetControllerPrefix(c.text), c.controller) << c.text;
        // Returns the prefix text found in the argument and adds nothing itself. Controller 0 can
        // come from "D100" or from "x>D1", so the prefix has to be restored from this text and not
        // from the number.
        EXPECT_EQ(CPLCDriver::AddControllerPrefix(c.text), c.prefix) << c.text;
    }
}

} // namespace
} // namespace td::test
