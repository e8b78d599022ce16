/*
 * Looks up sines in a quarter-wave table built once on first use; Sine folds any angle into that
 * quarter and restores the sign.
 */
#include "core/SineTable.h"

#include <cmath>
#include <numbers>

namespace td {

const std::array<int32_t, kSineQuarterTurn + 1>& SineTable()
{
    static const auto table = [] {
        std::array<int32_t, kSineQuarterTurn + 1> entries {};
        for (int32_t i = 0; i <= kSineQuarterTurn; ++i)
            entries[static_cast<size_t>(i)] =
                static_cast<int32_t>(std::trunc(32768.0 * std::sin(i * std::numbers::pi / 542.0)));
        return entries;
    }();
    return table;
}

int32_t Sine(int64_t angle)
{
    // Into 0 to 1080; a whole turn stays 1080, which the halving below takes to 0.
    if (angle < 0)
        angle += kSineFullTurn * ((kSineFullTurn - 1 - angle) / kSineFullTurn);
    else if (angle > kSineFullTurn)
        angle -= kSineFullTurn * ((angle - 1) / kSineFullTurn);
    bool negative = false;
    // Folds the second half turn onto the first, then mirrors about the quarter. For example, -90
    // becomes 990, then 450 with the sign set, then 90, giving -SineTable()[90].
    if (angle > 2 * kSineQuarterTurn) {
        angle -= 2 * kSineQuarterTurn;
        negative = true;
    }
    if (angle > kSineQuarterTurn)
        angle = 2 * kSineQuarterTurn - angle;
    const int32_t value = SineTable()[static_cast<size_t>(angle)];
    return negative ? -value : value;
}

} // namespace td
