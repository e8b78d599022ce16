// The later generations' previews of the analog and digital clocks, through their drawing
// set: the analog dial about the centre of the square object, the digital clock's text in
// its field at the object's position in its font.

#include "compiler/graphics/TOGrClockAnalog.h"
#include "compiler/graphics/TOGrClockDigital.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "render/ClockText.h"
#include "render/TerminalClocks.h"

namespace td {

namespace {

// The radius is half the square's side; the centre lies that far in from the corner.
int32_t radiusOf(const DGrClockAnalog& clock)
{
    return (clock.GetRight() - clock.GetX()) / 2;
}

DigitalClock digitalClockOf(TObject& converter, DGrClockDigital& clock)
{
    return {.x = clock.GetX(),
            .y = clock.GetY(),
            .weekday = clock.weekday.GetValue(),
            .date = clock.date.GetValue(),
            .time = clock.time.GetValue(),
            .twelveHour = clock.ampm.GetValue(),
            .font = uint32_t(FontIndexOf(*converter.GetTerminal(), clock)),
            .frame = clock.frame.GetValue(),
            .x2 = clock.GetRight(),
            .y2 = clock.GetBottom(),
            .style = uint8_t(FontStyleOf(clock)),
            .background = clock.bgColor.GetValue(),
            .textColour = clock.textColor.GetValue()};
}

} // namespace

void TOGrClockAnalog_Q700::Paint(DBase& object)
{
    auto* clock = dynamic_cast<DGrClockAnalog*>(&object);
    if (!clock)
        return;
    const int32_t t = radiusOf(*clock);
    RasterQ700::DrawAnalogClock(clock->GetX() + t, clock->GetY() + t, t, clock->seconds.GetValue(),
                                clock->frame.GetValue(), true,
                                {clock->bgColor.GetValue(), clock->scaleColor.GetValue(), clock->handColor.GetValue()});
}

void TOGrClockAnalog_Q300::Paint(DBase& object)
{
    auto* clock = dynamic_cast<DGrClockAnalog*>(&object);
    if (!clock)
        return;
    const int32_t t = radiusOf(*clock);
    const bool seconds = clock->seconds.GetValue();
    const int32_t frame = clock->frame.GetValue();
    RasterQ300::DrawAnalogClock(clock->GetX() + t, clock->GetY() + t, t, seconds, frame, false);
    const DateTimeRecord now = ReadClock().dateTime;
    RasterQ300::DrawClockHands({.left = clock->GetX(), .top = clock->GetY(), .r = t, .secondsShown = seconds,
                                .frame = frame},
                               int32_t(now.hour), int32_t(now.minute), int32_t(now.second), nullptr, true);
}

void TOGrClockDigital_Q700::Paint(DBase& object)
{
    if (auto* clock = dynamic_cast<DGrClockDigital*>(&object))
        RasterQ700::DrawDigitalClockObject(digitalClockOf(*this, *clock));
}

void TOGrClockDigital_Q300::Paint(DBase& object)
{
    if (auto* clock = dynamic_cast<DGrClockDigital*>(&object))
        RasterQ300::DrawDigitalClockObject(digitalClockOf(*this, *clock));
}

} // namespace td
