/*
 * Answers questions about PLC data types from constant tables. Names and value limits are looked
 * up by mask, after bit 0 has been dropped from a mask that has other bits too. Suffixes and the
 * double-word test go by the small address type code instead, a separate numbering that must not
 * be mixed with the masks or with the type ids. The tables never change, so the lookups share no
 * state.
 */
#include "LdDatatypes.h"

#include <array>

namespace {

struct NameRow {
    std::uint32_t mask;
    LdDatatypeName name;
};

// A prefix does not identify a type: "SB" stands in two rows, 0x400 and 0x8000.
constexpr std::array<NameRow, 20> kNames = {{
    {0x1, {"", "Bit", 1}},
    {0x2, {"", "Signed 16-bit", 2}},
    {0x4, {"PRE", "Preset 16-bit", 4}},
    {0x8, {"+", "Unsigned 16-bit", 3}},
    {0x10, {"L", "Signed 32-bit", 5}},
    {0x20, {"LP", "Preset 32-bit", 7}},
    {0x40, {"L+", "Unsigned 32-bit", 6}},
    {0x80, {"RB", "BCD Float", 10}},
    {0x100, {"RF", "Float with exponent", 8}},
    {0x400, {"SB", "BCD 16-bit", 11}},
    {0x800, {"LB", "BCD 32-bit", 12}},
    {0x1000, {"SH", "HEX 16-bit", 13}},
    {0x2000, {"LH", "HEX 32-bit", 14}},
    {0x4000, {"RD", "Float without exp.", 9}},
    {0x8000, {"SB", "BCD System", 15}},
    {0x10000, {"AR", "Array 16-bit", 16}},
    {0x20000, {"ST", "String", 17}},
    {0x40000, {"R", "Inverted bit", 18}},
    {0x80000, {"SM", "Seconds 16-bit", 19}},
    {0x100000, {"LM", "Seconds 32-bit", 20}},
}};

struct LimitsRow {
    std::uint32_t mask;
    short kind;
    short isSigned;
    double min, max, displayMin, displayMax;
    short width;
    short decimals;
};

// Mask 0x8000 has a name but no row here, so LdDatatypeLimitsOf answers false for it.
constexpr std::array<LimitsRow, 19> kLimits = {{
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
    {0x80, 5, 1, 0, 9999.9999, 0, 9999.9999, 9, 4},
    {0x100, 5, 1, -3e38, 3e38, -3e38, 3e38, 6, 0},
    {0x400, 3, 0, 0, 9999, 0, 9999, 4, 0},
    {0x800, 4, 0, 0, 99999999, 0, 99999999, 8, 0},
    {0x1000, 3, 0, 0, 65535, 0, 65535, 4, 0},
    {0x2000, 4, 0, 0, 4294967295.0, 0, 4294967295.0, 8, 0},
    {0x4000, 5, 1, -3e38, 3e38, -99999.99, 99999.99, 9, 2},
    // Seconds are counted in 16 bits even in the 32-bit form: the terminal shows no more.
    {0x80000, 3, 1, -32768, 32767, -32768, 32767, 8, 0},
    {0x100000, 4, 1, -32768, 32767, -32768, 32767, 10, 0},
}};

// The position is the type code, so inserting or moving an entry renumbers the codes behind it and
// breaks LdIsDoubleWordCode. "L+" has code 3 here but type id 6 in kNames.
constexpr std::array<const char*, kLdHighestDatatypeCode + 1> kSuffixes = {
    "", "+", "L", "L+", "R", "PRE", "LP", "RB", "RF", "SB", "LB",
    "SH", "LH", "RD", "RH", "AR", "ST", "BI", "ALARM", "SM", "LM"};

} // namespace

std::uint32_t LdReduceOddMask(std::uint32_t mask)
{
    // 0x3 becomes 0x2, while 0x1 alone stays. 0x7 becomes 0x6, which matches no row, as each row
    // holds a single bit.
    return (mask & 1u) && mask != 1u ? mask & ~1u : mask;
}

LdDatatypeName LdDatatypeNameOf(std::uint32_t mask)
{
    mask = LdReduceOddMask(mask);
    for (const NameRow& row : kNames) {
        if (row.mask == mask)
            return row.name;
    }
    return {"", "", 0};
}

bool LdDatatypeLimitsOf(std::uint32_t mask, LdDatatypeLimits& limits)
{
    // Set before the search so that the caller has defined values even when the answer is false.
    limits = {0, 0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 5, 0};
    mask = LdReduceOddMask(mask);
    const LimitsRow* found = nullptr;
    for (const LimitsRow& row : kLimits) {
        if (row.mask == mask)
            found = &row;
    }
    if (found == nullptr)
        return false;
    // The tables hold no scaling: factor 1 and offset 0 go with each type.
    limits = {found->kind, found->isSigned, found->min, found->max, found->displayMin, found->displayMax,
              1.0, 0.0, found->width, found->decimals};
    return true;
}

const char* LdDatatypeSuffix(int code)
{
    // The range test comes first because the code indexes the array directly.
    return code >= 0 && code <= kLdHighestDatatypeCode ? kSuffixes[code] : "";
}

bool LdIsDoubleWordCode(int code)
{
    switch (code) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 10:
    case 12:
    case 13:
        return true;
    default:
        return false;
    }
}
