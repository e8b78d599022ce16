// Behaviour particular to the Modbus drivers: the terminal "Q50 v1.0" of the general slave
// driver, the older station key and the addressing options of the master, and address
// values of the configuration.

#include "DriverSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises what is particular to the Modbus drivers: a terminal query that changes the reported
// version, images chosen by terminal name, and how address values are parsed, stored and written
// back under the addressing options. Most tests write pairs with Configure and read them with
// ConfigValue, so they see the driver's own formatting and not the text typed. Sessions on one
// library share the loaded plug-in but have separate handles, which matters where state belongs to
// the library. LDS works on the local named driver; calls on other sessions fetch their exports by
// hand.
#define LDS(name) (reinterpret_cast<decltype(&::name)>(driver.Plugin().Symbol(#name)))

TEST(ModbusResponder, Q50TerminalSwitchesVersionAndImage)
{
    DriverSession driver("drv_modbus_responder");
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    const int h = driver.Handle();
    char name[64];
    int version = 0, driverId = 0;

    // The query has a side effect: it decides which version ld_GetDriverInfo reports next. After
    // this name it is 3.1.1, after Q-series 3.10.5, while the driver id stays the same. The order
    // of the calls is therefore part of the test.
    EXPECT_EQ(LDS(ld_GetDriverSupportsTerminal)(h, "Q50 v1.0"), 1);
    ASSERT_EQ(LDS(ld_GetDriverInfo)(h, name, sizeof name, &version, &driverId), 1);
    EXPECT_EQ(version, 0x030101);
    EXPECT_EQ(driverId, 0x01000802);

    EXPECT_EQ(LDS(ld_GetDriverSupportsTerminal)(h, "Q-series"), 1);
    ASSERT_EQ(LDS(ld_GetDriverInfo)(h, name, sizeof name, &version, &driverId), 1);
    EXPECT_EQ(version, 0x030A05);

    // The flag belongs to the library: a second handle sees what the first asked.
    DriverSession other("drv_modbus_responder");
    ASSERT_TRUE(other.Open());
    EXPECT_EQ(LDS(ld_GetDriverSupportsTerminal)(other.Handle(), "Q50 v1.0"), 1);
    // The query went through the other handle, and the version is read through the first one.
    ASSERT_EQ(LDS(ld_GetDriverInfo)(h, name, sizeof name, &version, &driverId), 1);
    EXPECT_EQ(version, 0x030101);
    // A refused name also ends the Q50 state, so the version returns to 3.10.5 even though the
    // answer is 0.
    EXPECT_EQ(LDS(ld_GetDriverSupportsTerminal)(h, "Q50 v1.1"), 0);
    ASSERT_EQ(LDS(ld_GetDriverInfo)(h, name, sizeof name, &version, &driverId), 1);
    EXPECT_EQ(version, 0x030A05);
}

TEST(ModbusResponder, TerminalNamesChooseTheirImages)
{
    DriverSession driver("drv_modbus_responder");
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    const int h = driver.Handle();
    const int single = LDS(ld_GetDriverBinarySizeForTerminal)(h, nullptr);
    const int q50 = LDS(ld_GetDriverBinarySizeForTerminal)(h, "Q50 v1.0");
    const int slot1 = LDS(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1");
    const int slot2 = LDS(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 2");
    EXPECT_GT(q50, 0);
    // The sizes serve as a sign of separate images; two images of equal length would fail here
    // even with different contents.
    EXPECT_NE(q50, single);
    EXPECT_NE(q50, slot1);
    EXPECT_NE(q50, slot2);
    EXPECT_EQ(LDS(ld_GetDriverBinarySizeForTerminal)(h, "Q-series"), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_IMAGE_MISSING);

    std::vector<unsigned char> image(static_cast<std::size_t>(q50));
    ASSERT_EQ(LDS(ld_GetDriverBinaryForTerminal)(h, "Q50 v1.0", image.data(), 0, q50), 1);
    // The 64 bytes after the three version bytes are searched, so the image must have at least 67.
    // Building the string from a range keeps zero bytes, and the search does not stop at them.
    const std::string label(image.begin() + 3, image.begin() + 3 + 64);
    EXPECT_NE(label.find("1112"), std::string::npos) << label;
    EXPECT_EQ(LDS(ld_GetDriverBinaryForTerminal)(h, "Q50 v1.0", image.data(), 1, q50), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_INDEX_OUT_OF_RANGE);

    // The slave with conversion has no such image and does not serve that terminal.
    DriverSession bk("drv_modbus_responder_bk");
    ASSERT_TRUE(bk.Open());
    // LDS would take the export from driver's plug-in, which is another library than the one bk
    // was opened on. A handle has to go to the exports of its own library.
    auto* supports = reinterpret_cast<decltype(&ld_GetDriverSupportsTerminal)>(
        bk.Plugin().Symbol("ld_GetDriverSupportsTerminal"));
    auto* size = reinterpret_cast<decltype(&ld_GetDriverBinarySizeForTerminal)>(
        bk.Plugin().Symbol("ld_GetDriverBinarySizeForTerminal"));
    EXPECT_EQ(supports(bk.Handle(), "Q50 v1.0"), 0);
    EXPECT_EQ(size(bk.Handle(), "Q50 v1.0"), 0);
    EXPECT_EQ(bk.LastError(), LD_ERR_IMAGE_MISSING);
}

TEST(ModbusMaster, OlderDefaultStationKeyIsStoredAsStn)
{
    DriverSession driver("drv_rtu_tcp_master_bk");
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    // The older key is accepted on input, but index 0 reports the present key name with the value
    // given.
    ASSERT_EQ(driver.Configure({{"DefaultStation", "7"}}), 1);
    const auto first = driver.ConfigString(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, "Stn");
    EXPECT_EQ(first->second, "7");
}

// A clock register written in hexadecimal was read back with the decimal rule of the
// options before the configuration, and the whole configuration was refused.
TEST(ModbusMaster, ClockRegisterReadsWithTheOptionsItWasWrittenWith)
{
    DriverSession writer("drv_rtu_tcp_master_bk");
    ASSERT_TRUE(writer.Open()) << writer.LoadError();
    // The options go in as a configuration of their own, so they are already in force when the
    // clock register is taken in by the next call.
    ASSERT_EQ(writer.Configure({{"AddressBase", "1"}, {"MaxAddress", "1"}}), 1);
    ASSERT_EQ(writer.Configure({{"ClockIO", "4FFF0"}}), 1);
    EXPECT_EQ(writer.ConfigValue("ClockIO"), "4FFF0");

    char text[1024];
    auto* get = reinterpret_cast<decltype(&ld_GetConfigurationTransactionString)>(
        writer.Plugin().Symbol("ld_GetConfigurationTransactionString"));
    ASSERT_EQ(get(writer.Handle(), text, sizeof text), 1);

    // This handle has not been given AddressBase or MaxAddress, so it can learn them just from the
    // text that also carries the hexadecimal address.
    DriverSession reader("drv_rtu_tcp_master_bk");
    ASSERT_TRUE(reader.Open());
    auto* set = reinterpret_cast<decltype(&ld_SetConfigurationTransactionString)>(
        reader.Plugin().Symbol("ld_SetConfigurationTransactionString"));
    ASSERT_EQ(set(reader.Handle(), text), 1);
    EXPECT_EQ(reader.ConfigValue("ClockIO"), "4FFF0");

    DriverSession pairs("drv_rtu_tcp_master_bk");
    ASSERT_TRUE(pairs.Open());
    // Here the option and the address that depends on it arrive in one configuration, and the
    // address is still read as hexadecimal.
    ASSERT_EQ(pairs.Configure({{"AddressBase", "1"}, {"ClockIO", "400FF"}}), 1);
    EXPECT_EQ(pairs.ConfigValue("ClockIO"), "400FF");
    // The options apply only while the configuration is taken in.
    EXPECT_EQ(pairs.Validate("400FF"), 1);
    // The stored address is written anew under the current option: hexadecimal FF is 255, so 400FF
    // becomes 40255 when AddressBase returns to 0.
    ASSERT_EQ(pairs.Configure({{"AddressBase", "0"}}), 1);
    EXPECT_EQ(pairs.ConfigValue("ClockIO"), "40255");
}

// good is the text typed and formatted the text the driver gives back for it; bad must be refused
// for the same key.
struct AddressKey {
    const char* library;
    const char* key;
    const char* good;
    const char* formatted;
    const char* bad;
};

// An address value that does not parse used to be stored as far as the parser got; it
// keeps the old address, and the pairs beside it are applied.
TEST(ModbusConfiguration, AddressValueThatDoesNotParseKeepsTheOldAddressOnly)
{
    // Some good values come back padded: 400 as 00400 and 2-3:40001 as 2-03:40001. The bad bit
    // address is the first one past a 16-bit register, whose bits run from 0 to 15.
    const AddressKey cases[] = {
        {"drv_modbus_responder_bk", "ClockIO", "40100", "40100", "40100x"},
        {"drv_modbus_responder_bk", "Status", "10007", "10007", "L"},
        {"drv_modbus_responder_bk", "3S", "400", "00400", "60000"},
        {"drv_modbus_responder", "9S", "40001.3", "40001.3", "40001.16"},
        {"drv_rtu_tcp_master_bk", "ClockIO", "2-3:40001", "2-03:40001", "9-40001"},
    };
    for (const AddressKey& c : cases) {
        DriverSession driver(c.library);
        ASSERT_TRUE(driver.Open()) << driver.LoadError();
        ASSERT_EQ(driver.Configure({{c.key, c.good}}), 1) << c.key;
        EXPECT_EQ(driver.ConfigValue(c.key), c.formatted) << c.key;
        // The bad address does not make the call fail. Format beside it changes to 1, which shows
        // that the rest of the configuration was applied.
        EXPECT_EQ(driver.Configure({{"Format", "1"}, {c.key, c.bad}}), 1) << c.key << " " << c.bad;
        EXPECT_EQ(driver.ConfigValue(c.key), c.formatted) << c.key;
        EXPECT_EQ(driver.ConfigValue("Format"), "1") << c.key;
        ASSERT_EQ(driver.Configure({{"Format", "0"}}), 1);
        // The empty text clears the address.
        ASSERT_EQ(driver.Configure({{c.key, ""}}), 1);
        EXPECT_EQ(driver.ConfigValue(c.key), "");
    }
}

TEST(ModbusConfiguration, StoredMappingRowsReadBackWithOneBasedAddressing)
{
    DriverSession driver("drv_modbus_responder_bk");
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    // One-based addressing is switched on while the mapping rows still hold their zero offsets
    // 00000 and 40000. Those must survive being written out and read back, although 40000 is
    // refused as a typed address at the end.
    ASSERT_EQ(driver.Configure({{"AddrForm", "1"}}), 1);
    char text[4096];
    auto* get = reinterpret_cast<decltype(&ld_GetConfigurationTransactionString)>(
        driver.Plugin().Symbol("ld_GetConfigurationTransactionString"));
    auto* set = reinterpret_cast<decltype(&ld_SetConfigurationTransactionString)>(
        driver.Plugin().Symbol("ld_SetConfigurationTransactionString"));
    ASSERT_EQ(get(driver.Handle(), text, sizeof text), 1);
    ASSERT_EQ(set(driver.Handle(), text), 1);
    EXPECT_EQ(driver.ConfigValue("AddrForm"), "1");
    EXPECT_EQ(driver.ConfigValue("0S"), "00000");
    EXPECT_EQ(driver.ConfigValue("1S"), "40000");
    // Typed addresses still follow the option.
    EXPECT_EQ(driver.Validate("40000"), 0);
}

TEST(ModbusConfiguration, MapsToTextIsTakenAsTypedAndCutToItsLength)
{
    DriverSession driver("drv_modbus_responder_bk");
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    ASSERT_EQ(driver.Configure({{"0M", "D100 anything"}}), 1);
    EXPECT_EQ(driver.ConfigValue("0M"), "D100 anything");
    // These 18 characters are the longest text that fits; the 26 letters below are cut after r,
    // the eighteenth.
    ASSERT_EQ(driver.Configure({{"0M", "123456789012345678"}}), 1);
    // A longer text is cut to the field.
    EXPECT_EQ(driver.Configure({{"0M", "abcdefghijklmnopqrstuvwxyz"}}), 1);
    EXPECT_EQ(driver.ConfigValue("0M"), "abcdefghijklmnopqr");
}

} // namespace
