// Configuration keys, defaults and the port answers of the five drivers.

#include "DriverSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives five driver plug-ins through their exports and compares the answers with tables:
// configuration keys and defaults by index, cutting of long texts, and the functions and ports a
// driver accepts. A table row is one case; the table tests open a DriverSession on the row's
// library, select a protocol where the row names one, and then ask. LDS looks an export up by its
// own name and gives it the type declared in the interface header. It expands to a local called
// driver, so a test that uses it must give its session that name.
#define LDS(name) (reinterpret_cast<decltype(&::name)>(driver.Plugin().Symbol(#name)))

// One expected configuration string. The index is part of the expectation, so moving a key to
// another position fails the test even when its name and value stay the same.
struct KeyDefault {
    short index;
    const char* key;
    const char* value;
};

// count is the full number of configuration strings, while keys may list just a sample. The first
// driver has 50 strings and 21 of them listed, with index 17 among those left out.
struct Defaults {
    const char* library;
    short count;
    std::vector<KeyDefault> keys;
};

// The mapping rows of the two responders take four strings each from index 10 on, in the order S,
// C, T, M. Row n starts at 10 + 4n, so row 9 has 9T at 48 and 9M at 49, which makes the count 50.
// The master has six IP strings from 12 and six UnitId strings from 18, which makes 24.
const Defaults kDefaults[] = {
    {"drv_modbus_responder_bk",
     50,
     {{0, "DefaultStation", "2"}, {1, "Prot", "0"},      {2, "Format", "0"},   {3, "AddrForm", "0"},
      {4, "ClockIO", ""},         {5, "EthTimeout", "5"}, {6, "Mode", "0"},     {7, "MaxBit", "40"},
      {8, "MaxWord", "40"},       {9, "Status", ""},      {10, "0S", "00000"},  {11, "0C", "2048"},
      {12, "0T", "0"},            {13, "0M", ""},         {14, "1S", "40000"},  {15, "1C", "2048"},
      {16, "1T", "1"},            {18, "2S", ""},         {19, "2C", "0"},      {20, "2T", "1"},
      {49, "9M", ""}}},
    {"drv_modbus_responder", 50, {{0, "DefaultStation", "2"}, {10, "0S", "00000"}, {14, "1S", "40000"}, {48, "9T", "1"}}},
    {"drv_rtu_tcp_master_bk",
     24,
     {{0, "Stn", "2"},          {1, "Prot", "0"},          {2, "Format", "0"},      {3, "AddrForm", "0"},
      {4, "BlockSize", "32"},   {5, "MaxAddress", "0"},    {6, "AddressBase", "0"}, {7, "ClockIO", ""},
      {8, "LowPoll", "10"},     {9, "PollInterval", "0"},  {10, "Timeout", "2000"}, {11, "Retries", "3"},
      {12, "IP0", "192.168.98.1"}, {13, "IP1", ""},        {17, "IP5", ""},         {18, "UnitId0", "0"},
      {23, "UnitId5", "0"}}},
    {"drv_ascii_data_eth",
     9,
     {{0, "IP_Addr1", "192.168.98.1"}, {1, "IP_Addr2", ""}, {5, "IP_Addr6", ""}, {6, "LowPoll", "10"},
      {7, "Timeout", "2000"}, {8, "Retries", "3"}}},
    {"drv_controllogix_cip",
     7,
     {{0, "IP_Addr1", ""}, {1, "IP_Addr2", ""}, {2, "IP_Addr3", ""}, {3, "PollInt", "0"}, {4, "Retr", "1"},
      {5, "Low", "5"}, {6, "Tout", "500"}}},
};

class DriverDefaults : public ::testing::TestWithParam<Defaults> {};

TEST_P(DriverDefaults, KeysAndDefaultsByIndex)
{
    const Defaults& expected = GetParam();
    DriverSession driver(expected.library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    // Setting the defaults explicitly keeps the expected values independent of the state in which
    // ld_Init leaves the handle.
    ASSERT_EQ(LDS(ld_SetDefaultConfiguration)(driver.Handle()), 1);
    EXPECT_EQ(LDS(ld_GetNoOfConfigurationStrings)(driver.Handle()), expected.count);
    for (const KeyDefault& key : expected.keys) {
        const auto pair = driver.ConfigString(key.index);
        // This has to stop the test before the comparisons below, because a refused index gives an
        // empty optional that must not be dereferenced.
        ASSERT_TRUE(pair) << key.index;
        EXPECT_EQ(pair->first, key.key) << key.index;
        EXPECT_EQ(pair->second, key.value) << key.index;
    }
    // Valid indexes run from 0 to count - 1, so the count itself is the first one refused: 50 for
    // the responders, 7 for the last driver.
    EXPECT_EQ(driver.ConfigString(expected.count), std::nullopt);
    EXPECT_EQ(driver.LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
}

// The transaction text reads back into an equal configuration.
TEST_P(DriverDefaults, TransactionTextRoundTrips)
{
    DriverSession driver(GetParam().library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    const int h = driver.Handle();
    const short length = LDS(ld_GetConfigurationTransactionStringLen)(h);
    // One char is added for the terminating zero. The buffer size is passed to the driver as a
    // short, so text and zero together must stay within 32767.
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    ASSERT_EQ(LDS(ld_GetConfigurationTransactionString)(h, text.data(), static_cast<short>(text.size())), 1);
    // The text goes back into the handle it came from. A pair that parses into another value than
    // the one it was written from then shows up as a difference in the second text.
    ASSERT_EQ(LDS(ld_SetConfigurationTransactionString)(h, text.data()), 1);
    std::vector<char> again(text.size());
    ASSERT_EQ(LDS(ld_GetConfigurationTransactionString)(h, again.data(), static_cast<short>(again.size())), 1);
    EXPECT_STREQ(again.data(), text.data());
}

// The library name becomes the test name suffix. GoogleTest wants these unique and made of
// letters, digits and underscores, so a new row needs a library not listed yet.
INSTANTIATE_TEST_SUITE_P(Drivers, DriverDefaults, ::testing::ValuesIn(kDefaults),
                         [](const auto& info) { return std::string(info.param.library); });

// A text longer than its field is cut to the field; nothing is written past it, and the
// pairs beside it are applied (a refused text used to refuse the whole configuration).
TEST(DriverConfiguration, TextLongerThanItsFieldIsCutToTheField)
{
    DriverSession driver("drv_controllogix_cip");
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    ASSERT_EQ(driver.Configure({{"IP_Addr1", "10.0.0.1"}}), 1);
    // The first text has 16 characters and 15 are kept, which is also the length of the longest
    // dotted IPv4 address. The result is still 1, and IP_Addr2 shows that the pair after the cut
    // one was taken.
    EXPECT_EQ(driver.Configure({{"IP_Addr1", "1234567890123456"}, {"IP_Addr2", "10.0.0.2"}}), 1);
    EXPECT_EQ(driver.ConfigValue("IP_Addr1"), "123456789012345");
    EXPECT_EQ(driver.ConfigValue("IP_Addr2"), "10.0.0.2");
    // Exactly 15 characters is the upper edge and comes back whole.
    EXPECT_EQ(driver.Configure({{"IP_Addr1", "123456789012345"}}), 1);
    EXPECT_EQ(driver.ConfigValue("IP_Addr1"), "123456789012345");
    // Addresses of other drivers are taken as typed.
    EXPECT_EQ(driver.Configure({{"IP_Addr2", "not an address"}}), 1);
    EXPECT_EQ(driver.ConfigValue("IP_Addr2"), "not an address");
}

// One question to ld_IsFunctionValidOnPort. The model is read just when protocol is set, so both
// are null together in the rows that keep the first protocol.
struct PortCase {
    const char* library;
    const char* protocol; // selected before asking; null keeps the first
    const char* model;
    short function;
    short port;
    short answer;
};

// Ports 1 and 2 stand for serial and 11 for Ethernet in these rows. The pair to watch is function
// 5 on port 1 with TCP selected: the slave with conversion still answers 1, the general slave 0.
const PortCase kPortCases[] = {
    // Slave with conversion: function 5 on serial ports, on Ethernet only with TCP; 7 only with RTU.
    {"drv_modbus_responder_bk", nullptr, nullptr, 5, 1, 1},
    {"drv_modbus_responder_bk", nullptr, nullptr, 5, 11, 0},
    {"drv_modbus_responder_bk", "ModBus S TCP", "Modbus", 5, 11, 1},
    {"drv_modbus_responder_bk", "ModBus S TCP", "Modbus", 5, 1, 1},
    {"drv_modbus_responder_bk", nullptr, nullptr, 7, 2, 1},
    {"drv_modbus_responder_bk", "ModBus S TCP", "Modbus", 7, 2, 0},
    {"drv_modbus_responder_bk", nullptr, nullptr, 2, 1, 0},
    // General slave: function 5 only on the selected protocol's ports.
    {"drv_modbus_responder", "ModBus S TCP", "ModBus", 5, 1, 0},
    {"drv_modbus_responder", "ModBus S TCP", "ModBus", 5, 11, 1},
    {"drv_modbus_responder", nullptr, nullptr, 5, 2, 1},
    {"drv_modbus_responder", nullptr, nullptr, 5, 11, 0},
    {"drv_modbus_responder", nullptr, nullptr, 7, 1, 1},
    // Master: function 2 and 5 on serial ports with RTU, 5 on Ethernet with TCP.
    {"drv_rtu_tcp_master_bk", nullptr, nullptr, 2, 1, 1},
    {"drv_rtu_tcp_master_bk", nullptr, nullptr, 2, 3, 0},
    {"drv_rtu_tcp_master_bk", "Beckhoff_TCP", "BK9000", 2, 1, 0},
    {"drv_rtu_tcp_master_bk", nullptr, nullptr, 5, 2, 1},
    {"drv_rtu_tcp_master_bk", nullptr, nullptr, 5, 11, 0},
    {"drv_rtu_tcp_master_bk", "Beckhoff_TCP", "BK9000", 5, 11, 1},
    {"drv_rtu_tcp_master_bk", "Beckhoff_TCP", "BK9000", 5, 1, 0},
    // Sensor: function 2 by the framework's rule, 5 on ports 1, 2 and 11.
    {"drv_ascii_data_eth", nullptr, nullptr, 2, 3, 1},
    {"drv_ascii_data_eth", nullptr, nullptr, 2, 5, 0},
    {"drv_ascii_data_eth", nullptr, nullptr, 5, 11, 1},
    {"drv_ascii_data_eth", nullptr, nullptr, 5, 2, 1},
    {"drv_ascii_data_eth", nullptr, nullptr, 5, 3, 0},
    {"drv_ascii_data_eth", nullptr, nullptr, 7, 1, 0},
    // Tags: function 2 by the framework's rule, 5 on Ethernet only.
    {"drv_controllogix_cip", nullptr, nullptr, 2, 7, 1},
    {"drv_controllogix_cip", nullptr, nullptr, 5, 11, 1},
    {"drv_controllogix_cip", nullptr, nullptr, 5, 1, 0},
};

TEST(DriverPorts, FunctionsAreValidOnThePortsOfTheSelectedProtocol)
{
    for (const PortCase& c : kPortCases) {
        // A new session per row gives a new handle, so a protocol selected for one row does not
        // carry over to the next. The plug-in itself stays loaded between rows.
        DriverSession driver(c.library);
        ASSERT_TRUE(driver.Open()) << driver.LoadError();
        if (c.protocol) {
            ASSERT_EQ(driver.Select(c.protocol, c.model), 1) << c.library;
        }
        EXPECT_EQ(LDS(ld_IsFunctionValidOnPort)(driver.Handle(), c.function, c.port), c.answer)
            << c.library << " " << (c.protocol ? c.protocol : "first") << " function " << c.function << " port "
            << c.port;
    }
}

// A list of ports offered to the driver and the answer expected. One usable port in the list is
// enough: with TCP selected, {0, 3, 11} gives 1 and {1, 2} gives 0.
struct ResourceCase {
    const char* library;
    const char* protocol;
    const char* model;
    std::vector<short> ports;
    short answer;
    short portKind; // of the default port
};

TEST(DriverPorts, ResourcesAndDefaultPortFollowTheProtocol)
{
    const ResourceCase cases[] = {
        {"drv_modbus_responder_bk", nullptr, nullptr, {0, 3, 2}, 1, 1},
        {"drv_modbus_responder_bk", nullptr, nullptr, {11}, 0, 1},
        {"drv_modbus_responder_bk", "ModBus S TCP", "BX9000", {0, 3, 11}, 1, 11},
        {"drv_modbus_responder_bk", "ModBus S TCP", "BX9000", {1, 2}, 0, 11},
        {"drv_modbus_responder", "ModBus S TCP", "ModBus", {11}, 1, 11},
        {"drv_rtu_tcp_master_bk", nullptr, nullptr, {2}, 1, 1},
        {"drv_rtu_tcp_master_bk", "Beckhoff_TCP", "TwinCAT", {2}, 0, 11},
        {"drv_rtu_tcp_master_bk", "Beckhoff_TCP", "TwinCAT", {11}, 1, 11},
        {"drv_ascii_data_eth", nullptr, nullptr, {1, 2}, 0, 11},
        {"drv_ascii_data_eth", nullptr, nullptr, {1, 11}, 1, 11},
        {"drv_controllogix_cip", nullptr, nullptr, {11}, 1, 11},
        {"drv_controllogix_cip", nullptr, nullptr, {}, 0, 11},
    };
    for (const ResourceCase& c : cases) {
        DriverSession driver(c.library);
        ASSERT_TRUE(driver.Open()) << driver.LoadError();
        if (c.protocol) {
            ASSERT_EQ(driver.Select(c.protocol, c.model), 1);
        }
        // The copy gets an Ethernet port behind the counted ones as a trap. For the sensor row {1,
        // 2} the driver is told 2 ports; if it read the third, it would find 11 and answer 1
        // instead of 0. The extra element also gives the empty row a real array to point to.
        std::vector<short> ports = c.ports;
        ports.push_back(11); // past the count: never looked at
        EXPECT_EQ(LDS(ld_CanRunWithResources)(driver.Handle(), static_cast<short>(c.ports.size()), ports.data()),
                  c.answer)
            << c.library;
        // Zero is not an expected value for any of these, so an output the driver leaves unwritten
        // fails the checks below.
        short kind = 0, dataBits = 0, stopBits = 0;
        int baud = 0;
        char parity = 0;
        ASSERT_EQ(LDS(ld_GetDefaultSerialCommPar)(driver.Handle(), &kind, &baud, &dataBits, &stopBits, &parity), 1);
        EXPECT_EQ(kind, c.portKind) << c.library;
        // The serial parameters are the same for each row, also where the default port is of the
        // Ethernet kind 11.
        EXPECT_EQ(baud, 9600);
        EXPECT_EQ(dataBits, 8);
        EXPECT_EQ(stopBits, 1);
        EXPECT_EQ(parity, 'N');
    }
}

TEST(DriverPorts, SupportedFunctionsByDriverAndProtocol)
{
    const std::tuple<const char*, const char*, const char*, std::vector<short>> cases[] = {
        {"drv_modbus_responder_bk", nullptr, nullptr, {1, 2, 3, 4}},
        {"drv_modbus_responder", "ModBus S TCP", "ModBus", {1, 2, 3, 4}},
        {"drv_rtu_tcp_master_bk", nullptr, nullptr, {1, 2, 3, 4}},
        {"drv_rtu_tcp_master_bk", "Beckhoff_TCP", "BK9000", {1, 3, 4}},
        {"drv_ascii_data_eth", nullptr, nullptr, {1, 3}},
        {"drv_controllogix_cip", nullptr, nullptr, {1, 3}},
    };
    for (const auto& [library, protocol, model, supported] : cases) {
        DriverSession driver(library);
        ASSERT_TRUE(driver.Open()) << driver.LoadError();
        if (protocol) {
            ASSERT_EQ(driver.Select(protocol, model), 1);
        }
        // Asking the whole range from 0 to 8 also checks the refusals. Functions 5 and 7 must give
        // 0 here although ld_IsFunctionValidOnPort accepts them on some ports, and function 2 of
        // the master must disappear once TCP is selected.
        for (short function = 0; function <= 8; ++function) {
            const bool expected = std::find(supported.begin(), supported.end(), function) != supported.end();
            EXPECT_EQ(LDS(ld_IsFunctionSupported)(driver.Handle(), function), expected ? 1 : 0)
                << library << " function " << function;
        }
    }
}

} // namespace
