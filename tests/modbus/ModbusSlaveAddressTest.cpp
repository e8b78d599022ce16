// The slave form of the Modbus addresses, through the exports of the slave driver with protocol conversion.

#include "DriverSession.h"

#include <gtest/gtest.h>

namespace {

// Covers the slave driver's addresses from text to meaning and back: validation, formatting,
// stepping, distance, order, splitting into parts and the conventional notation. Every test works
// on its own freshly opened session with zero-based entries, unless it calls SetOneBased first.
// Failures are checked in two parts, the result itself and then the session's last error, which
// tells bad text, impossible arithmetic and a short buffer apart. Exports that need a caller's
// buffer are fetched by name and called directly, so the buffer contents can be checked too.
class ModbusSlaveAddress : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_driver.Open()) << m_driver.LoadError(); }
    void SetOneBased(bool oneBased) { ASSERT_EQ(m_driver.Configure({{"AddrForm", oneBased ? "1" : "0"}}), 1); }
    // The address as the driver writes it back.
    std::optional<std::string> Formatted(const std::string& io) { return m_driver.Add(io, 0); }

    DriverSession m_driver{"drv_modbus_responder_bk"};
};

struct ValidityCase {
    const char* io;
    bool valid;
};

TEST_F(ModbusSlaveAddress, ValidatesTableEntryBitAndSuffix)
{
    // A missing table digit is allowed, so "123" is entry 123 of table 0. Blank text counts as
    // valid here, though Add, SplitIO and BuildIO refuse it. Among the long numbers, 4294967296 is
    // 2^32 and would wrap to 0, and bit 4294967297 would wrap to 1.
    const ValidityCase cases[] = {
        {"49999", true},   {"50000", false},   {"123", true},      {"20005", true},   {"40000", true},
        {"40001.15", true}, {"40001.16", false}, {"40001.", false},  {"40001.3L+", true}, {"40001PRE", false},
        {"40001LP", false}, {"40001ST", false},  {"40001 ", false},  {"40001l", false},  {"  40001", true},
        {"", true},        {"\n", true},       {"L", false},       {".3", false},     {"40001I3", true},
        // Long runs of digits never wrap into a small valid number.
        {"4294967296", false}, {"400000000000000000001", false}, {"40001.4294967297", false},
    };
    for (const ValidityCase& c : cases) {
        // The quotes in the failure message make empty and blank-padded inputs visible.
        EXPECT_EQ(m_driver.Validate(c.io), c.valid ? 1 : 0) << '"' << c.io << '"';
        if (!c.valid) {
            EXPECT_EQ(m_driver.LastError(), LD_ERR_VALIDATION) << c.io;
            EXPECT_EQ(m_driver.LastErrorText(), "Invalid I/O") << c.io;
        }
    }
}

TEST_F(ModbusSlaveAddress, OneBasedAddressingRefusesEntryZero)
{
    EXPECT_EQ(m_driver.Validate("40000"), 1);
    SetOneBased(true);
    EXPECT_EQ(m_driver.Validate("40000"), 0);
    EXPECT_EQ(m_driver.Validate("40001"), 1);
    // The short form follows the same rule: "0" means entry 0 of table 0.
    EXPECT_EQ(m_driver.Validate("0"), 0);
}

TEST_F(ModbusSlaveAddress, FormatsWithFourDigitEntryBitIndexAndSuffix)
{
    // Short input is padded to a table digit and four entry digits, so "5" becomes "00005".
    // Leading blanks go, and an index the driver does not accept, as in "40001I9", is dropped
    // without making the address fail.
    const std::pair<const char*, const char*> cases[] = {
        {"123", "00123"}, {"20005", "20005"}, {"49999", "49999"}, {"40001.3L+", "40001.3L+"},
        {"5", "00005"},  {"40001I3L", "40001I3L"}, {"40001I9", "40001"}, {"  40001.15", "40001.15"},
    };
    for (const auto& [io, text] : cases)
        EXPECT_EQ(Formatted(io), text) << io;
}

TEST_F(ModbusSlaveAddress, AddSplitAndBuildRefuseTheEmptyAddress)
{
    // Empty text passes Validate, so a caller cannot take a valid answer as proof that these three
    // calls will succeed.
    EXPECT_EQ(m_driver.Add("", 1), std::nullopt);
    EXPECT_EQ(m_driver.SplitIO(""), std::nullopt);
    EXPECT_EQ(m_driver.BuildIO("", 0x10, 0), std::nullopt);
}

TEST_F(ModbusSlaveAddress, StepsBitsAcrossRegistersAndEntriesAsNumbers)
{
    // Bit steps are counted in sixteens: from 40001.0, 33 is two registers and one bit, giving
    // 40003.1. Entries count in decimal, so "00007" plus 3 is "00010" despite the leading zeros.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"40001.15", 1, "40002.0"}, {"40001.14", 2, "40002.0"}, {"40001.3", -1, "40001.3"},
        {"40001.3", 0, "40001.3"},  {"40010", 5, "40015"},      {"40010", -10, "40000"},
        {"00007", 3, "00010"},      {"40001.0", 33, "40003.1"},
    };
    for (const auto& [io, offset, text] : cases)
        EXPECT_EQ(m_driver.Add(io, offset), text) << io << " + " << offset;
}

// Without the check, an entry stepped below 0 or past 65535 wrapped round to another register.
TEST_F(ModbusSlaveAddress, SteppingOutsideTheEntryRangeFailsInsteadOfWrapping)
{
    // In 16 bits, entry 0 minus 1 would come out as 65535.
    EXPECT_EQ(m_driver.Add("40000", -1), std::nullopt);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_ARITHMETIC);
    // Bit 15 plus 0x7fffffff is more than a 32-bit int holds, so this covers overflow of the sum
    // as well as the entry limit.
    EXPECT_EQ(m_driver.Add("40001.15", 0x7fffffff), std::nullopt);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_ARITHMETIC);
}

TEST_F(ModbusSlaveAddress, AddingPastTheTableGivesTextThatNoLongerValidates)
{
    // Stepping is limited by the 16-bit entry range, not by the four digits of the text. Entry
    // 9999 + 1 = 10000 therefore succeeds and is written with five digits, which Validate then
    // refuses. A caller that steps addresses has to validate the result.
    const auto result = m_driver.Add("49999", 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, "410000");
    EXPECT_EQ(m_driver.Validate(*result), 0);
}

TEST_F(ModbusSlaveAddress, DistanceCountsBitsForBitAddressesAndIgnoresTables)
{
    // Counted in bits: (2 * 16 + 1) - (1 * 16 + 15) = 33 - 31 = 2.
    EXPECT_EQ(m_driver.Subtract("40002.1", "40001.15"), 2);
    EXPECT_EQ(m_driver.Subtract("40010", "40001"), 9);
    // Only the entries are subtracted, so tables 3 and 4 give the same distance as two addresses
    // of table 4.
    EXPECT_EQ(m_driver.Subtract("30010", "40001"), 9);
    EXPECT_EQ(m_driver.Subtract("40001", "40010"), -9);
    EXPECT_EQ(m_driver.Subtract("4x", "40001"), std::nullopt);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_VALIDATION);
}

TEST_F(ModbusSlaveAddress, OrdersByTableEntryThenBit)
{
    // The table decides first, so "00010" precedes "40001" although its entry is larger. A whole
    // register sorts before its own bit 0, and the suffix in "40001L" leaves the two equal.
    const std::tuple<const char*, const char*, short> cases[] = {
        {"00010", "40001", -1}, {"40002", "40001", 1}, {"40001", "40001.0", -1},
        {"40001.1", "40001.0", 1}, {"40001L", "40001", 0}, {"30001", "20001", 1},
    };
    for (const auto& [a, b, cmp] : cases)
        EXPECT_EQ(m_driver.Compare(a, b), cmp) << a << " vs " << b;
}

TEST_F(ModbusSlaveAddress, CoilsInputsAndBitsAreDigitalRegistersAnalog)
{
    // The columns are the digital and the analog answer. Naming a bit turns a register from analog
    // to digital.
    const std::tuple<const char*, short, short> cases[] = {
        {"00001", 1, 0}, {"10001", 1, 0}, {"40001.3", 1, 0}, {"40001", 0, 1}, {"30001L", 0, 1},
    };
    for (const auto& [io, digital, analog] : cases) {
        EXPECT_EQ(m_driver.IsDigital(io), digital) << io;
        EXPECT_EQ(m_driver.IsAnalog(io), analog) << io;
    }
    // Bad text gives the same 0 as a plain no; only the last error tells them apart.
    EXPECT_EQ(m_driver.IsDigital("4x"), 0);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_VALIDATION);
}

TEST_F(ModbusSlaveAddress, SplitsIntoBaseMaskAndIndex)
{
    // The bit number stays in the base, while the suffix moves to the mask and the index to its
    // own field.
    const auto bit = m_driver.SplitIO("40001.3RI2");
    ASSERT_TRUE(bit);
    EXPECT_EQ(bit->base, "40001.3");
    EXPECT_EQ(bit->datatype, 0x40000);
    EXPECT_EQ(bit->index, 2);

    const auto coil = m_driver.SplitIO("00005");
    ASSERT_TRUE(coil);
    EXPECT_EQ(coil->datatype, 0x1);

    const auto word = m_driver.SplitIO("40001L+I4");
    ASSERT_TRUE(word);
    EXPECT_EQ(word->base, "40001");
    EXPECT_EQ(word->datatype, 0x40);
    EXPECT_EQ(word->index, 4);

    EXPECT_EQ(m_driver.SplitIO("40001")->datatype, 0x2);
    // The index is written before the suffix. Mask 0x2 and index 0 add nothing, so the next call
    // returns its base unchanged.
    EXPECT_EQ(m_driver.BuildIO("40001", 0x10, 3), "40001I3L");
    EXPECT_EQ(m_driver.BuildIO("40001", 0x2, 0), "40001");
}

TEST_F(ModbusSlaveAddress, RefusesArrayAndStringTypesAcceptsTheOthers)
{
    const int masks[] = {0x1, 0x2, 0x8, 0x10, 0x40, 0x80, 0x100, 0x400, 0x800, 0x1000, 0x2000, 0x4000,
                         0x40000, 0x80000, 0x100000};
    for (const int mask : masks)
        EXPECT_EQ(m_driver.IsDatatypeSupported("40001", mask), 1) << std::hex << mask;
    // The refusal does not depend on the table: 0x20000 fails for a coil too.
    EXPECT_EQ(m_driver.IsDatatypeSupported("40001", 0x10000), 0);
    EXPECT_EQ(m_driver.IsDatatypeSupported("40001", 0x20000), 0);
    EXPECT_EQ(m_driver.IsDatatypeSupported("00001", 0x20000), 0);
}

TEST_F(ModbusSlaveAddress, ConventionalNotationCarriesTheValidatedAddress)
{
    char out[64];
    auto* toConv = reinterpret_cast<decltype(&ld_IOToConvNotation)>(m_driver.Plugin().Symbol("ld_IOToConvNotation"));
    auto* fromConv =
        reinterpret_cast<decltype(&ld_IOFromConvNotation)>(m_driver.Plugin().Symbol("ld_IOFromConvNotation"));
    ASSERT_EQ(toConv(m_driver.Handle(), "40001.3", out, sizeof out), 1);
    EXPECT_STREQ(out, "SimplIO=40001.3;");
    EXPECT_EQ(toConv(m_driver.Handle(), "4x", out, sizeof out), 0);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_VALIDATION);
    ASSERT_EQ(fromConv(m_driver.Handle(), "SimplIO=30002;", out, sizeof out), 1);
    EXPECT_STREQ(out, "30002");
}

TEST_F(ModbusSlaveAddress, ResultThatDoesNotFitTheBufferFailsWithoutWriting)
{
    auto* add = reinterpret_cast<decltype(&ld_AddIO)>(m_driver.Plugin().Symbol("ld_AddIO"));
    // The result "40001.4" needs 8 bytes with its terminator and only 6 are offered. The x filling
    // shows whether a failed call has touched the buffer.
    char out[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(add(m_driver.Handle(), "40001.3", 1, out, sizeof out), 0);
    EXPECT_EQ(m_driver.LastError(), LD_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(out[0], 'x');
}

TEST_F(ModbusSlaveAddress, AnswersBaseLengthAndEmptyClock)
{
    auto* base = reinterpret_cast<decltype(&ld_AddressBase)>(m_driver.Plugin().Symbol("ld_AddressBase"));
    auto* maxLen = reinterpret_cast<decltype(&ld_MaxLenAddress)>(m_driver.Plugin().Symbol("ld_MaxLenAddress"));
    auto* clock = reinterpret_cast<decltype(&ld_GetDefaultClockIO)>(m_driver.Plugin().Symbol("ld_GetDefaultClockIO"));
    EXPECT_EQ(base(m_driver.Handle(), "40001"), 10);
    EXPECT_EQ(maxLen(m_driver.Handle()), 18);
    // Starting from "x" proves that the driver wrote the empty string itself. Having no default
    // clock address counts as success, hence the 1.
    char text[8] = "x";
    EXPECT_EQ(clock(m_driver.Handle(), text, sizeof text), 1);
    EXPECT_STREQ(text, "");
}

} // namespace
