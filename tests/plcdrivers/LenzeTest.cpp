// The Lenze drive driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"

namespace {

// Checks the Lenze driver's configuration, ports and address arithmetic through its exports, with
// a new driver session for each test. An address is an optional station, a device letter, a
// number, and for C codes an optional subcode and bit; data type and index register follow as
// suffixes. What shapes most of the tables is that C68 and C135 have 16 bits where the other codes
// tried have 32, so steps and distances in bits must count the width of each number they cross.
class Lenze : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    DriverSession driver{"drv_lenze_drive"};
};

TEST_F(Lenze, FreshConfigurationListsTheKeysWithStationOne)
{
    ExpectConfiguration(driver, {{"DefaultStation", "1"}, {"LowPoll", "10"}, {"Timeout", "2000"}, {"Retries", "3"}});
}

TEST_F(Lenze, TransactionRestoresDefaultsBeforeItsKeys)
{
    ASSERT_EQ(SetTransaction(driver, "DefaultStation=7\nRetries=5\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "7");
    // Only Timeout is given, so station and retries fall back to 1 and 3 although the transaction
    // before had set them.
    ASSERT_EQ(SetTransaction(driver, "Timeout=500\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "1");
    EXPECT_EQ(driver.ConfigValue("Retries"), "3");
    EXPECT_EQ(driver.ConfigValue("Timeout"), "500");
    ASSERT_EQ(SetTransaction(driver, "Retries=9\n"), 1);
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("Retries"), "3");
}

TEST_F(Lenze, AnswersTheCanonicalPortsAndSerialDefaults)
{
    // 25 is the length of 99:C65535-65535.31I8ALARM, the driver's longest entry in
    // LongestAddressTest.cpp, so the two must change together.
    ExpectCommonAnswers(driver, 25);
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 2, 1}, {5, 3, 0}, {2, 7, 1}, {2, 5, 0}, {4, 1, 0}});
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 9600, 8, 1, 'N'}));
}

TEST_F(Lenze, ReadsAndWritesAddresses)
{
    // The bit limit depends on the number: C100 takes bits up to 31, C68 and C135 only up to 15.
    // Of several bits the last wins, so C100.3.7 is C100.7, and a subcode of 0 is not written
    // back. Stations run from 0 to 99; text without leading digits counts as 0, which is why
    // X:C100 becomes 0:C100, and 256 must not wrap round to 0.
    ExpectFormats(driver, {
                              {"5:C100-2.3L", "5:C100-2.3L"},
                              {"c135.15", "C135.15"},
                              {"C68.15", "C68.15"},
                              {"C100.31", "C100.31"},
                              {"C100", "C100"},
                              {"  C100", "C100"},
                              {"C100-0", "C100"},
                              {"C100.3.7", "C100.7"},
                              {"C", "C0"},
                              {"C65535", "C65535"},
                              {"0:R63", "0:R63"},
                              {"99:B3", "99:B3"},
                              {"R5L+", "R5L+"},
                              {"C1PRE", "C1PRE"},
                              {"C1I2", "C1I2"},
                              // "I9" names no index register; it was dropped.
                              {"C1I9", nullptr},
                              {"C1IX", "C1"},
                              {"C1I3SB", "C1I3SB"},
                              {"C1-65535", "C1-65535"},
                              {"C135.16", nullptr},
                              {"C68.16", nullptr},
                              {"C100.32", nullptr},
                              {"R5.1", nullptr},
                              {"B5.1", nullptr},
                              {"R64", nullptr},
                              {"B64", nullptr},
                              {"100:C100", nullptr},
                              {":C100", nullptr},
                              // The station is read as atoi reads it.
                              {"X:C100", "0:C100"},
                              {"5X:C100", "5:C100"},
                              {"+5 :C100", "5:C100"},
                              {"-5:C100", nullptr},
                              {"5:", nullptr},
                              {"Q1", nullptr},
                              {"C100.", nullptr},
                              // No digits behind the dash are subcode 0, as for the number.
                              {"C100-", "C100"},
                              {"C100-.3", "C100.3"},
                              // Numbers beyond their field are no address, never wrapped.
                              {"C65536", nullptr},
                              {"C1-65536", nullptr},
                              {"256:C1", nullptr},
                          });
}

TEST_F(Lenze, ClassifiesBitAndWordAddresses)
{
    ExpectKinds(driver, {{"c135.15", 1, 0}, {"B3", 1, 0}, {"C300", 0, 1}, {"R5", 0, 1}, {"C300.0", 1, 0},
                         {"R64", 0, 0}});
}

TEST_F(Lenze, StepsBitsAcrossNumbersOfEitherWidth)
{
    // With a bit the step counts bits, without one it counts numbers. C66.0 plus 80 uses up 32
    // bits of C66, 32 of C67 and 16 of C68, which lands on C69.0. A start that is itself invalid,
    // such as R64, reports a validation error, unlike a valid start that runs off its range.
    ExpectSteps(driver, {
                            {"C135.15", 1, "C136.0"},
                            {"R5", 1, "R6"},
                            {"C67.31", 1, "C68.0"},
                            {"C68.15", 1, "C69.0"},
                            {"C69.0", -1, "C68.15"},
                            {"C68.0", -1, "C67.31"},
                            // A step of several numbers carried only once.
                            {"C66.0", 80, "C69.0"},
                            {"C1.0", 96, "C4.0"},
                            {"5:C100-2.3L", 1, "5:C100-2.4L"},
                            {"C0.0", -1, nullptr},
                            {"C65535.31", 1, nullptr},
                            {"R63", 1, nullptr},
                            {"B0", -1, nullptr},
                            {"C65535", 1, nullptr},
                            {"C0", -1, nullptr},
                            {"C1.0", -70000, nullptr},
                            {"R64", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(Lenze, DistancesAreTheInverseOfSteps)
{
    // From C67.0 to C136.0 lie 69 numbers: 69 * 32 = 2208, less 16 each for C68 and C135, gives
    // 2176. The sign follows the first address minus the second.
    ExpectDistances(driver, {
                                {"C136.0", "C135.15", 1},
                                {"C68.0", "C67.31", 1},
                                {"C69.0", "C68.15", 1},
                                {"C4.0", "C1.0", 96},
                                // 69 numbers, two of them 16 bits wide.
                                {"C136.0", "C67.0", 2176},
                                {"C67.0", "C136.0", -2176},
                                {"R9", "R5", 4},
                                {"C5", "C9", -4},
                                {"R64", "R1", std::nullopt, LD_ERR_VALIDATION},
                            });
    // Any step and its distance agree, over the narrow codes too.
    for (const int offset : {1, 17, 33, 1000, 2300}) {
        // C69.0 is 267 bits past C60.5: 27 to the end of C60, 7 * 32 for C61 to C67, and 16 for
        // C68. Offsets 1000 and 2300 therefore cross the narrow code, while 1, 17 and 33 end
        // before it.
        const auto stepped = driver.Add("C60.5", offset);
        // Stops here on an empty result, which the next line would otherwise dereference.
        ASSERT_TRUE(stepped) << offset;
        EXPECT_EQ(driver.Subtract(*stepped, "C60.5"), offset) << *stepped;
    }
}

TEST_F(Lenze, OrdersByStationDeviceNumberSubcodeAndBit)
{
    // An address with a station comes before one without, and one with a bit before the same
    // address without. The number outranks the subcode, so C1-9.0 precedes C2. Letter case and the
    // data type suffix play no part: c100-2.3 and C100-2.3L compare equal, so a result of 0 does
    // not mean equal texts.
    ExpectOrder(driver, {
                            {"1:C500", "C500", -1},
                            {"C500.0", "C500", -1},
                            {"1:C500", "2:C1", -1},
                            {"C500", "R1", -1},
                            {"R1", "B0", -1},
                            {"C1", "C2", -1},
                            {"C1-1", "C1-2", -1},
                            {"C1-9.0", "C2", -1},
                            {"c100-2.3", "C100-2.3L", 0},
                        });
}

TEST_F(Lenze, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // Without a suffix the type follows from the address: 0x1 for the bit B3, 0x2 for the word R5.
    // The station stays with the address.
    ExpectSplits(driver, {
                             {"C100.3R", "C100.3", 0x40000, 0},
                             {"B3", "B3", 0x1, 0},
                             {"5:C100-2SB", "5:C100-2", 0x400, 0},
                             {"R5I2", "R5", 0x2, 2},
                         });
    // The index register is written before the type suffix, whatever the address looks like.
    EXPECT_EQ(driver.BuildIO("C100", 0x400, 4), "C100I4SB");
    EXPECT_EQ(driver.BuildIO("5:C100-2", 0x1000, 0), "5:C100-2SH");
    EXPECT_EQ(driver.IsDatatypeSupported("C1", 0x10), 1);
    EXPECT_EQ(driver.IsDatatypeSupported("R5", 0x400), 1);
}

TEST_F(Lenze, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "C1");
}

TEST_F(Lenze, BadInputIsRefusedWithoutHarm)
{
    // Not each text here is refused: the format table reads a bare C as C0. The long runs of dots
    // and dashes and the number too big for 32 bits try the parser's limits.
    ExpectBadInputIsRefusedSafely(driver, {"C", "C.", "C1..", "C-", "C1-.", "5:C1" + std::string(40, '.'),
                                           "C1" + std::string(40, '-'), "99:", "C1.99999999999"});
}

} // namespace
