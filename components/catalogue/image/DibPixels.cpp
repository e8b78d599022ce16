/*
 * Reads and writes one pixel in a packed bitmap row without touching its neighbours, and converts
 * colours between 24-bit and 5-5-5 form.
 */
#include "DibPixels.h"

namespace td {

uint32_t ReadDibPixel(const uint8_t* row, int64_t x, int bits)
{
    switch (bits) {
    case 1:
        // The leftmost pixel is the top bit: x = 10 reads byte 1 and shifts it by 7 - 2 = 5.
        return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4:
        return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
    default: {
        const int bytes = bits / 8;
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= uint32_t(row[x * bytes + i]) << (8 * i);
        return value;
    }
    }
}

void WriteDibPixel(uint8_t* row, int64_t x, int bits, uint32_t value)
{
    switch (bits) {
    case 1: {
        const uint8_t bit = uint8_t(0x80 >> (x % 8));
        row[x / 8] = value & 1 ? uint8_t(row[x / 8] | bit) : uint8_t(row[x / 8] & ~bit);
        break;
    }
    case 4:
        row[x / 2] = x % 2 == 0 ? uint8_t((row[x / 2] & 0x0F) | ((value & 0x0F) << 4))
                                : uint8_t((row[x / 2] & 0xF0) | (value & 0x0F));
        break;
    default:
        for (int i = 0; i < bits / 8; ++i)
            row[x * (bits / 8) + i] = uint8_t(value >> (8 * i));
        break;
    }
}

uint32_t Rgb555Of(uint32_t rgb)
{
    return (rgb >> 19 & 0x1F) << 10 | (rgb >> 11 & 0x1F) << 5 | (rgb >> 3 & 0x1F);
}

uint32_t RgbOf555(uint32_t word)
{
    // Repeating the top bits keeps both ends of the range exact: 0x1F becomes 0xF8 | 0x07 = 0xFF,
    // 0 stays 0, and 0x10 becomes 0x84.
    const auto widen = [](uint32_t five) { return five << 3 | five >> 2; };
    return widen(word >> 10 & 0x1F) << 16 | widen(word >> 5 & 0x1F) << 8 | widen(word & 0x1F);
}

} // namespace td
