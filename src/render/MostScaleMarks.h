#pragma once
// How many marks one step of a scale or meter may draw.

namespace td {

// The terminal's coordinates have 16 bits: no base line of a scale has more pixels.
inline constexpr double kLongestAxis = 65535;

// Whether the n steps of a scale (n + 1 marks) are drawn: every one, also more than the
// base line has pixels, as the terminal does; a count that is negative or no number never
// ends, and one beyond the pixels of any base line marks nothing a display could show
// apart.
inline bool MarksDrawable(double n)
{
    return n >= 0 && n <= kLongestAxis;
}

} // namespace td
