// The motion controller driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"

namespace {

// Checks the drv_dmc_motion library through its exports, with the protocol index as the setting
// that changes the most: it decides which ports the driver accepts. Each test gets its own fixture
// and DriverSession, and SetUp stops the test if the library does not open. The address tests
// cover two families, upper-case mnemonics with a number and an optional bit, and array elements
// such as pos[3] whose names keep their case. Expected results are literals handed to the shared
// Expect helpers, where nullptr stands for a refusal.
class DmcMotion : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    DriverSession driver{"drv_dmc_motion"};
};

TEST_F(DmcMotion, FreshConfigurationListsTheKeysWithDefaults)
{
    ExpectConfiguration(driver, {{"Protocol", "0"},
                                 {"PLC_IP_Addr0", "192.168.98.10"},
                                 {"LowPoll", "10"},
                                 {"Timeout", "2000"},
                                 {"Retries", "3"}});
    // Configure changes the keys it is given and leaves Timeout as it was.
    ASSERT_EQ(driver.Configure({{"PLC_IP_Addr0", "10.1.1.9"}, {"Retries", "5"}}), 1);
    EXPECT_EQ(driver.ConfigValue("PLC_IP_Addr0"), "10.1.1.9");
    EXPECT_EQ(driver.ConfigValue("Timeout"), "2000");
    // Unlike Configure, a transaction text brings keys it does not name back to their defaults, so
    // the address set above is gone.
    ASSERT_EQ(SetTransaction(driver, "LowPoll=30\n"), 1);
    EXPECT_EQ(driver.ConfigValue("PLC_IP_Addr0"), "192.168.98.10");
    EXPECT_EQ(driver.ConfigValue("LowPoll"), "30");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("LowPoll"), "10");
}

// A configuration written with protocol index 1 keeps it, although the driver's table has
// one protocol: the index chooses the Ethernet port. It came back as 0 with the serial rules.
TEST_F(DmcMotion, ProtocolIndexOfTheConfigurationIsKept)
{
    ASSERT_EQ(driver.Configure({{"Protocol", "1"}}), 1);
    EXPECT_EQ(driver.ConfigValue("Protocol"), "1");
    // These are the answers of protocol 0 turned round: ports 1 and 2 are now refused and port 11
    // is accepted.
    ExpectFunctionPorts(driver, {{5, 1, 0}, {5, 2, 0}, {5, 11, 1}});
    EXPECT_EQ(CanRunWith(driver, {11}), 1);
    EXPECT_EQ(CanRunWith(driver, {1, 2}), 0);
    EXPECT_EQ(DefaultSerialPar(driver).portKind, 11);
    // The list has the same keys as under protocol 0, with the other values at their defaults.
    ExpectConfiguration(driver, {{"Protocol", "1"},
                                 {"PLC_IP_Addr0", "192.168.98.10"},
                                 {"LowPoll", "10"},
                                 {"Timeout", "2000"},
                                 {"Retries", "3"}});
    // The transaction text keeps it as well.
    ASSERT_EQ(SetTransaction(driver, "Protocol=0\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Protocol"), "0");
    // Here the index goes from 0 to 1 through the text alone, and the key after it in the same
    // text is still taken.
    ASSERT_EQ(SetTransaction(driver, "Protocol=1\nTimeout=900\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Protocol"), "1");
    EXPECT_EQ(driver.ConfigValue("Timeout"), "900");
    // What the 8-bit field cannot hold is left out; the rest of the text is taken.
    ASSERT_EQ(SetTransaction(driver, "Protocol=256\nTimeout=800\n"), 1);
    // The low eight bits of 256 are 0, so reading 1 tells a skipped value from a wrapped one. It
    // also shows that the text did not bring the index back to its default 0, as it does with
    // other keys.
    EXPECT_EQ(driver.ConfigValue("Protocol"), "1");
    EXPECT_EQ(driver.ConfigValue("Timeout"), "800");
    // A value below 0 is passed over in the same way. The call still reports success, so a caller
    // learns of the skipped key only by reading the value back.
    ASSERT_EQ(driver.Configure({{"Protocol", "-1"}}), 1);
    EXPECT_EQ(driver.ConfigValue("Protocol"), "1");
    // The selection's names stay those of the table's protocol.
    char protocol[32], model[32];
    // The index is still 1 here, past the end of the one-entry table, so the names cannot come
    // from using it directly as a table position.
    ASSERT_EQ(LDP(ld_GetSelectedPLCModel)(driver.Handle(), protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "GALIL");
    EXPECT_STREQ(model, "DMC-14xx");
}

TEST_F(DmcMotion, SerialPortsServeTheFirstProtocol)
{
    ExpectCommonAnswers(driver, 26);
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 2, 1}, {5, 11, 0}, {2, 7, 1}, {2, 5, 0}, {1, 1, 0}});
    // One usable port in the list is enough: 2 carries the answer although 11 is refused alone.
    EXPECT_EQ(CanRunWith(driver, {11, 2}), 1);
    EXPECT_EQ(CanRunWith(driver, {11}), 0);
    // The line settings are 19200 baud, eight data bits, one stop bit and no parity.
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 19200, 8, 1, 'N'}));
}

TEST_F(DmcMotion, ReadsAndWritesAddresses)
{
    // Mnemonics are upper-cased, array names are not: tp1 becomes TP1 but Pos[3] stays. An array
    // name holds at most ten characters, so abcdefghij passes and abcdefghijk is refused. RS and
    // XQ drop a number written after them, while MOTION without one gets 0. B12.3 loses its bit,
    // B1.3 keeps it. Node 1 is accepted and node 2 refused.
    ExpectFormats(driver, {
                              {"TP1", "TP1"},
                              {"TP1+", "TP1+"},
                              {"PA1", "PA1"},
                              {"tp1", "TP1"},
                              {"B5", "B5"},
                              {"B1.3", "B1.3"},
                              {"B12.3", "B12"},
                              {"TP1.3", "TP1.3"},
                              {"1:TP1", "1:TP1"},
                              {"0:TP1", "TP1"},
                              {"pos[3]", "pos[3]"},
                              {"Pos[3]I2", "Pos[3]I2"},
                              {"xyzdefghij[1]", "xyzdefghij[1]"},
                              // An array name that begins with a mnemonic stays the array:
                              // it was read as the mnemonic and lost the rest of its name.
                              {"abc[1]", "abc[1]"},
                              {"TPump[2]", "TPump[2]"},
                              {"abcdefghij[1]", "abcdefghij[1]"},
                              {"abcdefghijk[1]", nullptr},
                              {"motion2[4]", "motion2[4]"},
                              {"RS3", "RS"},
                              {"AB", "AB"},
                              {"XQ5", "XQ"},
                              {"MOTION", "MOTION0"},
                              {"MOTOR2", "MOTOR2"},
                              {"R63", "R63"},
                              {"TP1I3", "TP1I3"},
                              {"B64", nullptr},
                              {"R64", nullptr},
                              // Numbers are read as "%hu" reads them; each of these was refused.
                              {"B", "B0"},
                              {"R", "R0"},
                              {"B1.", "B1"},
                              {"B 5", "B5"},
                              {"TP 7", "TP7"},
                              {"B.3", "B0.3"},
                              // A bit past 7 was kept in 8 bits; a number beyond 16 bits or
                              // below 0 would wrap onto another one.
                              {"B1.8", nullptr},
                              {"B1.300", nullptr},
                              {"B1.-1", nullptr},
                              {"TP-1", nullptr},
                              {"TP65536", nullptr},
                              {"2:TP1", nullptr},
                              {":TP1", nullptr},
                              // The node is read as atoi reads it.
                              {"x:TP1", "TP1"},
                              {"+1 :TP1", "1:TP1"},
                              {"-1:TP1", nullptr},
                              {"TP99999", nullptr},
                              {"xyzdefghijk[1]", nullptr},
                              {"pos[]", nullptr},
                              {"pos[70000]", nullptr},
                              {"[3]", nullptr},
                              {"pos]3[", nullptr},
                              {"xyz", nullptr},
                          });
}

TEST_F(DmcMotion, ClassifiesBitAndWordAddresses)
{
    // A bit suffix changes the kind: TP1 is a word and TP1.3 a bit. An unknown name such as xyz is
    // neither.
    ExpectKinds(driver, {{"TP1", 0, 1}, {"B5", 1, 0}, {"B1.3", 1, 0}, {"TP1.3", 1, 0}, {"MOTION", 1, 0},
                         {"PA1", 0, 1}, {"R5", 0, 1}, {"pos[3]", 0, 1}, {"xyz", 0, 0}});
}

TEST_F(DmcMotion, StepsNumbersAndBitsInsideTheirRanges)
{
    // With a bit, the step counts single bits, eight to a number: B1.7 is position 15, plus 17 is
    // 32, which is B4.0. R and the + form of PA move two numbers per step, so R62 would reach 64,
    // past the limit of 63. A step that leaves the range gives no address and is not wrapped.
    ExpectSteps(driver, {
                            {"B1.7", 1, "B2.0"},
                            {"PA1+", 1, "PA3+"},
                            {"TP1", 1, "TP2"},
                            {"R4", 1, "R6"},
                            {"pos[3]", 2, "pos[5]"},
                            // The bit carried into the next number once, leaving bits out of range.
                            {"B1.7", 17, "B4.0"},
                            {"B2.0", -1, "B1.7"},
                            {"B63.7", 1, nullptr},
                            {"B63", 1, nullptr},
                            {"R62", 1, nullptr},
                            {"B0.0", -1, nullptr},
                            {"TP65535", 1, nullptr},
                            {"xyz", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(DmcMotion, DistancesFollowTheFirstAddress)
{
    // Distances use the units of the steps: B2.1 is bit 17 and B1.7 is bit 15, which makes 2. PA5+
    // and PA1+ lie four numbers apart, and that is two steps.
    ExpectDistances(driver, {
                                {"B2.1", "B1.7", 2},
                                {"PA5+", "PA1+", 2},
                                {"R6", "R2", 2},
                                {"TP5", "TP2", 3},
                                {"pos[9]", "pos[2]", 7},
                            });
}

TEST_F(DmcMotion, OrdersByNodeKeywordNumberBitAndArrayName)
{
    // Keywords do not sort by alphabet, since MOTION comes before AB. Case and the trailing + do
    // not count, so tp1 and TP1+ are equal. An address without a node comes before the same one
    // with node 1.
    ExpectOrder(driver, {
                            // Array names were not compared: pos[3] equalled vel[3].
                            {"pos[3]", "vel[3]", -1},
                            {"pos[3]", "pos[4]", -1},
                            {"TP1", "pos[1]", -1},
                            {"TP1", "1:TP1", -1},
                            {"B1.3", "B1.4", -1},
                            {"MOTION", "AB", -1},
                            {"tp1", "TP1+", 0},
                        });
}

TEST_F(DmcMotion, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // The type leaves the address and comes back as a code: TP1+ splits into TP1 and 0x8. Without
    // a suffix the type follows from the address, 0x1 for B5 and 0x2 for PA1.
    ExpectSplits(driver, {
                             {"B5R", "B5", 0x40000, 0},
                             {"B5", "B5", 0x1, 0},
                             {"TP1+", "TP1", 0x8, 0},
                             {"PA1", "PA1", 0x2, 0},
                             {"pos[3]I2", "pos[3]", 0x2, 2},
                         });
    // The + goes after the index register, so the text is TP1I3+ and not TP1+I3.
    EXPECT_EQ(driver.BuildIO("TP1", 0x8, 3), "TP1I3+");
    // Register 9 is left out of the text without an error; only the type letter L is added.
    EXPECT_EQ(driver.BuildIO("pos[3]", 0x10, 9), "pos[3]L");
    EXPECT_EQ(driver.IsDatatypeSupported("PA1", 0x10), 1);
}

TEST_F(DmcMotion, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "TP1");
}

TEST_F(DmcMotion, BadInputIsRefusedWithoutHarm)
{
    // The last name has twelve characters, two more than an array name may have. The other texts
    // break off at a bracket or a colon, leave the name empty, or carry numbers too large for
    // their field.
    ExpectBadInputIsRefusedSafely(driver, {"[", "]", "[]", "a[", "a]", "B1.-1", "0:", "1:[1]", "TP1.99999999",
                                           "a[99999999999999]", std::string(12, 'a') + "[1]"});
}

} // namespace
