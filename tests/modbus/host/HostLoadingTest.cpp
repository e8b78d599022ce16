// The five drivers loaded from the driver folder by the program's driver host, which puts
// the controller prefix back on every address a driver returns.

#include "driverhost/CPLCDriver.h"

#include <gtest/gtest.h>

namespace {

struct HostCase {
    const char* library;
    const char* vendor;
    const char* io;     // with a controller prefix
    const char* stepped; // io plus 1, as the host returns it
    const char* bad;
};

class HostLoading : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostLoading, DriverIsBoundAndAnswersThroughTheHost)
{
    const HostCase& c = GetParam();
    const std::string path = std::string(TD_DRIVER_DIR) + "/" + c.library + ".so";
    td::CPLCDriver driver(path);
    ASSERT_TRUE(driver.IsBound());
    EXPECT_EQ(driver.GetFileTitle(), c.library);
    std::string text;
    ASSERT_EQ(driver.GetVendor(text), 1);
    EXPECT_EQ(text, c.vendor);
    EXPECT_EQ(driver.ValidateIO(c.io), 1);
    ASSERT_EQ(driver.AddIO(c.io, 1, text), 1);
    EXPECT_EQ(text, c.stepped);
    EXPECT_EQ(driver.ValidateIO(c.bad), 0);
    EXPECT_EQ(driver.GetLastError(), LD_ERR_VALIDATION);
    ASSERT_EQ(driver.GetLastErrorText(text), 1);
    EXPECT_FALSE(text.empty());
}

const HostCase kCases[] = {
    {"drv_modbus_responder_bk", "BECKHOFF", "2>40001.15", "2>40002.0", "2>50000"},
    {"drv_modbus_responder", "MODICON", "1>123", "1>00124", "1>4x"},
    {"drv_rtu_tcp_master_bk", "BECKHOFF", "2>1-05:40001", "2>1-05:40002", "2>6-40001"},
    {"drv_ascii_data_eth", "DVT", "8>2:R10", "8>2:R12", "8>R4096"},
    {"drv_controllogix_cip", "Allen-Bradley", "2>Tag[3].15", "2>Tag[4].0,BI", "2>1Tag"},
};

INSTANTIATE_TEST_SUITE_P(Drivers, HostLoading, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.library); });

} // namespace
