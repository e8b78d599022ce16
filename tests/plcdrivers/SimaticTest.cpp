// The SIMATIC fetch/write driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"

namespace {

// Checks the driver's answers against tables of inputs and expected results. Each test gets its
// own DriverSession, opened in SetUp, and passes it to shared helpers with rows for formatting,
// stepping, distance, order or splitting. Addresses are judged by the session's configuration:
// controllers 1 to 3 start as S7, so a test that wants S5 rules must switch the controller before
// it sends an address. In the format and step tables, nullptr stands for an address or a result
// that the driver refuses.
class Simatic : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test calls into a driver
    // that did not load.
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }
    // PlcSystem1 is 1 by default, and 0 puts controller 1 on S5 rules. An address without a prefix
    // belongs to controller 1, so this also changes how a plain DB5.DBW4 is read.
    void MakeFirstControllerS5() { ASSERT_EQ(driver.Configure({{"PlcSystem1", "0"}}), 1); }

    DriverSession driver{"drv_simatic_fetchwrite_tcp"};
};

TEST_F(Simatic, FreshConfigurationListsTheKeysInTheirOrderWithDefaults)
{
    // The rows follow the order of the keys, not of the values: TcpPort1 to TcpPort3 hold the even
    // ports 5000 to 5004, TcpPort4 to TcpPort6 the odd ones 5001 to 5005.
    ExpectConfiguration(driver, {{"IP1", "192.168.1.1"},
                                 {"IP2", "192.168.1.2"},
                                 {"IP3", "192.168.1.3"},
                                 {"TcpPort1", "5000"},
                                 {"TcpPort2", "5002"},
                                 {"TcpPort3", "5004"},
                                 {"TcpPort4", "5001"},
                                 {"TcpPort5", "5003"},
                                 {"TcpPort6", "5005"},
                                 {"PlcSystem1", "1"},
                                 {"PlcSystem2", "1"},
                                 {"PlcSystem3", "1"},
                                 {"PollInterval", "0"},
                                 {"LowPoll", "10"},
                                 {"Timeout", "1000"}});
}

TEST_F(Simatic, ConfigurationChangesOnlyWhatIsNamedAndResetsToDefaults)
{
    // One key is changed for each of controllers 2 and 3 and one among the ports, so the later
    // checks can tell a kept value from a default.
    ASSERT_EQ(driver.Configure({{"IP2", "10.0.0.2"}, {"TcpPort5", "6000"}, {"PlcSystem3", "0"}}), 1);
    EXPECT_EQ(driver.ConfigValue("IP2"), "10.0.0.2");
    EXPECT_EQ(driver.ConfigValue("TcpPort5"), "6000");
    EXPECT_EQ(driver.ConfigValue("PlcSystem3"), "0");
    EXPECT_EQ(driver.ConfigValue("IP1"), "192.168.1.1");
    // An IP address longer than its field is cut to it; the pairs beside it are taken.
    EXPECT_EQ(driver.Configure({{"IP1", "1234.1234.1234.1234"}, {"IP2", "10.0.0.9"}}), 1);
    // Of the 19 characters given, 15 are kept, which is the length of the longest dotted IPv4
    // address, 255.255.255.255. The cut does not make the call fail.
    EXPECT_EQ(driver.ConfigValue("IP1"), "1234.1234.1234.");
    EXPECT_EQ(driver.ConfigValue("IP2"), "10.0.0.9");
    // IP2 must differ from its default here, or the transaction below could not show that it
    // resets keys it does not name.
    ASSERT_EQ(driver.Configure({{"IP1", "192.168.1.1"}, {"IP2", "10.0.0.2"}}), 1);
    ASSERT_EQ(SetTransaction(driver, "Timeout=300\nIP3=1.2.3.4\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Timeout"), "300");
    EXPECT_EQ(driver.ConfigValue("IP3"), "1.2.3.4");
    EXPECT_EQ(driver.ConfigValue("IP2"), "192.168.1.2");
    EXPECT_EQ(driver.ConfigValue("PlcSystem3"), "1");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("Timeout"), "1000");
    EXPECT_EQ(driver.ConfigValue("IP3"), "192.168.1.3");
}

TEST_F(Simatic, AnswersItsPortsAndDefaults)
{
    ExpectCommonAnswers(driver, 26);
    ExpectFunctionPorts(driver, {{5, 11, 1}, {5, 1, 0}, {5, 2, 0}, {5, 9, 0}, {2, 1, 1}, {2, 5, 0}, {2, 11, 0},
                                 {1, 11, 0}, {3, 11, 0}});
    // The number 3 stands in both an accepted and a refused list, so its presence alone does not
    // decide the answer.
    EXPECT_EQ(CanRunWith(driver, {1}), 1);
    EXPECT_EQ(CanRunWith(driver, {0, 3, 2}), 1);
    EXPECT_EQ(CanRunWith(driver, {3, 9}), 0);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{11, 38400, 8, 1, 'O'}));
}

TEST_F(Simatic, ReadsAndWritesAddressesOfS7Controllers)
{
    // The left text is parsed and written back in the driver's own spelling. Blanks in front go
    // and letters become capitals, but E, I, A, Q, Z and C stay as typed. MX10 gains bit 0, while
    // M10 names neither a width nor a bit and is refused. S7 bits run from 0 to 7 and numbers end
    // at 65535. A size letter that disagrees with the width gives way to it, so MW4LB becomes
    // MW4SB and MD4SH becomes MD4LH. An index register of 3 is kept, but 9 is dropped without
    // refusing the address.
    ExpectFormats(driver, {
                              {"MW10", "MW10"},
                              {"M10.3", "M10.3"},
                              {"MX10", "M10.0"},
                              {"mb5", "MB5"},
                              {"  E1.1", "E1.1"},
                              {"A1.1", "A1.1"},
                              {"Q1.7", "Q1.7"},
                              {"IW2", "IW2"},
                              {"M10", nullptr},
                              {"M10.", nullptr},
                              {"M10.8", nullptr},
                              {"M10.300", nullptr},
                              {"MW70000", nullptr},
                              {"MK10", nullptr},
                              {"DB5.DBX4.3", "DB5.DBX4.3"},
                              {"DB5.DBX4", "DB5.DBX4.0"},
                              {"DB5.DBW4", "DB5.DBW4"},
                              {"DB5.DBB4", "DB5.DBB4"},
                              {"DB5.DBD4", "DB5.DBD4"},
                              {"DB5.DBX4.12", nullptr},
                              // A point without a bit ends the address after its number; these
                              // were refused.
                              {"DB5.DBW4.", "DB5.DBW4"},
                              {"DB5.DBW4.x", "DB5.DBW4"},
                              {"DB5.DBX4.", "DB5.DBX4.0"},
                              {"DB5.DBW4.-1", nullptr},
                              {"DB5.DBX4.300", nullptr},
                              {"DB5.DBQ4", nullptr},
                              {"DB5", nullptr},
                              {"DB5.DW4", nullptr},
                              // A data block past 255 was kept as its low byte (DB300 became DB44).
                              {"DB300.DBW4", nullptr},
                              {"DB255.DBW4", "DB255.DBW4"},
                              {"2:I1.0", "2:I1.0"},
                              {"I1.0I3", "I1.0I3"},
                              {"I1.0I9", "I1.0"},
                              {"3:E0.0", "3:E0.0"},
                              // Controller 4 does not exist; it was read as no controller.
                              {"4:M10.0", nullptr},
                              {"0:M10.0", nullptr},
                              {"A:M10.0", nullptr},
                              {"12:M10.0", nullptr},
                              {"MD4", "MD4"},
                              {"MD4L", "MD4"},
                              {"MW4L", "MW4"},
                              {"MD4+", "MD4+"},
                              {"MD4L+", "MD4+"},
                              {"MW4L+", "MW4+"},
                              {"MW4LB", "MW4SB"},
                              {"MD4SH", "MD4LH"},
                              {"MW4RD", "MW4RD"},
                              {"T5", "T5"},
                              {"Z5", "Z5"},
                              {"C5", "C5"},
                              {"1:C5I2", "1:C5I2"},
                              {"T", nullptr},
                              {"T70000", nullptr},
                              {"X1", nullptr},
                              // Numbers are read as "%u" reads them; each of these was refused.
                              {"M 10.3", "M10.3"},
                              {"MW 10", "MW10"},
                              {"DB 5.DBW 4", "DB5.DBW4"},
                              {"DB5.DBX4. 3", "DB5.DBX4.3"},
                              {"T 5", "T5"},
                              {"M-1.0", nullptr},
                              {"MW-2", nullptr},
                          });
}

TEST_F(Simatic, S5DataBlocksCountWordsOfSixteenBits)
{
    // This has to come first, because the same text is valid or not depending on the controller
    // type: DB5.DBX4.12 is refused for an S7 and taken for an S5.
    MakeFirstControllerS5();
    // In an S5 data block the number counts words, so bits run to 15 and a byte access such as
    // DBB4 is refused. The M area keeps its bytes of eight bits, which is why M1.8 still fails.
    ExpectFormats(driver, {
                              {"DB5.DBB4", nullptr},
                              {"DB5.DBX4.12", "DB5.DBX4.12"},
                              {"DB5.DBX4.15", "DB5.DBX4.15"},
                              {"DB5.DBX4.16", nullptr},
                              {"1:DB5.DBW4", "1:DB5.DBW4"},
                              // Controller 2 stays an S7.
                              {"2:DB5.DBB4", "2:DB5.DBB4"},
                              {"2:DB5.DBX4.12", nullptr},
                              {"M1.8", nullptr},
                          });
    // Bit steps carry at 16: DBX4.0 is bit 64 of the block, 40 more make 104, and 104 is 6 * 16 +
    // 8, hence DBX6.8. A DBW moves the number by one and a DBD by two, as the number counts words.
    // Controller 2 and the M area still count bytes, so a word moves them by two.
    ExpectSteps(driver, {
                            {"DB5.DBX4.15", 1, "DB5.DBX5.0"},
                            {"DB5.DBX4.0", 40, "DB5.DBX6.8"},
                            {"DB5.DBW4", 1, "DB5.DBW5"},
                            {"DB5.DBD4", 1, "DB5.DBD6"},
                            {"2:DB5.DBW4", 1, "2:DB5.DBW6"},
                            {"MW4", 1, "MW6"},
                        });
    // The same distance in numbers means different things: DBW8 and DBW4 are four words apart on
    // the S5, but only two on controller 2, where the numbers are bytes.
    ExpectDistances(driver, {
                                {"DB5.DBW8", "DB5.DBW4", 4},
                                {"DB5.DBD8", "DB5.DBD4", 2},
                                {"DB5.DBX5.0", "DB5.DBX4.15", 1},
                                {"2:DB5.DBW8", "2:DB5.DBW4", 2},
                            });
}

TEST_F(Simatic, ClassifiesBitAndWordAddresses)
{
    // The two numbers say whether the address is a bit and whether it is a word. Bytes, double
    // words, timers and counters count as words. M10 is neither, because it cannot be parsed.
    ExpectKinds(driver, {{"M10.3", 1, 0}, {"MX10", 1, 0}, {"DB5.DBX4.3", 1, 0}, {"MW10", 0, 1}, {"MB10", 0, 1},
                         {"MD10", 0, 1}, {"T5", 0, 1}, {"C5", 0, 1}, {"M10", 0, 0}});
}

TEST_F(Simatic, StepsBitsForwardAcrossBytes)
{
    // A bit step works on the running bit number: M0.7 plus 10 is 17, which is 2 * 8 + 1, so M2.1.
    // Other addresses move by their width in bytes, and T and C move by two. The result must stay
    // within 0 to 65535: MW10 less five words is MW0, and one more would be below zero. The
    // longest bit step, 65536 * 8 - 1, just reaches M65535.7. A controller prefix and a type
    // suffix survive the step. An address that cannot be parsed also sets a validation error.
    ExpectSteps(driver, {
                            {"M0.7", 10, "M2.1"},
                            {"M0.1", 20, "M2.5"},
                            {"T5", 1, "T7"},
                            {"C5", -1, "C3"},
                            // A bit address steps forward only; these stepped back.
                            {"M1.0", -1, "M1.0"},
                            {"M2.1", -10, "M2.1"},
                            {"M0.0", -1, "M0.0"},
                            {"MW10", 1, "MW12"},
                            {"MB10", 1, "MB11"},
                            {"MD4", 1, "MD8"},
                            {"MW10", -5, "MW0"},
                            {"MW10", -6, nullptr},
                            // Numbers past 16 bits wrapped round to small ones.
                            {"MW65534", 1, nullptr},
                            {"M65535.7", 1, nullptr},
                            {"M0.0", 65536 * 8 - 1, "M65535.7"},
                            {"DB5.DBX4.7", 1, "DB5.DBX5.0"},
                            {"2:MD4+", 1, "2:MD8+"},
                            {"M10", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(Simatic, DistancesCountInTheFirstAddresssUnits)
{
    // The second address is subtracted from the first and the result divided by the width: MD8
    // less MD0 is 8 / 4 = 2. The division drops the remainder, so MW11 and MW10 are 0 apart
    // although they differ. For bits, M2.1 is 17 and M0.7 is 7, which gives 10. An address that
    // cannot be parsed yields no distance and a validation error.
    ExpectDistances(driver, {
                                {"MW12", "MW10", 1},
                                {"M2.1", "M0.7", 10},
                                {"M0.7", "M2.1", -10},
                                {"MD8", "MD0", 2},
                                {"MB10", "MB3", 7},
                                {"MW11", "MW10", 0},
                                {"DB5.DBW8", "DB5.DBW4", 2},
                                {"MW12", "M10", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(Simatic, OrdersByControllerAreaBlockWidthNumberAndBit)
{
    // A result of -1 means that the first address sorts before the second. The rows set an earlier
    // criterion against a later one: MW10 comes before 2:MW0 because the controller outranks the
    // number, and DB1.DBW9 before DB2.DBW0 because the block does. For equal numbers the width
    // runs bit, byte, word, double word. A missing prefix equals controller 1.
    ExpectOrder(driver, {
                            {"MB10", "MW10", -1},
                            {"MW10", "MD10", -1},
                            {"M10.0", "MB10", -1},
                            {"1:MW10", "MW10", 0},
                            {"MW10", "2:MW0", -1},
                            {"E5.0", "I0.0", -1},
                            {"DB1.DBW9", "DB2.DBW0", -1},
                            {"T5", "C5", -1},
                            {"M1.1", "M1.2", -1},
                        });
}

TEST_F(Simatic, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // A row gives the full address, the address without its suffixes, the data type flag and the
    // index register, 0 for none. Without a type suffix the width sets the flag: 0x1 for a bit,
    // 0x2 for a word, 0x10 for a double word. The controller prefix stays with the address.
    ExpectSplits(driver, {
                             {"M10.3R", "M10.3", 0x40000, 0},
                             {"M10.3", "M10.3", 0x1, 0},
                             {"MW10I3", "MW10", 0x2, 3},
                             {"MD4", "MD4", 0x10, 0},
                             {"2:MD4+", "2:MD4", 0x40, 0},
                             {"DB5.DBW4RD", "DB5.DBW4", 0x4000, 0},
                         });
    // Building reverses the split. The index register goes before the type suffix, so I2 stands
    // ahead of the plus sign.
    EXPECT_EQ(driver.BuildIO("MD4", 0x40, 2), "MD4I2+");
    EXPECT_EQ(driver.BuildIO("MW4", 0x8, 0), "MW4+");
    // Register 9 is left out of the text, just as the parser drops it from I1.0I9.
    EXPECT_EQ(driver.BuildIO("MW4", 0x8, 9), "MW4+");
    EXPECT_FALSE(driver.BuildIO("MK4", 0x8, 0));
    EXPECT_EQ(driver.IsDatatypeSupported("MW4", 0x4000), 1);
    // The address is parsed before the type counts: 0x8 suits MW4, but 70000 does not fit 16 bits.
    EXPECT_EQ(driver.IsDatatypeSupported("MW70000", 0x8), 0);
}

TEST_F(Simatic, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "MW10");
}

TEST_F(Simatic, BadInputIsRefusedWithoutHarm)
{
    // The first entries break off after successive parts of a data block address. 99999999999 does
    // not fit even 32 bits, so it must not wrap round to a number that looks valid.
    ExpectBadInputIsRefusedSafely(driver, {"DB", "DB.", "DB5.DB", "DB5.DBX", "DB5.DBX4.", "M.", "MW", "4:", "1:",
                                           "DB99999999999.DBW1", "M1.99999999999", "T-1"});
}

} // namespace
