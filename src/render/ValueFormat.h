#pragma once
// Numbers formatted the way the terminals format them: raw PLC values read by their data
// type, scaled and printed into a field of fixed length with a fill character. The oldest
// generation and the two drawing sets read some data types differently; the rest is shared.
// Every text is bounded by kMaxValueText characters whatever length a project file asks for.

#include "render/RasterGlyphs.h"

#include <cstdint>
#include <string>

namespace td {

// The longest text a value field holds; longer lengths and decimals are cut to it.
inline constexpr int32_t kMaxValueText = 63;

// The decimal digits of the low 16 bits of value without leading zeros ("0" for 0).
std::string UnsignedDigits(uint32_t value);

// length fill characters with the digits written right-aligned (from the first position,
// cut at length, when they do not fit): UnsignedDigits when unsignedDigits is set, else
// the signed decimal of value, of its low 16 bits when sixteenBit is set.
std::string FixedWidthNumber(int32_t value, int32_t length, bool unsignedDigits, char fill, bool sixteenBit);

// The four packed BCD digits of the low 16 bits as a number (nibbles are not checked).
uint32_t Bcd4ToNumber(uint32_t value);

// The oldest generation's value text (the low 5 bits of type select the data type; types
// it does not know count as 0).
std::string LegacyFormatValue(int32_t width, int32_t decimals, uint8_t type, float offset, float scale, uint32_t raw,
                              uint8_t flags, char fill);

// A drawing set's value text; RasterSet::Q300 reads types 0, 1, 3, 5, 6 and 13 as signed
// 32-bit and type 8 as an integer converted to float, as that set's number objects do.
std::string FormatValue(RasterSet set, int32_t length, int32_t decimals, uint8_t type, float offset, float gain,
                        uint32_t raw, uint8_t flags, char fill);

// Leading zeros for a value text filled with blanks: every leading blank or '-' turns into
// '0', and a '-' among them moves to the first position ("  -7" gives "-007").
void PadWithZeros(std::string& text);

} // namespace td
