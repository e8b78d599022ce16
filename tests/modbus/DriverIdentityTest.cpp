// Identity of the five drivers as the host reads it: vendor, protocols and models, driver
// information, terminal images and the version record of the library file.

#include "DriverSession.h"
#include "platform/VersionLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Checks that five driver plug-ins describe themselves as the table says, both through their
// exports and through the version record in the library file. Each Identity row is the parameter
// of all the tests here, and it holds protocols, which in turn hold models, in the order of the
// driver's own indexes. The tests open a session on the row's library and walk those indexes, read
// the terminal images, or read the file by its path without a session. Driver information is asked
// after a protocol and model have been selected.
struct Model {
    const char* name;
    const char* uiName;
};

// The position in the vector is the protocol index given to the driver, and models are indexed the
// same way, so rows must keep the driver's order. name is the key used for selecting; uiName is
// the text for display.
struct Protocol {
    const char* name;
    const char* uiName;
    const char* driverName;
    int driverId;
    std::vector<Model> models;
};

struct Identity {
    const char* library;
    const char* vendor;
    std::vector<Protocol> protocols;
    int imageVersion; // major << 16 | minor << 8 | build of the single image
    // The first three parts repeat imageVersion in these rows: 0x030A05 is 3, 10, 5, and the
    // fourth part is 1. A version change therefore touches imageVersion, this array and the
    // version texts together.
    std::array<unsigned, 4> fixedVersion;
    // Compared as plain text, so the zero padding counts: one driver has 3.05.6 where the others
    // write two digits at the end.
    std::vector<std::pair<const char*, const char*>> texts;
    // False means the record must not have the DriverPlatform key at all.
    bool driverPlatform;
};

const Identity kIdentities[] = {
    {"drv_modbus_responder_bk",
     "BECKHOFF",
     {{"ModBus S RTU", "Modbus Slave RTU", "Beckhoff Modbus Slave", 0x01003801, {{"Modbus", "Generic Modbus"}}},
      {"ModBus S TCP",
       "Modbus Slave TCP",
       "Beckhoff Modbus Slave",
       0x01003801,
       {{"Modbus", "Generic Modbus"}, {"BC9000", "BC9000"}, {"TwinCAT", "TwinCAT"}, {"BX9000", "BX9000"}}}},
     0x010002,
     {1, 0, 2, 1},
     {{"FileDescription", "Beckhoff Modbus Slave - Dualdriver"}, {"ProductName", "Beckhoff Modbus Slave"},
      {"InternalName", "Beckhoff Modbus Slave"}, {"FileVersion", "1.00.02"}, {"ProductVersion", "1.00.02"}},
     true},
    {"drv_modbus_responder",
     "MODICON",
     {{"ModBus S RTU", "Modbus Slave RTU", "MODBUS Slave", 0x01000802, {{"ModBus", "Generic Modbus"}}},
      {"ModBus S TCP", "Modbus Slave TCP", "MODBUS Slave", 0x01000802, {{"ModBus", "Generic Modbus"}}}},
     0x030A05,
     {3, 10, 5, 1},
     {{"FileDescription", "MODBUS Slave - Dualdriver"}, {"ProductName", "MODBUS Slave"},
      {"InternalName", "MODBUS Slave"}, {"FileVersion", "3.10.05"}, {"ProductVersion", "3.10.05"},
      {"NRXVersion", "3.01.1"}},
     true},
    {"drv_rtu_tcp_master_bk",
     "BECKHOFF",
     {{"Beckhoff_RTU",
       "Modbus Master RTU",
       "Beckhoff Modbus Master",
       0x01003800,
       {{"BK7300", "BK7300"},
        {"BC7300", "BC7300"},
        {"KL60x1", "KL60x1"},
        {"BXController", "BX-Controller"},
        {"CXEmbedded PC", "CX-Embedded PC"},
        {"TwinCAT", "TwinCAT"}}},
      {"Beckhoff_TCP",
       "Modbus Master TCP",
       "Beckhoff Modbus Master",
       0x01003800,
       {{"BK9000", "BK9000"}, {"BC9000", "BC9000"}, {"TwinCAT", "TwinCAT"}, {"BX9000", "BX9000"}}}},
     0x010101,
     {1, 1, 1, 1},
     {{"FileDescription", "Beckhoff Modbus Master - Dualdriver"}, {"ProductName", "Beckhoff Modbus Master"},
      {"InternalName", "Beckhoff Modbus Master"}, {"FileVersion", "1.01.01"}, {"ProductVersion", "1.01.01"}},
     true},
    {"drv_ascii_data_eth",
     "DVT",
     {{"ASCII DATA TCP/IP", "ASCII DATA TCP/IP", "DVT Eth", 0x04001801, {{"SmartImage Sensor", "SmartImage Sensor"}}}},
     0x030B08,
     {3, 11, 8, 1},
     {{"FileDescription", "DVT Eth - Dualdriver"}, {"ProductName", "DVT Eth"}, {"InternalName", "DVT Eth"},
      {"FileVersion", "3.11.08"}, {"ProductVersion", "3.11.08"}},
     false},
    {"drv_controllogix_cip",
     "Allen-Bradley",
     {{"TCP/IP", "TCP/IP-CIP", "Allen-Bradley Eth. CLX", 0x01000304, {{"CLX Eth", "ControlLogix Ethernet"}}}},
     0x030506,
     {3, 5, 6, 1},
     {{"FileDescription", "Allen-Bradley Eth. CLX - Dualdriver"}, {"ProductName", "Allen-Bradley Eth. CLX"},
      {"InternalName", "Allen-Bradley Eth. CLX"}, {"FileVersion", "3.05.6"}, {"ProductVersion", "3.05.6"}},
     true},
};

class DriverIdentity : public ::testing::TestWithParam<Identity> {};

#define LDS(name) (reinterpret_cast<decltype(&::name)>(driver.Plugin().Symbol(#name)))

TEST_P(DriverIdentity, TablesMatchTheLibrary)
{
    const Identity& identity = GetParam();
    DriverSession driver(identity.library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    const int h = driver.Handle();
    // The general slave reports another version while a Q50 was the last terminal asked.
    LDS(ld_GetDriverSupportsTerminal)(h, "Q-series");
    char text[256], other[256];
    ASSERT_EQ(LDS(ld_GetVendor)(h, text, sizeof text), 1);
    EXPECT_STREQ(text, identity.vendor);
    ASSERT_EQ(LDS(ld_GetBrandName)(h, text, sizeof text), 1);
    EXPECT_STREQ(text, identity.vendor);
    // The counts are asserted before the loops because the table's sizes bound the indexes asked
    // from the driver.
    ASSERT_EQ(LDS(ld_GetNoOfProtocols)(h), static_cast<short>(identity.protocols.size()));
    for (short p = 0; p < static_cast<short>(identity.protocols.size()); ++p) {
        const Protocol& protocol = identity.protocols[p];
        // The display name comes out first and the key second, the reverse of the order in the
        // table's structs. ld_GetPLCModel below does the same.
        ASSERT_EQ(LDS(ld_GetProtocol)(h, p, text, sizeof text, other, sizeof other), 1);
        EXPECT_STREQ(text, protocol.uiName);
        EXPECT_STREQ(other, protocol.name);
        ASSERT_EQ(LDS(ld_GetNoOfPLCModels)(h, p), static_cast<short>(protocol.models.size()));
        for (short m = 0; m < static_cast<short>(protocol.models.size()); ++m) {
            ASSERT_EQ(LDS(ld_GetPLCModel)(h, p, m, text, sizeof text, other, sizeof other), 1);
            EXPECT_STREQ(text, protocol.models[m].uiName);
            EXPECT_STREQ(other, protocol.models[m].name);
        }
        // Selection goes by the key names, and the last model is taken, so a protocol row needs at
        // least one model. The driver name and id read next are those of this protocol.
        ASSERT_EQ(driver.Select(protocol.name, protocol.models.back().name), 1);
        int version = 0, driverId = 0;
        ASSERT_EQ(LDS(ld_GetDriverInfo)(h, text, sizeof text, &version, &driverId), 1);
        EXPECT_STREQ(text, protocol.driverName);
        EXPECT_EQ(driverId, protocol.driverId);
        EXPECT_EQ(version, identity.imageVersion);
        short v[4] = {};
        ASSERT_EQ(LDS(ld_GetInterfaceVersions)(h, &v[0], &v[1], &v[2], &v[3]), 1);
        EXPECT_EQ(std::vector<short>(v, v + 4), (std::vector<short>{1, 1, 1, 1}));
    }
}

TEST_P(DriverIdentity, ServesTheTerminalFamiliesWithTheirImages)
{
    const Identity& identity = GetParam();
    DriverSession driver(identity.library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    const int h = driver.Handle();
    for (const char* terminal : {"Q-series", "DRIVER 1", "DRIVER 2"})
        EXPECT_EQ(LDS(ld_GetDriverSupportsTerminal)(h, terminal), 1) << terminal;
    // Terminal names are matched with their case.
    EXPECT_EQ(LDS(ld_GetDriverSupportsTerminal)(h, "q-series"), 0);
    const int single = LDS(ld_GetDriverBinarySize)(h);
    const int slot1 = LDS(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1");
    const int slot2 = LDS(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 2");
    // An image begins with three version bytes, so a size of 3 or less would have nothing behind
    // them.
    EXPECT_GT(single, 3);
    EXPECT_GT(slot1, 3);
    EXPECT_GT(slot2, 3);
    EXPECT_NE(slot1, slot2);
    // A null terminal name stands for the single image.
    EXPECT_EQ(LDS(ld_GetDriverBinarySizeForTerminal)(h, nullptr), single);
    // Being a supported terminal does not mean having an image under that name: Q-series was
    // accepted above, yet its size is 0 and the error says the image is missing.
    EXPECT_EQ(LDS(ld_GetDriverBinarySizeForTerminal)(h, "Q-series"), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_IMAGE_MISSING);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(single));
    ASSERT_EQ(LDS(ld_GetDriverBinary)(h, bytes.data(), 0, single), 1);
    // The bytes are major, minor and build, so 03 0A 05 gives 0x030A05.
    EXPECT_EQ(bytes[0] << 16 | bytes[1] << 8 | bytes[2], identity.imageVersion);
    // There is one single image, at index 0, and the next index is refused.
    EXPECT_EQ(LDS(ld_GetDriverBinary)(h, bytes.data(), 1, single), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
}

TEST_P(DriverIdentity, LibraryFileCarriesItsVersionRecord)
{
    const Identity& identity = GetParam();
    const std::string path = std::string(TD_DRIVER_DIR) + "/" + identity.library + ".so";
    std::uint32_t high = 0, low = 0;
    ASSERT_TRUE(jq_ChkVersion(path, high, low));
    const auto& v = identity.fixedVersion;
    // The record keeps the four parts in two 32-bit values, the first two parts in the high one
    // and the last two in the low one.
    EXPECT_EQ(high, td::VersionHigh(v[0], v[1]));
    EXPECT_EQ(low, td::VersionLow(v[2], v[3]));
    for (const auto& [key, value] : identity.texts) {
        std::string read;
        EXPECT_TRUE(jq_GetVerStr(path, key, read)) << key;
        EXPECT_EQ(read, value) << key;
    }
    std::string platform;
    // The lookup result is itself the expectation: the sensor driver must fail it and the other
    // four must succeed. The value is compared just for those, since a failed lookup has no text
    // to check.
    EXPECT_EQ(jq_GetVerStr(path, "DriverPlatform", platform), identity.driverPlatform);
    if (identity.driverPlatform) {
        EXPECT_EQ(platform, "2");
    }
}

// The sheets need the program's Qt application; without one the drivers say so.
TEST_P(DriverIdentity, ConfigureWithoutAnApplicationIsNotSupported)
{
    DriverSession driver(GetParam().library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    // Port ids and names are parallel arrays, and the 1 passed below is the length of both.
    short ids[] = {1};
    const char* names[] = {"RS232"};
    EXPECT_EQ(LDS(ld_Configure)(driver.Handle(), 1, ids, names), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_NOT_SUPPORTED);
}

// Four tests over five rows give twenty cases, each named after its library.
INSTANTIATE_TEST_SUITE_P(Drivers, DriverIdentity, ::testing::ValuesIn(kIdentities),
                         [](const auto& info) { return std::string(info.param.library); });

} // namespace
