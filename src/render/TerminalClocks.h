#pragma once
// The clocks of both drawing sets: the analog clock's dial with its hour marks, minute
// dots, numbers and hands (which can also move by erasing the hands drawn before), and the
// digital clock's text in a text field. Angles are in 1080 units a turn, 810 at twelve.

#include <cstdint>

namespace td {

// The hands last drawn, kept by the caller between calls.
struct ClockHands {
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
};

// The colour set's colours of an analog clock: the dial's background, the marks, numbers
// and hands, and the second mark.
struct ClockColours {
    uint32_t background = 0;
    uint32_t foreground = 0;
    uint32_t second = 0;
};

// What the hands of a clock need: the square's top left and radius (taken as 8 bits, as
// the dial's), and whether the second mark is shown and the clock framed.
struct ClockFace {
    int32_t left = 0;
    int32_t top = 0;
    int32_t r = 0;
    bool secondsShown = false;
    int32_t frame = 0;
    ClockColours colours {};
};

// A digital clock's text field: the weekday, date and time chosen in the project's
// formats, at (x, y) in the font (the scalable font's box to (x2, y2) in the style).
struct DigitalClock {
    int32_t x = 0;
    int32_t y = 0;
    bool weekday = false;
    bool date = false;
    bool time = false;
    bool twelveHour = false;
    uint32_t font = 0;
    int32_t frame = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    uint8_t style = 0;
    uint32_t background = 0;
    uint32_t textColour = 0;
};

// The hour hand's angle (the minutes move it on) and the minute or second hand's.
int32_t HourHandAngle(int32_t hour, int32_t minute);
int32_t MinuteHandAngle(int32_t minute);

namespace RasterQ300 {
// The dial about (cx, cy) of radius r (taken as 8 bits), with the hands at 11:10:20 when
// asked.
void DrawAnalogClock(int32_t cx, int32_t cy, int32_t r, bool secondsShown, int32_t frame, bool hands);
// The hands at the time: on a first draw just drawn; otherwise, with a record, the record's
// hands erased first and the record updated. Nothing changes when the hour and minute are
// the record's and the second mark is not shown.
void DrawClockHands(const ClockFace& face, int32_t hour, int32_t minute, int32_t second, ClockHands* record,
                    bool firstDraw);
void DrawDigitalClock(const DigitalClock& clock);
// The field's frame alone, then the clock's text in the field.
void DrawDigitalClockObject(const DigitalClock& clock);
} // namespace RasterQ300

namespace RasterQ700 {
void DrawAnalogClock(int32_t cx, int32_t cy, int32_t r, bool secondsShown, int32_t frame, bool hands,
                     const ClockColours& colours);
void DrawClockHands(const ClockFace& face, int32_t hour, int32_t minute, int32_t second, ClockHands* record,
                    bool firstDraw);
void DrawDigitalClock(const DigitalClock& clock);
void DrawDigitalClockObject(const DigitalClock& clock);
} // namespace RasterQ700

} // namespace td
