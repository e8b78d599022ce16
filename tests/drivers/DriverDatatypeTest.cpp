/*
 * Checks what a loaded driver answers about datatypes, each given as a bit mask. Two tables hold
 * the expected names and the expected limits, and a test walks each table, calling the driver once
 * per row. Masks without limits get a test of their own, since they are refused but still fill the
 * outputs. The last test leaves the tables and follows a datatype through real addresses, where it
 * appears as a suffix such as "L+".
 */
#include "LoadedDriver.h"

#include <string>

namespace {

// typeId is a numbering of its own and does not follow the order of the masks: 0x4 has id 4, but
// 0x8 has id 3.
struct NameRow {
    int mask;
    const char* prefix;
    const char* name;
    short typeId;
};

// A mask that matches no type, such as 0x200, 0 or the combined 0x18, still succeeds, with empty
// strings and id 0. Prefixes are not unique: 0x400 and 0x8000 share "SB" and differ in name and
// id.
constexpr NameRow kNames[] = {
    {0x1, "", "Bit", 1},
    {0x2, "", "Signed 16-bit", 2},
    {0x4, "PRE", "Preset 16-bit", 4},
    {0x8, "+", "Unsigned 16-bit", 3},
    {0x10, "L", "Signed 32-bit", 5},
    {0x20, "LP", "Preset 32-bit", 7},
    {0x40, "L+", "Unsigned 32-bit", 6},
    {0x80, "RB", "BCD Float", 10},
    {0x100, "RF", "Float with exponent", 8},
    {0x400, "SB", "BCD 16-bit", 11},
    {0x800, "LB", "BCD 32-bit", 12},
    {0x1000, "SH", "HEX 16-bit", 13},
    {0x2000, "LH", "HEX 32-bit", 14},
    {0x4000, "RD", "Float without exp.", 9},
    {0x8000, "SB", "BCD System", 15},
    {0x10000, "AR", "Array 16-bit", 16},
    {0x20000, "ST", "String", 17},
    {0x40000, "R", "Inverted bit", 18},
    {0x80000, "SM", "Seconds 16-bit", 19},
    {0x100000, "LM", "Seconds 32-bit", 20},
    {0x9, "+", "Unsigned 16-bit", 3}, // bit 0 with others: looked up without it
    {0x1, "", "Bit", 1},
    {0x200, "", "", 0},
    {0x0, "", "", 0},
    {0x18, "", "", 0},
    {-1, "", "", 0},
};

// min and max bound the value itself, displayMin and displayMax what is shown, and width counts
// characters including sign and decimal point: -99999.99 takes 9, with 2 decimals.
struct LimitsRow {
    int mask;
    short kind, isSigned;
    double min, max, displayMin, displayMax;
    short width, decimals;
};

// Signed 32-bit types keep their full range but show only -999999 to 999999, hence width 7. 0x41
// repeats the row of 0x40, because bit 0 is ignored beside another bit here too.
constexpr LimitsRow kLimits[] = {
    {0x1, 1, 0, 0, 0, 0, 0, 5, 0},
    {0x40000, 1, 0, 0, 0, 0, 0, 5, 0},
    {0x2, 3, 1, -32768, 32767, -32768, 32767, 6, 0},
    {0x4, 3, 1, -32768, 32767, -32768, 32767, 6, 0},
    {0x10000, 3, 1, -32768, 32767, -32768, 32767, 6, 0},
    {0x20000, 3, 1, -32768, 32767, -32768, 32767, 6, 0},
    {0x8, 3, 0, 0, 65535, 0, 65535, 6, 0},
    {0x10, 4, 1, -2147483648.0, 2147483647.0, -999999, 999999, 7, 0},
    {0x20, 4, 1, -2147483648.0, 2147483647.0, -999999, 999999, 7, 0},
    {0x40, 4, 0, 0, 4294967295.0, 0, 999999, 6, 0},
    {0x41, 4, 0, 0, 4294967295.0, 0, 999999, 6, 0},
    {0x80, 5, 1, 0, 9999.9999, 0, 9999.9999, 9, 4},
    {0x100, 5, 1, -3e38, 3e38, -3e38, 3e38, 6, 0},
    {0x400, 3, 0, 0, 9999, 0, 9999, 4, 0},
    {0x800, 4, 0, 0, 99999999, 0, 99999999, 8, 0},
    {0x1000, 3, 0, 0, 65535, 0, 65535, 4, 0},
    {0x2000, 4, 0, 0, 4294967295.0, 0, 4294967295.0, 8, 0},
    {0x4000, 5, 1, -3e38, 3e38, -99999.99, 99999.99, 9, 2},
    {0x80000, 3, 1, -32768, 32767, -32768, 32767, 8, 0},
    {0x100000, 4, 1, -32768, 32767, -32768, 32767, 10, 0},
};

} // namespace

TEST_F(DriverTest, DatatypeNamesMatchTheTable)
{
    const int h = Open();
    for (const NameRow& row : kNames) {
        SCOPED_TRACE(row.mask);
        // No row expects "?" or -1, so an output that the driver leaves unwritten is noticed.
        char prefix[16] = "?", name[32] = "?";
        short typeId = -1;
        ASSERT_EQ(LD(ld_GetDatatypeString)(h, row.mask, prefix, sizeof prefix, name, sizeof name, &typeId), 1);
        EXPECT_STREQ(prefix, row.prefix);
        EXPECT_STREQ(name, row.name);
        EXPECT_EQ(typeId, row.typeId);
    }
    // "RF" fits but the name does not fit into 4 bytes. The call fails with the prefix already
    // written and the name untouched, so a caller cannot take a failure to mean that nothing
    // changed.
    char prefix[16], name[4] = "old";
    short typeId = 0;
    EXPECT_EQ(LD(ld_GetDatatypeString)(h, 0x100, prefix, sizeof prefix, name, sizeof name, &typeId), 0);
    EXPECT_EQ(LastError(), LD_ERR_BUFFER_TOO_SMALL);
    EXPECT_STREQ(prefix, "RF");
    EXPECT_STREQ(name, "old");
}

TEST_F(DriverTest, DatatypeLimitsMatchTheTable)
{
    const int h = Open();
    for (const LimitsRow& row : kLimits) {
        SCOPED_TRACE(row.mask);
        short kind = -1, isSigned = -1, width = -1, decimals = -1;
        double min = -1, max = -1, displayMin = -1, displayMax = -1, factor = -1, offset = -1;
        ASSERT_EQ(LD(ld_GetDatatypeInfo)(h, row.mask, &kind, &isSigned, &min, &max, &displayMin, &displayMax,
                                         &factor, &offset, &width, &decimals),
                  1);
        EXPECT_EQ(kind, row.kind);
        EXPECT_EQ(isSigned, row.isSigned);
        // The limits are compared exactly as doubles; one that had passed through a float, such as
        // 3e38, would no longer match.
        EXPECT_EQ(min, row.min);
        EXPECT_EQ(max, row.max);
        EXPECT_EQ(displayMin, row.displayMin);
        EXPECT_EQ(displayMax, row.displayMax);
        EXPECT_EQ(factor, 1.0);
        EXPECT_EQ(offset, 0.0);
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(decimals, row.decimals);
    }
}

TEST_F(DriverTest, DatatypesWithoutLimitsAnswerStartingValuesAndKeepTheLastError)
{
    const int h = Open();
    // Protocol index 7 is out of range and leaves a known error behind. The refusals below must
    // not replace it, so a caller cannot learn their reason from the last error.
    LD(ld_GetNoOfPLCModels)(h, 7);
    // 0x8000 has a name in the table above but no limits, so a named type can still be refused
    // here.
    for (const int mask : {0x200, 0x8000, 0x18, 0}) {
        SCOPED_TRACE(mask);
        short kind = -1, isSigned = -1, width = -1, decimals = -1;
        double min = -1, max = -1, displayMin = -1, displayMax = -1, factor = -1, offset = -1;
        EXPECT_EQ(LD(ld_GetDatatypeInfo)(h, mask, &kind, &isSigned, &min, &max, &displayMin, &displayMax, &factor,
                                         &offset, &width, &decimals),
                  0);
        EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
        // Despite the answer 0 the outputs are overwritten: the -1 values give way to zeros, a
        // factor of 1 and a width of 5.
        EXPECT_EQ(kind, 0);
        EXPECT_EQ(isSigned, 0);
        EXPECT_EQ(min, 0.0);
        EXPECT_EQ(displayMax, 0.0);
        EXPECT_EQ(factor, 1.0);
        EXPECT_EQ(offset, 0.0);
        EXPECT_EQ(width, 5);
        EXPECT_EQ(decimals, 0);
    }
}

TEST_F(DriverTest, DatatypeSupportGoesThroughSplitBuildAndValidate)
{
    const int h = Open();
    char base[32];
    int datatype = 0;
    short index = -1;
    // Splitting separates the suffix from the address: "D12L+" gives the base "D12" and 0x40, the
    // mask whose prefix is "L+" in the names table.
    ASSERT_EQ(LD(ld_SplitIO)(h, "D12L+", base, sizeof base, &datatype, &index), 1);
    EXPECT_STREQ(base, "D12");
    EXPECT_EQ(datatype, 0x40);
    ASSERT_EQ(LD(ld_SplitIO)(h, "D12", base, sizeof base, &datatype, &index), 1);
    EXPECT_EQ(datatype, 0x2); // no suffix: code 0 maps to "Signed 16-bit"
    char built[32];
    ASSERT_EQ(LD(ld_BuildIO)(h, "D12", 0x8, 0, built, sizeof built), 1);
    EXPECT_STREQ(built, "D12+");

    // The answer depends on address and type together: 0x10 is accepted for D12 but not for M3,
    // and Q1 is refused even with the plain type 0x2. A suffix already present does not tie the
    // address to its type, so D12L can be asked about 0x8.
    EXPECT_EQ(LD(ld_IsDatatypeSupported)(h, "D12", 0x10), 1);
    EXPECT_EQ(LD(ld_IsDatatypeSupported)(h, "D12L", 0x8), 1);
    EXPECT_EQ(LD(ld_IsDatatypeSupported)(h, "D12", 0x100), 0); // suffix RF is not in the syntax
    EXPECT_EQ(LD(ld_IsDatatypeSupported)(h, "M3", 0x10), 0);
    EXPECT_EQ(LD(ld_IsDatatypeSupported)(h, "Q1", 0x2), 0);
}
