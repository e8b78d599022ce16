#pragma once
// The layouts of X-Y diagrams: the object's box shrunk to the chart area, leaving room for
// the Y scale's labels on the left, the X scale's labels below and half an X label on the
// right, with the largest label font (from the one the box's height picks) whose labels do
// not overlap on either axis.

#include "render/BarSlideLayouts.h"

#include <cstdint>

namespace td {

// A step of 0 leaves that axis without labels.
struct DiagramLayoutInput {
    LayoutBox box;
    float yMin = 0;
    float yMax = 0;
    float yStep = 0;
    float xMin = 0;
    float xMax = 0;
    float xStep = 0;
    bool frame = false;
};

namespace RasterQ300 {
void DiagramLayout(const DiagramLayoutInput& input, LayoutBox& area, uint32_t& font);
} // namespace RasterQ300

namespace RasterQ700 {
void DiagramLayout(const DiagramLayoutInput& input, LayoutBox& area, uint32_t& font);
} // namespace RasterQ700

} // namespace td
