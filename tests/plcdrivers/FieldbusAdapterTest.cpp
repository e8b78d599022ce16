// The CAN Open adapter through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverFolderTest.h"

#include <filesystem>

namespace {

// Runs each check against the adapter library itself: the DriverSession member loads it by name,
// SetUp opens it, and the test body then calls its exports through that session. gtest constructs
// a new fixture per TEST_F, so a test that changes the configuration does so on its own session.
// Tests start in the default configuration, in which SDO numbers are decimal; one that needs
// hexadecimal numbers has to switch before its first address call.
class FieldbusAdapter : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no check runs against a driver
    // that did not load; the loader's text goes into the failure message.
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }
    // The value "0" selects hexadecimal SDO numbers and "1", the default, decimal ones. ASSERT_EQ
    // needs a function returning void, and on failure it leaves this helper, not the calling test.
    void UseHexadecimalSdo() { ASSERT_EQ(driver.Configure({{"SDO_Addr_Type", "0"}}), 1); }

    DriverSession driver{"drv_pdo_fieldbus_adapter"};
};

TEST_F(FieldbusAdapter, FreshConfigurationListsTheKeysInTheirOrderWithDefaults)
{
    // Values are compared as text, and the order of the rows is part of the check. Other tests
    // lean on these defaults: SDO_Addr_Type "1" is why they can write decimal SDO addresses
    // without configuring anything first.
    ExpectConfiguration(driver, {{"DefaultNode", "2"},
                                 {"ownAddress", "1"},
                                 {"baudRate", "125"},
                                 {"MasterMode", "0"},
                                 {"EmergencyCode", "2"},
                                 {"SDO_Manager", "1"},
                                 {"Watchdog time", "0"},
                                 {"SDO_Addr_Type", "1"},
                                 {"PollInterval", "0"},
                                 {"Timeout", "1000"},
                                 {"Retries", "3"},
                                 {"LowPoll", "5"}});
}

TEST_F(FieldbusAdapter, ConfigurationChangesOnlyWhatIsNamedAndResetsToDefaults)
{
    // An unknown key does not fail the call: the result is still 1 and the two known keys beside
    // it are taken.
    ASSERT_EQ(driver.Configure({{"Watchdog time", "30"}, {"baudRate", "500"}, {"Unknown", "1"}}), 1);
    EXPECT_EQ(driver.ConfigValue("Watchdog time"), "30");
    EXPECT_EQ(driver.ConfigValue("baudRate"), "500");
    // DefaultNode was not named in the call, so it keeps its value; this is where Configure
    // differs from the transaction text below.
    EXPECT_EQ(driver.ConfigValue("DefaultNode"), "2");
    // A transaction text sets what it names; every other key takes its default.
    ASSERT_EQ(SetTransaction(driver, "Retries=7\nMasterMode=1\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Retries"), "7");
    EXPECT_EQ(driver.ConfigValue("MasterMode"), "1");
    // The text did not name baudRate, so the 500 set above falls back to 125, just as the watchdog
    // falls from 30 to 0.
    EXPECT_EQ(driver.ConfigValue("baudRate"), "125");
    EXPECT_EQ(driver.ConfigValue("Watchdog time"), "0");
    // Retries and MasterMode hold 7 and 1 at this point, so the two checks below can tell a real
    // reset from values that were at their defaults anyway.
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("Retries"), "3");
    EXPECT_EQ(driver.ConfigValue("MasterMode"), "0");
}

TEST_F(FieldbusAdapter, AnswersItsPortsAndDefaults)
{
    ExpectCommonAnswers(driver, 30);
    ExpectFunctionPorts(driver, {{5, 1, 0}, {5, 2, 1}, {5, 9, 0}, {5, 11, 0}, {2, 1, 1}, {2, 5, 0}, {2, 7, 1},
                                 {2, 8, 0}, {1, 1, 0}, {3, 2, 0}});
    EXPECT_EQ(CanRunWith(driver, {1}), 1);
    EXPECT_EQ(CanRunWith(driver, {0, 3, 2}), 1);
    EXPECT_EQ(CanRunWith(driver, {11, 9}), 0);
    // An empty list gives 0: with nothing to choose from, the driver does not claim that it can
    // run.
    EXPECT_EQ(CanRunWith(driver, {}), 0);
    // The braced value stands in parentheses because the preprocessor would otherwise split the
    // macro arguments at the commas inside the braces.
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{2, 38400, 8, 1, 'N'}));
}

// The left column is what a user may type and the right one the text the driver writes for it;
// nullptr means the address is refused. No configuration is set, so SDO numbers are read and
// written in decimal.
TEST_F(FieldbusAdapter, ReadsAndWritesAddressesWithDecimalSdo)
{
    ExpectFormats(driver, {
                              {"3:SDO4096.1.2", "3:SDO4096.1.2"},
                              {"SDO4096.1.2", "SDO4096.1.2"},
                              {"255:SDO4096.1.2", "SDO4096.1.2"},
                              {"0:SDO4096.1.2", "0:SDO4096.1.2"},
                              {"sdo4096.1.2l", "SDO4096.1.2L"},
                              {"   SDO4096.1.2I3", "SDO4096.1.2I3"},
                              {"SDO4096.1.2I9", "SDO4096.1.2"},
                              {"SDO4096.1.2I3L+", "SDO4096.1.2I3L+"},
                              // Indexes above 32767 are written as negative numbers and read back.
                              {"SDO40000.0.4", "SDO-25536.0.4"},
                              {"SDO-25536.0.4", "SDO-25536.0.4"},
                              {"SDO65535.255.255", "SDO-1.255.255"},
                              {"SDO4096.1", nullptr},
                              {"SDO4096", nullptr},
                              {"SDO1A00.1.1", nullptr},
                              {"SDO", nullptr},
                              // Numbers past their field are refused, never wrapped round.
                              {"SDO1.256.1", nullptr},
                              {"SDO1.1.256", nullptr},
                              {"SDO65536.1.1", nullptr},
                              {"SDO-32769.1.1", nullptr},
                              // Numbers are read as "%hd" reads them; each of these was refused.
                              {"SDO+5.1.1", "SDO5.1.1"},
                              {"SDO 5. 1.+1", "SDO5.1.1+"},
                              {"RPDO+5", "RPDO5+"},
                              {"TPDO 2.0. 4", "TPDO2.0.4"},
                              // A negative offset would pass "at most 7" and be kept as 255.
                              {"RPDO1.-1.2", nullptr},
                              {"RPDO1.0.-1.1", nullptr},
                              {"SDO1.-1.1", nullptr},
                              // The node is read as atoi reads it (no digits give 0), kept in
                              // its 8 bits; 255 is no node.
                              {":SDO1.1.1", "0:SDO1.1.1"},
                              {"A:SDO1.1.1", "0:SDO1.1.1"},
                              {"+2 nodes:SDO1.1.1", "2:SDO1.1.1"},
                              {"-1:SDO1.1.1", "SDO1.1.1"},
                              {"300:SDO1.1.1", "44:SDO1.1.1"},
                              {"1:2:SDO1.1.1", nullptr},
                              {"RPDO1.0.0.1", "RPDO1.0.0.1"},
                              {"rpdo1.0.0.1", "RPDO1.0.0.1"},
                              {"RPDO1.0.2", "RPDO1.0.2"},
                              {"TPDO64.7.7.8", "TPDO64.7.7.8"},
                              {"RPDO5.3", "RPDO5"},
                              {"RPDO5", "RPDO5"},
                              {"TPDO2.0.4L", "TPDO2.0.4L"},
                              {"RPDO65", nullptr},
                              {"RPDO0", nullptr},
                              {"RPDO", nullptr},
                              {"RPDO1.8.1", nullptr},
                              {"RPDO1.0.9", nullptr},
                              {"RPDO1.0.0", nullptr},
                              // A form out of range is not read again as a shorter one.
                              {"RPDO1.0.0.9", nullptr},
                              {"RPDO1.0.8.1", nullptr},
                              {"RPDO1.0.0.0", nullptr},
                              {"RPDO65537", nullptr},
                              {"NODE_RESET", "NODE_RESET"},
                              {"SELF_TEST", "SELF_TEST"},
                              {"NMT_STATE", "NMT_STATE"},
                              {"NMT_STATELP", "NMT_STATELP"},
                              {"2:NODE_STOP", "2:NODE_STOP"},
                              {"EMERGENCY_OBJECT", "EMERGENCY_OBJECT"},
                              {"EMERGENCY", "EMERGENCY"},
                              {"SUPERVISE_NODE", "SUPERVISE_NODE"},
                              {"XYZ", nullptr},
                              {"255:NODE_COMMUNICATION_RESETI8L", "NODE_COMMUNICATION_RESETI8L"},
                              {"255:NODE_COMMUNICATION_RESETI8L+", nullptr}, // 32 characters
                          });
}

TEST_F(FieldbusAdapter, SdoNotationKeySwitchesBetweenHexadecimalAndDecimal)
{
    // The switch has to come before the table, since the notation in force when a text is read
    // decides what its digits mean.
    UseHexadecimalSdo();
    // Hexadecimal digits are written in lower case behind an upper-case "SDO", whatever case was
    // typed. The field widths stay the same as in decimal: 10000 needs 17 bits and is refused as
    // an index, and 100 is 256, one past the sub-index limit. A negative index is taken from
    // 0x10000, so -7fff becomes 8001; -8001 lies below the 16-bit signed range and is refused.
    ExpectFormats(driver, {
                              {"3:SDO4096.1.2", "3:SDO4096.1.2"},
                              {"SDO1A00.FF.2", "SDO1a00.ff.2"},
                              {"sdo1a00.ff.2", "SDO1a00.ff.2"},
                              {"SDOFFFF.0.1", "SDOffff.0.1"},
                              {"SDO10000.1.1", nullptr},
                              {"SDO1.100.1", nullptr},
                              // A negative index names its 16-bit two's complement, as in decimal
                              // notation; it was refused.
                              {"SDO-1.1.1", "SDOffff.1.1"},
                              {"sdo-7fff.0.2", "SDO8001.0.2"},
                              {"SDO-8000.0.2", "SDO8000.0.2"},
                              {"SDO-8001.0.2", nullptr},
                              {"SDO1.-1.1", nullptr},
                              {"RPDO10.0.2", "RPDO10.0.2"},
                              // "%hx" reads a "0x" in front of the digits; it was refused.
                              {"SDO0x1A00.1.1", "SDO1a00.1.1"},
                              {"SDO+1A00.0x2.1", "SDO1a00.2.1"},
                              {"SDO0x.1.1", nullptr},
                          });
    // The same text means index 0x4096 here and 4096 in decimal notation.
    EXPECT_EQ(driver.Subtract("SDO4096.1.2", "SDO4090.1.2"), 6);
    // Both numbers are hexadecimal here: 0x10 - 0xA is 16 - 10 = 6.
    EXPECT_EQ(driver.Subtract("SDO10.0.1", "SDOA.0.1"), 6);
    // The same session goes back to decimal, which shows that the notation follows the
    // configuration from call to call and is not fixed when the driver is opened.
    ASSERT_EQ(driver.Configure({{"SDO_Addr_Type", "1"}}), 1);
    // Decimal reading stops at the "A", where a dot would have to follow, so the address is
    // refused.
    EXPECT_EQ(driver.Validate("SDO1A00.1.1"), 0);
    // With decimal digits 10 - 9 is 1; hexadecimal reading would give 16 - 9 = 7, so the value
    // proves which notation was used.
    EXPECT_EQ(driver.Subtract("SDO10.0.1", "SDO9.0.1"), 1);
}

TEST_F(FieldbusAdapter, SdoTextsRoundTripInBothNotations)
{
    for (const char* notation : {"0", "1"}) {
        ASSERT_EQ(driver.Configure({{"SDO_Addr_Type", notation}}), 1);
        for (const char* text : {"SDO0.0.0", "SDO1000.7.4", "5:SDO2000.1.1I2LB", "SDO7fff.0.1", "SDO-1.0.2"}) {
            const auto written = driver.Add(text, 0);
            if (!written)
                continue; // "7fff" is no decimal number
            // The written form has to be a fixed point: reading it and writing it again gives the
            // same text. In hexadecimal "SDO-1.0.2" becomes "SDOffff.0.2", which then has to stay
            // as it is.
            EXPECT_EQ(driver.Add(*written, 0), written) << notation << ": " << text;
            // A stable text could still name another object, so the written form is also compared
            // with the one typed; 0 means both are the same address.
            EXPECT_EQ(driver.Compare(*written, text), 0) << notation << ": " << text;
        }
    }
}

TEST_F(FieldbusAdapter, ClassifiesBitAndWordAddresses)
{
    // The two numbers answer "is a bit" and "is a word". For a PDO the four-part form with length
    // 1 is a bit and nothing else, while length 2 makes it a word. An SDO of length 1 and the node
    // commands count as both, so code must not take the two answers as opposites. States and codes
    // such as NMT_STATE are words, and an unreadable text is neither.
    ExpectKinds(driver, {{"SDO1.0.1", 1, 1},
                         {"SDO1.0.2", 0, 1},
                         {"RPDO1.0.0.1", 1, 0},
                         {"RPDO1.0.0.2", 0, 1},
                         {"RPDO1.0.2", 0, 1},
                         {"RPDO1", 0, 1},
                         {"NODE_RESET", 1, 1},
                         {"SELF_TEST", 1, 1},
                         {"RESET", 1, 1},
                         {"NODE_PRE_OPERATIONAL", 1, 1},
                         {"NMT_STATE", 0, 1},
                         {"EMERGENCY", 0, 1},
                         {"EVENT_CODE", 0, 1},
                         {"XYZ", 0, 0}});
}

TEST_F(FieldbusAdapter, StepsSubIndexesOnlyAndNeverWrapsThem)
{
    // A step moves the sub-index of an SDO and keeps its node, index, length and suffix, so 1 + 2
    // gives 3 in the second row. The result has to stay within 0 to 255: 70000 is refused although
    // its low 8 bits would fit. PDOs and commands have nothing to step and come back unchanged,
    // whatever the step. An unreadable address fails with LD_ERR_VALIDATION.
    ExpectSteps(driver, {
                            {"SDO4096.1.2", 1, "SDO4096.2.2"},
                            {"3:SDO4096.1.2L", 2, "3:SDO4096.3.2L"},
                            {"SDO4096.5.2", -5, "SDO4096.0.2"},
                            {"SDO4096.254.2", 1, "SDO4096.255.2"},
                            // Sub-index 255 plus 1 came back as sub-index 0.
                            {"SDO4096.255.2", 1, nullptr},
                            {"SDO4096.0.2", -1, nullptr},
                            {"SDO4096.0.2", 70000, nullptr},
                            {"RPDO7", 1, "RPDO7"},
                            {"RPDO1.0.0.1", 5, "RPDO1.0.0.1"},
                            {"NODE_RESET", 3, "NODE_RESET"},
                            {"XYZ", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(FieldbusAdapter, DistancesAreNumberDifferencesOrNone)
{
    // The distance is the first object number minus the second, 4096 - 4000 = 96, and offsets do
    // not count once the numbers differ, as RPDO3 against RPDO1.0.2 shows. It is not the inverse
    // of a step: stepping SDO4096.1.2 by 1 gives SDO4096.2.2, and between those two there is no
    // distance. Commands carry no number, so two different ones are 0 apart.
    ExpectDistances(driver, {
                                {"SDO4096.1.2", "SDO4000.1.2", 96},
                                {"SDO4000.1.2", "SDO4096.1.2", -96},
                                {"SDO4096.1.2", "SDO4096.1.2", 0},
                                {"RPDO3", "RPDO1.0.2", 2},
                                {"NODE_RESET", "NODE_STOP", 0},
                                // Equal numbers that differ otherwise gave 65535 as a distance.
                                {"SDO4096.1.2", "SDO4096.2.2", std::nullopt},
                                {"RPDO1.0.0.1", "RPDO1.0.1.1", std::nullopt},
                                {"XYZ", "RPDO1", std::nullopt, LD_ERR_VALIDATION},
                                {"RPDO1", "RPDO65", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(FieldbusAdapter, OrdersByNodeObjectNumberAndTheRest)
{
    ExpectOrder(driver, {
                            {"3:RPDO9", "RPDO1", -1},
                            {"2:RPDO9", "3:RPDO1", -1},
                            {"SDO9.9.9", "RPDO1", -1},
                            {"RPDO1", "RPDO2", -1},
                            {"SDO1.1.9", "SDO1.2.1", -1},
                            {"RPDO1.1.0.1", "RPDO1.0.1.1", -1},
                            {"RPDO1.0.1", "RPDO1.0.0.1", -1},
                            {"RPDO1.0.1", "RPDO1.0.2", -1},
                            {"rpdo1", "RPDO1L", 0},
                            {"XYZ", "SDO1.1.1", -1},
                        });
}

TEST_F(FieldbusAdapter, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // Each row gives the address without its suffixes, the data type as a bit mask and the index
    // register, 0 if there is none. Without a type suffix the type follows from the address: 0x2
    // for the SDO of length 1, 0x1 for the single PDO bit. A suffix overrides that, so the same
    // PDO bit with "R" gives 0x40000.
    ExpectSplits(driver, {
                             {"SDO4096.1.1", "SDO4096.1.1", 0x2, 0},
                             {"SDO4096.1.2LI2", "SDO4096.1.2", 0x10, 2},
                             {"RPDO1.0.0.1", "RPDO1.0.0.1", 0x1, 0},
                             {"RPDO1.0.0.1R", "RPDO1.0.0.1", 0x40000, 0},
                             {"TPDO2.0.4LI3", "TPDO2.0.4", 0x10, 3},
                             {"4:NODE_RESETR", "4:NODE_RESET", 0x40000, 0},
                             {"NMT_STATERD", "NMT_STATE", 0x4000, 0},
                         });
    // The index register is written ahead of the type suffix, although "LI3" is accepted in the
    // other order when reading.
    EXPECT_EQ(driver.BuildIO("RPDO1.0.2", 0x10, 3), "RPDO1.0.2I3L");
    // Register 9 is beyond the highest one, 8, and is left out without failing the call, the same
    // treatment I9 gets when an address is read.
    EXPECT_EQ(driver.BuildIO("RPDO1.0.2", 0x4000, 9), "RPDO1.0.2RD");
    EXPECT_EQ(driver.BuildIO("SDO4096.1.2", 0x2, 0), "SDO4096.1.2");
    EXPECT_FALSE(driver.BuildIO("XYZ", 0x10, 0));
    EXPECT_EQ(driver.IsDatatypeSupported("RPDO1.0.2", 0x40), 1);
    EXPECT_EQ(driver.IsDatatypeSupported("NODE_RESET", 0x10000), 1);
    // The address is checked along with the type: 65 is past the last PDO number, so the answer is
    // 0 even for 0x10, a type that BuildIO accepts for RPDO1.0.2.
    EXPECT_EQ(driver.IsDatatypeSupported("RPDO65", 0x10), 0);
}

TEST_F(FieldbusAdapter, EmptyAddressIsValidButNoOperand)
{
    // RPDO1 is the valid address the helper pairs with the empty one.
    ExpectEmptyAddressHasNoOperations(driver, "RPDO1");
    char out[64];
    EXPECT_EQ(LDP(ld_IOToConvNotation)(driver.Handle(), "", out, sizeof out), 0);
    // The buffer is not initialised, so the call has to be a fatal check: the comparison below may
    // read it only after the driver has filled it.
    ASSERT_EQ(LDP(ld_IOToConvNotation)(driver.Handle(), "RPDO1", out, sizeof out), 1);
    EXPECT_STREQ(out, "SimplIO=RPDO1;");
    // The way back strips the "SimplIO=" prefix and the closing semicolon and gives the bare
    // address again.
    ASSERT_EQ(LDP(ld_IOFromConvNotation)(driver.Handle(), "SimplIO=RPDO1;", out, sizeof out), 1);
    EXPECT_STREQ(out, "RPDO1");
}

TEST_F(FieldbusAdapter, BadInputIsRefusedWithoutHarm)
{
    // These texts break off in the middle of an address, overflow a number or run too long: the
    // last one has 8 + 40 = 48 characters, well past the 31 an address may have.
    ExpectBadInputIsRefusedSafely(driver, {"SDO", "SDO.", "SDO1..", "SDO99999999999999.1.1", "RPDO1.", "RPDO1.0.",
                                           "SDO-", "300:", "RPDO-1", "SDO1.1.1" + std::string(40, 'I')});
}

// The catalogue asks a driver without the terminal check for the "Q-series" alone.
class FieldbusAdapterCatalogue : public td::test::DriverFolderTest {};

TEST_F(FieldbusAdapterCatalogue, IsOfferedForTheQSeriesOnly)
{
    // The catalogue returns full paths, so the path of the copy is kept to compare with the list.
    const auto installed = m_folder / "drv_pdo_fieldbus_adapter.so";
    // The real library is copied into the folder of this test, which makes it the single driver
    // the catalogue can offer. It has to be there before the first query; copy_file throws if it
    // cannot copy, and the test fails at this point.
    std::filesystem::copy_file(std::string(TD_DRIVER_DIR) + "/drv_pdo_fieldbus_adapter.so", installed);
    constexpr int32_t kQ50 = 87;
    constexpr int32_t kQSeries = 88;
    std::vector<std::string> list;
    EXPECT_EQ(td::GetDriverList(list, kQSeries), 1);
    EXPECT_EQ(list, std::vector<std::string>{installed.string()});
    // The vector still holds the entry from the first query, so the check below also proves that
    // GetDriverList clears it when nothing matches.
    EXPECT_EQ(td::GetDriverList(list, kQ50), 0);
    EXPECT_TRUE(list.empty());
    // Leaving a driver out for a terminal it does not serve is a normal answer and leaves no
    // message behind.
    EXPECT_TRUE(Messages().empty());
}

} // namespace
