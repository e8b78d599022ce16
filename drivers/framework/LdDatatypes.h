#pragma once
// The PLC data types: one bit of a 32-bit mask each. Their address prefixes, names and host
// type ids, their value limits and display formats, and the 8-bit codes that drivers keep
// for them inside parsed addresses.

#include <cstdint>

struct LdDatatypeName {
    const char* prefix;
    const char* name;
    short typeId;
};

struct LdDatatypeLimits {
    short kind; // 1 bit, 3 16-bit value, 4 32-bit value, 5 floating-point value
    short isSigned;
    double min;
    double max;
    double displayMin;
    double displayMax;
    double factor;
    double offset;
    short width;
    short decimals;
};

// A mask with bit 0 and other bits set is looked up without bit 0.
std::uint32_t LdReduceOddMask(std::uint32_t mask);
// The row of the mask; two empty texts and type id 0 for a mask without one.
LdDatatypeName LdDatatypeNameOf(std::uint32_t mask);
// Fills limits from the row of the mask and answers true; false without a row, with the
// limits at their starting values (factor 1, width 5, everything else 0).
bool LdDatatypeLimitsOf(std::uint32_t mask, LdDatatypeLimits& limits);

// The suffix of an address type code in address texts ("" for code 0 and codes above 20).
const char* LdDatatypeSuffix(int code);
inline constexpr int kLdHighestDatatypeCode = 20;
// Whether the address type code is of a data type whose values take 32 bits ("L", "L+",
// "RB", "RF", "LB", "LH", "RD").
bool LdIsDoubleWordCode(int code);
