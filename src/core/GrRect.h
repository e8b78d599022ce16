#pragma once
// Geometry of the terminal screen in pixels: origin at the top left, y downwards.
// A rectangle's corners are inclusive, so a one-pixel rectangle has left = right and
// width = right - left + 1. Terminal models, screen objects and the renderer share these
// plain values.

#include <algorithm>
#include <cstdint>
#include <utility>

namespace td {

struct GrPoint {
    int32_t x = 0;
    int32_t y = 0;

    GrPoint() = default;
    GrPoint(int32_t xValue, int32_t yValue) : x(xValue), y(yValue) {}

    void Set(int32_t xValue, int32_t yValue)
    {
        x = xValue;
        y = yValue;
    }
    void Offset(const GrPoint& by)
    {
        x += by.x;
        y += by.y;
    }
    void OffsetBack(const GrPoint& by)
    {
        x -= by.x;
        y -= by.y;
    }

    bool operator==(const GrPoint& other) const = default;
};

struct GrRect {
    GrPoint topLeft;
    GrPoint bottomRight;

    GrRect() = default;
    GrRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : topLeft(left, top), bottomRight(right, bottom)
    {
    }

    void Set(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        topLeft = {left, top};
        bottomRight = {right, bottom};
    }
    void SetCorners(const GrPoint& tl, const GrPoint& br)
    {
        topLeft = tl;
        bottomRight = br;
    }
    // Both corners on one point: a one-pixel rectangle.
    void SetPoint(const GrPoint& p) { SetCorners(p, p); }
    void Normalize()
    {
        if (bottomRight.x < topLeft.x)
            std::swap(topLeft.x, bottomRight.x);
        if (bottomRight.y < topLeft.y)
            std::swap(topLeft.y, bottomRight.y);
    }

    int32_t Left() const { return topLeft.x; }
    int32_t Top() const { return topLeft.y; }
    int32_t Right() const { return bottomRight.x; }
    int32_t Bottom() const { return bottomRight.y; }
    GrPoint& TopLeft() { return topLeft; }
    GrPoint& BottomRight() { return bottomRight; }
    const GrPoint& TopLeft() const { return topLeft; }
    const GrPoint& BottomRight() const { return bottomRight; }
    int32_t Width() const { return bottomRight.x - topLeft.x + 1; }
    int32_t Height() const { return bottomRight.y - topLeft.y + 1; }
    void SetWidth(int32_t width) { bottomRight.x = topLeft.x + width - 1; }
    void SetHeight(int32_t height) { bottomRight.y = topLeft.y + height - 1; }

    void Offset(int32_t dx, int32_t dy)
    {
        topLeft.Offset({dx, dy});
        bottomRight.Offset({dx, dy});
    }
    void Offset(const GrPoint& by) { Offset(by.x, by.y); }
    void OffsetBack(int32_t dx, int32_t dy) { Offset(-dx, -dy); }
    void OffsetBack(const GrPoint& by) { Offset(-by.x, -by.y); }

    // Grows the rectangle just enough to hold the point.
    void IncludePoint(const GrPoint& p)
    {
        if (p.x < topLeft.x)
            topLeft.x = p.x;
        else if (p.x > bottomRight.x)
            bottomRight.x = p.x;
        if (p.y < topLeft.y)
            topLeft.y = p.y;
        else if (p.y > bottomRight.y)
            bottomRight.y = p.y;
    }
    void Union(const GrRect& other)
    {
        IncludePoint(other.topLeft);
        IncludePoint(other.bottomRight);
    }
    // Keeps the common part and answers true when the two overlap. The comparisons are
    // strict, so rectangles that only share their edge column or row do not overlap;
    // otherwise the rectangle is left as it was.
    bool Intersect(const GrRect& r)
    {
        const bool xOverlap = r.topLeft.x < bottomRight.x && topLeft.x < r.bottomRight.x;
        const bool yOverlap = r.topLeft.y < bottomRight.y && topLeft.y < r.bottomRight.y;
        if (!xOverlap || !yOverlap)
            return false;
        Set(std::max(topLeft.x, r.topLeft.x), std::max(topLeft.y, r.topLeft.y),
            std::min(bottomRight.x, r.bottomRight.x), std::min(bottomRight.y, r.bottomRight.y));
        return true;
    }

    bool operator==(const GrRect& other) const = default;
};

} // namespace td
