// The MOVILINK driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"

namespace {

// Checks the MOVILINK driver through its exports: configuration and model, ports, and the reading,
// stepping and ordering of addresses. Parameters written with P are looked up in a table that
// depends on the model, so the same text can be valid, refused or ordered differently after the
// PLCModel key changes. PO and PI words have 16 bits and parameters 32, which decides the bit
// limits and how far a step in bits reaches. A station may be a number or an index register. Each
// test has its own driver session, so a model chosen in one does not reach the next.
class Movilink : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }
    // Switches the model by its configuration key, not by protocol and model name. Call it after
    // the checks that need the general table.
    void UseMovitrac() { ASSERT_EQ(driver.Configure({{"PLCModel", "1"}}), 1); }

    DriverSession driver{"drv_movilink"};
};

TEST_F(Movilink, FreshConfigurationListsTheKeysInTheirOrderWithDefaults)
{
    // 254 is the station for addresses that name none. It can't be written out in an address:
    // 254:P100 is refused in the format test.
    ExpectConfiguration(driver, {{"DefaultStation", "254"},
                                 {"LowPoll", "10"},
                                 {"Timeout", "2000"},
                                 {"Retries", "3"},
                                 {"PLCModel", "0"},
                                 {"NbrOfProcessDataWords", "3"}});
}

TEST_F(Movilink, ModelKeySelectsTheModelAndResetKeepsIt)
{
    ASSERT_EQ(driver.Configure({{"PLCModel", "1"}, {"NbrOfProcessDataWords", "2"}}), 1);
    char protocol[64], model[64];
    ASSERT_EQ(LDP(ld_GetSelectedPLCModel)(driver.Handle(), protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(model, "SEW_MTR07");
    EXPECT_EQ(driver.ConfigValue("NbrOfProcessDataWords"), "2");
    // A model index without a model keeps the model; the pairs beside it are taken.
    EXPECT_EQ(driver.Configure({{"PLCModel", "2"}, {"NbrOfProcessDataWords", "1"}}), 1);
    // Configure still answers 1 for the unknown index 2, so the return value alone does not show
    // whether the model was taken.
    EXPECT_EQ(driver.ConfigValue("PLCModel"), "1");
    EXPECT_EQ(driver.ConfigValue("NbrOfProcessDataWords"), "1");
    ASSERT_EQ(SetTransaction(driver, "Retries=5\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Retries"), "5");
    // The transaction names only Retries, so the word count goes from 1 back to its default of 3.
    EXPECT_EQ(driver.ConfigValue("NbrOfProcessDataWords"), "3");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("Retries"), "3");
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "254");
}

TEST_F(Movilink, AnswersTheCanonicalPortsAndItsSerialDefaults)
{
    // 22 is the length of 255:NVX24575.31I8ALARM, this driver's entry in LongestAddressTest.cpp.
    ExpectCommonAnswers(driver, 22);
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 2, 1}, {5, 3, 0}, {5, 11, 0}, {2, 7, 1}, {2, 5, 0}, {4, 1, 0}});
    EXPECT_EQ(CanRunWith(driver, {0, 3, 2}), 1);
    // The same list without the 2 is refused.
    EXPECT_EQ(CanRunWith(driver, {0, 3}), 0);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{2, 9600, 8, 1, 'E'}));
}

TEST_F(Movilink, ReadsAndWritesAddresses)
{
    // A numeric station is read loosely, so +12a is 12, but an index register as station must be
    // exact: I9, IX and I3X are refused. Behind the operand it is the other way round, and an
    // unknown register is dropped, so P1I9 becomes P1. PO1L is refused because a process word has
    // 16 bits, while P1L is fine. P999 and P102 are well formed but not in the general table.
    ExpectFormats(driver, {
                              {"PO1", "PO1"},
                              {"PI3", "PI3"},
                              {"po1.15", "PO1.15"},
                              {"P100.31", "P100.31"},
                              {"P100.3.7", "P100.7"},
                              {"P0", "P0"},
                              {"NVP100", "NVP100"},
                              {"X8192", "X8192"},
                              {"NVX24575", "NVX24575"},
                              {"H511", "H511"},
                              {"NVH0", "NVH0"},
                              {"R63", "R63"},
                              {"B5", "B5"},
                              {"12:P100", "12:P100"},
                              // The station is read as atoi reads it.
                              {"12 :P100", "12:P100"},
                              {"+12a:P100", "12:P100"},
                              {"I3:P100", "I3:P100"},
                              {"255:P100", "255:P100"},
                              {"  PO1SH", "PO1SH"},
                              {"PO1R", "PO1R"},
                              {"PO1+", "PO1+"},
                              {"P1L", "P1L"},
                              {"P1I2", "P1I2"},
                              {"P1I9", "P1"},
                              {"PO1.16", nullptr},
                              {"P100.32", nullptr},
                              {"P999", nullptr},
                              {"P102", nullptr},
                              {"R64", nullptr},
                              {"B64", nullptr},
                              {"R5.1", nullptr},
                              {"B5.1", nullptr},
                              {"100:P100", nullptr},
                              {"254:P100", nullptr},
                              {"I9:P100", nullptr},
                              {"IX:P100", nullptr},
                              {"I3X:P100", nullptr},
                              {":P100", nullptr},
                              {"PO1L", nullptr},
                              {"PO1LB", nullptr},
                              {"PO", nullptr},
                              {"P100.", nullptr},
                              {"P100.3.", nullptr},
                              // Numbers are read as "%hu" reads them; each of these was refused.
                              {"P 100", "P100"},
                              {"P100. 3", "P100.3"},
                              {"P-1", nullptr},
                              {"P100.-1", nullptr},
                              {"X70000", nullptr},
                              {"Q1", nullptr},
                          });
    // A number below 0 lies outside every range; these were refused as no address.
    ExpectFormats(driver, {{"PO4", nullptr}, {"PI0", nullptr}, {"X8191", nullptr}, {"X24576", nullptr},
                           {"H512", nullptr}, {"NVH512", nullptr}, {"X-1", nullptr}, {"H-1", nullptr},
                           {"PO-1", nullptr}, {"X-57345", nullptr}},
                  kOutOfRange);
}

TEST_F(Movilink, MovitracModelTakesItsTableFirstAndFewerStations)
{
    // Parameter 620 is index 8348 in the general table and 8350 in the MOVITRAC07 table,
    // the index parameter 51 has in both.
    EXPECT_EQ(driver.Compare("P620", "P51"), -1);
    // Parameters compare by their index in the table, so 0 means the same index, not the same
    // number.
    EXPECT_EQ(driver.Compare("P10", "P11"), 0);
    UseMovitrac();
    // Numbered stations now end at 64, with 255 still allowed beside them. P102 exists only in
    // this model's table, and P999 in neither.
    ExpectFormats(driver, {{"P102", "P102"}, {"64:P100", "64:P100"}, {"65:P100", nullptr}, {"255:P1", "255:P1"},
                           {"P999", nullptr}, {"P0", "P0"}});
    // The MOVITRAC07 table gives P620 the index 8350, the same as P51, where the general table
    // gave it 8348 and so placed it before.
    EXPECT_EQ(driver.Compare("P620", "P51"), 0);
    // The index decides here as well: P102 comes after P121 although its number is lower.
    EXPECT_EQ(driver.Compare("P102", "P121"), 1);
    EXPECT_EQ(driver.Compare("P0", "P2"), -1);
}

TEST_F(Movilink, ClassifiesBitAndWordAddresses)
{
    ExpectKinds(driver, {{"PO1", 0, 1}, {"PO1.3", 1, 0}, {"B5", 1, 0}, {"R5", 0, 1}, {"P1+", 0, 1},
                         {"X8192.31", 1, 0}, {"PO4", 0, 0}});
}

TEST_F(Movilink, StepsBitsAcrossNumbersAndStaysInItsRanges)
{
    // PO1.0 plus 40 bits passes 16 in PO1 and 16 in PO2, leaving 8, so it ends at PO3.8. A step
    // must land on something that exists: P17 plus 1 fails although P17 itself is valid, because
    // parameters have gaps.
    ExpectSteps(driver, {
                            {"PO1.15", 1, "PO2.0"},
                            {"P1.31", 1, "P2.0"},
                            {"X8192", 5, "X8197"},
                            {"12:P100", 1, "12:P101"},
                            // A bit step of more than one number left bits out of range.
                            {"PO1.0", 40, "PO3.8"},
                            {"P2.0", -1, "P1.31"},
                            {"PO1.0", -1, nullptr},
                            {"PO3", 1, nullptr},
                            {"PO3.15", 1, nullptr},
                            {"R63", 1, nullptr},
                            {"H0", -1, nullptr},
                            // No parameter 18: the step would name nothing.
                            {"P17", 1, nullptr},
                            {"PO4", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(Movilink, DistancesCountNumbersOrBits)
{
    // PO2.1 is bit 17 counted from PO1.0 and PO1.15 is bit 15, which makes 2. When only one side
    // has a bit, numbers are counted, so PO2 and PO2.1 are 0 apart.
    ExpectDistances(driver, {
                                {"PO2.1", "PO1.15", 2},
                                {"P2.0", "P1.31", 1},
                                {"X8197", "X8192", 5},
                                {"X8192", "X8197", -5},
                                {"PO2", "PO2.1", 0},
                                {"PO4", "PO1", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(Movilink, OrdersByStationAreaIndexAndBit)
{
    // A numbered station comes before an address without one. An index register as station is left
    // out of the order: I3:P100 sorts like plain P100, and I2:P101 follows I3:P100 by parameter
    // alone. Since I2:P100 and I3:P100 give 0, this result can't be used to tell whether two
    // addresses are the same.
    ExpectOrder(driver, {
                            {"12:P100", "13:P100", -1},
                            {"12:P100", "P100", -1},
                            {"PO1", "PI1", -1},
                            {"P0", "P1", -1},
                            {"P1.3", "P1.4", -1},
                            {"p100", "P100", 0},
                            // The index register's station ordered before the area: I2:P101
                            // came before I3:P100, and I3:P100 after 12:P100.
                            {"I2:P101", "I3:P100", 1},
                            {"I3:P100", "12:P100", 1},
                            {"I2:P100", "I3:P100", 0},
                            {"I3:P100", "P100", 0},
                        });
}

TEST_F(Movilink, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // The two index registers in I3:P100I2 have different roles: I3 is the station and stays in
    // the address, while I2 is split off and returned as 2.
    ExpectSplits(driver, {
                             {"PO1.3R", "PO1.3", 0x40000, 0},
                             {"PO1.3", "PO1.3", 0x1, 0},
                             {"P100SB", "P100", 0x400, 0},
                             {"I3:P100I2", "I3:P100", 0x2, 2},
                         });
    EXPECT_EQ(driver.BuildIO("P100", 0x400, 4), "P100I4SB");
    EXPECT_EQ(driver.BuildIO("PO1", 0x1000, 0), "PO1SH");
    // Process output words take no 32-bit types.
    EXPECT_EQ(driver.IsDatatypeSupported("PO1", 0x10), 0);
    // Type 0x10 needs a 32-bit operand, which a parameter is.
    EXPECT_EQ(driver.IsDatatypeSupported("P1", 0x10), 1);
}

TEST_F(Movilink, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "P1");
}

TEST_F(Movilink, BadInputIsRefusedWithoutHarm)
{
    // Covers text cut off after each part, such as I1: and I1:P, numbers too big for 32 bits, and
    // a long run of dots. These must not upset the session, whatever the answer to a single text.
    ExpectBadInputIsRefusedSafely(driver, {"P", "P.", "P1..", "I:", "I1:", "I1:P", "PO1.99999999999",
                                           "P99999999999", "P1" + std::string(40, '.')});
}

} // namespace
