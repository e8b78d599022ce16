#pragma once
// The oldest generation's previews of its analog objects: trend curves with their time
// axis, XY diagrams, bars, sliders, VU meters, round meters and analog clocks. Each object
// has a layout giving the inner rectangle left after labels and frame, and a drawing. All
// labels are in font kind 0; angles in 1080 units a turn (810 straight up).

#include "render/BarSlideLayouts.h"

#include <cstdint>

namespace td::LegacyRasterRenderer {

// The curve area of a trend: room for the value labels on the scale's side (1 left, 2
// right, 3 both) and for half a time label at each end.
LayoutBox TrendLayout(int32_t minimum, int32_t maximum, uint8_t scaleSide, const LayoutBox& box, bool shortTime);
void DrawTrend(const LayoutBox& area, int32_t minimum, int32_t maximum, int32_t minorStep, int32_t majorStep,
               uint8_t scaleSide, uint32_t timeSpan, uint32_t majorTimeStep, uint32_t minorTimeStep, bool timeAxis);
// Ticks from x2 back to x1 under y, the major ones labelled with the time of day counting
// back from startSeconds at x2. A span or step of 0 draws no ticks of that step.
void DrawTimeAxis(int32_t x1, int32_t x2, int32_t y, uint32_t span, uint32_t majorStep, uint32_t minorStep,
                  uint32_t startSeconds, bool shortTime);

// The plot area of an XY diagram: room for the y labels on the left and the x labels below.
LayoutBox DiagramLayout(double yMinimum, double yMaximum, double xMinimum, double xMaximum, const LayoutBox& box);
void DrawDiagram(const LayoutBox& area, double yMinimum, double yMaximum, double yMajorStep, double yMinorStep,
                 double xMinimum, double xMaximum, double xMajorStep, double xMinorStep);

// What a bar's layout and drawing need. Directions 0 and 1 are vertical (growing up and
// down), 2 and 3 horizontal (right and left); any other leaves the rectangle as it is.
struct BarShape {
    bool withScale = false;
    bool framed = false;
    double minimum = 0;
    double maximum = 0;
    double minorStep = 0;
    double majorStep = 0;
    uint8_t direction = 0;
    bool roomForMarker = false;
};

LayoutBox BarLayout(const LayoutBox& box, const BarShape& bar);
// Draws the frame, the scale and, with outline, the bar's rectangle; returns that rectangle.
LayoutBox DrawBar(const LayoutBox& box, const BarShape& bar, bool outline, bool floatScale);

} // namespace td::LegacyRasterRenderer
