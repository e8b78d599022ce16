#pragma once
// A point of a reference's route in diagram units, with the ranges within which the
// routing may slide it to keep clear of other routes.

#include <cstdint>

namespace td {

struct RoutePoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t xmin = 0;
    int32_t xmax = 0;
    int32_t ymin = 0;
    int32_t ymax = 0;

    // A point that cannot slide.
    static RoutePoint At(int32_t x, int32_t y) { return {x, y, x, x, y, y}; }
    bool operator==(const RoutePoint&) const = default;
};

} // namespace td
