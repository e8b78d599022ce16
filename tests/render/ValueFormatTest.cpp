// Values formatted the way the terminals show them: raw PLC values read by data type,
// scaled, printed into a field with a fill character, in the oldest generation's copy and
// per drawing set, also under a German locale and with hostile lengths and numbers.

#include "render/ValueFormat.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

namespace td {
namespace {

struct ValueCase {
    int32_t length;
    int32_t decimals;
    uint8_t type;
    float offset;
    float gain;
    uint32_t raw;
    uint8_t flags;
    char fill;
    const char* text;
};

void expectLegacy(const ValueCase& c)
{
    EXPECT_EQ(LegacyFormatValue(c.length, c.decimals, c.type, c.offset, c.gain, c.raw, c.flags, c.fill), c.text)
        << "type " << int(c.type) << " raw " << c.raw << " flags " << int(c.flags);
}

void expectSet(RasterSet set, const ValueCase& c)
{
    EXPECT_EQ(FormatValue(set, c.length, c.decimals, c.type, c.offset, c.gain, c.raw, c.flags, c.fill), c.text)
        << (set == RasterSet::Q300 ? "Q300" : "Q700") << " type " << int(c.type) << " raw " << c.raw << " flags "
        << int(c.flags);
}

void expectLegacyCases()
{
    for (const ValueCase& c : {
             ValueCase {5, 0, 0, 0, 1, uint32_t(-12), 0x05, '_', "__-12"},
             ValueCase {6, 2, 1, 1, 0.5f, 0x10064, 0, ' ', " 51.00"},
             ValueCase {6, 2, 1, 1, 0.5f, 0x10064, 0, '_', "_51.00"},
             ValueCase {0, 4, 7, 0, 1, 0x50001234, 0, ' ', "1234.5000"},
             ValueCase {0, 6, 7, 0, 1, 0x56781234, 0, ' ', "1234.567800"},
             // Types 0 and 2 are both signed 32-bit; 3 unsigned 32-bit.
             ValueCase {0, 0, 0, 0, 1, 0xFFFF0000, 0, ' ', "-65536"},
             ValueCase {0, 0, 3, 0, 1, 0xFFFFFFFF, 0, ' ', "4294967295"},
             // Only the low 5 bits of the type count: 0x22 is type 2.
             ValueCase {4, 1, 0x22, 0, 2, 7, 0, '*', "14.0"},
             ValueCase {6, 0, 8, 0, 1, std::bit_cast<uint32_t>(1.5f), 0, '_', "___1.5"},
             ValueCase {6, 0, 8, 0, 1, 0x00000001, 0, '_', "_____0"},
             ValueCase {6, 0, 8, 0, 1, 0xFF800000, 0, '_', "_____0"},
             ValueCase {6, 2, 4, 3, 1, 1234, 0, '_', "__3.00"},
             // Raw without an integer form prints the value by type, unscaled.
             ValueCase {5, 1, 2, 100, 2, 7, 0x04, ' ', "  7.0"},
             ValueCase {6, 0, 0, 0, 1, 0x1FFFF, 0x06, '*', "*65535"},
             ValueCase {6, 0, 0, 0, 1, 0x1FFFF, 0x05, '*', "131071"},
             ValueCase {10, 0, 0, 0, 1, 0xFFFFFFFF, 0x34, '_', "4294967295"},
             ValueCase {4, 0, 0, 0, 1, 0xFFFFFFFF, 0x14, '_', "__-1"},
             // Digits that do not fit are written from the start and cut.
             ValueCase {3, 0, 0, 0, 1, 123456, 0x05, ' ', "123"},
             ValueCase {0, 2, 2, 0, 1, 5, 0, '-', "5.00"},
         })
        expectLegacy(c);
}

void expectSetCases()
{
    for (const RasterSet set : {RasterSet::Q300, RasterSet::Q700}) {
        for (const ValueCase& c : {
                 ValueCase {6, 2, 2, 0, 1, 5, 0, '-', "--5.00"},
                 ValueCase {6, 2, 2, 0, 1, 123456, 0, '-', "123456"},
                 ValueCase {0, 2, 2, 0, 1, 5, 0, '-', ""},
                 ValueCase {0, 6, 7, 0, 1, 0x56781234, 0, ' ', ""},
                 ValueCase {9, 6, 7, 0, 1, 0x56781234, 0, ' ', "1234.5678"},
                 ValueCase {6, 0, 0, 0, 1, 0x1FFFF, 0x06, '*', "*65535"},
                 ValueCase {8, 0, 0, 0, 1, 7, 0x24, '.', ".......7"},
                 ValueCase {6, 0, 4, 2, 1, 1234, 0, ' ', "     2"},
             })
            expectSet(set, c);
    }
    // The sets read some types differently: the Q300 number objects take every integer
    // type as signed 32-bit and type 8 as an integer, the Q700 set type 0 as 16-bit.
    for (const ValueCase& c : {
             ValueCase {6, 0, 0, 0, 1, 0xFFFF, 0, ' ', " 65535"},
             ValueCase {6, 0, 1, 0, 1, 0xFFFFFFFF, 0, ' ', "    -1"},
             ValueCase {6, 0, 3, 0, 1, 0xFFFFFFFF, 0, ' ', "    -1"},
             ValueCase {6, 0, 5, 0, 1, 0xFFFFFFFE, 0, ' ', "    -2"},
             ValueCase {6, 0, 13, 0, 1, 42, 0, ' ', "    42"},
             ValueCase {6, 0, 8, 0, 1, 3, 0, ' ', "     3"},
             ValueCase {6, 0, 0, 0, 1, 0x1FFFF, 0x05, '*', "131071"},
         })
        expectSet(RasterSet::Q300, c);
    for (const ValueCase& c : {
             ValueCase {6, 0, 0, 0, 1, 0xFFFF, 0, ' ', "    -1"},
             ValueCase {6, 0, 1, 0, 1, 0xFFFFFFFF, 0, ' ', " 65535"},
             ValueCase {10, 0, 3, 0, 1, 0xFFFFFFFF, 0, ' ', "4294967295"},
             ValueCase {6, 0, 5, 0, 1, 0xFFFFFFFE, 0, ' ', "     0"},
             ValueCase {6, 0, 8, 0, 1, std::bit_cast<uint32_t>(-2.5f), 0, ' ', "  -2.5"},
             ValueCase {6, 0, 0, 0, 1, 0x1FFFF, 0x05, '*', "****-1"},
         })
        expectSet(RasterSet::Q700, c);
}

TEST(ValueFormat, TheLegacyCopyReadsTypesFlagsAndFillAsTheTerminal)
{
    expectLegacyCases();
}

TEST(ValueFormat, EachDrawingSetReadsItsOwnTypeTable)
{
    expectSetCases();
}

TEST(ValueFormat, TheGermanLocaleChangesNoText)
{
    TD_UNDER_GERMAN_LOCALE();
    expectLegacyCases();
    expectSetCases();
}

TEST(ValueFormat, IntegerHelpersKeepTheirWidthAndDigits)
{
    EXPECT_EQ(Bcd4ToNumber(0x1234), 1234u);
    EXPECT_EQ(Bcd4ToNumber(0xABCD1234), 1234u);
    // Nibbles above 9 are not checked: they count by their value.
    EXPECT_EQ(Bcd4ToNumber(0x00A0), 100u);
    EXPECT_EQ(UnsignedDigits(0), "0");
    EXPECT_EQ(UnsignedDigits(0x1FFFF), "65535");
    EXPECT_EQ(FixedWidthNumber(-12, 6, false, '0', false), "000-12");
    EXPECT_EQ(FixedWidthNumber(0x18000, 7, false, ' ', true), " -32768");
    EXPECT_EQ(FixedWidthNumber(-1, 3, true, ' ', false), "655");
    EXPECT_EQ(FixedWidthNumber(5, 0, false, ' ', false), "");
}

TEST(ValueFormat, HostileLengthsAndNumbersGiveBoundedTexts)
{
    // Lengths and decimals come from project files: a huge one once wrote past the field.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const int32_t length : {0, -5, 64, 1000000000, std::numeric_limits<int32_t>::max()}) {
        for (const int32_t decimals : {-3, 2, 1000000000}) {
            for (const float gain : {1.0f, nan, inf, -inf, 3e38f}) {
                for (const uint8_t flags : {0x00, 0x05, 0x14, 0x24}) {
                    const std::string legacy = LegacyFormatValue(length, decimals, 0, 0, gain, 77, flags, '_');
                    const std::string q300 = FormatValue(RasterSet::Q300, length, decimals, 8, 0, gain, 77, flags, '_');
                    const std::string q700 = FormatValue(RasterSet::Q700, length, decimals, 2, 0, gain, 77, flags, '_');
                    EXPECT_LE(q300.size(), size_t(kMaxValueText));
                    EXPECT_LE(q700.size(), size_t(kMaxValueText));
                    EXPECT_LE(legacy.size(), size_t(kMaxValueText));
                }
            }
        }
    }
    EXPECT_EQ(FormatValue(RasterSet::Q700, 5, 0, 2, 0, nan, 1, 0, '_'), "__nan");
    EXPECT_EQ(FormatValue(RasterSet::Q700, 100, 0, 2, 0, 1, 1, 0, '_'), std::string(kMaxValueText - 1, '_') + "1");
}

} // namespace
} // namespace td
