#pragma once
// The integer midpoint rule for an ellipse, evaluated at each midpoint directly rather
// than incrementally, to check the renderers' curves against: each step's first-quadrant
// offsets, the outline and the points of a chord-filled ellipse.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace td::test {

using Points = std::set<std::pair<int32_t, int32_t>>;

// Semi-axes a (horizontal) and b (vertical), from the top point on.
inline std::vector<std::pair<int32_t, int32_t>> MidpointSteps(int32_t a, int32_t b)
{
    const auto f = [a, b](double x, double y) {
        return double(b) * b * x * x + double(a) * a * y * y - double(a) * a * b * b;
    };
    std::vector<std::pair<int32_t, int32_t>> steps;
    int32_t x = 0, y = b;
    while (int64_t(b) * b * x < int64_t(a) * a * y) {
        steps.push_back({x, y});
        if (f(x + 1, y - 0.5) >= 0)
            --y;
        ++x;
    }
    while (y >= 0) {
        steps.push_back({x, y});
        if (f(x + 0.5, y - 1) <= 0)
            ++x;
        --y;
    }
    return steps;
}

inline Points MidpointOutline(int32_t cx, int32_t cy, int32_t a, int32_t b)
{
    Points points;
    for (const auto& [dx, dy] : MidpointSteps(a, b))
        for (int32_t sx : {-1, 1})
            for (int32_t sy : {-1, 1})
                points.insert({cx + sx * dx, cy + sy * dy});
    return points;
}

inline Points MidpointFilled(int32_t cx, int32_t cy, int32_t a, int32_t b)
{
    Points points;
    for (const auto& [dx, dy] : MidpointSteps(a, b))
        for (int32_t sx : {-1, 1})
            for (int32_t y = cy - dy; y <= cy + dy; ++y)
                points.insert({cx + sx * dx, y});
    return points;
}

} // namespace td::test
