/*
 * Draws the fixed parts of bars and slides for both drawing sets: frame, well, scale and, for
 * slides, slot and knob. Each DrawBar or DrawSlide paints from the back to the front, since later
 * parts cover earlier ones. The geometry shared by the sets lies in helpers that take the drawing
 * record, and the templates among them receive a pen type that supplies the set's own primitives.
 * The bar's filling is not drawn here, and the knob is placed at the minimum end whatever the
 * value.
 */
#include "render/TerminalBars.h"

#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/TerminalScales.h"

namespace td {

namespace {

constexpr int32_t kDoubleFrame = 3;
constexpr int32_t kPlainFrame = 1;
// The knob reaches this far beyond the track's ends, and the track well 8 pixels.
constexpr int32_t kKnobHalf = 7;
// One pixel more than the knob's reach, so the well encloses the knob at the track's end: for a
// track starting at 20 the knob starts at 13 and the well at 12.
constexpr int32_t kWellOverhang = 8;

// The colour set draws slots and grip lines in colour 8 on black, else in black.
uint32_t lineColourOn(uint32_t colour)
{
    return colour == 0 ? 8 : 0;
}

// The two sets' lines, rectangles and scales, each in the way and colours of its set, for
// the steps both sets share.
struct TwoColourPen {
    // The colour parameter is there only so that the templates can call both pens alike.
    static void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t) { RasterQ300::DrawLine(x1, y1, x2, y2, 0); }
    static void Rect(const LayoutBox& b, uint32_t) { RasterQ300::DrawRect(b.x1, b.y1, b.x2, b.y2, 0); }
    static void Scale(ScaleRecord scale) { RasterQ300::DrawScale(scale); }
};

struct ColourSetPen {
    static void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour)
    {
        // Line ends are cut to 16 bits here, while Rect passes its coordinates on unchanged.
        RasterQ700::DrawLine(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), colour);
    }
    static void Rect(const LayoutBox& b, uint32_t colour) { RasterQ700::DrawRect(b.x1, b.y1, b.x2, b.y2, colour); }
    static void Scale(ScaleRecord scale) { RasterQ700::DrawScale(scale); }
};

// The object's frame: the two-colour set's double frame, the colour set's filled bevel.
void twoColourFrame(const LayoutBox& b)
{
    RasterQ300::DrawFrame(b.x1, b.y1, b.x2, b.y2, false, kDoubleFrame);
}

void colourFrame(const LayoutBox& b, uint32_t colour, int32_t style)
{
    // Style 1 passes true as the last argument, which the knobs call raised. The wells pass true
    // for style 2 instead, so frame and well get opposite bevels in both styles.
    RasterQ700::DrawBevelFrame(b.x1, b.y1, b.x2, b.y2, colour, true, 2, style == 1);
}

// The well around the bar area.
LayoutBox barWell(const BarDrawing& bar)
{
    return {bar.bar.x1 - 1, bar.bar.y1 - 1, bar.bar.x2 + 1, bar.bar.y2 + 1};
}

// The scale of a bar with its base lines (without the outline: along the well's side
// toward the labels and across the bar at its minimum end).
template <class Pen>
void barScale(const BarDrawing& bar, uint32_t fontOrKind, uint32_t colour)
{
    // The range check comes before kind is narrowed to 8 bits for the orientation; otherwise 256
    // would pass as 0.
    if (!bar.showScale || bar.kind < 0 || bar.kind > 3)
        return;
    const LayoutBox& a = bar.bar;
    const LayoutBox well = barWell(bar);
    ScaleRecord scale {.min = bar.min,
                       .max = bar.max,
                       .tickStep = bar.tickStep,
                       .labelStep = bar.labelStep,
                       .orientation = uint8_t(bar.kind),
                       .font = fontOrKind,
                       .colour = colour};
    // Kinds 2 and 3 run horizontally with the minimum at the left and right; kinds 0 and 1 run
    // vertically with it at the bottom and top.
    if (bar.kind >= 2) {
        if (!bar.outline) {
            Pen::Line(well.x1, well.y1, well.x2, well.y1, colour);
            const int32_t x = bar.kind == 2 ? a.x1 : a.x2;
            Pen::Line(x, a.y1, x, a.y2, colour);
        }
        // The scale's box takes in the well's edge on three sides but stops at the bar's own edge
        // on the side away from the labels. A bar from (10, 20) to (50, 30) gives (9, 19) to (51,
        // 30).
        scale.x1 = a.x1 - 1;
        scale.y1 = a.y1 - 1;
        scale.x2 = a.x2 + 1;
        scale.y2 = a.y2;
    } else {
        if (!bar.outline) {
            Pen::Line(well.x1, well.y1, well.x1, well.y2, colour);
            // This base line lies just outside the bar, on the well's edge, whereas a horizontal
            // bar's lies on its own first or last column.
            const int32_t y = bar.kind == 0 ? a.y2 + 1 : a.y1 - 1;
            Pen::Line(a.x1, y, a.x2, y, colour);
        }
        scale.x1 = a.x1 - 1;
        scale.y1 = a.y1 - 1;
        scale.x2 = a.x2;
        scale.y2 = a.y2 + 1;
    }
    Pen::Scale(scale);
}

LayoutBox trackWell(const SlideDrawing& slide)
{
    const LayoutBox& t = slide.track;
    return slide.horizontal ? LayoutBox {t.x1 - kWellOverhang, t.y1, t.x2 + kWellOverhang, t.y2}
                            : LayoutBox {t.x1, t.y1 - kWellOverhang, t.x2, t.y2 + kWellOverhang};
}

ScaleRecord slideScale(const SlideDrawing& slide, uint32_t fontOrKind, uint32_t colour)
{
    // The scale spans the track and not the wider well, so its ends match the knob's centre
    // positions. Both orientations put the minimum where DrawSlide places the knob: left or
    // bottom.
    return {.x1 = slide.track.x1,
            .y1 = slide.track.y1,
            .x2 = slide.track.x2,
            .y2 = slide.track.y2,
            .min = slide.min,
            .max = slide.max,
            .tickStep = slide.tickStep,
            .labelStep = slide.labelStep,
            .orientation = uint8_t(slide.horizontal ? 2 : 0),
            .font = fontOrKind,
            .colour = colour};
}

// The slot along the track's middle (a 3-pixel outline with its centre line) in the
// colour; the knob follows at the minimum end.
template <class Pen>
void slot(const SlideDrawing& slide, uint32_t colour)
{
    const LayoutBox& t = slide.track;
    if (slide.horizontal) {
        // A track from y 40 to 61 has its middle at 50, so the outline takes rows 49 to 51. The
        // centre line is one pixel shorter at both ends and fills the outline's inside.
        const int32_t m = (t.y1 + t.y2) / 2;
        Pen::Rect({t.x1, m - 1, t.x2, m + 1}, colour);
        Pen::Line(t.x1 + 1, m, t.x2 - 1, m, colour);
    } else {
        const int32_t m = (t.x1 + t.x2) / 2;
        Pen::Rect({m - 1, t.y1, m + 1, t.y2}, colour);
        Pen::Line(m, t.y1 + 1, m, t.y2 - 1, colour);
    }
}

bool hasSteps(const SlideDrawing& slide)
{
    // One non-zero step is enough for a slide to get its well.
    return slide.tickStep != 0 || slide.labelStep != 0;
}

} // namespace

void RasterQ300::DrawBar(const BarDrawing& bar)
{
    if (bar.frame != 0)
        twoColourFrame(bar.box);
    // Has to know about the outline drawn below: barScale adds its own base lines only when there
    // is none.
    barScale<TwoColourPen>(bar, bar.font, 0);
    if (bar.outline) {
        const LayoutBox well = barWell(bar);
        DrawFrame(well.x1, well.y1, well.x2, well.y2, false, kPlainFrame);
    }
}

void RasterQ700::DrawBar(const BarDrawing& bar)
{
    if (bar.frame != 0)
        colourFrame(bar.box, bar.objectColour, bar.frame);
    barScale<ColourSetPen>(bar, bar.font, bar.scaleColour);
    if (bar.outline) {
        const LayoutBox well = barWell(bar);
        // Filled only when the object has no frame, since the frame's filled bevel has already
        // covered the area.
        DrawBevelFrame(well.x1, well.y1, well.x2, well.y2, bar.objectColour, bar.frame == 0, 1, bar.frame == 2);
    }
}

void RasterQ300::DrawSlide(const SlideDrawing& slide)
{
    if (slide.frame != 0)
        twoColourFrame(slide.box);
    if (hasSteps(slide)) {
        const LayoutBox well = trackWell(slide);
        // Filling has to come before the scale, slot and knob, which it would otherwise paint
        // over.
        FillRect(well.x1, well.y1, well.x2, well.y2, true);
        DrawRect(well.x1, well.y1, well.x2, well.y2, 0);
    }
    // Called even when both steps are 0; only the well depends on them. Without a knob the slot is
    // left out as well.
    DrawScale(slideScale(slide, slide.font, 0));
    if (!slide.knob)
        return;
    slot<TwoColourPen>(slide, 0);
    const LayoutBox& t = slide.track;
    if (slide.horizontal)
        DrawSlideKnobH(t.x1 - kKnobHalf, t.y1, t.x1 + kKnobHalf, t.y2);
    else
        DrawSlideKnobV(t.x1, t.y2 - kKnobHalf, t.x2, t.y2 + kKnobHalf);
}

void RasterQ700::DrawSlide(const SlideDrawing& slide)
{
    if (slide.frame != 0)
        colourFrame(slide.box, slide.objectColour, slide.frame);
    if (hasSteps(slide)) {
        const LayoutBox well = trackWell(slide);
        DrawBevelFrame(well.x1, well.y1, well.x2, well.y2, slide.objectColour, true, 1, slide.frame == 2);
    }
    DrawScale(slideScale(slide, slide.font, slide.scaleColour));
    if (!slide.knob)
        return;
    const LayoutBox& t = slide.track;
    // Only a vertical track gets this strip, one column in from either side and as long as the
    // knob's reach. It must come before the slot, which lies inside it.
    if (!slide.horizontal)
        RasterFillRectColor(t.x1 + 1, t.y1 - kKnobHalf, t.x2 - 1, t.y2 + kKnobHalf, slide.objectColour);
    slot<ColourSetPen>(slide, lineColourOn(slide.objectColour));
    if (slide.horizontal)
        DrawSlideKnobH(t.x1 - kKnobHalf, t.y1, t.x1 + kKnobHalf, t.y2, slide.knobColour, true);
    else
        DrawSlideKnobV(t.x1, t.y2 - kKnobHalf, t.x2, t.y2 + kKnobHalf, slide.knobColour, true);
}

void RasterQ300::DrawSlideKnobH(int32_t a, int32_t b, int32_t c, int32_t d)
{
    // The knob is two pixels narrower than the track on either side. For corners (13, 40) and (27,
    // 60) the frame covers rows 42 to 58 and the grip line runs down column 20 from 43 to 50.
    DrawFrame(a, b + 2, c, d - 2, true, kDoubleFrame);
    DrawLine((a + c) / 2, b + 3, (a + c) / 2, (b + d) / 2, 0);
}

void RasterQ300::DrawSlideKnobV(int32_t a, int32_t b, int32_t c, int32_t d)
{
    // The horizontal knob turned by a quarter: the inset is at the left and right, and the grip
    // line runs along the middle row from the left side to the centre.
    DrawFrame(a + 2, b, c - 2, d, true, kDoubleFrame);
    DrawLine(a + 3, (b + d) / 2, (a + c) / 2, (b + d) / 2, 0);
}

void RasterQ700::DrawSlideKnobH(int32_t a, int32_t b, int32_t c, int32_t d, uint32_t colour, bool raised)
{
    // Inset by one pixel where the two-colour knob has two; the grip line still starts three
    // pixels in, inside the bevel. Its colour follows the knob's, so it shows on a black knob too.
    DrawBevelFrame(a, b + 1, c, d - 1, colour, true, 2, raised);
    ColourSetPen::Line((a + c) / 2, b + 3, (a + c) / 2, (b + d) / 2, lineColourOn(colour));
}

void RasterQ700::DrawSlideKnobV(int32_t a, int32_t b, int32_t c, int32_t d, uint32_t colour, bool raised)
{
    DrawBevelFrame(a + 1, b, c - 1, d, colour, true, 2, raised);
    ColourSetPen::Line(a + 3, (b + d) / 2, (a + c) / 2, (b + d) / 2, lineColourOn(colour));
}

} // namespace td
