// The oldest generation's previews of its input field, alarm banner and clocks, drawn
// through its own renderer at the object's position in the model's font.

#include "compiler/graphics/TOGrAlarmBanner.h"
#include "compiler/graphics/TOGrAscii.h"
#include "compiler/graphics/TOGrClockAnalog.h"
#include "compiler/graphics/TOGrClockDigital.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "render/LegacyInstruments.h"
#include "render/LegacyTextFields.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kCenter = 3;

template <class Object>
uint32_t fontOf(TObject& converter, Object& object)
{
    return static_cast<uint32_t>(FontIndexOf(*converter.GetTerminal(), object));
}

} // namespace

void TOGrAscii::Paint(DBase& object)
{
    if (auto* ascii = dynamic_cast<DGrAscii*>(&object))
        LegacyRasterRenderer::DrawAscii(ascii->GetX(), ascii->GetY(), fontOf(*this, *ascii),
                                        static_cast<int32_t>(ascii->positions.GetValue()),
                                        ascii->adjust.GetValue() == kCenter, ascii->frame.GetValue() != 0);
}

void TOGrAlarmBanner::Paint(DBase& object)
{
    if (auto* banner = dynamic_cast<DGrAlarmBanner*>(&object))
        LegacyRasterRenderer::DrawAlarmBanner(banner->GetX(), banner->GetY(), fontOf(*this, *banner),
                                              static_cast<int32_t>(banner->positions.GetValue()));
}

void TOGrClockAnalog::Paint(DBase& object)
{
    if (auto* clock = dynamic_cast<DGrClockAnalog*>(&object)) {
        const int32_t t = (clock->GetRight() - clock->GetX()) / 2;
        LegacyRasterRenderer::DrawAnalogClock(clock->GetX() + t, clock->GetY() + t, t, clock->frame.GetValue() != 0);
    }
}

void TOGrClockDigital::Paint(DBase& object)
{
    if (auto* clock = dynamic_cast<DGrClockDigital*>(&object))
        LegacyRasterRenderer::DrawDigitalClock(clock->GetX(), clock->GetY(), clock->weekday.GetValue(),
                                               clock->date.GetValue(), clock->time.GetValue(), fontOf(*this, *clock),
                                               clock->frame.GetValue() != 0);
}

} // namespace td
