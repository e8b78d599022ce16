#pragma once
// The glyph tables of the firmware-style renderer, made at build time from the console
// fonts (tools/make_glyph_tables.cpp). A glyph is a run of row bytes from the top; in each
// row the highest used bit is the leftmost pixel. Each layout has a lower table per drawing
// set (they differ only in the digit zero) and an upper table per code page for codes 128
// to 254, which both sets share.

#include <cstdint>

namespace td::GlyphTables {

// Lower tables: 4 by 5 and 8 by 16 from code 32, 6 by 8 and 8 by 8 from code 0, to 127.
extern const uint8_t kLower4x5Q300[96 * 5];
extern const uint8_t kLower4x5Q700[96 * 5];
extern const uint8_t kLower6x8Q300[128 * 8];
extern const uint8_t kLower6x8Q700[128 * 8];
extern const uint8_t kLower8x8Q300[128 * 8];
extern const uint8_t kLower8x8Q700[128 * 8];
extern const uint8_t kLower8x16Q300[96 * 16];
extern const uint8_t kLower8x16Q700[96 * 16];

// Upper tables: the 127 glyphs of codes 128 to 254 of each code page.
extern const uint8_t kUpper4x5_437[127 * 5];
extern const uint8_t kUpper4x5_850[127 * 5];
extern const uint8_t kUpper4x5_852[127 * 5];
extern const uint8_t kUpper4x5_866[127 * 5];
extern const uint8_t kUpper4x5_869[127 * 5];
extern const uint8_t kUpper6x8_437[127 * 8];
extern const uint8_t kUpper6x8_850[127 * 8];
extern const uint8_t kUpper6x8_852[127 * 8];
extern const uint8_t kUpper6x8_866[127 * 8];
extern const uint8_t kUpper6x8_869[127 * 8];
extern const uint8_t kUpper8x8_437[127 * 8];
extern const uint8_t kUpper8x8_850[127 * 8];
extern const uint8_t kUpper8x8_852[127 * 8];
extern const uint8_t kUpper8x8_866[127 * 8];
extern const uint8_t kUpper8x8_869[127 * 8];
extern const uint8_t kUpper8x16_437[127 * 16];
extern const uint8_t kUpper8x16_850[127 * 16];
extern const uint8_t kUpper8x16_852[127 * 16];
extern const uint8_t kUpper8x16_866[127 * 16];
extern const uint8_t kUpper8x16_869[127 * 16];

} // namespace td::GlyphTables
