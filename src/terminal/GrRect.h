#pragma once
// Geometry of the terminal screen in pixels: origin at the top left, y downwards.
// A rectangle's corners are inclusive, so a one-pixel rectangle has left = right.

#include <cstdint>

namespace td {

struct GrPoint {
    int32_t x = 0;
    int32_t y = 0;

    GrPoint() = default;
    GrPoint(int32_t xValue, int32_t yValue) : x(xValue), y(yValue) {}

    bool operator==(const GrPoint& other) const = default;
};

struct GrRect {
    GrPoint topLeft;
    GrPoint bottomRight;

    void Set(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        topLeft = {left, top};
        bottomRight = {right, bottom};
    }
    GrPoint& TopLeft() { return topLeft; }
    GrPoint& BottomRight() { return bottomRight; }
    int32_t Width() const { return bottomRight.x - topLeft.x + 1; }
    int32_t Height() const { return bottomRight.y - topLeft.y + 1; }

    bool operator==(const GrRect& other) const = default;
};

} // namespace td
