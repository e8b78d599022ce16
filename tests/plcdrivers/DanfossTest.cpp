// The Danfoss FC drive driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"

namespace {

// Each test gets a new fixture and session, but the image switch tested further down lives in the
// library, so sessions are not fully independent of each other.
class Danfoss : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    // Asks the driver anew on each call, because the version it reports can change while the
    // session is open. It uses EXPECT since a fatal assertion needs a function returning void.
    int ImageVersion()
    {
        char name[64];
        int version = 0, driverId = 0;
        EXPECT_EQ(LDP(ld_GetDriverInfo)(driver.Handle(), name, sizeof name, &version, &driverId), 1);
        // The driver id stays the same whichever version is reported.
        EXPECT_EQ(driverId, 0x02002501);
        return version;
    }

    DriverSession driver{"drv_danfoss_fc"};
};

TEST_F(Danfoss, FreshConfigurationListsTheKeysInTheirOrderWithDefaults)
{
    // Also the baseline for the reset check in the next test.
    ExpectConfiguration(driver, {{"DefaultStation", "1"},
                                 {"PollInterval", "0"},
                                 {"Timeout", "2000"},
                                 {"Retries", "3"},
                                 {"LowPoll", "5"}});
}

// A key the text does not name is set to 0, nothing is restored first (missing keys took
// their defaults); only the default station stays, since station 0 is the broadcast address.
TEST_F(Danfoss, TransactionSetsTheKeysItLacksToZeroButKeepsTheStation)
{
    ASSERT_EQ(SetTransaction(driver, "DefaultStation=9\nRetries=700\nPollInterval=50\n"), 1);
    ExpectConfiguration(driver, {{"DefaultStation", "9"},
                                 {"PollInterval", "50"},
                                 {"Timeout", "0"},
                                 {"Retries", "700"},
                                 {"LowPoll", "0"}});
    // The station was 9 and not the default 1, so finding 9 afterwards proves that it was kept,
    // not restored. Retries falls from 700 to 0.
    ASSERT_EQ(SetTransaction(driver, "LowPoll=9\n"), 1);
    ExpectConfiguration(driver, {{"DefaultStation", "9"},
                                 {"PollInterval", "0"},
                                 {"Timeout", "0"},
                                 {"Retries", "0"},
                                 {"LowPoll", "9"}});
    // A station the text names is taken as it is written.
    ASSERT_EQ(SetTransaction(driver, "DefaultStation=0\nTimeout=2000\n"), 1);
    // The configuration accepts 0 here although an address with the prefix "0:" is refused.
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "0");
    EXPECT_EQ(driver.ConfigValue("Timeout"), "2000");
    // Only a reset brings back station 1; no transaction does so by leaving the key out.
    ASSERT_EQ(ResetConfiguration(driver), 1);
    ExpectConfiguration(driver, {{"DefaultStation", "1"},
                                 {"PollInterval", "0"},
                                 {"Timeout", "2000"},
                                 {"Retries", "3"},
                                 {"LowPoll", "5"}});
}

// Function 5 was refused on ports 3 to 7, which the framework gives it.
TEST_F(Danfoss, AnswersTheFrameworksPortsAndSerialDefaults)
{
    ExpectCommonAnswers(driver, 20);
    // Rows are function, port and expected answer. Port 5 is an exception inside the granted
    // range: it is refused to functions 5 and 2 alike, while port 7 is open to both. Function 4 is
    // refused even on port 1.
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 2, 1}, {5, 3, 1}, {5, 4, 1}, {5, 5, 0}, {5, 7, 1}, {5, 8, 0},
                                 {2, 7, 1}, {2, 5, 0}, {4, 1, 0}});
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 9600, 8, 1, 'N'}));
}

TEST_F(Danfoss, Q50FamilyTakesItsImageAndSwitchesTheVersion)
{
    const int h = driver.Handle();
    EXPECT_EQ(ImageVersion(), 0x010200);
    // Asking for support has a side effect: the name decides which version the driver reports from
    // then on. "Q50 v1.0" must stay last in this list, or the version expected after the loop
    // would be that of another name.
    for (const char* terminal : {"Q-series", "DRIVER 1", "DRIVER 2", "Q50 v1.0"})
        EXPECT_EQ(LDP(ld_GetDriverSupportsTerminal)(h, terminal), 1) << terminal;
    EXPECT_EQ(ImageVersion(), 0x010001);
    // The size comes first because the caller provides the buffer for the image.
    const int q50 = LDP(ld_GetDriverBinarySizeForTerminal)(h, "Q50 v1.0");
    // The label is taken from the fourth byte on, so a shorter image would put the start of that
    // range past its end.
    ASSERT_GT(q50, 3);
    // A different size shows that the Q50 terminal gets an image of its own, not the one of the
    // other terminals.
    EXPECT_NE(q50, LDP(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1"));
    std::vector<unsigned char> image(static_cast<std::size_t>(q50));
    ASSERT_EQ(LDP(ld_GetDriverBinaryForTerminal)(h, "Q50 v1.0", image.data(), 0, q50), 1);
    const std::string label(image.begin() + 3, image.end());
    EXPECT_NE(label.find("1112"), std::string::npos);

    // The switch belongs to the library and any other name clears it.
    DriverSession other("drv_danfoss_fc");
    // A second session asks while ImageVersion reads through the first, which shows that both
    // share one switch.
    ASSERT_TRUE(other.Open());
    // The name is refused with 0 and yet clears the switch, so a failed query is not free of
    // effects either.
    EXPECT_EQ(LDP(ld_GetDriverSupportsTerminal)(other.Handle(), "Q50 v1.1"), 0);
    EXPECT_EQ(ImageVersion(), 0x010200);
    EXPECT_EQ(LDP(ld_GetDriverSupportsTerminal)(other.Handle(), "Q50 v1.0"), 1);
    EXPECT_EQ(ImageVersion(), 0x010001);
    // A supported name clears it just the same, this time through the first session.
    EXPECT_EQ(LDP(ld_GetDriverSupportsTerminal)(h, "Q-series"), 1);
    EXPECT_EQ(ImageVersion(), 0x010200);
}

TEST_F(Danfoss, ReadsAndWritesAddresses)
{
    // Numbers hold 16 bits each: "P1.31" is 1 * 16 + 31 = 47 = 2 * 16 + 15, so P2.15, while bit 32
    // is refused. Stations 1 to 126 and 255 are taken, and R and B lose theirs, as "9:R5" shows.
    // An "I" with a digit before the colon is a prefix and is kept on P and NVP; after the address
    // it names the index register.
    ExpectFormats(driver, {
                              {"5:P100.3L", "5:P100.3L"},
                              {"I3:NVP12", "I3:NVP12"},
                              {"CW", "CW"},
                              {"cw77", "CW"},
                              // The words pass their first "I" over: it named an index register.
                              {"CWI2", "CW"},
                              {"RWI3", "RW"},
                              {"SWI4SH", "SWSH"},
                              {"FWII5", "FWI5"},
                              {"RW", "RW"},
                              {"SW.15", "SW.15"},
                              {"FW+", "FW+"},
                              {"9:R5", "R5"},
                              {"I2:B5", "B5"},
                              {"255:P1", "255:P1"},
                              // The station is read as atoi reads it.
                              {"5 :P1", "5:P1"},
                              {"+5a:P1", "5:P1"},
                              {"126:P999.15", "126:P999.15"},
                              // Bits above 15 run on into the next number, as steps count them.
                              {"P1.31", "P2.15"},
                              {"B63", "B63"},
                              {"P1I2SB", "P1I2SB"},
                              {"P1IXI3", "P1I3"},
                              {"  NVP1", "NVP1"},
                              {"B5.1", nullptr},
                              {"B64", nullptr},
                              {"R64", nullptr},
                              {"P1.32", nullptr},
                              {"P1.", nullptr},
                              {"127:P1", nullptr},
                              {"254:P1", nullptr},
                              {"0:P1", nullptr},
                              {":P1", nullptr},
                              // Only the character after "I" is read; these were refused.
                              {"I12:P1", "I1:P1"},
                              {"I1x:P1", "I1:P1"},
                              {"I8 :P1", "I8:P1"},
                              {"I9:P1", nullptr},
                              {"I0:P1", nullptr},
                              {"I:P1", nullptr},
                              {"P70000", nullptr},
                              {"Q1", nullptr},
                          });
    // Parameters run from 1 to 999. A missing number is reported like P0, as out of range, whereas
    // P70000 in the table above does not fit 16 bits and counts as bad syntax.
    ExpectFormats(driver, {{"P1000", nullptr}, {"P0", nullptr}, {"P", nullptr}, {"NVP0", nullptr}}, kOutOfRange);
}

TEST_F(Danfoss, ClassifiesBitAndWordAddresses)
{
    // A point makes the address a bit, even on a control word such as CW, and B is a bit without
    // one. P0 is out of range and so neither.
    ExpectKinds(driver, {{"P1", 0, 1}, {"P1.3", 1, 0}, {"B5", 1, 0}, {"R5", 0, 1}, {"CW.0", 1, 0}, {"P0", 0, 0}});
}

TEST_F(Danfoss, StepsBitsAtSixteenToANumber)
{
    // With a bit the step counts bits: P5.3 plus 20 is 80 + 23 = 103 = 6 * 16 + 7, so P6.7.
    // Without one it counts whole numbers, and 5:P100 plus 3 is 5:P103. P5.20 is first read as
    // P6.4, which makes its successor P6.5. CW has no number to step, and P1.0 has no predecessor
    // because numbers start at 1.
    ExpectSteps(driver, {
                            {"P5.3", 20, "P6.7"},
                            {"P5.15", 1, "P6.0"},
                            {"P5.20", 1, "P6.5"},
                            {"P6.0", -1, "P5.15"},
                            {"P5.3", 100, "P11.7"},
                            {"B5", 1, "B6"},
                            {"5:P100", 3, "5:P103"},
                            {"P1.0", -1, nullptr},
                            {"P999", 1, nullptr},
                            {"P1", -1, nullptr},
                            {"CW", 1, nullptr},
                            {"R63", 1, nullptr},
                            {"P1000", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(Danfoss, DistancesAreTheInverseOfSteps)
{
    // Two bit addresses are compared in bits: P9.2 - P5.6 = 146 - 86 = 60. As soon as one side has
    // no bit, whole numbers are subtracted, so P9.2 - P5 is 4.
    ExpectDistances(driver, {
                                // The bits alone gave 28, and P5.2 - P5.6 the same.
                                {"P9.2", "P5.6", 60},
                                {"P5.2", "P5.6", -4},
                                {"P6.7", "P5.3", 20},
                                {"P9", "P5", 4},
                                {"B9", "B5", 4},
                                {"P9.2", "P5", 4},
                                {"P1000", "P5", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(Danfoss, OrdersByStationDeviceNumberAndBit)
{
    // The station outranks everything else, so 5:P100 comes before 6:P1, and an address without a
    // station precedes one that has it. Then the device decides, NVP before P, then number and
    // bit. Case and type suffix are ignored.
    ExpectOrder(driver, {
                            {"P100", "5:P100", -1},
                            {"5:P100", "6:P1", -1},
                            {"NVP9", "P1", -1},
                            {"P1", "P2", -1},
                            {"P1.3", "P1.4", -1},
                            {"p1.3L", "P1.3", 0},
                        });
}

TEST_F(Danfoss, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // The "I3:" prefix stays with the address, while the trailing "I2" is reported as the index
    // register, so the two are never mixed up. A bit address gives up its type suffix here:
    // "P1.3R" leaves "P1.3".
    ExpectSplits(driver, {
                             {"P1.3R", "P1.3", 0x40000, 0},
                             {"B5", "B5", 0x1, 0},
                             {"5:P100SB", "5:P100", 0x400, 0},
                             {"I3:P100I2", "I3:P100", 0x2, 2},
                         });
    // Index register first, then type, which is the order the parser reads back.
    EXPECT_EQ(driver.BuildIO("P100", 0x400, 4), "P100I4SB");
    EXPECT_EQ(driver.BuildIO("CW", 0x1000, 0), "CWSH");
    EXPECT_EQ(driver.IsDatatypeSupported("CW", 0x10), 1);
}

TEST_F(Danfoss, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "P1");
}

TEST_F(Danfoss, BadInputIsRefusedWithoutHarm)
{
    // Includes prefixes with nothing behind them, numbers beyond 32 bits and a word followed by 40
    // index letters, of which the parser passes over just the first.
    ExpectBadInputIsRefusedSafely(driver, {"P", "P.", "P1..", "I:", "I1:", "I1:P", "P1.99999999999",
                                           "P99999999999", "CW" + std::string(40, 'I')});
}

} // namespace
