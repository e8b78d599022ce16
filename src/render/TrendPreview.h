#pragma once
// The first colour models' trend preview, drawn with the colour set's primitives: the
// frame, the curve area, the value scales, the time axis, the grid and two sample curves.
// Its time axis and grid follow that generation's own rules, apart from the later sets'.

#include "render/TrendCharts.h"

#include <cstdint>
#include <string>

namespace td::TrendPreview {

// The trend's frame (31 rows shorter on a touch model, reserve), well, scales, time axis,
// grid and the curves of the first two pens.
void DrawTrendPreview(const TrendChart& trend);
// Ticks every tick and labels every division, labelled as if the right end were t0, under
// the curve area from base line yb.
void DrawTrendTimeAxis(const TrendChart& trend, int32_t baseLine, uint32_t t0);
void DrawTrendGrid(const TrendChart& trend, uint32_t t0);
// The time of day of t in the project's time format, without seconds when asked.
void TrendTimeLabel(uint32_t t, std::string& text, bool minutesOnly);

} // namespace td::TrendPreview
