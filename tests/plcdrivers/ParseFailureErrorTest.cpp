// What a text that the driver's parser refuses leaves as the last error: the drivers whose
// ld_BuildIO refuses such a base without a new error code, the two drivers whose every
// address operation does, and the -6 "Invalid I/O" of the others.

#include "PlcDriverChecks.h"

#include <functional>

namespace {

struct ParseFailureCase {
    const char* library;
    const char* noAddress; // a text the driver's parser refuses
    short buildError;      // the last error after ld_BuildIO of it
    bool everyOperationKeepsError;
};

// LD_ERR_BUFFER_TOO_SMALL is the error set before each call, so it stays where no new one is.
constexpr short kKept = LD_ERR_BUFFER_TOO_SMALL;

class ParseFailureError : public ::testing::TestWithParam<ParseFailureCase> {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    // An error of its own before the call under test.
    void SetKnownError()
    {
        char vendor[1];
        ASSERT_EQ(LDP(ld_GetVendor)(driver.Handle(), vendor, sizeof vendor), 0);
        ASSERT_EQ(driver.LastError(), kKept);
    }

    DriverSession driver{GetParam().library};
};

TEST_P(ParseFailureError, BuildOfABaseThatDoesNotParse)
{
    SetKnownError();
    EXPECT_FALSE(driver.BuildIO(GetParam().noAddress, 0x10, 0));
    EXPECT_EQ(driver.LastError(), GetParam().buildError);
}

TEST_P(ParseFailureError, EveryAddressOperationOnATextThatDoesNotParse)
{
    const std::string text = GetParam().noAddress;
    const short expected = GetParam().everyOperationKeepsError ? kKept : LD_ERR_VALIDATION;
    const std::vector<std::pair<const char*, std::function<bool()>>> operations = {
        {"ld_ValidateIO", [&] { return driver.Validate(text) == 0; }},
        {"ld_AddIO", [&] { return !driver.Add(text, 1); }},
        {"ld_SubtractIO", [&] { return !driver.Subtract(text, text); }},
        {"ld_SplitIO", [&] { return !driver.SplitIO(text); }},
        {"ld_IsDigital", [&] { return driver.IsDigital(text) == 0; }},
        {"ld_IsAnalog", [&] { return driver.IsAnalog(text) == 0; }},
    };
    for (const auto& [name, fails] : operations) {
        SetKnownError();
        EXPECT_TRUE(fails()) << name;
        EXPECT_EQ(driver.LastError(), expected) << name;
    }
}

// The parts that say "without a new error code" for ld_BuildIO, and for every operation;
// where a part leaves the error after a refused text open, -6 stays.
INSTANTIATE_TEST_SUITE_P(Drivers, ParseFailureError,
                         ::testing::Values(ParseFailureCase{"drv_pdo_fieldbus_adapter", "XYZ", kKept, false},
                                           ParseFailureCase{"drv_simatic_fetchwrite_tcp", "MK10", kKept, false},
                                           ParseFailureCase{"drv_dmc_motion", "xyz", kKept, false},
                                           ParseFailureCase{"drv_movilink", "PO1L", kKept, false},
                                           ParseFailureCase{"drv_din66019", "XX5", kKept, false},
                                           ParseFailureCase{"drv_simatic7_profibus", "MB10", kKept, false},
                                           ParseFailureCase{"drv_pic_serial", "INT 3_5", kKept, true},
                                           ParseFailureCase{"drv_rk512_serial", "E4", kKept, true},
                                           ParseFailureCase{"drv_pic_mmc_tcp", "INT 3_5", LD_ERR_VALIDATION, false},
                                           ParseFailureCase{"drv_lenze_drive", "Q1", LD_ERR_VALIDATION, false},
                                           ParseFailureCase{"drv_hostlink_c_cs1", "XX1", LD_ERR_VALIDATION, false},
                                           ParseFailureCase{"drv_koyo_serial", "X8", LD_ERR_VALIDATION, false}),
                         [](const auto& info) { return std::string(info.param.library); });

} // namespace
