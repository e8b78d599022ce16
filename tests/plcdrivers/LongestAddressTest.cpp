// Every driver's longest address length against the longest addresses it writes back: the
// host sizes its address fields by that length and cuts the addresses of name files to it.

#include "PlcDriverChecks.h"

#include <utility>
#include <vector>

namespace {

struct LongestCase {
    const char* driver;
    const char* text; // valid, and written back as it is
    std::vector<std::pair<const char*, const char*>> config = {};
    const char* protocol = nullptr;
    const char* model = nullptr;
};

// The longest address of each driver: the widest station, operand, numbers, index register
// and data-type suffix it takes.
const LongestCase kLongestCases[] = {
    {"drv_hostlink_c_cs1", "31:IR100.15"},
    {"drv_hostlink_c_cs1", "31:IR32767.15I8ALARM"},
    {"drv_hostlink_c_cs1", "31:EM32767-FEI8ALARM"},
    {"drv_hostlink_c_cs1", "31:E32767-FEI8ALARM", {}, "OMRON Host Link", "CS1 Series"},
    {"drv_copco_ctl", "15:X127.255.31I8ALARM"},
    {"drv_idec_plc", "31:HSCP3I8ALARM"},
    {"drv_idec_plc", "31:M8237I8ALARM", {}, "MICRO", "FC3A"},
    {"drv_iai_serial", "15:T111.15I8ALARM"},
    {"drv_movilink", "255:NVX24575.31I8ALARM"},
    {"drv_din66019", "255:PVDV-32768,-32768;7I8ALARM"},
    {"drv_lenze_drive", "99:C65535-65535.31I8ALARM"},
    {"drv_simatic_fetchwrite_tcp", "3:DB255.DBX65535.15I8ALARM", {{"PlcSystem3", "0"}}},
    {"drv_kollmorgen_drive", "64:COLDSTART65535.15I8ALARM"},
    {"drv_iai_controller", "64:MOVE11111111.65535I8ALARM"},
    {"drv_dmc_motion", "1:xyzdefghij[65535]I8ALARM"},
    {"drv_danfoss_fc", "255:NVP999.15I8ALARM"},
    {"drv_controllogix_cip", "I8:TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT[32767].15I8,ALARM"},
    {"drv_simatic7_profibus", "DB65535.DBX8191.7I8ALARM", {{"MultiDB", "1"}}},
    {"drv_rtu_tcp_master_bk", "I8-254:465535.15I8ALARM", {{"MaxAddress", "1"}}},
    {"drv_modbus_responder", "49999.15I8LM"},
    {"drv_modbus_responder_bk", "49999.15I8LM"},
    {"drv_ascii_data_eth", "6:RB4095I8ALARM"},
    {"drv_anybus_card", "I199.7I8ALARM"},
    {"drv_koyo_serial", "90:VCT777I8ALARM"},
    {"Intern", "M8199I8ALARM"},
    {"drv_rk512_serial", "DB255.DW255I8ALARM"},
    {"drv_pdo_fieldbus_adapter", "126:SDO-32768.255.255I8ALARM"},
    {"drv_pic_serial", "255:STRING 9_65535I8ALARM"},
    {"drv_pic_mmc_tcp", "255:STRING 9_65535I8ALARM"},
};

// Host Link answered 10 though "31:IR100.15" is valid; most drivers left out the station,
// the index register or the longest suffix they write back.
TEST(LongestAddress, EveryDriverCoversTheLongestAddressItWritesBack)
{
    for (const LongestCase& c : kLongestCases) {
        DriverSession driver{c.driver};
        ASSERT_TRUE(driver.Open()) << c.driver << ": " << driver.LoadError();
        if (c.protocol) {
            ASSERT_EQ(driver.Select(c.protocol, c.model), 1) << c.driver;
        }
        if (!c.config.empty()) {
            ASSERT_EQ(driver.Configure(c.config), 1) << c.driver;
        }
        EXPECT_EQ(driver.Validate(c.text), 1) << c.driver << " " << c.text << ": " << driver.LastErrorText();
        EXPECT_EQ(driver.Add(c.text, 0).value_or("<failed>"), c.text) << c.driver;
        EXPECT_GE(LDP(ld_MaxLenAddress)(driver.Handle()), static_cast<short>(std::string(c.text).size()))
            << c.driver << " " << c.text;
    }
}

} // namespace
