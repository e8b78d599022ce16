#pragma once
// The numeric objects of both drawing sets: a PLC value formatted by its data type (a
// duration for types 19 and 20) and shown in a text field.

#include "render/RasterGlyphs.h"
#include "render/TextFields.h"

#include <cstdint>
#include <string>

namespace td {

// How a numeric object formats its value; the field's length is the number's.
struct NumberFormat {
    int32_t decimals = 0;
    // Leading positions as zeros, a minus sign first.
    bool leadingZeros = false;
    float offset = 0;
    float gain = 1;
    uint8_t type = 0;
    uint8_t flags = 0;
};

// The text a numeric object of length characters shows: filled with '-', or with leading
// zeros; a duration cut by the field's alignment.
std::string NumberText(RasterSet set, int32_t length, int32_t alignment, const NumberFormat& format, uint32_t value);
// The value in the field (frame left as it is).
void DrawNumber(RasterSet set, TextField field, const NumberFormat& format, uint32_t value);
// The object as the editors show it: the frame, then the offset formatted as a value of 0.
void DrawNumberObject(RasterSet set, TextField field, const NumberFormat& format);

} // namespace td
