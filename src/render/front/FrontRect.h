#pragma once
// The rectangles of front panel geometry: element rectangles in display pixels and paper
// rectangles in millimetres as doubles, and the integer rectangles of a drawing device.

#include <cstdint>

namespace td {

// A rectangle on a drawing device: left and top inclusive; whether right and bottom are
// inclusive is said where a rectangle is used.
struct DeviceRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const DeviceRect&) const = default;
};

struct FrontRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const FrontRect&) const = default;

    void Offset(double dx, double dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Moves the top-left corner to (x, y), keeping the size.
    void MoveTo(double x, double y) { Offset(x - left, y - top); }
    // Inclusive on all four edges.
    bool Contains(int32_t x, int32_t y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    // The device rectangle of a rectangle in display coordinates: each edge maps to
    // trunc((border + (v - scroll)) * zoom + origin), computed in double precision.
    DeviceRect ToDeviceRect(double borderLeft, double borderTop, double sx, double sy, double zoom,
                            int32_t originX, int32_t originY) const
    {
        const auto x = [&](double v) { return static_cast<int32_t>((borderLeft + (v - sx)) * zoom + originX); };
        const auto y = [&](double v) { return static_cast<int32_t>((borderTop + (v - sy)) * zoom + originY); };
        return {x(left), y(top), x(right), y(bottom)};
    }
};

} // namespace td
