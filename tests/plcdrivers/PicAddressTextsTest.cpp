// The address texts that both PiC drivers read and write alike, each driver loaded from the
// driver folder.

#include "PlcDriverChecks.h"

namespace {

// Runs one set of address-text checks against two drivers, with the library name as the test
// parameter. SetUp opens the named library, and each test body then sends texts through that
// session and compares the text, result or last error that comes back. The checks cover texts that
// are read and written back, malformed or very long ones, and blank ones. The drivers share the
// expected texts and differ in the error left after a refusal, which the format test picks by
// library name.
class PicAddressTexts : public ::testing::TestWithParam<const char*> {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no export is called through
    // a session that did not open.
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }
    DriverSession driver{GetParam()};
};

TEST_P(PicAddressTexts, ReadAndWriteTheSameTextsFittingTheSuffixToTheKind)
{
    // Each row holds the text given and the text the driver writes back, with nullptr for a
    // refusal. Output is normalised: "bool 2 17" comes back as "BOOL 2_17". A suffix that does not
    // suit the kind is dropped instead of refused: "DINT 1_5LB" keeps LB and "WORD 1_5LB" loses
    // it, just as "DINT 1_5I2" keeps its index and "DINT 1_5I9" does not.
    ExpectFormats(driver, {
                              {"INT 1_5", "INT 1_5"},
                              {"bool 2 17", "BOOL 2_17"},
                              {"3:STRING 9_1", "3:STRING 9_1"},
                              {"STRING 0_1", "STRING 0_1"},
                              {"UDINT 4_65535", "UDINT 4_65535"},
                              {"dint 4_100", "DINT 4_100"},
                              {"DINT 1_5LB", "DINT 1_5LB"},
                              {"WORD 1_5LB", "WORD 1_5"},
                              {"INT 1_5L", "INT 1_5"},
                              {"REAL 2 7RF", "REAL 2_7RF"},
                              {"REAL 2_7", "REAL 2_7"},
                              {"3:DINT 4_100L+", "3:DINT 4_100L+"},
                              {"TIME 1_1", "TIME 1_1"},
                              {"TIME_OF_DAY 2_1", "TIME_OF_DAY 2_1"},
                              {"DATE_AND_TIME 1_3", "DATE_AND_TIME 1_3"},
                              {"DATE 1_3L", "DATE 1_3"},
                              {"BOOL 1_5R", "BOOL 1_5R"},
                              {"BOOL 1_5L", "BOOL 1_5"},
                              {"USINT 1_5SB", "USINT 1_5SB"},
                              {"DINT 1_5I2", "DINT 1_5I2"},
                              {"DINT 1_5I9", "DINT 1_5"},
                              {"INT 1_ 5", "INT 1_5"},
                              {"INT1_5", "INT 1_5"},
                              {"INT 1   5", "INT 1_5"},
                              {"  255:SINT 2_9", "255:SINT 2_9"},
                              // The node is read as atoi reads it.
                              {"3 :INT 1_5", "3:INT 1_5"},
                              {"+3:INT 1_5", "3:INT 1_5"},
                              {"3a:INT 1_5", "3:INT 1_5"},
                              {"INT 1_5                       ", "INT 1_5"},
                              {"INT 3_5", nullptr},
                              {"INT 1", nullptr},
                              {"INT 1_", nullptr},
                              {"INT 1 _5", nullptr},
                              // Both numbers are read as "%hu" reads them; these were refused.
                              {"INT +1_5", "INT 1_5+"},
                              {"INT 1_ +5", "INT 1_5+"},
                              {"INT 1 -5", nullptr},
                              {"INT _5", nullptr},
                              {"0:INT 1_5", nullptr},
                              {":INT 1_5", nullptr},
                              {"x:INT 1_5", nullptr},
                              {"-3:INT 1_5", nullptr},
                              {"LREAL 1_1", nullptr},
                              {"STRING 256_1", nullptr},
                              {"INT 1_-1", nullptr},
                              {"INT 1_5                        ", nullptr},
                              // Read as node 0 (no node) and as index 0 before.
                              {"256:INT 1_5", nullptr},
                              {"INT 1_65536", nullptr},
                          },
                  // The serial driver refuses a text that does not parse without a new error code.
                  std::string_view(GetParam()) == "drv_pic_serial" ? nullptr : "Invalid I/O");
}

TEST_P(PicAddressTexts, BadInputIsRefusedWithoutHarm)
{
    // The inputs stop after each part of an address, overflow a number or repeat one character.
    // The three built with std::string are each 30 characters long, for example 7 for "INT 1_5"
    // plus 23 times 'I'.
    ExpectBadInputIsRefusedSafely(driver, {"INT", "INT 1_", "INT 1 ", "BOOL 99999999999_1", "1:", "1:INT",
                                           "STRING", "DATE_AND_TIME", std::string(30, ':'),
                                           "INT 1_5" + std::string(23, 'I'), "STRING 4_65535" + std::string(16, 'L')});
}

TEST_P(PicAddressTexts, EmptyAddressIsNoOperand)
{
    // Blank texts differ from ones that do not parse: here Add sets the validation error in both
    // drivers, while for "INT 3_5" the serial driver leaves the last error as it was.
    for (const char* empty : {"   ", "\n"}) {
        EXPECT_FALSE(driver.Add(empty, 1));
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
        EXPECT_FALSE(driver.Subtract(empty, "INT 1_5"));
        EXPECT_FALSE(driver.SplitIO(empty));
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
        EXPECT_FALSE(driver.BuildIO(empty, 2, 0));
        EXPECT_EQ(driver.IsDigital(empty), 0);
        EXPECT_EQ(driver.IsAnalog(empty), 0);
    }
}

// The library name also becomes the test name suffix. A driver added here is expected to answer
// "Invalid I/O" for refused texts unless the format test is told otherwise.
INSTANTIATE_TEST_SUITE_P(Drivers, PicAddressTexts, ::testing::Values("drv_pic_mmc_tcp", "drv_pic_serial"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
