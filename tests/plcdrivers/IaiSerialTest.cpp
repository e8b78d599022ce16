// The IAI actuator serial driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"

namespace {

// The session is a member, so each test opens drv_iai_serial for itself and starts with the
// default station 0. If the library does not load, the test ends in SetUp with the loader's
// message.
class IaiSerial : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }
    DriverSession driver{"drv_iai_serial"};
};

TEST_F(IaiSerial, ConfigurationIsTheDefaultStationAlone)
{
    ExpectConfiguration(driver, {{"DefaultStation", "0"}});
    ASSERT_EQ(SetTransaction(driver, "DefaultStation=12\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "12");
    // A transaction with only a foreign key still succeeds. It also puts DefaultStation back from
    // 12 to 0, since a key left out of the text takes its default.
    ASSERT_EQ(SetTransaction(driver, "Timeout=5\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "0");
    ASSERT_EQ(driver.Configure({{"DefaultStation", "9"}}), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "9");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "0");
}

TEST_F(IaiSerial, AnswersTheFrameworkPortsAndSerialDefaults)
{
    const int h = driver.Handle();
    for (short function = 0; function <= 5; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function >= 1 && function <= 3) << function;
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 7, 1}, {5, 5, 0}, {2, 2, 1}, {1, 1, 0}, {5, 11, 0}});
    // Entry 11 alone is not enough, but 11 together with 2 is, so one unsuitable entry must not
    // rule out the whole list.
    EXPECT_EQ(CanRunWith(driver, {11, 2}), 1);
    EXPECT_EQ(CanRunWith(driver, {11}), 0);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 38400, 8, 1, 'N'}));
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 17);
    EXPECT_EQ(LDP(ld_AddressBase)(h, "T5"), 10);
    char clock[8] = "x";
    ASSERT_EQ(LDP(ld_GetDefaultClockIO)(h, clock, sizeof clock), 1);
    EXPECT_STREQ(clock, "");
}

TEST_F(IaiSerial, ReadsAndWritesAddresses)
{
    // Tables run from T0 to T111 with bits 0 to 15, S ends at 3, and R and B end at 63. Station 0
    // is left out when written back, so 0:S1 becomes S1. With two dots the last number is the bit:
    // T5.3.7 gives T5.7. The shorter list below also names the expected error text. There T-65535
    // matters most: cut to 16 bits it is 1, and without a look at the sign it would pass as T1.
    ExpectFormats(driver, {
                              {"T5.3", "T5.3"},
                              {"3:S2", "3:S2"},
                              // The station is read as atoi reads it.
                              {"3 :S2", "3:S2"},
                              {"+3a:S2", "3:S2"},
                              {"I2:S1", "I2:S1"},
                              {"JOGF", "JOGF"},
                              {"JOGB", "JOGB"},
                              {"RST", "RST"},
                              {"PT", "PT"},
                              {"PV", "PV"},
                              {"PA", "PA"},
                              {"P", "P"},
                              {"s1", "S1"},
                              {"  t111.15", "T111.15"},
                              {"15:T0", "15:T0"},
                              {"0:S1", "S1"},
                              {"T5.3.7", "T5.7"},
                              {"R63", "R63"},
                              {"B63", "B63"},
                              {"S1I3", "S1I3"},
                              {"S1+", "S1+"},
                              {"T5.16", nullptr},
                              {"T5.", nullptr},
                              // Numbers are read as "%hu" reads them; each of these was refused.
                              {"S 2", "S2"},
                              {"16:S2", nullptr},
                              {":S1", nullptr},
                              // The index station is the digit after "I" alone; only 1 to 8
                              // are written back. These were refused.
                              {"I9:S1", "S1"},
                              {"I0:S1", "S1"},
                              {"I12:S1", "I1:S1"},
                              {"I22x:S1", "I2:S1"},
                              {"IX:S1", nullptr},
                              {"I:S1", nullptr},
                              {"R64", nullptr},
                              {"B64", nullptr},
                              {"T70000", nullptr},
                              {"Q1", nullptr},
                          });
    // A number below 0 lies outside every range; "S-2" was refused as no address.
    ExpectFormats(driver, {{"T112", nullptr}, {"CV5", nullptr}, {"S4", nullptr}, {"P1", nullptr}, {"JOGB5", nullptr},
                           {"S-2", nullptr}, {"T-2", nullptr}, {"T-1", nullptr}, {"T-65535", nullptr}},
                  kOutOfRange);
}

// Word addresses take the data types their device holds: tables by their number mod 7.
TEST_F(IaiSerial, FitsTheDataTypeOfWordAddresses)
{
    // A type that does not fit is replaced and does not make the address invalid. T7SH becomes T7+
    // because 7 mod 7 is 0, the group of T0, where T0LB also turns into T0+. The replacement
    // depends on the type given too: in group 1, T1LB loses its suffix while T8RD gets a plus
    // sign.
    ExpectFormats(driver, {
                              {"T0L", "T0L"},
                              {"T1L", "T1L"},
                              {"T3L", "T3"},
                              {"S1LB", "S1SB"},
                              {"CVLB", "CV"},
                              {"T0LB", "T0+"},
                              {"T7SH", "T7+"},
                              {"T2RB", "T2+"},
                              {"T4SM", "T4+"},
                              {"T0L+", "T0L+"},
                              {"PSH", "P+"},
                              {"PAL", "PAL"},
                              {"T1LB", "T1"},
                              {"T8RD", "T8+"},
                              {"PVLH", "PV"},
                              {"CVL+", "CVL+"},
                              {"T3LB", "T3SB"},
                              {"T5LH", "T5SH"},
                              {"T6L+", "T6+"},
                              {"R5RF", "R5+"},
                              {"PTL", "PT"},
                              {"S0ALARM", "S0ALARM"},
                              // Bit addresses keep what they were given.
                              {"T5.3LB", "T5.3LB"},
                              {"B5L", "B5L"},
                          });
}

TEST_F(IaiSerial, ClassifiesBitAndWordAddresses)
{
    // The dot turns a table from a word into a bit, while B5 is a bit without one. T112 is past
    // the last table and is neither.
    ExpectKinds(driver, {{"T5.3", 1, 0},
                         {"T5", 0, 1},
                         {"JOGF", 1, 0},
                         {"RST", 1, 0},
                         {"B5", 1, 0},
                         {"PT", 0, 1},
                         {"S1+", 0, 1},
                         {"T112", 0, 0}});
}

TEST_F(IaiSerial, StepsBitsForwardAtSixteenToANumber)
{
    // A bit address counts as number times 16 plus bit. T5.14 is 94, so 3 more is 97, or T6.1, and
    // 40 more is 134, or T8.6. A negative step on a dotted address succeeds and returns it
    // unchanged, so a caller cannot see from the result that nothing moved. Without a dot, T5
    // steps back to T0, and B0 minus 1 is refused.
    ExpectSteps(driver, {
                            {"T5.14", 3, "T6.1"},
                            // A bit address steps forward only; these stepped back.
                            {"T5.14", -1, "T5.14"},
                            {"T6.1", -3, "T6.1"},
                            {"T0.0", -1, "T0.0"},
                            {"S3.15", -70000, "S3.15"},
                            {"T5.14", 40, "T8.6"},
                            {"T5.3", 0, "T5.3"},
                            {"S0.0", 63, "S3.15"},
                            {"3:S1", 1, "3:S2"},
                            {"T5", 106, "T111"},
                            {"R62", 1, "R63"},
                            {"T5", -5, "T0"},
                            {"T111.15", 1, nullptr},
                            {"S0.0", 64, nullptr},
                            {"T5", 107, nullptr},
                            {"S3", 1, nullptr},
                            {"R63", 1, nullptr},
                            {"B0", -1, nullptr},
                            {"PT", 1, nullptr},
                            {"T5", -70000, nullptr},
                            {"T112", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(IaiSerial, DistancesOfOneDevice)
{
    // With a bit in the first address the distance is in bits: T6.1 is 97 and T5.14 is 94, which
    // gives 3. When the first address is a word, only the numbers count, so T5 to T5.3 is 0
    // although T5.3 to T5 is 3. Swapping the arguments therefore does not just change the sign.
    ExpectDistances(driver, {
                                {"T6.1", "T5.14", 3},
                                {"T5.14", "T6.1", -3},
                                {"T5", "T3", 2},
                                {"T5.3", "T5", 3},
                                {"T5", "T5.3", 0},
                                {"3:S2", "S0", 2},
                                // Different devices gave -1 as if it were a distance.
                                {"T5", "S1", std::nullopt},
                                {"CV", "PV", std::nullopt},
                                {"T112", "T1", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(IaiSerial, OrdersByDeviceNumberBitAndStation)
{
    // The number comes before the station here, so 2:T6 sorts after T5.1; the station decides only
    // between addresses that are otherwise equal. Comparing does not check the table range: T112
    // gets an order although it is refused elsewhere.
    ExpectOrder(driver, {
                            {"S3", "T0", -1},
                            {"T5", "T6", -1},
                            {"T5.3", "T5.4", -1},
                            {"3:T5", "4:T5", -1},
                            {"2:T6", "T5.1", 1},
                            {"t5.3l", "T5.3", 0},
                            {"T112", "T1", 1},
                        });
    // Compare returns an optional, and one that holds 0 for "equal" still converts to true.
    // EXPECT_FALSE therefore passes only when the comparison was refused.
    EXPECT_FALSE(driver.Compare("T5", "Q1"));
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    EXPECT_EQ(driver.LastErrorText(), "Invalid I/O");
    EXPECT_FALSE(driver.Compare("T5.16", "T5"));
}

TEST_F(IaiSerial, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // The data type may stand before the index register, as in T0LI3. The leading I2: of I2:S1SB
    // is part of the address and is not reported as an index register, hence the 0.
    ExpectSplits(driver, {
                             {"T0LI3", "T0", 0x10, 3},
                             {"T5.3R", "T5.3", 0x40000, 0},
                             {"B5", "B5", 0x1, 0},
                             {"I2:S1SB", "I2:S1", 0x400, 0},
                             {"JOGF", "JOGF", 0x1, 0},
                         });
    // Building writes the index register before the data type, whichever order a split accepted.
    // An index of 0 adds nothing, as the next call shows.
    EXPECT_EQ(driver.BuildIO("T0", 0x400, 4), "T0I4SB");
    EXPECT_EQ(driver.BuildIO("3:CV", 0x8, 0), "3:CV+");
    EXPECT_EQ(driver.IsDatatypeSupported("CV", 0x10), 1);
    EXPECT_EQ(driver.IsDatatypeSupported("T112", 0x10), 0);
}

TEST_F(IaiSerial, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "T5");
}

TEST_F(IaiSerial, BadInputIsRefusedWithoutHarm)
{
    // Among these are prefixes with no device behind them and bit numbers with no digits. The two
    // padded texts have 41 and 44 characters, well over the longest address of 17.
    ExpectBadInputIsRefusedSafely(driver, {"T", "T.", "T5..", "I:", "I1:", "I1:T", "T5.99999999999", "T99999999999",
                                           "S" + std::string(40, '.'), "JOGF" + std::string(40, 'I'), "15:"});
}

} // namespace
