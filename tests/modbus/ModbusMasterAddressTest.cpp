// The master form of the Modbus addresses, through the exports of the Modbus master driver,
// with each of its numbering options.

#include "DriverSession.h"

#include <gtest/gtest.h>

namespace {

// Checks how the master driver reads, writes back, steps, measures and orders its addresses,
// calling the loaded library as a host program would. The fixture owns one driver session, built
// and opened anew for each test, and a test that needs another numbering calls SetOptions before
// the addresses that depend on it. Validation and formatting are tested apart: Validate answers
// yes or no, while Add with a step of 0 shows what the driver understood.
class ModbusMasterAddress : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError(); }
    // A failed assertion here ends only this helper, so the calling test runs on with the options
    // it had before.
    void SetOptions(const char* addrForm, const char* maxAddress, const char* addressBase)
    {
        ASSERT_EQ(m_driver.Configure({{"AddrForm", addrForm}, {"MaxAddress", maxAddress}, {"AddressBase", addressBase}}),
                  1);
    }
    std::optional<std::string> Formatted(const std::string& io) { return m_driver.Add(io, 0); }

    DriverSession m_driver{"drv_rtu_tcp_master_bk"};
};

TEST_F(ModbusMasterAddress, DecimalFormReadsNodeStationTableAndEntry)
{
    // Input on the left, text written back on the right. "5:40001" gains a two-digit station and
    // "F123.4L" a four-digit entry without its suffix. A coil drops its bit ("00001.3") where
    // table 3 keeps it. In decimal form "400FF" is read up to the first F, which leaves entry 0.
    const std::pair<const char*, const char*> valid[] = {
        {"2-05:40001", "2-05:40001"}, {"I3-I2:40001", "I3-I2:40001"}, {"F123.4L", "F0123.4"},
        {"40001l", "40001L"},         {"00001.3", "00001"},           {"30001.3", "30001.3"},
        {"5:40001", "05:40001"},      {"0-30001", "0-30001"},         {"40001AR", "40001R"},
        {"400FF", "40000"},           {"  40010I2", "40010I2"},       {"254:40001", "254:40001"},
        // Node and station are read as atoi reads them; each of these was refused.
        {"+2-5A:40001", "2-05:40001"}, {"2A-+5:40001", "2-05:40001"},
    };
    for (const auto& [io, text] : valid) {
        EXPECT_EQ(m_driver.Validate(io), 1) << io;
        EXPECT_EQ(Formatted(io), text) << io;
    }
    // Cut to 8 bits, 256 would become 0, and 4294967297 (2^32 + 1) would become 1. 255 does fit
    // the field and is still refused, while 254 passes above.
    const char* invalid[] = {
        "6-40001", "I9-40001", "I-40001", "I12:40001", "-40001", ":40001", "20001", "50001", "4",
        "2-", "40001PRE", "40001LP", "40001ST", "410000", "40001.16", "40001.", "40001 ", "x40001",
        // A station above its 8-bit field never wraps into a small one.
        "256:40001", "4294967297:40001", "255:40001",
    };
    for (const char* io : invalid) {
        EXPECT_EQ(m_driver.Validate(io), 0) << io;
        EXPECT_EQ(m_driver.LastErrorText(), "Invalid I/O") << io;
    }
}

TEST_F(ModbusMasterAddress, WideEntriesReachTo65535WithFiveDigits)
{
    // With the default options the same text is refused, so the later success comes from
    // MaxAddress alone.
    EXPECT_EQ(m_driver.Validate("465535"), 0);
    SetOptions("0", "1", "0");
    EXPECT_EQ(Formatted("465535"), "465535");
    EXPECT_EQ(Formatted("40001"), "400001");
    EXPECT_EQ(m_driver.Validate("465536"), 0);
}

TEST_F(ModbusMasterAddress, HexadecimalFormReadsTableAndEntryAsOneNumber)
{
    SetOptions("0", "0", "1");
    EXPECT_EQ(Formatted("4FFFF"), "4FFFF");
    EXPECT_EQ(Formatted("400ff"), "400FF");
    EXPECT_EQ(m_driver.Validate("50000"), 0);
    EXPECT_EQ(m_driver.Validate("2FFFF"), 0);
    // The carry is hexadecimal: FF + 1 gives 100, so the entry becomes 0100.
    EXPECT_EQ(m_driver.Add("400FF", 1), "40100");
    auto* base = reinterpret_cast<decltype(&ld_AddressBase)>(m_driver.Plugin().Symbol("ld_AddressBase"));
    EXPECT_EQ(base(m_driver.Handle(), "4FFFF"), 10);
}

TEST_F(ModbusMasterAddress, OneBasedAddressingRefusesEntryZero)
{
    EXPECT_EQ(m_driver.Validate("40000"), 1);
    SetOptions("1", "0", "0");
    EXPECT_EQ(m_driver.Validate("40000"), 0);
    EXPECT_EQ(m_driver.Validate("40001"), 1);
}

TEST_F(ModbusMasterAddress, SteppingDistanceAndOrder)
{
    // A register has 16 bits, so one step past bit 15 lands on bit 0 of the next entry.
    EXPECT_EQ(m_driver.Add("2-05:40001.15", 1), "2-05:40002.0");
    EXPECT_EQ(m_driver.Add("40010", 5), "40015");
    EXPECT_EQ(m_driver.Add("40000", -1), std::nullopt);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_ARITHMETIC);
    // Nodes 1 and 2 play no part in the distance: 10 - 1 = 9.
    EXPECT_EQ(m_driver.Subtract("1-40010", "2-40001"), 9);
    EXPECT_EQ(m_driver.Subtract("40002.1", "40001.15"), 2);

    // Node and station outrank the table, so "0-40001" comes before "1-00001". An address without
    // a node sorts after node 0, one without a bit sorts before bit 0, and the type suffix does
    // not count.
    const std::tuple<const char*, const char*, short> order[] = {
        {"0-40001", "1-00001", -1}, {"40001", "0-40001", 1}, {"01:40001", "02:00001", -1},
        {"00005", "40001", -1},     {"40001", "40001.0", -1}, {"1-02:40001", "1-02:40001L", 0},
    };
    for (const auto& [a, b, cmp] : order)
        EXPECT_EQ(m_driver.Compare(a, b), cmp) << a << " vs " << b;
}

TEST_F(ModbusMasterAddress, RefusesStringTypeAcceptsArrayAsInvertedSuffix)
{
    // The master takes mask 0x10000, which the slave driver refuses; both refuse 0x20000.
    EXPECT_EQ(m_driver.IsDatatypeSupported("40001", 0x20000), 0);
    EXPECT_EQ(m_driver.IsDatatypeSupported("40001", 0x10000), 1);
    EXPECT_EQ(m_driver.IsDatatypeSupported("40001", 0x10), 1);
    EXPECT_EQ(m_driver.IsDigital("40001.3"), 1);
    EXPECT_EQ(m_driver.IsDigital("F0001"), 0);
    EXPECT_EQ(m_driver.IsAnalog("F0001"), 1);
    // Table "F" reads no type from its text.
    EXPECT_EQ(m_driver.Add("F0001L", 0), "F0001");
}

} // namespace
