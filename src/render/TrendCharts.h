#pragma once
// The previews of trends and X-Y diagrams on the later generations: the object's frame,
// the chart area, the value scales and, for trends, the time axis labelled as if the
// chart's right end were 23:00:00 of 2000-01-01; the colour set adds grid lines and the
// trend's six sample curves in the pen colours.

#include "render/BarSlideLayouts.h"
#include "render/TerminalScales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace td {

// The second count the time axes of the previews end at (23:00:00 of its day).
inline constexpr uint32_t kTrendSampleTime = 946767600;

struct TrendChart {
    // The object and its curve area.
    LayoutBox box;
    LayoutBox area;
    float min = 0;
    float max = 0;
    float tickStep = 0;
    float labelStep = 0;
    // 1 left, 2 right, 3 both.
    int32_t sides = 0;
    // Seconds across the chart, between labels and between ticks.
    uint32_t span = 0;
    uint32_t labelInterval = 0;
    uint32_t tickInterval = 0;
    bool timeAxis = true;
    // Two-colour set: framed or not; colour set: the bevel style 0, 1 or 2.
    int32_t frame = 0;
    uint32_t font = 0;
    // Colour set only.
    uint32_t objectColour = 0;
    uint32_t scaleColour = 0;
    uint32_t gridColour = 0;
    bool grid = false;
    // A touch terminal's rows below the object kept free for the trend's buttons.
    bool reserve = false;
    std::array<uint32_t, 6> pens {};
};

// A trend's time axis below its chart (cx1, cy1)-(cx2, ...), on the row axisY.
struct TrendTimeAxis {
    int32_t bandLeft = 0;
    int32_t bandRight = 0;
    int32_t cx1 = 0;
    int32_t cy1 = 0;
    int32_t cx2 = 0;
    int32_t axisY = 0;
    uint32_t span = 0;
    uint32_t labelInterval = 0;
    uint32_t tickInterval = 0;
    uint32_t now = kTrendSampleTime;
    bool withoutSeconds = false;
    int32_t frame = 0;
    uint32_t font = 0;
    // Colour set only: the frame's colour and the ticks' and labels'.
    uint32_t frameColour = 0;
    uint32_t scaleColour = 0;
    bool noLabels = false;
};

struct DiagramChart {
    LayoutBox box;
    LayoutBox area;
    float yMin = 0;
    float yMax = 0;
    float yLabel = 0;
    float yTick = 0;
    float xMin = 0;
    float xMax = 0;
    float xLabel = 0;
    float xTick = 0;
    int32_t frame = 0;
    uint32_t font = 0;
    // Colour set only.
    uint32_t objectColour = 0;
    uint32_t scaleColour = 0;
    uint32_t gridColour = 0;
    bool grid = false;
};

// Calls mark(k, x) for the steps k = 0 .. count + 1 at x = left + k * width / count - phase,
// once per column: of steps that share a column only the last is marked, as the later one
// would draw over the earlier. A count of 0 marks nothing.
template <class Mark>
void ForEachTimeStep(int64_t count, int64_t width, int64_t left, int64_t phase, Mark mark);

// Calls line(x) for the time lines of a grid strictly inside left .. left + width: every
// step k < count + 2 at x = left + k * width / count - phase, where step is 1, or
// (count + 2) / 4 (at least 1) when count + 2 lines would crowd more than one in two columns.
template <class Line>
void ForEachTimeLine(int64_t count, int64_t width, int64_t left, int64_t phase, Line line);

// Calls row(offset) for the offsets trunc(j x height / q) of the value lines j = 1, 2, ...
// while j < q (spacingFirst: trunc(j x (height / q))); nothing unless q > 1. A q above the
// height visits every offset once.
template <class Row>
void ForEachValueLine(double q, int32_t height, bool spacingFirst, Row row);

// The value scale of the trend's chart from x1 to x2, on the left (side 0) or the right.
ScaleRecord TrendValueScale(const TrendChart& trend, int32_t x1, int32_t x2, uint8_t side);

namespace RasterQ300 {
void DrawTrend(const TrendChart& trend);
void DrawTrendTimeAxis(const TrendTimeAxis& axis);
void DrawDiagram(const DiagramChart& diagram);
} // namespace RasterQ300

namespace RasterQ700 {
void DrawTrend(const TrendChart& trend);
void DrawTrendTimeAxis(const TrendTimeAxis& axis);
// The backgrounds beside the chart refilled and the value scales on the chosen sides.
void DrawTrendScales(const TrendChart& trend);
// Time lines every tick interval (every step-th where they would crowd) and value lines
// every tick step, inside the chart.
void DrawTrendGrid(const TrendChart& trend);
void DrawDiagram(const DiagramChart& diagram);
// Lines at the tick steps of the axes that have both steps, inside the chart.
void DrawDiagramGrid(const DiagramChart& diagram);
} // namespace RasterQ700

template <class Mark>
void ForEachTimeStep(int64_t count, int64_t width, int64_t left, int64_t phase, Mark mark)
{
    if (count <= 0 || width < 0)
        return;
    if (width == 0) {
        mark(count + 1, left - phase);
        return;
    }
    for (int64_t k = 0; k <= count + 1;) {
        const int64_t column = k * width / count;
        // The first step past this column.
        const int64_t next = ((column + 1) * count + width - 1) / width;
        const int64_t last = std::min(next - 1, count + 1);
        mark(last, left + column - phase);
        k = last + 1;
    }
}

template <class Line>
void ForEachTimeLine(int64_t count, int64_t width, int64_t left, int64_t phase, Line line)
{
    if (count <= 0)
        return;
    const int64_t step = count + 2 > width / 2 ? std::max<int64_t>((count + 2) / 4, 1) : 1;
    for (int64_t k = 0; k < count + 2; k += step) {
        const int64_t x = left + k * width / count - phase;
        if (left < x && x < left + width)
            line(int32_t(x));
    }
}

template <class Row>
void ForEachValueLine(double q, int32_t height, bool spacingFirst, Row row)
{
    if (!(q > 1))
        return;
    const double spacing = height / q;
    const auto offset = [&](double j) { return spacingFirst ? int64_t(j * spacing) : int64_t(j * height / q); };
    if (q > height) {
        // Steps below one pixel: every offset up to the last line's.
        const double lastLine = std::ceil(q) - 1;
        const int64_t most = std::isfinite(q) ? offset(lastLine) : height - 1;
        for (int64_t o = 0; o <= most; ++o)
            row(int32_t(o));
        return;
    }
    for (int32_t j = 1; j < q; ++j)
        row(int32_t(offset(j)));
}

} // namespace td
