#pragma once
// The walks both renderer sets draw lines and curves with: the stepping of a slanted line
// with its cross-run, the integer midpoint ellipse and the octant test that cuts an arc
// out of it. The sets differ only in how they put a pixel and in their arithmetic width.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace td::RasterCurves {

// A coordinate computed wide, kept inside 32 bits (off any display either way).
inline int32_t Clamped(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Steps from (x1, y1) to (x2, y2) along the longer axis, the minor coordinate stepping
// when the error exceeds the major length, and hands each step (counted from 0) with the
// cross-run offsets first..last across the major axis to plot(x, y, step). A line longer
// than any display draws nothing rather than walking billions of steps.
inline constexpr int64_t kLongestLine = int64_t(1) << 17;
template <class Plot>
void WalkLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t first, int32_t last, Plot plot)
{
    const int64_t dx = int64_t(x2) - x1;
    const int64_t dy = int64_t(y2) - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (major > kLongestLine)
        return;
    const int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int32_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int32_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    int64_t x = x1;
    int64_t y = y1;
    int64_t error = 0;
    for (int64_t i = 0; i <= major; ++i) {
        error += minor;
        if (error > major) {
            error -= major;
            (xMajor ? y : x) += minorStep;
        }
        for (int32_t offset = first; offset <= last; ++offset)
            plot(int32_t(xMajor ? x : x + offset), int32_t(xMajor ? y + offset : y), int32_t(i));
        (xMajor ? x : y) += majorStep;
    }
}

// The square of the horizontal semi-axis of a ring with vertical semi-axis n: n² / ratio²
// truncated (n² for a ratio of exactly 1), kept to a size a display can show.
inline constexpr int64_t kLargestSemiAxis = 16384;
inline int64_t HorizontalSquare(int64_t n, double ratio)
{
    constexpr int64_t kLargest = kLargestSemiAxis * kLargestSemiAxis;
    if (ratio == 1.0 || !(ratio > 0) || !std::isfinite(ratio))
        return n * n;
    const double square = double(n) * double(n) / (ratio * ratio);
    return square >= double(kLargest) ? kLargest : int64_t(square);
}

// The integer midpoint ellipse with vertical semi-axis b and horizontal semi-axis squared
// a2, in two regions from the top and bottom points: hands each step's offsets
// (dx, dy >= 0) and the step count to step(dx, dy, count); the count runs on through the
// second region unless restartRegionTwo starts it again at 0. Semi-axes beyond any display
// draw nothing, which keeps the arithmetic inside 64 bits.
template <class Step>
void WalkEllipse(int64_t b, int64_t a2, Step step, bool restartRegionTwo = false)
{
    if (b < 0 || b > kLargestSemiAxis || a2 > kLargestSemiAxis * kLargestSemiAxis)
        return;
    const int64_t b2 = b * b;
    int64_t x = 0;
    int64_t y = b;
    int64_t dx = 0;
    int64_t dy = 2 * a2 * y;
    int32_t count = 0;
    // Decision values times 4, so the midpoints' halves stay integers.
    int64_t d = 4 * b2 - 4 * a2 * b + a2;
    while (dx < dy) {
        step(x, y, count++);
        ++x;
        dx += 2 * b2;
        if (d < 0) {
            d += 4 * (dx + b2);
        } else {
            --y;
            dy -= 2 * a2;
            d += 4 * (dx - dy + b2);
        }
    }
    if (restartRegionTwo)
        count = 0;
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        step(x, y, count++);
        --y;
        dy -= 2 * a2;
        if (d > 0) {
            d += 4 * (a2 - dy);
        } else {
            ++x;
            dx += 2 * b2;
            d += 4 * (dx - dy + a2);
        }
    }
}

// The distinct points of one step: (±dx, ±dy) around the centre.
template <class Plot>
void PlotSymmetric(int32_t cx, int32_t cy, int64_t dx, int64_t dy, Plot plot)
{
    const int32_t xs[2] = {int32_t(cx + dx), int32_t(cx - dx)};
    const int32_t ys[2] = {int32_t(cy + dy), int32_t(cy - dy)};
    for (int i = 0; i < (dx == 0 ? 1 : 2); ++i)
        for (int j = 0; j < (dy == 0 ? 1 : 2); ++j)
            plot(xs[i], ys[j]);
}

// The octant (0 to 7, degrees / 45 clockwise from +x with y downwards) a point lies in.
inline int32_t OctantOf(int64_t dx, int64_t dy)
{
    if (dy >= 0 && dx > 0)
        return dy < dx ? 0 : 1;
    if (dx <= 0 && dy > 0)
        return -dx < dy ? 2 : 3;
    if (dy <= 0 && dx < 0)
        return -dy < -dx ? 4 : 5;
    if (dx >= 0 && dy < 0)
        return dx < -dy ? 6 : 7;
    return 0;
}

// Which points of one ring an arc from startDeg to endDeg keeps: the octants strictly
// between the ends whole, the end octants cut at the x of their end points.
class ArcFilter {
public:
    // a: the ring's horizontal semi-axis; cosStart, cosEnd: the cosines of the ends
    // scaled by 32767.
    ArcFilter(int32_t startDeg, int32_t endDeg, int32_t cx, int64_t a, int32_t cosStart, int32_t cosEnd)
        : m_xs(cx + a * cosStart / 32767), m_xe(cx + a * cosEnd / 32767)
    {
        const int32_t start = ((startDeg % 360) + 360) % 360 / 45;
        const int32_t end = endDeg == 360 ? 8 : ((endDeg % 360) + 360) % 360 / 45;
        if (start == end) {
            m_kind[start] = kBoth;
            return;
        }
        m_kind[start] = kFromStart;
        if (end < 8)
            m_kind[end] = kToEnd;
        for (int32_t o = (start + 1) % 8; o != end % 8; o = (o + 1) % 8)
            m_kind[o] = kFull;
    }

    bool Accepts(int64_t x, int64_t y, int32_t cx, int32_t cy) const
    {
        const int32_t octant = OctantOf(x - cx, y - cy);
        const bool above = octant >= 4;
        switch (m_kind[octant]) {
        case kFull: return true;
        case kFromStart: return above ? x >= m_xs : x <= m_xs;
        case kToEnd: return above ? x <= m_xe : x >= m_xe;
        case kBoth: return above ? m_xs <= x && x <= m_xe : m_xe <= x && x <= m_xs;
        default: return false;
        }
    }

private:
    enum Kind : uint8_t { kNone, kFull, kFromStart, kToEnd, kBoth };
    int64_t m_xs;
    int64_t m_xe;
    Kind m_kind[8] = {};
};

// Keeps every point of a ring: a whole ellipse.
struct KeepAll {
    bool Accepts(int64_t, int64_t, int32_t, int32_t) const { return true; }
};

// The integer square root, truncated.
inline int64_t RootOf(int64_t square);

// The rings of a line width around vertical semi-axis r (from r - width / 2 outward): each
// step of each ring handed to step(dx, dy, count).
template <class Step>
void WalkRings(int32_t r, int32_t width, double ratio, Step step)
{
    for (int32_t k = 0; k < width; ++k) {
        const int64_t n = int64_t(r) - width / 2 + k;
        WalkEllipse(n, HorizontalSquare(n, ratio), step);
    }
}

// The outline rings of a line width around (cx, cy): each point that the ring's filter
// (keep(horizontal semi-axis)) accepts handed to plot(x, y, step count), which tells
// whether it drew; restartRegionTwo as for WalkEllipse. Returns the largest y drawn (0
// when none).
template <class Keep, class Plot>
int32_t DrawRings(int32_t cx, int32_t cy, int32_t r, int32_t width, double ratio, Keep keep, Plot plot,
                  bool restartRegionTwo = false)
{
    int32_t lowest = 0;
    for (int32_t k = 0; k < width; ++k) {
        const int64_t n = int64_t(r) - width / 2 + k;
        const int64_t a2 = HorizontalSquare(n, ratio);
        const auto filter = keep(RootOf(a2));
        WalkEllipse(n, a2, [&](int64_t dx, int64_t dy, int32_t count) {
            PlotSymmetric(cx, cy, dx, dy, [&](int32_t x, int32_t y) {
                if (filter.Accepts(x, y, cx, cy) && plot(x, y, count))
                    lowest = std::max(lowest, y);
            });
        }, restartRegionTwo);
    }
    return lowest;
}

// The integer square root, truncated.
inline int64_t RootOf(int64_t square)
{
    int64_t root = int64_t(std::sqrt(double(square)));
    while (root > 0 && root * root > square)
        --root;
    while ((root + 1) * (root + 1) <= square)
        ++root;
    return root;
}

} // namespace td::RasterCurves
