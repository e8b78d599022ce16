/*
 * Works out, without drawing anything, the table-based sine and cosine and the rectangle in which
 * a slider's knob travels. SliderLayout starts from the object's corners and moves the sides
 * inward for labels, knob and frame, sizing labels by the length of their "%g" text times the
 * label font's cell width.
 */
#include "render/LegacyLayouts.h"

#include "core/SineTable.h"
#include "platform/Numbers.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyScaleValues.h"

#include <algorithm>

namespace td::LegacyRasterRenderer {

namespace {

constexpr int32_t kKnobHalf = 7;

int32_t textLength(double value)
{
    return static_cast<int32_t>(FormatC("%g", value).size());
}

} // namespace

int32_t Sin(int32_t r, int32_t angle)
{
    // With r = 100 and a table value of -16384 the shift gives -50 and the added one makes it -49.
    const int32_t sine = Sine(angle);
    // Wide product: a radius from a damaged file must not overflow.
    return static_cast<int32_t>((int64_t(r) * sine) >> 15) + (sine < 0 ? 1 : 0);
}

int32_t Cos(int32_t r, int32_t angle)
{
    return Sin(r, angle + kSineQuarterTurn);
}

int32_t LabelWidth(double a, double b, double c)
{
    return std::max({textLength(a), textLength(b), textLength(c)});
}

void SliderLayout(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& sx1, int32_t& sy1, int32_t& sx2,
                  int32_t& sy2, double minimum, double maximum, bool horizontal, double majorStep, bool framed)
{
    int32_t w = 0;
    int32_t h = 0;
    GetFontCell(kLabelKind, w, h);
    const bool labelled = majorStep != 0;
    sx1 = x1;
    sy1 = y1;
    sx2 = x2;
    sy2 = y2;
    if (horizontal) {
        // Half the widest end label hangs over the track's end: for 0 to 100 in 5-pixel cells that
        // is 15 >> 1 = 7.
        const int32_t half = labelled ? (w * LabelWidth(minimum, maximum, 0)) >> 1 : 0;
        const int32_t inset = std::max(half, kKnobHalf) + (framed ? 5 : 0);
        sx1 += inset;
        sx2 -= inset;
        sy1 += labelled ? h + 3 : 3;
        sy1 += framed ? 6 : (labelled ? 1 : -1);
    } else {
        const int32_t labels = labelled ? LabelWidth(minimum, maximum, majorStep) * w + 3 : 2;
        sy2 -= kKnobHalf;
        if (framed) {
            sx2 -= 6;
            sx1 += labels + 5;
        } else {
            sx1 += labels;
        }
        sy1 += framed ? 13 : 7;
    }
    if (framed)
        sy2 -= 6;
}

} // namespace td::LegacyRasterRenderer
