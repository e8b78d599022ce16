// The drivers loaded from the driver folder by the program's driver host, which puts
// the controller prefix back on every address a driver returns, and listed by its catalogue
// for the terminals they serve.

#include "driverhost/CPLCDriver.h"
#include "support/DriverFolderTest.h"

#include <gtest/gtest.h>

namespace {

struct HostCase {
    const char* library;
    const char* brand;
    const char* io;      // with a controller prefix
    const char* stepped; // io plus 1, as the host returns it
    const char* bad;
    bool terminalCheck;
    bool badKeepsError = false; // the bad address leaves the library's last error as it was
};

class PlcHostLoading : public ::testing::TestWithParam<HostCase> {};

TEST_P(PlcHostLoading, DriverIsBoundAndAnswersThroughTheHost)
{
    const HostCase& c = GetParam();
    td::CPLCDriver driver(std::string(TD_DRIVER_DIR) + "/" + c.library + ".so");
    ASSERT_TRUE(driver.IsBound());
    EXPECT_EQ(driver.GetFileTitle(), c.library);
    std::string text;
    ASSERT_EQ(driver.GetBrandName(text), 1);
    EXPECT_EQ(text, c.brand);
    EXPECT_EQ(driver.ValidateIO(c.io), 1);
    ASSERT_EQ(driver.AddIO(c.io, 1, text), 1);
    EXPECT_EQ(text, c.stepped);
    const short before = driver.GetLastError();
    EXPECT_EQ(driver.ValidateIO(c.bad), 0);
    EXPECT_EQ(driver.GetLastError(), c.badKeepsError ? before : LD_ERR_VALIDATION);
    // A driver without the terminal check is "not supported" to the host.
    EXPECT_EQ(driver.GetDriverSupportsTerminal("Q-series"), c.terminalCheck ? 1 : LD_ERR_NOT_SUPPORTED);
    EXPECT_GT(driver.GetDriverBinarySize(), 3);
}

const HostCase kCases[] = {
    {"drv_pdo_fieldbus_adapter", "CAN Open", "2>3:SDO4096.1.2", "2>3:SDO4096.2.2", "2>SDO4096.1", false},
    {"drv_simatic_fetchwrite_tcp", "SIMATIC", "1>2:M0.7", "1>2:M1.0", "1>4:M10.0", true},
    {"drv_dmc_motion", "GALIL", "2>B1.7", "2>B2.0", "2>B1.8", true},
    {"drv_movilink", "SEW Eurodrive", "1>PO1.15", "1>PO2.0", "1>PO4", true},
    {"drv_din66019", "KEB", "2>3:RU5", "2>3:RU6RD", "2>300:RU5", true},
    {"drv_lenze_drive", "LENZE", "1>5:C135.15", "1>5:C136.0", "1>R64", true},
    {"drv_danfoss_fc", "Danfoss", "1>5:P100.15", "1>5:P101.0", "1>P1000", true},
    {"drv_rk512_serial", "SIMATIC", "2>DB10.DW5.3", "2>DB10.DW6.3", "2>DB10.DW5.8", true, true},
    {"drv_koyo_serial", "Koyo", "1>5:X7", "1>5:X10", "1>X8", true},
    {"drv_copco_ctl", "Atlas Copco", "2>3:R5.31", "2>3:R6.0", "2>X1.2", true},
    {"drv_iai_serial", "IAI", "1>3:T5.15", "1>3:T6.0", "1>T112", true},
    {"drv_hostlink_c_cs1", "OMRON", "1>31:IR10.15", "1>31:IR11.0", "1>32:DM1", true},
    {"drv_idec_plc", "Idec", "2>31:I7", "2>31:I10", "2>I40", true},
    {"drv_iai_controller", "IAI", "1>5:MOVE101.2", "1>5:MOVE110.2", "1>Q299", true},
    {"drv_simatic7_profibus", "SIMATIC", "2>M0.7", "2>M1.0", "2>MW65535", true},
    {"drv_anybus_card", "PROFIBUS", "1>I5.7", "1>I6.0", "1>IW199", true},
    {"drv_pic_mmc_tcp", "Giddings & Lewis", "1>3:INT 1_5", "1>3:INT 1_6", "1>INT 3_5", true},
    {"drv_pic_serial", "Giddings & Lewis", "2>3:INT 1_65534", "2>3:INT 1_65535", "2>INT 1_0", true},
};

INSTANTIATE_TEST_SUITE_P(Drivers, PlcHostLoading, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.library); });

// Terminal models: one of the series "Q50 v1.0" and one of "Q-series".
constexpr int32_t kQ50Terminal = 87;
constexpr int32_t kQSeriesTerminal = 88;

class PlcCatalogue : public td::test::DriverFolderTest {
protected:
    std::string Install(const std::string& library)
    {
        const auto target = m_folder / (library + ".so");
        std::filesystem::copy_file(std::string(TD_DRIVER_DIR) + "/" + library + ".so", target);
        return target.string();
    }
};

TEST_F(PlcCatalogue, Q50TerminalListsOnlyTheDriversOfItsFamily)
{
    const std::string danfoss = Install("drv_danfoss_fc");
    const std::string hostLink = Install("drv_hostlink_c_cs1");
    const std::string idec = Install("drv_idec_plc");
    const std::string lenze = Install("drv_lenze_drive");
    std::vector<std::string> list;
    EXPECT_EQ(td::GetDriverList(list, kQ50Terminal), 3);
    EXPECT_EQ(list, (std::vector<std::string>{danfoss, hostLink, idec}));
    EXPECT_EQ(td::GetDriverList(list, kQSeriesTerminal), 4);
    EXPECT_EQ(list, (std::vector<std::string>{danfoss, hostLink, idec, lenze}));
    EXPECT_TRUE(Messages().empty());
}

} // namespace
