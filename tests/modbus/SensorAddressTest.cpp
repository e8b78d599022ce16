// Sensor addresses through the exports of the sensor driver.

#include "DriverSession.h"

#include <gtest/gtest.h>

namespace {

class SensorAddressTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError(); }
    std::optional<std::string> Formatted(const std::string& io) { return m_driver.Add(io, 0); }

    DriverSession m_driver{"drv_ascii_data_eth"};
};

TEST_F(SensorAddressTest, ValidatesSignalsRegistersAndSensors)
{
    for (const char* io : {"INSP", "trigg", "2:PROD", "R4095", "6:RB12", "", "\n", "  R0", "INSP12", "R100PRE"})
        EXPECT_EQ(m_driver.Validate(io), 1) << io;
    for (const char* io : {"7:R1", "0:R1", "-2:R1", "R", "RBX", ":R1", "x:R1", "PRO", "R65536", "R4294967296"}) {
        EXPECT_EQ(m_driver.Validate(io), 0) << io;
        EXPECT_EQ(m_driver.LastError(), LD_ERR_VALIDATION) << io;
        EXPECT_EQ(m_driver.LastErrorText(), "Invalid I/O") << io;
    }
    // A register below 0 lies outside the range; "R-1" and "RB-4091" were refused as no address.
    for (const char* io : {"R4096", "RB65535", "R-1", "RB-4091", "RB-1", "2:R-65535"}) {
        EXPECT_EQ(m_driver.Validate(io), 0) << io;
        EXPECT_EQ(m_driver.LastErrorText(), "Invalid address") << io;
    }
}

TEST_F(SensorAddressTest, FormatsSensorDeviceNumberIndexAndSuffix)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1:R5", "1:R5"}, {"R5", "R5"}, {"R100PRE", "R100PRE"}, {"insp12", "INSP"},
        {"3:rb7i2L", "3:RB7I2L"}, {"PRODI9", "PROD"},
        // The sensor is read as atoi reads it; each of these was refused.
        {"2 :R5", "2:R5"}, {"+2:R5", "2:R5"}, {"2a:R5", "2:R5"}, {" 2:R5", "2:R5"},
        // The register is read as "%hu" reads it; each of these was refused.
        {"R 5", "R5"}, {"R+5", "R5+"}, {"RB 12", "RB12"}, {"2:R  4095", "2:R4095"},
    };
    for (const auto& [io, text] : cases)
        EXPECT_EQ(Formatted(io), text) << io;
}

TEST_F(SensorAddressTest, StepsRegistersByTheirWidth)
{
    EXPECT_EQ(m_driver.Add("R10", 3), "R16");
    EXPECT_EQ(m_driver.Add("RB10", 3), "RB13");
    EXPECT_EQ(m_driver.Add("INSP", 3), "INSP");
    EXPECT_EQ(m_driver.Subtract("R16", "R10"), 3);
    EXPECT_EQ(m_driver.Subtract("R10", "R13"), -1);
    EXPECT_EQ(m_driver.Subtract("RB10", "RB13"), -3);
    // The register number is kept to 16 bits and not checked: these were refused.
    EXPECT_EQ(m_driver.Add("R1", -1), "R65535");
    EXPECT_EQ(m_driver.Add("RB4095", 1), "RB4096");
    // A step that wraps round onto a register of the sensor is impossible.
    for (const auto& [io, offset] : {std::pair{"R4095", 30721}, std::pair{"RB0", -65536}, std::pair{"R0", -32768}}) {
        EXPECT_EQ(m_driver.Add(io, offset), std::nullopt) << io << " + " << offset;
        EXPECT_EQ(m_driver.LastError(), LD_ERR_ARITHMETIC);
    }
}

TEST_F(SensorAddressTest, OrdersByKindSensorAndNumber)
{
    EXPECT_EQ(m_driver.Compare("PROD", "R1"), -1);
    EXPECT_EQ(m_driver.Compare("2:R1", "R9"), -1);
    EXPECT_EQ(m_driver.Compare("R9", "R10"), -1);
    EXPECT_EQ(m_driver.Compare("R9L", "R9"), 0);
}

TEST_F(SensorAddressTest, DigitalAndAnalogByDevice)
{
    const std::tuple<const char*, short, short> cases[] = {
        {"INSP", 1, 0}, {"TRIGG", 1, 0}, {"PROD", 0, 1}, {"RB1", 1, 1}, {"R1", 1, 1},
    };
    for (const auto& [io, digital, analog] : cases) {
        EXPECT_EQ(m_driver.IsDigital(io), digital) << io;
        EXPECT_EQ(m_driver.IsAnalog(io), analog) << io;
    }
    const auto split = m_driver.SplitIO("R5RI3");
    ASSERT_TRUE(split);
    EXPECT_EQ(split->base, "R5");
    EXPECT_EQ(split->index, 3);
    EXPECT_EQ(split->datatype, 0x40000);
    EXPECT_EQ(m_driver.SplitIO("INSP")->datatype, 0x1);
    for (const int mask : {0x1, 0x2, 0x10, 0x10000, 0x20000})
        EXPECT_EQ(m_driver.IsDatatypeSupported("R5", mask), 1) << mask;
}

} // namespace
