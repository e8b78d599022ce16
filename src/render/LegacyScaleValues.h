#pragma once
// Values the scales of the firmware-style renderer share: the labels' font kind and the
// integer form of a real limit or step.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace td::LegacyRasterRenderer {

// The font kind of scale labels.
inline constexpr uint32_t kLabelKind = 0;

// A real limit or step as the integer the scales take: truncated, 0 when not a number.
inline int32_t ScaleIntegerOf(double value)
{
    return static_cast<int32_t>(std::clamp(std::isnan(value) ? 0.0 : value, -2147483648.0, 2147483647.0));
}

} // namespace td::LegacyRasterRenderer
