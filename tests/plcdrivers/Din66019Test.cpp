// The DIN 66019 II driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"

#include <cstring>

namespace {

// Checks the drv_din66019 library through its exports: configuration texts, ports, the spelling of
// addresses, stepping, ordering, splitting and the refusal of bad input. GoogleTest builds a new
// fixture for each test, so each one starts with its own DriverSession. SetUp opens it with a
// fatal assertion, which keeps the test body from running on a driver that did not load. The
// bodies mostly hand tables of literal inputs and expected answers to the shared Expect helpers,
// and nullptr as the expected text means that the address is refused.
class Din66019 : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    DriverSession driver{"drv_din66019"};
};

TEST_F(Din66019, FreshConfigurationListsTheKeysWithServiceZero)
{
    ExpectConfiguration(driver,
                        {{"Stn", "1"}, {"LowPoll", "10"}, {"Timeout", "2000"}, {"Retries", "3"}, {"Service1", "0"}});
    ASSERT_EQ(driver.Configure({{"Service1", "1"}, {"Stn", "9"}}), 1);
    EXPECT_EQ(driver.ConfigValue("Service1"), "1");
    // The text names only Timeout, so Stn falls from 9 back to 1: a transaction text starts from
    // the defaults and does not build on the current settings.
    ASSERT_EQ(SetTransaction(driver, "Timeout=100\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Stn"), "1");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("Timeout"), "2000");
}

// The defaults do not set the service: the user's choice of service 1 was reset to service 0
// by the defaults and by every transaction text that did not name it.
TEST_F(Din66019, TheDefaultsKeepTheChosenService)
{
    // Stn is set along with the service as the counterpart: the same transaction text returns Stn
    // to 1 and leaves Service1 at 1.
    ASSERT_EQ(driver.Configure({{"Service1", "1"}, {"Stn", "9"}}), 1);
    ASSERT_EQ(SetTransaction(driver, "Timeout=100\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Service1"), "1");
    EXPECT_EQ(driver.ConfigValue("Stn"), "1");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("Service1"), "1");
    EXPECT_EQ(driver.ConfigValue("Timeout"), "2000");
    // A text that does name the service changes it. The reset after it must then keep 0, so what
    // survives is the last choice and not a fixed 1.
    ASSERT_EQ(SetTransaction(driver, "Service1=0\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Service1"), "0");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("Service1"), "0");
}

TEST_F(Din66019, AnswersTheCanonicalPortsAndItsSerialDefaults)
{
    ExpectCommonAnswers(driver, 30);
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 2, 1}, {5, 11, 0}, {2, 7, 1}, {2, 5, 0}});
    // Port 2 alone is enough to run, port 11 alone is not.
    EXPECT_EQ(CanRunWith(driver, {2}), 1);
    EXPECT_EQ(CanRunWith(driver, {11}), 0);
    // The line settings are 9600 baud, seven data bits, one stop bit and even parity, on port kind
    // 1.
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 9600, 7, 1, 'E'}));
}

TEST_F(Din66019, ReadsAndWritesAddresses)
{
    // Some numbers out of range are pulled to the nearest limit: PDT0 becomes PDT1, PDT9 becomes
    // PDT3, INTANA25 becomes INTANA19 and the 9 in RU5;9 becomes 7. RU99999 is refused instead.
    // Station 0 is written back without a prefix, and INTDIG1 loses even station 3.
    ExpectFormats(driver, {
                              {"RU5", "RU5RD"},
                              {"RU5,1", "RU5,1"},
                              {"RU5,1L", "RU5,1L"},
                              {"RU5,M", "RU5,M"},
                              {"RU5,20", "RU5,20RD"},
                              {"RU5;3", "RU5;3RD"},
                              {"RU5;9", "RU5;7RD"},
                              {"RU5,2;1I4", "RU5,2;1I4"},
                              {"ru-5", "RU-5RD"},
                              {"PDT0", "PDT1RD"},
                              {"PDT9", "PDT3RD"},
                              {"INTANA25", "INTANA19"},
                              {"INTANA5L", "INTANA5"},
                              {"INTDIG2", "INTDIG2"},
                              {"INTDIG2R", "INTDIG2R"},
                              {"3:RU5", "3:RU5RD"},
                              {"0:RU5", "RU5RD"},
                              {"3:INTDIG1", "INTDIG1"},
                              {"IN5", "IN5RD"},
                              {"  EC7", "EC7RD"},
                              // A station past 255 was kept as its low byte.
                              {"300:RU5", nullptr},
                              // The station is read as atoi reads it.
                              {":RU5", "RU5RD"},
                              {"+2 :RU5", "2:RU5RD"},
                              {"2a:RU5", "2:RU5RD"},
                              {"-1:RU5", nullptr},
                              {"12345678901234567890:RU5", nullptr},
                              {"RU", nullptr},
                              {"RU99999", nullptr},
                              {"INTANA", nullptr},
                              {"RU5,", nullptr},
                              {"RU5;", nullptr},
                              {"RU5;-1", nullptr},
                              // Numbers are read as "%hd" reads them; each of these was refused.
                              {"RU+5", "RU5RD"},
                              {"RU 5", "RU5RD"},
                              {"RU5; 3", "RU5;3RD"},
                              {"RU5, 2", "RU5,2"},
                              {"RU32768", nullptr},
                              {"XX5", nullptr},
                          });
}

// The parser upper-cased the caller's text in place.
TEST_F(Din66019, CallersTextIsLeftAsItWas)
{
    // A writable array with lower-case letters: upper-casing in place would show up as "3:RU5,M",
    // and writing to a string literal would be undefined behaviour.
    char text[] = "3:ru5,m";
    EXPECT_EQ(LDP(ld_ValidateIO)(driver.Handle(), text), 1);
    EXPECT_STREQ(text, "3:ru5,m");
}

TEST_F(Din66019, ClassifiesBitAndWordAddresses)
{
    ExpectKinds(driver, {{"INTDIG2", 1, 0}, {"INTANA2", 0, 1}, {"RU5", 0, 1}, {"XX5", 0, 0}});
}

TEST_F(Din66019, StepsNumbersInsideTheirRange)
{
    // A step past the end fails and is not pulled back as in reading: PDT3 plus 1 gives no
    // address. RU numbers are signed, so 5 minus 10 gives RU-5, and 32767 plus 1 no longer fits 16
    // bits. XX5 names its error because the address itself is invalid.
    ExpectSteps(driver, {
                            {"RU5", 1, "RU6RD"},
                            {"3:RU5,1", -10, "3:RU-5,1"},
                            {"PDT2", 1, "PDT3RD"},
                            {"PDT3", 1, nullptr},
                            {"INTANA19", 1, nullptr},
                            {"INTDIG0", -1, nullptr},
                            {"RU32767", 1, nullptr},
                            {"XX5", 1, nullptr, LD_ERR_VALIDATION},
                        });
    // Numbers are subtracted as unsigned 16-bit values: -1 counts as 65535, and 65535 minus 0 is
    // 65535, while 5 minus 6 stays -1.
    ExpectDistances(driver, {{"RU6", "RU5", 1}, {"RU5", "RU6", -1}, {"RU-1", "RU0", 65535}});
}

TEST_F(Din66019, OrdersByStationKeywordSetAndNumber)
{
    // The number counts last: RU9 comes before RU1,1 because of the part after the comma, and
    // 1:RU9 before 2:RU1 because of the station. A written ;0 is not equal to one left out.
    ExpectOrder(driver, {
                            {"RU5", "RU5,1", -1},
                            {"RU9", "RU1,1", -1},
                            {"RU5,1;0", "RU5,1", -1},
                            {"1:RU9", "2:RU1", -1},
                            {"INTANA9", "PDT1", -1},
                            {"RU5", "RU6", -1},
                        });
}

TEST_F(Din66019, SplitsAndBuilds)
{
    ExpectSplits(driver, {
                             {"INTDIG2R", "INTDIG2", 0x40000, 0},
                             {"INTDIG2I3", "INTDIG2", 0x1, 3},
                             {"RU5,1SB", "RU5,1", 0x400, 0},
                         });
    // The index register is written before the type letter: register 2 gives I2 and type 0x10
    // gives L.
    EXPECT_EQ(driver.BuildIO("RU5,1", 0x10, 2), "RU5,1I2L");
    EXPECT_EQ(driver.IsDatatypeSupported("RU5,1", 0x10), 1);
}

TEST_F(Din66019, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "RU5", {"", "\n"});
    // Blanks alone, or a line feed with more behind it, passed for the empty address.
    ExpectFormats(driver, {{"   ", nullptr}, {" \n", nullptr}, {"\nRU5", nullptr}, {"\n\n", nullptr}});
}

TEST_F(Din66019, IndexRegisterNineIsRefused)
{
    // "I9" names no index register: the address was written back without it.
    ExpectFormats(driver, {{"RU5,1I9", nullptr}, {"RU5I9", nullptr}, {"RU5,1I8", "RU5,1I8"}});
}

TEST_F(Din66019, BadInputIsRefusedWithoutHarm)
{
    // Nineteen digits still fit a signed 64-bit integer but not a 32-bit one, so this station
    // overflows at another width than the twenty-digit one among the formats.
    ExpectBadInputIsRefusedSafely(driver, {"RU5,", ",", ";", "RU5;99999999", "RU-", "INTANA-99999", "RU5,M;7I9",
                                           std::string(19, '1') + ":RU5"});
}

} // namespace
