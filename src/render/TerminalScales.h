#pragma once
// The value scales of both drawing sets' bars, slides, meters, trends and diagrams: ticks
// and "%g" labels along a base line, the labels on the ticks where the label step is a
// whole number of tick steps.

#include <cstdint>

namespace td {

// Orientations: 0 vertical growing upwards (min at y2), 1 vertical growing downwards, 2
// horizontal growing right, 3 horizontal growing left (ticks and labels above y1), 4
// horizontal growing right with ticks and labels below y1; any other draws nothing.
struct ScaleRecord {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    float min = 0;
    float max = 0;
    // 0: none.
    float tickStep = 0;
    float labelStep = 0;
    uint8_t orientation = 0;
    // Vertical scales: 0 ticks and labels on the left, else on the right.
    uint8_t side = 0;
    // No label at min.
    bool skipFirst = false;
    // The two-colour set's font byte or the colour set's font kind.
    uint32_t font = 0;
    // The colour set's colour.
    uint32_t colour = 0;
};

// Draws the scale and returns the length of its longest label (0 without labels): every
// tick and every label, also labels that overlap. A step whose count is negative, no number
// or more than any base line has pixels draws none of its marks.
namespace RasterQ300 {
int32_t DrawScale(const ScaleRecord& scale);
} // namespace RasterQ300
namespace RasterQ700 {
int32_t DrawScale(const ScaleRecord& scale);
} // namespace RasterQ700

} // namespace td
