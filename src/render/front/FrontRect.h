#pragma once
// The rectangles of front panel geometry: element rectangles in display pixels and paper
// rectangles in millimetres are the core's rectangles of doubles; a drawing device has
// integer rectangles.

#include "core/PrintLayout.h"

#include <cstdint>

namespace td {

using FrontRect = DRect;

// A rectangle on a drawing device: left and top inclusive; whether right and bottom are
// inclusive is said where a rectangle is used.
struct DeviceRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const DeviceRect&) const = default;
};

// The device rectangle of a rectangle in display coordinates: each edge maps to
// trunc((border + (v - scroll)) * zoom + origin), computed in double precision.
inline DeviceRect ToDeviceRect(const FrontRect& rect, double borderLeft, double borderTop, double sx, double sy,
                               double zoom, int32_t originX, int32_t originY)
{
    const auto x = [&](double v) { return static_cast<int32_t>((borderLeft + (v - sx)) * zoom + originX); };
    const auto y = [&](double v) { return static_cast<int32_t>((borderTop + (v - sy)) * zoom + originY); };
    return {x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

} // namespace td
