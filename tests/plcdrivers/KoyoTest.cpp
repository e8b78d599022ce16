// The DirectNET driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"

namespace {

// Checks how the DirectNET driver reads, writes back, steps, orders and splits addresses, and how
// it keeps its station and model, purely through the exported calls. GoogleTest builds a new
// fixture for each test, so no station or model carries over, and a failed open in SetUp keeps the
// test body from running. The order of calls matters for the model: selecting one is not enough,
// the serial defaults must be asked before its names count. In the format tables the second text
// is what the driver writes back, and nullptr stands for a refusal.
class Koyo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    // The ASSERT leaves only this helper when it fails; the calling test carries on with the old
    // model.
    void SelectDl305() { ASSERT_EQ(driver.Select("DNET", "Dnet 305"), 1); }

    DriverSession driver{"drv_koyo_serial"};
};

TEST_F(Koyo, DlSeriesAddressesAreOctalWithStations)
{
    // Digits are octal, so X8 and X18 are no numbers at all. Stations run from 1 to 90. V200000 is
    // 65536 in decimal, one more than 16 bits hold, and is listed here rather than with the
    // out-of-range texts below.
    ExpectFormats(driver, {
                              {"V2000", "V2000"},
                              {"v17", "V17"},
                              {"X10", "X10"},
                              {"CTA7", "CTA7"},
                              {"CT7", "CT7"},
                              {"C1777", "C1777"},
                              {"SP3", "SP3"},
                              {"TA5L", "TA5L"},
                              {"V1I3", "V1I3"},
                              {"90:V1", "90:V1"},
                              // The station is read as atoi reads it.
                              {"2 :V1", "2:V1"},
                              {"+2:V1", "2:V1"},
                              {"2a:V1", "2:V1"},
                              {"1:Y0", "1:Y0"},
                              {"X8", nullptr},
                              {"X18", nullptr},
                              {"X", nullptr},
                              {"Q1", nullptr},
                              {"0:V1", nullptr},
                              {"91:V1", nullptr},
                              {":V1", nullptr},
                              {"IO20", nullptr},
                              {"R400", nullptr},
                              {"V200000", nullptr},
                          });
    // These parse but lie past the end of their area, which is a different error. V41237 is the
    // last V, and in octal the next number is V41240.
    ExpectFormats(driver, {{"V41240", nullptr}, {"GX5", nullptr}, {"GY0", nullptr}, {"X1000", nullptr},
                           {"C2000", nullptr}},
                  kOutOfRange);
    EXPECT_EQ(driver.Validate("V41237"), 1);
}

// The driver takes the selected model into its address mode when the host asks the serial
// defaults: until then a model selected is read with the names before it. The names followed
// every selection at once.
TEST_F(Koyo, Dl305NamesApplyOnceTheHostAsksTheSerialDefaults)
{
    SelectDl305();
    ExpectFormats(driver, {{"X10", "X10"}, {"V1", "V1"}, {"IO20", nullptr}, {"R400", nullptr}});
    DefaultSerialPar(driver);
    ExpectFormats(driver, {
                              {"T600", "T600"},
                              {"T1577", "T1577"},
                              {"R400", "R400"},
                              {"CT600", "CT600"},
                              {"IO20", "IO20"},
                              {"Z7", "Z7"},
                              {"SR5", "SR5"},
                              {"T577", nullptr},
                              {"R377", nullptr},
                              {"X10", nullptr},
                              {"V1", nullptr},
                              {"ZZ5", nullptr},
                              {"ZZZ5", nullptr},
                          });
    ExpectFormats(driver, {{"T1600", nullptr}}, kOutOfRange);
    ExpectKinds(driver, {{"IO20", 1, 0}, {"T600", 1, 0}, {"R400", 0, 1}, {"TA600", 0, 1}});
    // R numbers go in twos: one step from R402 gives R404, and one back gives R400, the lowest.
    ExpectSteps(driver, {{"R402", 1, "R404"}, {"R402", -1, "R400"}, {"R400", -1, nullptr}, {"T600", 1, "T601"}});
    // R404 to R400 is 4 numbers but 2 steps, while T610 to T600 is octal 10, so 8 steps.
    ExpectDistances(driver, {{"R404", "R400", 2}, {"T610", "T600", 8}});
    ASSERT_EQ(driver.Select("DNET", "Dnet"), 1);
    // The way back waits too: IO20 stays valid after the selection and is refused only once the
    // serial defaults are asked again.
    EXPECT_EQ(driver.Validate("IO20"), 1);
    DefaultSerialPar(driver);
    EXPECT_EQ(driver.Add("T600", 0).value_or("<failed>"), "T600");
    EXPECT_EQ(driver.Validate("R400"), 0);
    EXPECT_EQ(driver.Validate("IO20"), 0);
}

TEST_F(Koyo, StepsOrdersAndSplitsInNumbers)
{
    // Steps are decimal counts added to octal numbers: 1 + 7 = 8, written V10. Stepping past
    // either end of an area gives nothing instead of wrapping.
    ExpectSteps(driver, {
                            {"V1", 7, "V10"},
                            {"5:X7", 1, "5:X10"},
                            {"V41236", 1, "V41237"},
                            {"V41237", 1, nullptr},
                            {"X777", 1, nullptr},
                            {"X0", -1, nullptr},
                        });
    ExpectDistances(driver, {{"V10", "V1", 7}, {"X1", "X10", -7}});
    // Station ranks before area and number, and an address that names a station comes before one
    // that doesn't, even for station 1, the default. GX5 is out of range for this model yet still
    // has a place in the order, since comparing only needs text that parses.
    ExpectOrder(driver, {{"X1", "Y0", -1}, {"V1", "V2", -1}, {"2:V1", "3:V1", -1}, {"1:V7", "V7", -1},
                         {"GX5", "X1", -1}, {"V1", "V1", 0}});
    // Texts that do not parse are not ordered.
    EXPECT_FALSE(driver.Compare("X8", "X1"));
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    ExpectKinds(driver, {{"X1", 1, 0}, {"CT5", 1, 0}, {"V1", 0, 1}, {"VCT1", 0, 1}, {"X8", 0, 0}});
    // Reading takes the type suffix before the index register, as in V1LI2, while building writes
    // the register first, as in V1I3SB. A bit without a suffix gets type 0x1.
    ExpectSplits(driver, {{"V1LI2", "V1", 0x10, 2}, {"5:X7", "5:X7", 0x1, 0}, {"X7R", "X7", 0x40000, 0}});
    EXPECT_EQ(driver.BuildIO("V1", 0x400, 3).value_or("<failed>"), "V1I3SB");
    ExpectEmptyAddressHasNoOperations(driver, "V1");
}

TEST_F(Koyo, ConfigurationCarriesTheStationAndTheModel)
{
    ExpectConfiguration(driver, {{"DefaultStation", "1"}, {"Prot", "0"}});
    SelectDl305();
    EXPECT_EQ(driver.ConfigValue("Prot"), "1");
    // The transaction text sets the station; its model index does not change the model.
    ASSERT_EQ(SetTransaction(driver, "DefaultStation=5\nProt=0\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "5");
    EXPECT_EQ(driver.ConfigValue("Prot"), "1");
    EXPECT_EQ(driver.Validate("T600"), 1);
    // A transaction starts from the defaults, so leaving the station out puts it back from 5 to 1.
    ASSERT_EQ(SetTransaction(driver, "Prot=0\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "1");
    // The last line counts even without a line break at its end.
    ASSERT_EQ(SetTransaction(driver, "DefaultStation=7"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "7");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "1");

    const int h = driver.Handle();
    ASSERT_EQ(LDP(ld_StartConfigurationStrings)(h), 1);
    ASSERT_EQ(LDP(ld_SetConfigurationString)(h, "DefaultStation", "12"), 1);
    ASSERT_EQ(LDP(ld_SetConfigurationString)(h, "Prot", "0"), 1);
    ASSERT_EQ(LDP(ld_EndConfigurationStrings)(h), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "12");
    EXPECT_EQ(driver.Validate("V1"), 1);
}

TEST_F(Koyo, AnswersItsPortsAndFunctions)
{
    const int h = driver.Handle();
    for (short function = 0; function <= 5; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function == 1 || function == 3 || function == 4)
            << function;
    // 16 is exactly the length of 90:VCT777I8ALARM, the longest address of this driver in
    // LongestAddressTest.cpp; a longer operand or suffix must raise it.
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 16);
    EXPECT_EQ(LDP(ld_AddressBase)(h, ""), 10);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 9600, 8, 1, 'O'}));
}

TEST_F(Koyo, BadInputIsRefusedSafely)
{
    ExpectBadInputIsRefusedSafely(driver, {"V", "V77777777", "1:", "999:V1", "X7I", "CT"});
    SelectDl305();
    // Without this call T and R would still be read with the names of the earlier model.
    DefaultSerialPar(driver);
    ExpectBadInputIsRefusedSafely(driver, {"T", "R", "T77777777"});
}

} // namespace
