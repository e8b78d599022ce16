/*
 * Draws round meters and VU meters for the two-colour and the colour set. Shared routines take a
 * SetPen made from the set and a colour, and ask it for positions, pixels and text; most public
 * functions just build that pen and pass their arguments on. DrawMeter and DrawVu settle the
 * radius first and then paint frame, arc, scale and needle in that order, with the colour meter's
 * zone band before the needle, so that the needle lies on top. Angles are whole thirds of a
 * degree, and the angle between two marks is held in 16.16 fixed point until a mark is placed.
 */
#include "render/TerminalMeters.h"

#include "platform/Numbers.h"
#include "render/MeterLayouts.h"
#include "render/MostScaleMarks.h"
#include "render/NoBackgroundColour.h"
#include "render/SetPen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>

namespace td {

namespace {

// Three units make a degree, so the top at 810 is 270 degrees, with angles growing clockwise on a
// screen whose y runs downwards.
constexpr int32_t kTop = 810;
constexpr int32_t kTurn = 1080;

// The second remainder brings negative angles into 0 to 1079: -10 % 1080 is -10, and adding a turn
// gives 1070.
int32_t normalised(int64_t angle)
{
    return int32_t(((angle % kTurn) + kTurn) % kTurn);
}

// The whole steps of the range: 0 (nothing to draw) when that is no number, negative or
// more than any scale can show apart.
int32_t stepCount(float count)
{
    const float n = std::trunc(count);
    return MarksDrawable(n) ? int32_t(n) : 0;
}

// The whole tick steps of a meter's range as the terminal counts them, in a byte: 300
// steps draw 44. 0 when the count is no whole number at all.
int32_t tickCount(float count)
{
    // The bound lies below 2^63, so the cast to int64_t stays in range, and a NaN fails the
    // comparison. The byte also wraps at the other edges: 256 steps become 0 and draw no ticks, -1
    // becomes 255.
    const float n = std::trunc(count);
    return std::fabs(n) < 9.2e18f ? int32_t(uint8_t(int64_t(n))) : 0;
}

// A label's value in single precision, as the terminal adds: where the steps meet -min the
// sum is exactly 0.
std::string gLabel(float min, float step, int32_t i)
{
    return FormatC("%g", double(min + step * float(i)));
}

// Three times the span in 16 bits, as the terminal keeps it.
int32_t thirdsOf(int32_t spanDegrees)
{
    // 270 degrees give 810 units, a full circle 1080; the unsigned product wraps at 65536.
    return uint16_t(3u * uint32_t(spanDegrees));
}

// Centres the arc on the top by starting half of v before it: v = 810 starts at 405. Ticks and
// labels then walk from there with separate step angles, since their counts come from different
// steps and are limited in different ways.
void meterScale(RasterSet set, const MeterScale& s)
{
    const SetPen pen(set, s.colour);
    const int32_t start = normalised(kTop - s.v / 2);
    const float range = s.max - s.min;
    const auto point = [&](int32_t r, int32_t a) { return std::pair {s.cx + pen.Cos(r, a), s.cy + pen.Sin(r, a)}; };
    if (s.ticks && s.tickStep != 0) {
        const int32_t n = tickCount(range / s.tickStep);
        // Multiplying before dividing keeps the fraction of a step, so rounding does not pile up
        // over the ticks. With v = 810 and n = 7 the step is 7583451, and the seventh tick lands
        // at 809, one unit short at most.
        const int64_t step = n > 0 ? int64_t(s.v) * 65536 / n : 0;
        for (int32_t k = 0; n > 0 && k <= n; ++k) {
            const int32_t a = normalised(start + ((step * k) >> 16));
            const auto [x, y] = point(s.r - 3, a);
            // Between 811 and 1079, right of the top, the 2 by 2 dot extends to the left of its
            // point, elsewhere to the right.
            const int32_t left = a > kTop ? x - 1 : x;
            for (const int32_t dy : {-1, 0}) {
                pen.Pixel(left, y + dy);
                pen.Pixel(left + 1, y + dy);
            }
        }
    }
    if (!s.labels || s.labelStep == 0)
        return;
    // m keeps the fraction of the label count and n drops it; the colour set needs both below.
    const float m = range / s.labelStep;
    const int32_t n = stepCount(m);
    if (n == 0)
        return;
    int64_t step = int64_t(s.v) * 65536 / n;
    // On a full circle the last label would fall on the first one, so it is left out.
    bool lastLeftOut = s.v == kTurn;
    // Range 100 with a label step of 40 gives m = 2.5 and n = 2. The two steps then share 810 * 2
    // / 2.5 = 648 units, 324 for one label, which is 40 % of the arc; the two-colour set spreads
    // them over the whole 810, 405 apart.
    if (pen.IsColour()) {
        // Labels stay at their value's angle when the range is no multiple of the step.
        step = int64_t(std::trunc(float(s.v) * float(n) / m)) * 65536 / n;
        // With a fractional m on a full circle the last label stops short of the first, so it
        // stays.
        lastLeftOut = lastLeftOut && m == std::trunc(m);
    }
    int32_t cw = 0;
    int32_t ch = 0;
    pen.FontCell(s.font, cw, ch);
    for (int32_t i = 0; i <= n - (lastLeftOut ? 1 : 0); ++i) {
        const int32_t a = normalised(start + ((step * i) >> 16));
        const std::string text = gLabel(s.min, s.labelStep, i);
        const int32_t length = int32_t(text.size());
        // Labels sit on an ellipse inside the ticks: the horizontal radius shrinks with the text's
        // width, the vertical one with the font's height. Two characters in a 6 by 8 cell take 14
        // off both: 2 * 6 + 2 and 8 * 9 / 5.
        const int32_t x = s.cx + pen.Cos(s.r - length * cw - 2, a) + (a < kTop ? 1 : 0);
        const int32_t y = s.cy + pen.Sin(s.r - ch * 9 / 5, a);
        pen.CentredText(x, y, text, s.font, s.background);
        if (!s.ticks)
            continue;
        const auto [mx, my] = point(s.r - 3, a);
        if (pen.IsColour())
            RasterQ700::DrawBevelFrame(mx - 1, my - 1, mx + 1, my + 1, s.colour, true, 1, true);
        else
            RasterQ300::FillRect(mx - 1, my - 1, mx + 1, my + 1, false);
    }
}

// Compares exact values, so the angle has to be within one turn already: 1080 is not taken for 0.
bool isAxisParallel(int32_t angle)
{
    return angle == 0 || angle == 270 || angle == 540 || angle == 810;
}

// Clamps where a plain cast would wrap: 300 becomes 255, not 44.
uint8_t widthOf(int32_t width)
{
    return uint8_t(std::clamp(width, 0, 255));
}

// Builds the taper from straight lines that all end at the tip. Short needles, and thin ones
// parallel to an axis, are one line of suitable width; the others are a fan from two rows of base
// points around the pivot.
void needle(const SetPen& pen, int32_t cx, int32_t cy, int32_t c, int32_t d, bool hub, bool fine)
{
    const PenWidth width(pen, 1);
    const int32_t tx = cx + pen.Cos(c, d);
    const int32_t ty = cy + pen.Sin(c, d);
    const int32_t m = fine ? c / 10 : c / 20;
    const int32_t k = m + 1;
    const bool axis = isAxisParallel(d);
    if (k == 1 || (axis && m < 4)) {
        pen.SetLineWidth(widthOf(m < 2 ? k : m));
        pen.Line(cx, cy, tx, ty);
    } else {
        pen.Line(cx, cy, tx, ty);
        const int32_t mx = cx + pen.Cos(c / 2, d);
        const int32_t my = cy + pen.Sin(c / 2, d);
        const int32_t w = k / 2;
        // The base points lie 135 degrees to either side of the needle's direction, thus slightly
        // behind the pivot: 405 units on, and 270 more for the other side.
        const int32_t u = normalised(d + 405);
        for (const int32_t side : {u, normalised(u + 270)}) {
            for (int32_t i = 1; i <= k; ++i) {
                const int32_t px = cx + pen.Cos(i, side);
                const int32_t py = cy + pen.Sin(i, side);
                if (!axis && i < w) {
                    pen.SetLineWidth(widthOf(w));
                    pen.Line(px, py, mx, my);
                }
                pen.SetLineWidth(1);
                pen.Line(px, py, tx, ty);
            }
        }
    }
    if (!hub)
        return;
    pen.SetLineWidth(1);
    pen.FillCircle(cx, cy, c / 16 + 1);
}

// The angle of a value on the arc: the start plus the value's share of v, bounded so that
// a range of 0 or values that are no numbers stay on the circle's arithmetic.
int32_t angleOfValue(int32_t start, float value, float min, float max, int32_t v)
{
    // A value of 50 on 0 to 200 with v = 810 has a share of 202.5, cut to 202. A range of 0
    // divides to infinity or NaN and yields the start angle; the clamp keeps huge shares within
    // the cast's range.
    const double share = (double(value) - min) * v / (double(max) - min);
    return normalised(start + int64_t(std::isfinite(share) ? std::clamp(share, -1e6, 1e6) : 0));
}

// The band of limits (inclusive) per angle band, and the three pixels and the label's x
// offset outward from a VU tick's point; the first pixel of the bands with two forms is
// the narrow one for ticks shorter than 3.
struct TickBand {
    int32_t last;
    // Offsets are pairs of x and y from the tick's point, negative y being upwards.
    int32_t first[2];
    int32_t narrowFirst[2];
    int32_t second[2];
    int32_t third[2];
    int32_t labelDx;
};

// Rows must stay in ascending order of their limit, because the search takes the first that fits:
// 714 falls in the second. The INT32_MAX row catches the rest, so the search finds a row for
// whatever angle comes.
constexpr TickBand kTickBands[] = {
    {674, {-1, -1}, {-1, -1}, {-2, -1}, {-3, -2}, -4},
    {719, {-1, -1}, {-1, -1}, {-2, -2}, {-3, -3}, -4},
    {764, {0, -1}, {-1, -1}, {-1, -2}, {-1, -3}, -1},
    {794, {-1, -1}, {-1, -1}, {-1, -2}, {-2, -3}, -1},
    {824, {0, -1}, {0, -1}, {0, -2}, {0, -3}, 0},
    {854, {1, -1}, {1, -1}, {1, -2}, {2, -3}, 1},
    {899, {0, -1}, {1, -1}, {1, -2}, {1, -3}, 1},
    {944, {1, -1}, {1, -1}, {2, -2}, {3, -3}, 4},
    {INT32_MAX, {1, -1}, {1, -1}, {2, -1}, {3, -2}, 4},
};

// Length thresholds decide the dots: 2 gives two, 4 gives three and 5 gives four. The text goes
// above the tick, lifted by the cell height and half its character count, and one pixel more for
// the longest tick.
void vuTick(const SetPen& pen, int32_t x, int32_t y, int32_t n, int32_t a, std::string_view text, uint32_t font)
{
    const TickBand& band = *std::find_if(std::begin(kTickBands), std::end(kTickBands),
                                         [a](const TickBand& b) { return a <= b.last; });
    pen.Pixel(x, y);
    const int32_t* first = n < 3 ? band.narrowFirst : band.first;
    if (n >= 2)
        pen.Pixel(x + first[0], y + first[1]);
    if (n >= 4)
        pen.Pixel(x + band.second[0], y + band.second[1]);
    if (n >= 5)
        pen.Pixel(x + band.third[0], y + band.third[1]);
    if (text.empty())
        return;
    int32_t cw = 0;
    int32_t ch = 0;
    pen.FontCell(font, cw, ch);
    pen.CentredText(x + band.labelDx, y - int32_t(text.size()) / 2 - ch - (n > 4 ? 1 : 0), text, font, kNoBackground);
}

// The arc reaches 102 units to either side of the top: 810 - 102 and 810 + 102, the 236 and 304
// degrees passed to DrawArc.
constexpr int32_t kVuStart = 708;
constexpr int32_t kVuLast = 912;
constexpr int32_t kVuSpan = 204;

// Integer labels drop the fraction towards zero, so 2.7 reads 2 and -0.5 reads 0. Infinity and NaN
// read 0, and the clamp keeps the cast within int64_t.
std::string vuLabel(const VuDrawing& vu, int32_t j)
{
    if (vu.floatLabels)
        return gLabel(vu.min, vu.labelStep, j);
    const float value = vu.min + vu.labelStep * float(j);
    return std::to_string(int64_t(std::isfinite(value) ? std::clamp(value, -9e18f, 9e18f) : 0));
}

// Hangs the arc from the window's top edge by placing the centre one radius below it. The arc's
// own centre is a row lower still, so ticks begin just above the arc. The radius is cut to a byte.
void vuScale(const SetPen& pen, int32_t xa, int32_t xb, const LayoutBox& window, const VuDrawing& vu)
{
    const int32_t cx = (xa + xb) / 2;
    const int32_t o = uint8_t(VuRadius(window.x2, window.x1));
    const int32_t cy = window.y1 + o;
    if (pen.IsColour())
        RasterQ700::DrawArc(cx, cy + 1, o, 236, 304, vu.scaleColour, 1.0);
    else
        RasterQ300::DrawArc(cx, cy + 1, uint8_t(o), 236, 304, 1.0, 0);
    if (vu.tickStep == 0)
        return;
    // Adding a half before truncation rounds the count, so that 9.9999 from inexact steps still
    // counts as 10; the round meter's scale truncates instead.
    const int32_t u = stepCount((vu.max - vu.min) / vu.tickStep + 0.5f);
    if (u == 0)
        return;
    const int64_t step = int64_t(kVuSpan) * 65536 / u;
    // Label steps are counted in ticks: steps of 20 and 5 give 4, so ticks 0, 4 and 8 carry labels
    // 0, 1 and 2. Below 1 or NaN, q is 0 and no tick is labelled; testing q first also avoids a
    // remainder by 0.
    const float perLabel = std::trunc(vu.labelStep / vu.tickStep + 0.5f);
    // A label step beyond the last tick labels the first tick alone.
    const int64_t q = perLabel >= 1 ? int64_t(std::min(double(perLabel), double(u) + 1)) : 0;
    for (int32_t k = 0; k <= u; ++k) {
        // Ten steps put the last tick at 911, as the fixed-point step is cut; the minimum bounds
        // the angle at the arc's end.
        const int32_t a = std::min<int32_t>(kVuStart + int32_t((step * k) >> 16), kVuLast);
        const int32_t x = cx + pen.Cos(o, a);
        const int32_t y = cy + pen.Sin(o, a);
        if (q > 0 && k % q == 0)
            vuTick(pen, x, y, 4, a, vuLabel(vu, int32_t(k / q)), vu.font);
        else
            vuTick(pen, x, y, 2, a, {}, vu.font);
    }
}

// Lines run from the tip to the row yEnd, where the foot's x is taken from the point at a third of
// the radius. The pivot itself is never drawn.
void vuNeedle(const SetPen& pen, int32_t cx, int32_t cy, int32_t r, int32_t a, int32_t yEnd)
{
    const int32_t tx = cx + pen.Cos(r, a);
    int32_t ty = cy + pen.Sin(r, a);
    if (pen.IsColour())
        ty = std::min(ty, yEnd);
    const int32_t b = cx + pen.Cos(r / 3, a);
    pen.Line(tx, ty, b, yEnd);
    // An upright needle gets its second line from half height down, which leaves the upper half
    // one pixel thin.
    if (b == tx)
        pen.Line(tx - 1, (ty + yEnd) / 2, b - 1, yEnd);
    else
        pen.Line(tx, ty, b - 1, yEnd);
    // More than 10 degrees from the top, a third line widens the foot to three pixels.
    if (a < 780 || a > 840)
        pen.Line(tx, ty, b + 1, yEnd);
}

} // namespace

void RasterQ300::DrawMeterScale(const MeterScale& scale)
{
    meterScale(RasterSet::Q300, scale);
}

void RasterQ700::DrawMeterScale(const MeterScale& scale)
{
    meterScale(RasterSet::Q700, scale);
}

void RasterQ300::DrawNeedle(int32_t cx, int32_t cy, int32_t length, int32_t angle, bool hub, bool fine)
{
    needle(SetPen(RasterSet::Q300, 0), cx, cy, length, angle, hub, fine);
}

void RasterQ700::DrawNeedle(int32_t cx, int32_t cy, int32_t length, int32_t angle, bool hub, bool fine,
                            uint32_t colour)
{
    needle(SetPen(RasterSet::Q700, colour), cx, cy, length, angle, hub, fine);
    // Same radius as the hub circle that needle() fills, so the bevel edges it and has to come
    // after it.
    if (hub)
        DrawBevelArc(cx, cy, length / 16 + 1, 0, 360, colour, 1.0, true);
}

void RasterQ300::DrawMeter(const MeterDrawing& m)
{
    // The radius leaves 4 pixels to a frame, or 1 without; arc, scale and needle all build on this
    // reduced value.
    const int32_t r = m.r - (m.frame != 0 ? 4 : 1);
    if (m.frame != 0)
        DrawFrame(m.box.x1, m.box.y1, m.box.x2, m.box.y2, false, 3);
    const MeterArc arc(m.spanDegrees);
    const int32_t lowest = DrawArc(m.cx, m.cy, uint8_t(r), arc.start / 3, arc.end / 3, 1.0, 0);
    // From 195 degrees on, a chord at the lowest row that DrawArc returned closes the arc.
    if (m.spanDegrees >= 195)
        DrawLine(m.cx + Cos(r, arc.start), lowest, m.cx + Cos(r, arc.end), lowest, 0);
    DrawMeterScale({.cx = m.cx, .cy = m.cy, .r = r, .v = thirdsOf(m.spanDegrees), .min = m.min, .max = m.max,
                    .tickStep = m.tickStep, .labelStep = m.labelStep, .font = m.font});
    if (m.needle)
        DrawNeedle(m.cx, m.cy, r - 6, arc.start, true, false);
}

void RasterQ700::DrawMeter(const MeterDrawing& m)
{
    const uint32_t object = m.objectColour;
    // Zones that all have the object's colour would not show, so in mode 0 they count as absent
    // and the scale keeps the larger radius.
    const bool plain = m.needleMode == 0
                       && std::all_of(std::begin(m.zoneColours), std::end(m.zoneColours),
                                      [object](uint32_t c) { return c == object; });
    const bool zones = !plain && (m.needle || m.needleMode == 0);
    // The zone band needs 13 pixels more outside the scale: a framed radius of 100 becomes 83, and
    // the band runs from 88 to 98.
    const int32_t r = m.r - (m.frame == 0 ? 1 : 0) - (zones ? 17 : 4);
    if (m.frame != 0)
        DrawBevelFrame(m.box.x1, m.box.y1, m.box.x2, m.box.y2, object, true, 2, m.frame == 1);
    else
        RasterFillRectColor(m.box.x1, m.box.y1, m.box.x2, m.box.y2, object);
    const MeterArc arc(m.spanDegrees);
    if (m.spanDegrees < 195) {
        DrawArc(m.cx, m.cy, r, arc.start / 3, arc.end / 3, m.scaleColour, 1.0);
    } else {
        // The arc closed by a chord at its lowest row.
        const int32_t lowest = DrawBevelArc(m.cx, m.cy, r, arc.start / 3, arc.end / 3, object, 1.0, m.frame == 2);
        uint8_t light = 0;
        uint8_t dark = 0;
        GetBevelColors(object, light, dark);
        DrawLine(int16_t(m.cx + Cos(int16_t(r), int16_t(arc.start))), int16_t(lowest),
                 int16_t(m.cx + Cos(int16_t(r), int16_t(arc.end))), int16_t(lowest), m.frame == 2 ? dark : light);
    }
    const int32_t v = thirdsOf(m.spanDegrees);
    DrawMeterScale({.cx = m.cx, .cy = m.cy, .r = r, .v = v, .min = m.min, .max = m.max, .tickStep = m.tickStep,
                    .labelStep = m.labelStep, .font = m.font, .background = object, .colour = m.scaleColour});
    // Drawn before the needle; the zone values become angles through the same start and span as
    // the scale, so limits and labels agree.
    if (zones)
        DrawMeterZones(m.cx, m.cy, r + 5, arc.start, angleOfValue(arc.start, m.zone1, m.min, m.max, v),
                       angleOfValue(arc.start, m.zone2, m.min, m.max, v), arc.end, m.zoneColours);
    if (m.needle && (m.needleMode == 0 || m.needleMode == 2))
        DrawNeedle(m.cx, m.cy, r - 6, arc.start, true, false, m.needleColour);
}

// Walks the arc one unit at a time and draws a radial line at each new position, switching colour
// where it meets p1 and p2. A limit that is not met on the way changes nothing, and where both
// coincide the third colour wins.
void RasterQ700::DrawMeterZones(int32_t cx, int32_t cy, int32_t r, int32_t start, int32_t p1, int32_t p2,
                                int32_t end, const uint32_t (&colours)[3])
{
    const SetPen pen(RasterSet::Q700, colours[0]);
    // A fortieth of the radius, from 2 to 6: 88 gives 2, 200 gives 5.
    const PenWidth width(pen, uint8_t(std::max(2, std::min(6, r / 40))));
    const int32_t last = normalised(end);
    p1 = normalised(p1);
    p2 = normalised(p2);
    uint32_t colour = colours[0];
    int32_t previous[4] = {};
    uint32_t previousColour = 0;
    int32_t a = normalised(start);
    for (int32_t walked = 0; walked < kTurn; ++walked) {
        if (a == p1)
            colour = colours[1];
        if (a == p2)
            colour = colours[2];
        const int32_t line[4] = {cx + pen.Cos(r, a), cy + pen.Sin(r, a), cx + pen.Cos(r + 10, a),
                                 cy + pen.Sin(r + 10, a)};
        // At radius 88 one unit moves a line's end by about half a pixel, so many neighbours
        // coincide and are skipped. The first line needs its own test, as previous holds no line
        // yet.
        if (walked == 0 || colour != previousColour || !std::equal(line, line + 4, previous)) {
            pen.In(colour).Line(line[0], line[1], line[2], line[3]);
            std::copy(line, line + 4, previous);
            previousColour = colour;
        }
        if (a == last)
            break;
        a = normalised(a + 1);
    }
}

void RasterQ300::DrawVuScale(int32_t xa, int32_t xb, const LayoutBox& window, const VuDrawing& vu)
{
    vuScale(SetPen(RasterSet::Q300, 0), xa, xb, window, vu);
}

void RasterQ700::DrawVuScale(int32_t xa, int32_t xb, const LayoutBox& window, const VuDrawing& vu)
{
    vuScale(SetPen(RasterSet::Q700, vu.scaleColour), xa, xb, window, vu);
}

void RasterQ300::DrawVuTick(int32_t x, int32_t y, int32_t length, int32_t angle, std::string_view text, uint32_t font)
{
    vuTick(SetPen(RasterSet::Q300, 0), x, y, length, angle, text, font);
}

void RasterQ700::DrawVuTick(int32_t x, int32_t y, int32_t length, int32_t angle, std::string_view text,
                            uint32_t font, uint32_t colour)
{
    vuTick(SetPen(RasterSet::Q700, colour), x, y, length, angle, text, font);
}

void RasterQ300::DrawVuNeedle(int32_t cx, int32_t cy, int32_t r, int32_t angle, int32_t yEnd)
{
    vuNeedle(SetPen(RasterSet::Q300, 0), cx, cy, r, angle, yEnd);
}

void RasterQ700::DrawVuNeedle(int32_t cx, int32_t cy, int32_t r, int32_t angle, int32_t yEnd, uint32_t colour)
{
    vuNeedle(SetPen(RasterSet::Q700, colour), cx, cy, r, angle, yEnd);
}

void RasterQ300::DrawVu(const VuDrawing& vu)
{
    const LayoutBox& b = vu.box;
    const LayoutBox& w = vu.window;
    const bool framed = vu.frame != 0;
    // The panel below the window fills the space inside the 3 pixel frame and is set off by a line
    // along the window's lower edge.
    if (framed) {
        DrawFrame(b.x1, b.y1, b.x2, b.y2, false, 3);
        FillRect(b.x1 + 3, w.y2, b.x2 - 3, b.y2 - 3, true);
        DrawLine(b.x1 + 3, w.y2, b.x2 - 3, w.y2, 0);
    }
    const int32_t inset = framed ? 5 : 0;
    DrawVuScale(b.x1 + inset, b.x2 - inset, w, vu);
    const int32_t r = VuRadius(w.x2, w.x1);
    // The pivot lies one radius below the window's top, as in vuScale, and the foot ends one row
    // above the window's lower edge.
    if (vu.needle)
        DrawVuNeedle((b.x1 + b.x2) / 2, w.y1 + r, r - 1, kVuStart, w.y2 - 1);
}

void RasterQ700::DrawVu(const VuDrawing& vu)
{
    const LayoutBox& b = vu.box;
    const LayoutBox& w = vu.window;
    const int32_t inset = vu.frame != 0 ? 5 : 0;
    if (vu.frame != 0)
        DrawBevelFrame(b.x1, b.y1, b.x2, b.y2, vu.objectColour, true, 2, vu.frame == 1);
    // Without a frame this bevel runs along the box itself; with one it lies 5 pixels inside, its
    // last flag opposite to the outer bevel's for frames 1 and 2.
    DrawBevelFrame(b.x1 + inset, b.y1 + inset, b.x2 - inset, w.y2, vu.objectColour, vu.frame == 0, 1, vu.frame == 2);
    DrawVuScale(b.x1 + inset, b.x2 - inset, w, vu);
    const int32_t r = VuRadius(w.x2, w.x1);
    if (vu.needle)
        DrawVuNeedle((b.x1 + b.x2) / 2, w.y1 + r, r - 1, kVuStart, w.y2 - 1, vu.needleColour);
}

} // namespace td
