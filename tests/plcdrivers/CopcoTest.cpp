// The tightening controller driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"

namespace {

class Copco : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    DriverSession driver{"drv_copco_ctl"};
};

TEST_F(Copco, WordsAndBitsPackIntoOneNumber)
{
    // Bits above 31 carry into the next part, 32 to a word: "r0.40" is 1 * 32 + 8, so R1.8. By the
    // same sum R0.8192 is 256 * 32, one past the last bit R255.31, and is refused below as out of
    // range. X addresses need three parts and XW two. Stations run from 1 to 15.
    ExpectFormats(driver, {
                              {"R5.3", "R5.3"},
                              {"r0.40", "R1.8"},
                              {"RW255", "RW255"},
                              {"XW1.255", "XW1.255"},
                              {"X1.2.3", "X1.2.3"},
                              {"X127.255.31", "X127.255.31"},
                              {"15:RW1", "15:RW1"},
                              // The station is read as atoi reads it.
                              {"2 :RW1", "2:RW1"},
                              {"+2a:RW1", "2:RW1"},
                              {"RW5LI2", "RW5I2L"},
                              // A sign before a part is the unsigned type; it was taken as the
                              // part's sign and lost.
                              {"RW+5", "RW5+"},
                              {"R5.+3", "R5.3+"},
                              {"X+1.2.3", "X1.2.3+"},
                              {"RW 5+", "RW5+"},
                              {"X1.2", nullptr},
                              {"XW1", nullptr},
                              {"R5", nullptr},
                              {"RW", nullptr},
                              // Numbers are read as "%hu" reads them; each of these was refused.
                              {"R 5. 3", "R5.3"},
                              {"Q1", nullptr},
                              {"16:RW1", nullptr},
                              {"0:RW1", nullptr},
                              {":RW1", nullptr},
                              // Parts beyond 16 bits were wrapped into small ones.
                              {"RW65537", nullptr},
                          });
    // A part below 0 lies outside every range; "RW-1" was refused as no address.
    ExpectFormats(driver, {{"RW256", nullptr}, {"XW0.5", nullptr}, {"X0.0.0", nullptr}, {"R256.0", nullptr},
                           {"X128.0.0", nullptr}, {"R0.8192", nullptr}, {"RW-1", nullptr}, {"RW-65535", nullptr},
                           {"X1.-1.0", nullptr}, {"R-1.0", nullptr}},
                  kOutOfRange);
    // Validate answers 1 or 0 for the selected model and keeps to the same limits, with RW255 as
    // the last word.
    ASSERT_EQ(driver.Select("Atlas", "Atlas DMC2"), 1);
    EXPECT_EQ(driver.Validate("X1.2.3"), 1);
    EXPECT_EQ(driver.Validate("RW256"), 0);
}

TEST_F(Copco, StepsCountTheCombinedNumber)
{
    // R5.31 is 5 * 32 + 31 = 191, and one more is 192, or R6.0. For X the first part weighs 256 *
    // 32 = 8192, so X1.255.31 is 16383 and its successor X2.0.0. A word moves only by whole
    // multiples of 32: RW5 plus 1 still reads RW5. The first part of X starts at 1, so XW1.0 has
    // nothing below it.
    ExpectSteps(driver, {
                            {"R5.31", 1, "R6.0"},
                            {"RW5", 32, "RW6"},
                            {"RW5", 1, "RW5"},
                            {"X1.255.31", 1, "X2.0.0"},
                            {"RW255", 32, nullptr},
                            {"R0.0", -1, nullptr},
                            {"XW1.0", -32, nullptr},
                        });
    // First minus second in bits: R5.3 - R5.31 = 163 - 191 = -28.
    ExpectDistances(driver, {{"RW6", "RW5", 32}, {"R5.3", "R5.31", -28}, {"X1.2.3", "X1.2.0", 3}});
    // Devices sort as RW, R, XW, X before their numbers are looked at, so RW5 comes ahead of R0.0.
    ExpectOrder(driver, {{"RW5", "R0.0", -1}, {"R0.0", "XW1.0", -1}, {"XW1.0", "X1.0.0", -1}, {"R5.3", "R5.4", -1},
                         {"2:RW1", "3:RW1", -1}, {"RW1", "RW1", 0}});
    // X needs a third part for its bit, so this operand is no address and there is no order to
    // report.
    EXPECT_FALSE(driver.Compare("X1.2", "RW1"));
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    ExpectKinds(driver, {{"R5.3", 1, 0}, {"X1.2.3", 1, 0}, {"RW5", 0, 1}, {"XW1.2", 0, 1}, {"RW256", 0, 0}});
    // The type may stand before the index register in the input; both are taken off the address.
    ExpectSplits(driver, {{"RW5RFI3", "RW5", 0x100, 3}, {"R5.3", "R5.3", 0x1, 0}});
    ExpectEmptyAddressHasNoOperations(driver, "RW1");
}

TEST_F(Copco, ConfigurationHoldsTheStationAndThePollPause)
{
    ExpectConfiguration(driver, {{"DefaultStation", "0"}, {"TimeBetweenPolls", "0"}});
    ASSERT_EQ(SetTransaction(driver, "DefaultStation=4\nTimeBetweenPolls=250\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "4");
    EXPECT_EQ(driver.ConfigValue("TimeBetweenPolls"), "250");
    ASSERT_EQ(SetTransaction(driver, "TimeBetweenPolls=9\n"), 1);
    // The station set to 4 above is not carried over: a transaction that does not name it sets it
    // to 0.
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "0");
    EXPECT_EQ(driver.ConfigValue("TimeBetweenPolls"), "9");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("TimeBetweenPolls"), "0");
}

TEST_F(Copco, AnswersItsPortTypesAndItoa)
{
    const int h = driver.Handle();
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 21);
    // The number base does not depend on the address, so even an empty one gets 10.
    EXPECT_EQ(LDP(ld_AddressBase)(h, ""), 10);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{2, 9600, 8, 1, 'N'}));
    short kind = 0, isSigned = 0, width = 0, decimals = 0;
    double min = 0, max = 0, displayMin = 0, displayMax = 0, factor = 0, offset = 0;
    // Only the width is compared; the other outputs are there because the export fills them all in
    // one call.
    for (const auto& [datatype, expected] : {std::pair{0x100, 5}, std::pair{0x2, 6}}) {
        ASSERT_EQ(LDP(ld_GetDatatypeInfo)(h, datatype, &kind, &isSigned, &min, &max, &displayMin, &displayMax, &factor,
                                          &offset, &width, &decimals),
                  1);
        EXPECT_EQ(width, expected) << datatype;
    }
    using Itoa = char* (*)(int, char*, int);
    // The driver exports its own itoa, which is not part of standard C. The symbol is untyped, so
    // this signature must match the export exactly.
    const auto itoa = reinterpret_cast<Itoa>(driver.Plugin().Symbol("itoa"));
    ASSERT_NE(itoa, nullptr);
    char out[8];
    EXPECT_STREQ(itoa(-42, out, 10), "-42");
}

TEST_F(Copco, BadInputIsRefusedSafely)
{
    // Covers missing parts, a station above 15 and parts beyond 16 bits.
    ExpectBadInputIsRefusedSafely(driver, {"X1.", "X1.2.", "R.", "XW.1", "RW-1", "99:RW1", "X99999.99999.99999"});
}

} // namespace
