#pragma once
// Single pixels of packed rows of any bit count the image classes hold. A pixel's raw
// value is its bits read as a little-endian number: the colour index for 1, 4 and 8 bits,
// the 5-5-5 word for 16 bits, 0xRRGGBB for 24 bits (the fourth byte too for 32 bits).

#include <cstdint>

namespace td {

// ((width x bits + 31) / 32) x 4.
inline int64_t BytesPerRow(int64_t width, int64_t bits) { return (width * bits + 31) / 32 * 4; }

uint32_t ReadDibPixel(const uint8_t* row, int64_t x, int bits);
void WriteDibPixel(uint8_t* row, int64_t x, int bits, uint32_t value);

// The 5-5-5 word of a colour (0xRRGGBB, the top three bits of each component kept), and
// the colour of a word, each five bits widened to eight by repeating their top bits.
uint32_t Rgb555Of(uint32_t rgb);
uint32_t RgbOf555(uint32_t word);

} // namespace td
