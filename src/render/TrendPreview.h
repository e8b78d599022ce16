#pragma once
// The first colour models' trend preview, drawn with the colour set's primitives: the
// frame, the curve area, the value scales, the time axis, the grid and two sample curves.
// Its time axis and grid follow that generation's own rules, apart from the later sets'.

#include "render/TrendCharts.h"

#include <cstdint>
#include <string>

namespace td::TrendPreview {

// The trend's settings for the preview; the time axis is always drawn. Y scale sides 1
// left, 2 right, 3 both; the ranges in seconds.
struct Preview {
    LayoutBox box;
    LayoutBox area;
    float min = 0;
    float max = 0;
    float scaleTic = 0;
    float scaleDiv = 0;
    int32_t sides = 0;
    uint32_t range = 0;
    uint32_t division = 0;
    uint32_t tick = 0;
    int32_t frame = 0;
    bool grid = false;
    uint32_t font = 0;
    uint32_t background = 0;
    uint32_t scaleColour = 0;
    uint32_t gridColour = 0;
    uint32_t pen1 = 0;
    uint32_t pen2 = 0;
    // A touch terminal keeps 31 rows below the object for the trend's buttons.
    bool touch = false;
};

void DrawTrendPreview(const Preview& trend);
// Ticks every tick and labels every division, labelled as if the right end were t0, under
// the curve area from base line yb.
void DrawTrendTimeAxis(const Preview& trend, int32_t baseLine, uint32_t t0);
void DrawTrendGrid(const Preview& trend, uint32_t t0);
// The time of day of t in the project's time format, without seconds when asked.
void TrendTimeLabel(uint32_t t, std::string& text, bool minutesOnly);

} // namespace td::TrendPreview
