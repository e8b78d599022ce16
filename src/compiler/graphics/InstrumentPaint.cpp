// The oldest generation's previews of its moving instruments: round meters, bars, VU
// meters and sliders, drawn through its own renderer from the object's rectangle, range
// and scale steps (the tick step as the minor step, the division as the major one).

#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TOGrAnaBar.h"
#include "compiler/graphics/TOGrAnaSMeter.h"
#include "compiler/graphics/TOGrAnaSlide.h"
#include "compiler/graphics/TOGrAnaVU.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "render/LegacyAnalogObjects.h"
#include "render/LegacyInstruments.h"
#include "render/LegacyStyleScope.h"
#include "render/MeterLayouts.h"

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
    return object.offset.GetValue() != 0 || object.gain.GetValue() != 1
           || (object.io.GetDatatype() & kWordIntegerTypes) == 0;
}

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

LayoutBox boxOf(const DGrObject& object)
{
    return {object.GetX(), object.GetY(), object.GetRight(), object.GetBottom()};
}

} // namespace

void TOGrAnaSMeter::Paint(DBase& object)
{
    auto* meter = dynamic_cast<DGrAnaSMeter*>(&object);
    if (!meter)
        return;
    GrRect rect;
    meter->GetRect(rect);
    GrPoint centre;
    int32_t radius = 0;
    if (!GetCentre(*meter, rect, centre, radius))
        return;
    const int32_t span = static_cast<int32_t>(meter->angle.GetValue());
    LayoutBox outline;
    Legacy::MeterLayout(centre.x, centre.y, radius, span, isFramed(*meter), outline.x1, outline.y1, outline.x2,
                        outline.y2);
    Legacy::DrawMeter(centre.x, centre.y, outline, radius, span, scaleOf(*meter, false), isFramed(*meter), true);
}

void TOGrAnaBar::Paint(DBase& object)
{
    auto* bar = dynamic_cast<DGrAnaBar*>(&object);
    if (!bar)
        return;
    const LayoutBox box = boxOf(*bar);
    if (!bar->scale.GetValue() && !isFramed(*bar)) {
        const LegacyStyleScope solid(0);
        Legacy::FillRect(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    const Legacy::InstrumentScale scale = scaleOf(*bar, showsFractions(*bar));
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
    GetNeedleArea(*meter, area);
    Legacy::DrawVu(boxOf(*meter), area.Left(), area.Top(), area.Right(), area.Bottom(), isFramed(*meter),
                   scaleOf(*meter, showsFractions(*meter)), true);
}

void TOGrAnaSlide::Paint(DBase& object)
{
    auto* slide = dynamic_cast<DGrAnaSlide*>(&object);
    if (!slide)
        return;
    GrRect area;
    GetSlideArea(*slide, area);
    Legacy::DrawSlider(boxOf(*slide), BoxOf(area), scaleOf(*slide, showsFractions(*slide)),
                       GetDirectionCode(slide->direction) == 1, isFramed(*slide), true);
}

} // namespace td
