/*
 * Shrinks an object's box by margins for frame, scale labels, marks or knob, and checks whether
 * the scale labels still fit along what is left. The margins depend on the font's cell and the
 * font on the remaining room, so both are settled together: FitLabelFont receives a function that
 * computes the box for a cell size and returns whether the labels overlap. The two drawing sets
 * share this code and differ in the font cell function they pass in.
 */
#include "render/BarSlideLayouts.h"

#include "render/FontForSize.h"
#include "render/LabelFontFit.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/ScaleLabelLength.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kFrameInset = 5;
constexpr int32_t kKnobHalf = 7;

// The labels' common measures: the widest label and how many steps the range holds.
struct Labels {
    // A step of 0 means no labels. A range with min equal to max still has labels, and room is
    // kept for them, but no steps.
    int32_t length = 0;
    float steps = 0;
    bool any = false;

    Labels(float min, float max, float step)
        : length(MaxScaleLabelLength(min, max, step)), steps(step != 0 ? (max - min) / step : 0), any(step != 0)
    {
    }
    // Whether labels one cell wide would overlap along the available room (a range of no
    // steps has nothing to overlap).
    bool Overlap(int32_t room, int32_t cell) const
    {
        // For 0 to 100 in steps of 10, a room of 200 leaves 20 pixels per step: a label of 20
        // fits, one of 24 overlaps.
        return any && steps != 0 && static_cast<float>(room) / steps < static_cast<float>(cell);
    }
};

// The width of a label in a cell as the terminal holds it: 8 bits.
int32_t labelPixels(int32_t cellWidth, int32_t length)
{
    // Wraps at 256, so a cell width of 16 with 17 characters gives 16 and not 272.
    return static_cast<uint8_t>(cellWidth * length);
}

void insetAll(LayoutBox& box, int32_t by)
{
    box.x1 += by;
    box.y1 += by;
    box.x2 -= by;
    box.y2 -= by;
}

// A horizontal bar has its labels above it and is limited by their width; a vertical one has them
// on its left and is limited by their height.
void barLayout(CellOf cellOf, const BarLayoutInput& in, LayoutBox& bar, uint32_t& font)
{
    const LayoutBox& box = in.box;
    const bool horizontal = in.kind == 2 || in.kind == 3;
    const bool vertical = in.kind == 0 || in.kind == 1;
    if (!horizontal && !vertical) {
        bar = box;
        font = FontForSize(box.x2 - box.x1 + 1);
        return;
    }
    const Labels labels(in.min, in.max, in.labelStep);
    // Both corners belong to the box, hence the 1: from 10 to 109 is 100 pixels.
    const int32_t size = horizontal ? box.x2 - box.x1 + 1 : box.y2 - box.y1 + 1;
    FitLabelFont(size, cellOf, font, [&](int32_t cw, int32_t ch) {
        // Starts from the box again for each cell size, so the margins of a font that did not fit
        // do not add up.
        bar = {box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1};
        const int32_t label = labelPixels(cw, labels.length);
        if (horizontal) {
            if (in.frame)
                insetAll(bar, kFrameInset);
            if (in.reserve) {
                bar.y2 -= 8;
                bar.x1 += 3;
                bar.x2 -= 3;
            }
            // Half a label at both ends lets the outermost labels stand centred on the ends of the
            // bar. With a frame, no reserve, a box from 0 to 199, labels 24 wide and cells 8 high,
            // the bar runs from 18 to 181.
            if (in.showScale && labels.any) {
                bar.y1 += ch + 5;
                bar.x1 += label / 2;
                bar.x2 -= label / 2;
            }
            return labels.Overlap(bar.x2 - bar.x1, label);
        }
        if (in.frame) {
            bar.x1 += 7;
            bar.x2 -= 7;
            bar.y1 += ch / 2 + 6;
            bar.y2 -= ch / 2 + 6;
        }
        if (in.reserve) {
            bar.x2 -= 9;
            bar.y1 += 3;
            bar.y2 -= 3;
        }
        // The half line at both ends is kept even without labels. An odd cell height gives its
        // extra pixel to the bottom: 15 takes 7 above and 8 below.
        if (in.showScale) {
            bar.y1 += ch / 2;
            bar.y2 -= ch / 2 + ch % 2;
            if (labels.any)
                bar.x1 += label + 4;
        }
        return labels.Overlap(bar.y2 - bar.y1, ch);
    });
}

void slideLayout(CellOf cellOf, const SlideLayoutInput& in, LayoutBox& track, uint32_t& font)
{
    const LayoutBox& box = in.box;
    const Labels labels(in.min, in.max, in.labelStep);
    const int32_t size = in.horizontal ? box.x2 - box.x1 + 1 : box.y2 - box.y1 + 1;
    FitLabelFont(size, cellOf, font, [&](int32_t cw, int32_t ch) {
        const int32_t label = labelPixels(cw, labels.length);
        if (in.horizontal) {
            // The knob reaches past the end of the track, so the margin is the larger of half a
            // label and half a knob. The vertical case does the same with half the cell height: 8
            // gives 4, so 7 applies.
            const int32_t half = std::max(labels.any ? label / 2 : 0, kKnobHalf);
            track = {box.x1 + half + 1, box.y1 + 1 + (labels.any ? ch + 5 : 0), box.x2 - half - 1, box.y2 - 1};
        } else {
            const int32_t half = std::max(ch / 2, kKnobHalf);
            // On the left the labels and the knob share the space, so the larger need counts
            // instead of the sum.
            track = {box.x1 + 1 + std::max(labels.any ? label + 5 : 0, kKnobHalf), box.y1 + half + 1, box.x2 - 1,
                     box.y2 - half - 1};
        }
        if (in.frame)
            insetAll(track, kFrameInset);
        return in.horizontal ? labels.Overlap(track.x2 - track.x1, label) : labels.Overlap(track.y2 - track.y1, ch);
    });
}

} // namespace

void RasterQ300::BarLayout(const BarLayoutInput& input, LayoutBox& bar, uint32_t& font)
{
    barLayout(&RasterQ300::GetFontCell, input, bar, font);
}

void RasterQ300::SlideLayout(const SlideLayoutInput& input, LayoutBox& track, uint32_t& font)
{
    slideLayout(&RasterQ300::GetFontCell, input, track, font);
}

void RasterQ700::BarLayout(const BarLayoutInput& input, LayoutBox& bar, uint32_t& font)
{
    barLayout(&RasterQ700::GetFontCell, input, bar, font);
}

void RasterQ700::SlideLayout(const SlideLayoutInput& input, LayoutBox& track, uint32_t& font)
{
    slideLayout(&RasterQ700::GetFontCell, input, track, font);
}

} // namespace td
