// The previews of the moving instruments: the oldest generation's round meters, bars, VU
// meters and sliders drawn through its own renderer from the object's rectangle, range
// and scale steps (the tick step as the minor step, the division as the major one); the
// later generations' round meters and VU meters through their drawing set, in the label
// font their layout picks (which the object takes).

#include "compiler/graphics/LayoutBoxOf.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TOGrAnaBar.h"
#include "compiler/graphics/TOGrAnaSMeter.h"
#include "compiler/graphics/TOGrAnaSlide.h"
#include "compiler/graphics/TOGrAnaVU.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "render/FontForSize.h"
#include "render/LegacyAnalogObjects.h"
#include "render/LegacyInstruments.h"
#include "render/LegacyStyleScope.h"
#include "render/MeterLayouts.h"
#include "render/TerminalMeters.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

namespace Legacy = LegacyRasterRenderer;

// The driver's 16-bit integer data types.
constexpr uint32_t kWordIntegerTypes = 0x0E;

// Integer labels only for an unscaled 16-bit integer signal; every other signal may show
// fractions, so its labels are "%g".
template <class Object>
bool showsFractions(const Object& object)
{
    // The datatype is tested as a bit mask: type 4 with offset 0 and gain 1 gives false, so
    // integer labels. Type 0x10 shares no bit with 0x0E and gives true, and so does a type 4
    // signal whose gain is 0.1.
    return object.offset.GetValue() != 0 || object.gain.GetValue() != 1
           || (object.io.GetDatatype() & kWordIntegerTypes) == 0;
}

// The caller decides on floatLabels, because the round meter fixes it at false while the bar, VU
// meter and slider ask showsFractions.
template <class Object>
Legacy::InstrumentScale scaleOf(const Object& object, bool floatLabels)
{
    return {.minimum = object.minValue.GetValue(),
            .maximum = object.maxValue.GetValue(),
            .minorStep = object.scaleTic.GetValue(),
            .majorStep = object.scaleDiv.GetValue(),
            .floatLabels = floatLabels};
}

template <class Object>
bool isFramed(const Object& object)
{
    return object.frame.GetValue() != 0;
}

// The cast is explicit because the results go into braced initialisers, which refuse an implicit
// narrowing from double to float.
template <class Object>
float realOf(const Object& field)
{
    return static_cast<float>(field.GetValue());
}

// A meter's drawing without colours: centre, radius and the scale of the object.
MeterDrawing meterDrawing(const DGrAnaSMeter& meter, const GrPoint& centre, int32_t radius, const LayoutBox& box,
                          uint32_t font)
{
    // Colours, zones and needle mode are not set here: the Q700 preview fills them in afterwards,
    // and the Q300 preview draws without them. A field added to the drawing that both need belongs
    // here.
    return {.cx = centre.x,
            .cy = centre.y,
            .box = box,
            .r = radius,
            .spanDegrees = static_cast<int32_t>(meter.angle.GetValue()),
            .min = realOf(meter.minValue),
            .max = realOf(meter.maxValue),
            .tickStep = realOf(meter.scaleTic),
            .labelStep = realOf(meter.scaleDiv),
            .frame = meter.frame.GetValue(),
            .font = font};
}

// A VU meter's drawing in a set: the layout's window and font (which the object takes)
// with the object's scale.
using VuLayoutOf = void (*)(const VuLayoutInput&, LayoutBox&, uint32_t&);

// Both drawing sets share this function and pass in their own layout. The caller adds colours to
// the returned drawing if its set uses them.
VuDrawing vuDrawing(Terminal& terminal, DGrAnaVU& meter, VuLayoutOf layout)
{
    VuDrawing drawing {.box = LayoutBoxOf(meter),
                       .frame = meter.frame.GetValue(),
                       .min = realOf(meter.minValue),
                       .max = realOf(meter.maxValue),
                       .tickStep = realOf(meter.scaleTic),
                       .labelStep = realOf(meter.scaleDiv),
                       .floatLabels = showsFractions(meter)};
    // The layout writes window and font through its reference parameters, straight into the
    // drawing. The box, the range and the label step are its input, so they have to be filled in
    // before this call.
    layout({.box = drawing.box,
            .frame = isFramed(meter),
            .min = drawing.min,
            .max = drawing.max,
            .labelStep = drawing.labelStep},
           drawing.window, drawing.font);
    // Painting changes the object here: its font is replaced by the one the terminal has under the
    // index the layout chose. It must follow the layout call, which sets that index.
    ApplyFontIndex(terminal, meter, drawing.font);
    return drawing;
}

// The meter with the centre and radius its rectangle gives; none for another object or a
// rectangle without a dial.
DGrAnaSMeter* centredMeter(TOGrAnaSMeter& converter, DBase& object, GrPoint& centre, int32_t& radius)
{
    // The cast gives null for an object of another class, which callers take as nothing to draw.
    auto* meter = dynamic_cast<DGrAnaSMeter*>(&object);
    if (!meter)
        return nullptr;
    GrRect rect;
    meter->GetRect(rect);
    // GetCentre fills centre and radius through its references, so callers use them only when the
    // returned pointer is not null.
    return converter.GetCentre(*meter, rect, centre, radius) ? meter : nullptr;
}

} // namespace

void TOGrAnaSMeter::Paint(DBase& object)
{
    // centredMeter sets both of these; the values they start with are not drawn.
    GrPoint centre;
    int32_t radius = 0;
    DGrAnaSMeter* meter = centredMeter(*this, object, centre, radius);
    if (!meter)
        return;
    const int32_t span = static_cast<int32_t>(meter->angle.GetValue());
    // MeterLayout computes the four edges of this box from centre, radius, span and frame, and
    // DrawMeter then takes the same values together with the box. Both calls need the same span
    // and frame, or dial and outline would not match.
    LayoutBox outline;
    Legacy::MeterLayout(centre.x, centre.y, radius, span, isFramed(*meter), outline.x1, outline.y1, outline.x2,
                        outline.y2);
    // Labels are fixed to integers here, whatever offset, gain or datatype the signal has; the
    // other instruments in this group ask showsFractions instead.
    Legacy::DrawMeter(centre.x, centre.y, outline, radius, span, scaleOf(*meter, false), isFramed(*meter), true);
}

void TOGrAnaBar::Paint(DBase& object)
{
    auto* bar = dynamic_cast<DGrAnaBar*>(&object);
    if (!bar)
        return;
    const LayoutBox box = LayoutBoxOf(*bar);
    // With neither scale nor frame there is nothing to lay out, so the bar is just its whole
    // rectangle filled and the scale values are not looked at.
    if (!bar->scale.GetValue() && !isFramed(*bar)) {
        // The named local lives until the return, so its style covers the fill; an unnamed
        // temporary would be gone before FillRect runs.
        const LegacyStyleScope solid(0);
        Legacy::FillRect(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    const Legacy::InstrumentScale scale = scaleOf(*bar, showsFractions(*bar));
    // The range and steps are copied from the scale built above, so the labels and the shape work
    // from the same numbers.
    const Legacy::BarShape shape {.withScale = bar->scale.GetValue(),
                                  .framed = isFramed(*bar),
                                  .minimum = scale.minimum,
                                  .maximum = scale.maximum,
                                  .minorStep = scale.minorStep,
                                  .majorStep = scale.majorStep,
                                  .direction = static_cast<uint8_t>(GetDirectionCode(bar->direction)),
                                  .roomForMarker = GetIndicatorCode(bar->indicator) != 0};
    Legacy::DrawBar(box, shape, bar->box.GetValue(), scale.floatLabels);
}

void TOGrAnaVU::Paint(DBase& object)
{
    auto* meter = dynamic_cast<DGrAnaVU*>(&object);
    if (!meter)
        return;
    GrRect area;
    // The converter works out the needle area from the object, and the renderer gets it next to
    // the full rectangle.
    GetNeedleArea(*meter, area);
    Legacy::DrawVu(LayoutBoxOf(*meter), area.Left(), area.Top(), area.Right(), area.Bottom(), isFramed(*meter),
                   scaleOf(*meter, showsFractions(*meter)), true);
}

void TOGrAnaSlide::Paint(DBase& object)
{
    auto* slide = dynamic_cast<DGrAnaSlide*>(&object);
    if (!slide)
        return;
    GrRect area;
    // The renderer needs two boxes: the object's whole rectangle and, inside its own call
    // argument, the area the converter reserves for the slide.
    GetSlideArea(*slide, area);
    Legacy::DrawSlider(LayoutBoxOf(*slide), BoxOf(area), scaleOf(*slide, showsFractions(*slide)),
                       GetDirectionCode(slide->direction) == 1, isFramed(*slide), true);
}

void TOGrAnaSMeter_Q700::Paint(DBase& object)
{
    GrPoint centre;
    int32_t radius = 0;
    DGrAnaSMeter* meter = centredMeter(*this, object, centre, radius);
    GrRect outline;
    // The order of the tests matters: a null meter ends the condition before it is dereferenced.
    // The outline is computed back from the centre and radius instead of being taken from the
    // object's rectangle, and if that fails nothing is drawn.
    if (!meter || !GetRectFromCentre(*meter, outline, centre, radius))
        return;
    // The font is picked from the dial's diameter, so a radius of 60 asks for size 120. It goes
    // into the drawing only; unlike the Q300 meter, this one leaves the object's font as it is.
    MeterDrawing drawing = meterDrawing(*meter, centre, radius, BoxOf(outline), FontForSize(2 * radius));
    const uint32_t background = meter->bgColor.GetValue();
    const bool bars = meter->showBar.GetValue();
    drawing.objectColour = background;
    drawing.scaleColour = meter->scaleColor.GetValue();
    drawing.needleColour = meter->needleColor.GetValue();
    const uint32_t zones[] = {meter->barColor1.GetValue(), meter->barColor2.GetValue(), meter->barColor3.GetValue()};
    // With the bars switched off, each zone takes the background colour, so the zones do not stand
    // out although their limits are still passed on below.
    for (size_t i = 0; i < 3; ++i)
        drawing.zoneColours[i] = bars ? zones[i] : background;
    drawing.zone1 = realOf(meter->barValue1);
    drawing.zone2 = realOf(meter->barValue2);
    // The indicator setting counts only while the bars are shown; without them the mode is 0.
    drawing.needleMode = bars ? meter->indicator.GetValue() : 0;
    RasterQ700::DrawMeter(drawing);
}

void TOGrAnaSMeter_Q300::Paint(DBase& object)
{
    GrPoint centre;
    int32_t radius = 0;
    DGrAnaSMeter* meter = centredMeter(*this, object, centre, radius);
    if (!meter)
        return;
    LayoutBox outline;
    uint32_t font = 0;
    // This layout takes the corner of the dial's square, not its centre: centre (100, 80) with
    // radius 40 gives (60, 40). It sets outline and font, and when it returns false neither is
    // used and nothing is drawn.
    if (!RasterQ300::MeterLayout(centre.x - radius, centre.y - radius, radius, static_cast<int32_t>(meter->angle.GetValue()),
                                 outline, font))
        return;
    // The object takes the layout's font, and the drawing below carries the same index, so object
    // and preview agree.
    ApplyFontIndex(*GetTerminal(), *meter, font);
    RasterQ300::DrawMeter(meterDrawing(*meter, centre, radius, outline, font));
}

void TOGrAnaVU_Q700::Paint(DBase& object)
{
    auto* meter = dynamic_cast<DGrAnaVU*>(&object);
    if (!meter)
        return;
    // The shared part comes first, including the change of the object's font; the three colours
    // are then added, which the Q300 version leaves out.
    VuDrawing drawing = vuDrawing(*GetTerminal(), *meter, &RasterQ700::VuLayout);
    drawing.objectColour = meter->bgColor.GetValue();
    drawing.scaleColour = meter->scaleColor.GetValue();
    drawing.needleColour = meter->needleColor.GetValue();
    RasterQ700::DrawVu(drawing);
}

void TOGrAnaVU_Q300::Paint(DBase& object)
{
    // This set is given no colours: the drawing goes to the renderer just as vuDrawing returns it.
    if (auto* meter = dynamic_cast<DGrAnaVU*>(&object))
        RasterQ300::DrawVu(vuDrawing(*GetTerminal(), *meter, &RasterQ300::VuLayout));
}

} // namespace td
