/*
 * Draws the analog and the digital clock for both drawing sets; the public functions of a set pass
 * its name or field set to one shared routine. The dial is painted first, then its hands go
 * through drawClockHands, which runs handsPass once to erase the recorded time and once to draw
 * the new one. Both passes work out lengths and positions from the face again, so an erase meets
 * the old hands only if the face is the same as when they were drawn. The digital clock formats
 * its text and leaves the drawing to the text field.
 */
#include "render/TerminalClocks.h"

#include "render/ClockText.h"
#include "render/FontForSize.h"
#include "render/NoBackgroundColour.h"
#include "render/SetPen.h"
#include "render/TerminalMeters.h"
#include "render/TextFields.h"

#include <string>

namespace td {

namespace {

constexpr int32_t kTwelve = 810;
constexpr int32_t kQuarter = 270;
// In a framed dial the ring lies 4 inside the reduced radius and the marks 8 inside, so the marks
// stay clear of the ring.
constexpr int32_t kFrameRoom = 8;
// Hour marks and minute dots are large from this dial radius on.
constexpr int32_t kLargeDial = 40;
// The preview's hands show 11:10:20.
constexpr ClockHands kPreviewTime {11, 10, 20};

void drawAnalogClock(RasterSet set, int32_t cx, int32_t cy, int32_t radius, bool secondsShown, int32_t frame,
                     bool hands, const ClockColours& colours)
{
    const SetPen pen(set, colours.foreground);
    // Only the low 8 bits count: a radius of 256 becomes 0.
    int32_t r = uint8_t(radius);
    if (frame != 0) {
        if (pen.IsColour())
            RasterQ700::DrawBevelFrame(cx - r, cy - r, cx + r, cy + r, colours.background, true, 2, frame == 1);
        else
            RasterQ300::DrawFrame(cx - r, cy - r, cx + r, cy + r, false, 3);
        // The radius shrinks before the size test below: a framed radius of 41 becomes 39 and gets
        // small marks, 42 becomes 40 and gets large ones.
        r -= 2;
    } else if (pen.IsColour()) {
        RasterFillRectColor(cx - r, cy - r, cx + r, cy + r, colours.background);
    } else {
        RasterClearRect(cx - r, cy - r, cx + r, cy + r);
    }
    const int32_t d = frame != 0 ? r - kFrameRoom : r;
    // The colour set draws its ring with or without a frame, the two-colour set only with one,
    // where d + 4 is the same r - 4.
    if (pen.IsColour())
        RasterQ700::DrawBevelArc(cx, cy, r - 4, 0, 360, colours.background, 1.0, frame == 2);
    else if (frame != 0)
        RasterQ300::DrawArc(cx, cy, uint8_t(d + 4), 0, 360, 1.0, 0);
    const bool large = r >= kLargeDial;
    for (int32_t a = 0; a < 1080; a += 90) {
        const int32_t x = cx + pen.Cos(d, a);
        const int32_t y = cy + pen.Sin(d, a);
        if (!large)
            pen.Pixel(x, y);
        else if (pen.IsColour())
            RasterQ700::DrawRect(x - 1, y - 1, x + 1, y + 1, colours.foreground);
        else
            RasterQ300::DrawFrame(x - 1, y - 1, x + 1, y + 1, true, 1);
    }
    // Steps of 18 units give 60 dots a turn; every fifth one falls on the centre of an hour mark.
    for (int32_t a = 0; large && a < 1080; a += 18)
        pen.Pixel(cx + pen.Cos(d, a), cy + pen.Sin(d, a));
    if (!hands)
        return;
    // The corner is taken from the reduced r, so that handsPass gets the same centre back as left
    // + r.
    const ClockFace face {.left = cx - r, .top = cy - r, .r = r, .secondsShown = secondsShown, .frame = frame,
                          .colours = colours};
    if (pen.IsColour())
        RasterQ700::DrawClockHands(face, kPreviewTime.hour, kPreviewTime.minute, kPreviewTime.second, nullptr, true);
    else
        RasterQ300::DrawClockHands(face, kPreviewTime.hour, kPreviewTime.minute, kPreviewTime.second, nullptr, true);
}

// The numbers 12, 3, 6 and 9 inside the second mark's circle of radius c.
void drawNumbers(const SetPen& pen, int32_t cx, int32_t cy, int32_t r, int32_t c)
{
    const uint32_t font = FontForSize(2 * r);
    int32_t cw = 0;
    int32_t ch = 0;
    pen.FontCell(font, cw, ch);
    for (const auto& [text, angle] : {std::pair {"12", kTwelve}, std::pair {"3", 0}, std::pair {"6", kQuarter},
                                      std::pair {"9", 2 * kQuarter}}) {
        const int32_t width = cw * int32_t(std::char_traits<char>::length(text));
        // The offset from the centre shrinks with the text's width, rounded up to even before
        // halving. With cells 8 wide, "3" lies c + 8 - 4 - 8 - 1 = c - 5 to the right, plus the 1
        // pixel that the numbers other than 12 are moved.
        const int32_t x = cx + pen.Cos(c + 8 - (width + width % 2) / 2 - cw - 1, angle) + (angle < kTwelve ? 1 : 0);
        const int32_t y = cy + pen.Sin(c + 5 - ch, angle);
        pen.CentredText(x, y, text, font, kNoBackground);
    }
}

// One pass of the hands: pass 0 erases (the two-colour set in pixel mode 0, the colour set
// in the background colour), pass 1 draws. Without a change of hour or minute only the
// second mark moves, unless it is near a number.
void handsPass(RasterSet set, const ClockFace& face, const ClockHands& time, int32_t pass, bool full)
{
    const bool colour = set == RasterSet::Q700;
    const uint32_t ink = pass == 0 ? face.colours.background : face.colours.foreground;
    const SetPen pen(set, ink);
    if (!colour)
        RasterPixelMode = uint8_t(pass);
    const int32_t r = uint8_t(face.r);
    const int32_t cx = face.left + r;
    const int32_t cy = face.top + r;
    const int32_t m = face.frame != 0 ? r - kFrameRoom : r;
    // A framed face with r = 60 has m = 52, an hour hand of 27, a minute hand of 41 and the second
    // mark at c = 46 - 1 = 45.
    const int32_t hourLength = m * 53 / 100;
    const int32_t minuteLength = m * 80 / 100;
    const int32_t c = m * 90 / 100 - 1;
    if (full) {
        // The erasing pass can cut into the numbers, so they are drawn again, and before the hands
        // so that the hands lie on top.
        if (pass == 1)
            drawNumbers(pen, cx, cy, r, c);
        const int32_t hourAngle = HourHandAngle(time.hour, time.minute);
        const int32_t minuteAngle = MinuteHandAngle(time.minute);
        if (colour) {
            RasterQ700::DrawNeedle(cx, cy, hourLength, hourAngle, true, true, ink);
            RasterQ700::DrawNeedle(cx, cy, minuteLength, minuteAngle, false, false, ink);
        } else {
            RasterQ300::DrawNeedle(cx, cy, hourLength, hourAngle, true, true);
            RasterQ300::DrawNeedle(cx, cy, minuteLength, minuteAngle, false, false);
        }
    }
    if (!face.secondsShown)
        return;
    const int32_t a = MinuteHandAngle(time.second);
    const int32_t x = cx + pen.Cos(c, a);
    const int32_t y = cy + pen.Sin(c, a);
    // With fewer than 4 pixels between the minute hand's tip and the mark's circle, the mark is
    // one pixel instead of a 3 x 3 square. For m = 40 the gap is 35 - 32 = 3; for m = 52 it is 4
    // and the square is used.
    if (c - minuteLength < 4)
        pen.In(pass == 0 ? ink : face.colours.second).Pixel(x, y);
    else if (!colour)
        RasterQ300::DrawFrame(x - 1, y - 1, x + 1, y + 1, true, 1);
    else if (pass == 0)
        RasterFillRectColor(x - 1, y - 1, x + 1, y + 1, ink);
    else
        RasterQ700::DrawBevelFrame(x - 1, y - 1, x + 1, y + 1, face.colours.second, true, 1, true);
}

void drawClockHands(RasterSet set, const ClockFace& face, int32_t hour, int32_t minute, int32_t second,
                    ClockHands* record, bool firstDraw)
{
    const ClockHands now {uint8_t(hour), uint8_t(minute), uint8_t(second)};
    // Without a record there is nothing to compare with or to erase, so the hands count as moved
    // and are drawn over what is there.
    const bool moved = firstDraw || !record || now.hour != record->hour || now.minute != record->minute;
    if (!moved && !face.secondsShown)
        return;
    const SetPen pen(set, face.colours.foreground);
    const PenWidth width(pen, pen.LineWidth());
    // Seconds 0 to 2 after each quarter redraw everything. With a call each second, 15, 16 and 17
    // erase the marks of 14, 15 and 16, the ones on or next to the 3, and the number is restored
    // at once. Both passes get the same flag, so hands that are erased are also drawn again.
    const bool full = moved || now.second % 15 < 3;
    if (!firstDraw && record)
        handsPass(set, face, *record, 0, full);
    handsPass(set, face, now, 1, full);
    // Written only after the erasing pass has used the old time. A first draw leaves the record
    // alone, so it must hold the drawn time before a later call erases by it.
    if (!firstDraw && record)
        *record = now;
}

TextField clockField(const DigitalClock& clock, int32_t length, bool frameDrawing)
{
    return {.x1 = clock.x,
            .y1 = clock.y,
            .font = clock.font,
            .length = length,
            .alignment = 0,
            .frame = clock.frame,
            .x2 = clock.x2,
            .y2 = clock.y2,
            .style = clock.style,
            .frameDrawing = frameDrawing,
            .background = clock.background,
            .textColour = clock.textColour};
}

// Both sets take their text from the RasterQ700 formatter. The field's length is counted on the
// converted text, the one that is drawn.
RenderText clockText(const DigitalClock& clock)
{
    return OemToText(RasterQ700::FormatClockText(clock.weekday, clock.date, clock.time, clock.twelveHour));
}

void drawDigitalClock(TextFieldSet& set, const DigitalClock& clock)
{
    const RenderText text = clockText(clock);
    TextField field = clockField(clock, int32_t(TextLength(text)), false);
    DrawTextField(set, field, &text);
}

void drawDigitalClockObject(TextFieldSet& set, const DigitalClock& clock)
{
    // The frame gets the length of the clock's text although no text is passed, so that it is laid
    // out for the text drawn into it next.
    TextField frame = clockField(clock, int32_t(TextLength(clockText(clock))), true);
    DrawTextField(set, frame, nullptr);
    drawDigitalClock(set, clock);
}

} // namespace

int32_t HourHandAngle(int32_t hour, int32_t minute)
{
    // An hour is 90 units and a minute 1.5, counted from twelve, then turned to the scale with 0
    // at three o'clock. 11:10 gives 990 + 15 = 1005, less 270 = 735; 12:00 gives 0 + 810 = 810.
    // The result stays within 0 to 1079 for minutes 0 to 59.
    const int32_t a = (hour % 12) * 90 + minute * 3 / 2;
    return a >= kQuarter ? a - kQuarter : a + kTwelve;
}

int32_t MinuteHandAngle(int32_t minute)
{
    // The first quarter would come out negative and gets a full turn added: minute 10 gives 180 -
    // 270 + 1080 = 990, minute 20 gives 90.
    return minute * 18 - kQuarter + (minute < 15 ? 1080 : 0);
}

void RasterQ300::DrawAnalogClock(int32_t cx, int32_t cy, int32_t r, bool secondsShown, int32_t frame, bool hands)
{
    drawAnalogClock(RasterSet::Q300, cx, cy, r, secondsShown, frame, hands, {});
}

void RasterQ700::DrawAnalogClock(int32_t cx, int32_t cy, int32_t r, bool secondsShown, int32_t frame, bool hands,
                                 const ClockColours& colours)
{
    drawAnalogClock(RasterSet::Q700, cx, cy, r, secondsShown, frame, hands, colours);
}

void RasterQ300::DrawClockHands(const ClockFace& face, int32_t hour, int32_t minute, int32_t second,
                                ClockHands* record, bool firstDraw)
{
    drawClockHands(RasterSet::Q300, face, hour, minute, second, record, firstDraw);
    // The pixel mode is shared by the two-colour drawing, so it is left at drawing whichever way
    // the hands routine returned.
    RasterPixelMode = 1;
}

void RasterQ700::DrawClockHands(const ClockFace& face, int32_t hour, int32_t minute, int32_t second,
                                ClockHands* record, bool firstDraw)
{
    drawClockHands(RasterSet::Q700, face, hour, minute, second, record, firstDraw);
}

void RasterQ300::DrawDigitalClock(const DigitalClock& clock)
{
    drawDigitalClock(FieldSet(), clock);
}

void RasterQ300::DrawDigitalClockObject(const DigitalClock& clock)
{
    drawDigitalClockObject(FieldSet(), clock);
}

void RasterQ700::DrawDigitalClock(const DigitalClock& clock)
{
    drawDigitalClock(FieldSet(), clock);
}

void RasterQ700::DrawDigitalClockObject(const DigitalClock& clock)
{
    drawDigitalClockObject(FieldSet(), clock);
}

} // namespace td
