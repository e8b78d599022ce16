// The IAI robot controller driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"

namespace {

// GoogleTest builds a new fixture for each test, so a configuration changed in one test does not
// reach the next. A fatal failure in SetUp keeps the test body from running, so the bodies use the
// session without checking the load again.
class IaiController : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }
    DriverSession driver{"drv_iai_controller"};
};

// A transaction starts from the defaults, not from the transaction before it. The second one names
// LowPoll alone, so Retries falls from 7 back to 3 and PollInterval from 50 to 0.
TEST_F(IaiController, ConfigurationIsTheTelegramWithoutAStation)
{
    ExpectConfiguration(driver, {{"PollInterval", "0"}, {"Timeout", "2000"}, {"Retries", "3"}, {"LowPoll", "5"}});
    ASSERT_EQ(SetTransaction(driver, "Retries=7\nPollInterval=50\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Retries"), "7");
    EXPECT_EQ(driver.ConfigValue("PollInterval"), "50");
    EXPECT_EQ(driver.ConfigValue("Timeout"), "2000");
    ASSERT_EQ(SetTransaction(driver, "LowPoll=9\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Retries"), "3");
    EXPECT_EQ(driver.ConfigValue("PollInterval"), "0");
    EXPECT_EQ(driver.ConfigValue("LowPoll"), "9");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("LowPoll"), "5");
}

TEST_F(IaiController, AnswersFunctionsOneThreeAndFourAndSerialDefaults)
{
    const int h = driver.Handle();
    for (short function = 0; function <= 6; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function == 1 || function == 3 || function == 4)
            << function;
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 5, 0}, {2, 2, 1}, {4, 1, 0}});
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 38400, 8, 1, 'N'}));
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 28);
    EXPECT_EQ(LDP(ld_AddressBase)(h, "STR1"), 10);
    // The buffer starts as "x" so that the empty text must come from the driver; a call that
    // answered 1 and wrote nothing would fail the comparison.
    char clock[8] = "x";
    ASSERT_EQ(LDP(ld_GetDefaultClockIO)(h, clock, sizeof clock), 1);
    EXPECT_STREQ(clock, "");
}

TEST_F(IaiController, ReadsAndWritesAddresses)
{
    ExpectFormats(driver, {
                              {"5:STR12", "5:STR12"},
                              // The station is read as atoi reads it.
                              {"5 :STR12", "5:STR12"},
                              {"+5a:STR12", "5:STR12"},
                              {"64:V1", "64:V1"},
                              {"stR5", "STR5"},
                              {"STR5I3L", "STR5I3L"},
                              {"MOVE101.2", "MOVE101.2"},
                              {"MOVE0101", "MOVE101"},
                              // The highest move could not be written back.
                              {"MOVE11111111", "MOVE11111111"},
                              {"PA3.2", "PA3.2"},
                              {"DE1", "DE1"},
                              {"VE3000", "VE3000"},
                              {"AC3001", "AC3001"},
                              {"Q300", "Q300"},
                              {"M600", "M600"},
                              {"Q7300", "Q7300"},
                              {"I7001", "I7001"},
                              {"I75", "I075"},
                              {"I5", "I005"},
                              {"EPROG3L", "EPROG3SH"},
                              {"EPROG64", "EPROG64SH"},
                              {"ESYS", "ESYSSH"},
                              {"E1", "E1SH"},
                              {"TEACH0", "TEACH0"},
                              {"TEACH3000", "TEACH3000"},
                              {"RESET", "RESET"},
                              {"H1.2", "H1.2"},
                              {"B1.0", "B1"},
                              {"C8", "C8"},
                              {"S1", "S1"},
                              {"P64", "P64"},
                              {"65:STR12", nullptr},
                              {":STR12", nullptr},
                              {"0:STR1", nullptr},
                              {"MOVE2", nullptr},
                              {"MOVE0", nullptr},
                              // Numbers are read as "%hu" reads them; each of these was refused.
                              {"MOVE1.", "MOVE1"},
                              {"MOVE101.", "MOVE101"},
                              {"H1.", "H1"},
                              {"STR 12", "STR12"},
                              {"P 64", "P64"},
                              {"MOVE1.-1", nullptr},
                              {"STR-1", nullptr},
                              {"STR65536", nullptr},
                              {"MOVE111111111", nullptr},
                              {"PA9.1", nullptr},
                              {"PA5", nullptr},
                              {"AC0", nullptr},
                              {"PA8.3001", nullptr},
                              {"Q299", nullptr},
                              {"Q7299", nullptr},
                              {"Q7", nullptr},
                              {"M599", nullptr},
                              {"EPROG65", nullptr},
                              {"EPROG0", nullptr},
                              {"TEACH3001", nullptr},
                              {"H9", nullptr},
                              {"S9", nullptr},
                              {"P65", nullptr},
                              {"STR", nullptr},
                              {"STR70000", nullptr},
                              {"X1", nullptr},
                          });
}

TEST_F(IaiController, ClassifiesBitAndWordAddresses)
{
    // The numbers are the expected answers for bit and for word. The kind can depend on the number
    // as well as the device: TEACH0 is a word, TEACH1 a bit. The refused Q299 is neither, so "not
    // a bit" must not be read as "word".
    ExpectKinds(driver, {{"TEACH0", 0, 1},
                         {"TEACH1", 1, 0},
                         {"STR5", 0, 1},
                         {"I5", 1, 0},
                         {"Q300", 1, 0},
                         {"M600", 1, 0},
                         {"RESET", 1, 0},
                         {"E1", 0, 1},
                         {"C1", 0, 1},
                         {"V1", 0, 1},
                         {"MOVE1", 0, 1},
                         {"PA1.1", 0, 1},
                         {"Q299", 0, 0}});
}

TEST_F(IaiController, StepsInsideTheNumbersOfTheDevice)
{
    // MOVE steps by its binary value: MOVE1 plus 4 is 5, written 101, and MOVE101.2 plus 1 is 110
    // with the subnumber kept. PA8.1 is followed by AC2, because AC, DE and PA share one
    // numbering. A result outside the range is refused, not wrapped: STR0 plus 70000 would be 4464
    // in 16 bits. Q299 has its own error code because the start address is already invalid.
    ExpectSteps(driver, {
                            {"STR5", 3, "STR8"},
                            {"Q300", 1, "Q301"},
                            {"M600", 1, "M601"},
                            {"MOVE1", 4, "MOVE101"},
                            {"MOVE101.2", 1, "MOVE110.2"},
                            {"AC1", 1, "DE1"},
                            {"PA8.1", 1, "AC2"},
                            {"TEACH0", 1, "TEACH1"},
                            {"I7001", 1, "I7002"},
                            {"5:V7", -7, "5:V0"},
                            {"Q300", -1, nullptr},
                            {"MOVE11111111", 1, nullptr},
                            {"MOVE1", -1, nullptr},
                            {"TEACH3000", 1, nullptr},
                            {"S8", 1, nullptr},
                            {"ESYS", 1, nullptr},
                            {"5:V65535", 1, nullptr},
                            {"STR0", -1, nullptr},
                            {"STR0", 70000, nullptr},
                            {"Q299", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(IaiController, DistancesOfOneDevice)
{
    // The distance is the first address minus the second, in the numbering the steps use, and the
    // station does not count. PA3.2 lies 16 from AC1, which fits eleven cells to a number: AC2 is
    // at 11 and PA3 five further on. Since -1 is also a real distance, addresses that cannot be
    // compared have to fail instead of returning it.
    ExpectDistances(driver, {
                                {"STR9", "STR5", 4},
                                {"5:STR9", "STR5", 4},
                                {"PA3.2", "AC1", 16},
                                {"DE1", "AC1", 1},
                                {"Q301", "Q300", 1},
                                {"MOVE101", "MOVE1", 4},
                                // Answered -1 as if it were the distance.
                                {"STR5", "V5", std::nullopt},
                                {"I7001", "I1", std::nullopt},
                                {"Q299", "Q300", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(IaiController, OrdersByDeviceStationNumberAndSubnumber)
{
    // The keys apply in the order of the test's name, so a later one matters only when the earlier
    // ones are equal: 5:STR9 comes before 6:STR1 although 9 is above 1. No station sorts before
    // station 5, and a missing subnumber counts as 0, which puts H1 before H1.2. Letter case and
    // data type do not count.
    ExpectOrder(driver, {
                            // The subnumber was not compared: the two were equal.
                            {"MOVE101.2", "MOVE101.3", -1},
                            {"MOVE101.3", "MOVE110", -1},
                            {"STR5", "TEACH1", -1},
                            {"5:STR9", "6:STR1", -1},
                            {"STR9", "5:STR1", -1},
                            {"STR1", "STR2", -1},
                            {"H1.2", "H1", 1},
                            {"stR5L", "STR5", 0},
                        });
}

TEST_F(IaiController, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // A split gives the bare address, the data type mask and the index register, 0 for none. The
    // station and subnumber stay in the address. EPROG3L reports 0x1000 and not the 0x10 of L,
    // because the type is the corrected one that is also written back as SH.
    ExpectSplits(driver, {
                             {"STR5I3L", "STR5", 0x10, 3},
                             {"I5", "I005", 0x1, 0},
                             {"EPROG3L", "EPROG3", 0x1000, 0},
                             {"5:MOVE101.2", "5:MOVE101.2", 0x2, 0},
                             {"PA3.2SB", "PA3.2", 0x400, 0},
                         });
    EXPECT_EQ(driver.BuildIO("STR5", 0x400, 4), "STR5I4SB");
    EXPECT_EQ(driver.IsDatatypeSupported("V1", 0x10), 1);
    EXPECT_EQ(driver.IsDatatypeSupported("Q299", 0x10), 0);
}

TEST_F(IaiController, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "STR1");
}

TEST_F(IaiController, BadInputIsRefusedWithoutHarm)
{
    // These inputs stop after a device, a dot or a station, or carry numbers too large for 16
    // bits. The last one has 44 characters, more than the 28 the driver gives as its longest
    // address.
    ExpectBadInputIsRefusedSafely(driver, {"MOVE", "MOVE.", "MOVE1.-5", "PA", "PA1.", "PA1.99999999", "I7", "Q7",
                                           "STR99999999999", "64:", "STR1" + std::string(40, 'I')});
}

} // namespace
