#pragma once
// The label font the scale, meter, bar and clock routines of both drawing sets pick for an
// object dimension: the larger the object, the larger the font kind.

#include <cstdint>

namespace td {

constexpr uint32_t FontForSize(int32_t size)
{
    if (size < 70) return 0;
    if (size < 130) return 1;
    if (size < 210) return 2;
    return 3;
}

} // namespace td
