/*
 * Breaks lines, rectangles, frames and curves of the two-colour set down to runs and pixels of the
 * mode primitives. The routines share two settings: the current pattern, which the primitives read
 * as their halftone, and the line width. Straight runs and fills select a pattern per row or
 * column, while slanted lines and curve outlines test the bits of a pattern byte per step and
 * leave the current pattern alone. Wide straight lines, and fills inside a paint, end on pattern
 * 0, so a caller needing another one selects it again.
 */
#include "render/RasterQ300.h"

#include "core/SineTable.h"
#include "render/ColorScreen.h"
#include "render/LineWidthScope.h"
#include "render/RasterCurves.h"
#include "render/RasterPrimitives.h"

#include <algorithm>
#include <utility>

namespace td::RasterQ300 {

namespace {

constexpr uint8_t kPatterns[3] = {0xFF, 0xAA, 0x55};

uint8_t g_patternIndex = 0;
uint8_t g_patternByte = 0xFF;
uint8_t g_lineWidth = 1;

uint8_t patternByteOf(uint8_t index) { return index < 3 ? kPatterns[index] : kPatterns[0]; }

// Bit 7 stands for pixel 0 and k wraps at 8: with byte 0xAA, k = 0 tests 0x80 and passes, k = 1
// tests 0x40 and fails, k = 8 passes again.
bool flagOf(uint8_t byte, int32_t k) { return (byte & (0x80 >> (k & 7))) != 0; }

void drawPoint(int32_t x, int32_t y) { RasterPutPixelMode(x, y, 1); }

} // namespace

uint8_t SetPattern(uint8_t index)
{
    g_patternIndex = index;
    g_patternByte = patternByteOf(index);
    return g_patternByte;
}

uint8_t GetPattern() { return g_patternIndex; }
uint8_t GetPatternByte() { return g_patternByte; }
bool GetPatternFlag(int32_t k) { return flagOf(g_patternByte, k); }
uint8_t GetLineWidth() { return g_lineWidth; }
void SetLineWidth(uint8_t width) { g_lineWidth = width; }

void ResetForTest()
{
    SetPattern(0);
    g_lineWidth = 1;
}

int32_t Sine(int32_t angle) { return td::Sine(angle); }
// The product is formed in 64 bits because a radius above 65538 times 32767 no longer fits in 32.
// Degrees times 3 give the table's units, and adding 270, a quarter turn, makes a cosine:
// CosDeg(100, 0) takes Sine(270) = 32767 and returns 100.
int32_t SinDeg(int32_t r, int32_t degrees) { return int32_t(int64_t(r) * Sine(3 * degrees) / 32767); }
int32_t CosDeg(int32_t r, int32_t degrees) { return int32_t(int64_t(r) * Sine(3 * degrees + 270) / 32767); }
int32_t Sin(int32_t r, int32_t angle) { return int32_t(int64_t(r) * Sine(angle) / 32767); }
int32_t Cos(int32_t r, int32_t angle) { return int32_t(int64_t(r) * Sine(angle + 270) / 32767); }
int32_t CosDegUnit(int32_t degrees) { return Sine(3 * degrees + 270); }
int32_t SinDegUnit(int32_t degrees) { return Sine(3 * degrees); }

void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t pattern)
{
    const int32_t w = g_lineWidth;
    if (y1 == y2 || x1 == x2) {
        const bool horizontal = y1 == y2;
        if (w <= 1) {
            const uint8_t previous = g_patternIndex;
            // The parity of the row or column picks the phase: y1 = 6 gives pattern 1 and y1 = 7
            // pattern 2, so adjacent lines interleave into a checkerboard. Patterns 1 and 2
            // therefore look alike on a straight line.
            SetPattern(pattern == 0 ? 0 : uint8_t(1 + ((horizontal ? y1 : x1) & 1)));
            if (horizontal)
                RasterHLineMode(x1, y1, x2);
            else
                RasterVLineMode(x1, y1, y2);
            SetPattern(previous);
            return;
        }
        // A band of w rows (columns) around the line, one less below for an even width.
        const int32_t from = -w / 2;
        const int32_t to = w / 2 - (w % 2 == 0 ? 1 : 0);
        using RasterCurves::Clamped;
        if (horizontal)
            FillRect(x1, Clamped(int64_t(y1) + from), x2, Clamped(int64_t(y1) + to), pattern != 0);
        else
            FillRect(Clamped(int64_t(x1) + from), y1, Clamped(int64_t(x1) + to), y2, pattern != 0);
        SetPattern(0);
        return;
    }
    const uint8_t byte = patternByteOf(pattern);
    RasterCurves::WalkLine(x1, y1, x2, y2, -w / 2, w / 2, [byte](int32_t x, int32_t y, int32_t step) {
        if (flagOf(byte, step))
            drawPoint(x, y);
    });
}

// Works by columns when half the height exceeds the width: differences of 30 down and 10 across
// give 15 > 10 and columns, 20 down gives rows. The choice shows at a clip window, which tests the
// first point of a run: the top of a column or the left end of a row.
void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool checkered)
{
    const ColorScreen* screen = RasterPaintScreen();
    if (!screen)
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Columns (rows) off the screen draw nothing, so only those on it are visited.
    if ((int64_t(y2) - y1) / 2 > int64_t(x2) - x1) {
        for (int32_t x = std::max(x1, -1); x <= std::min(x2, screen->GetWidth()); ++x) {
            SetPattern(checkered ? uint8_t(1 + (x & 1)) : 0);
            RasterVLineMode(x, y1, y2);
        }
    } else {
        for (int32_t y = std::max(y1, -1); y <= std::min(y2, screen->GetHeight()); ++y) {
            SetPattern(checkered ? uint8_t(1 + (y & 1)) : 0);
            RasterHLineMode(x1, y, x2);
        }
    }
    SetPattern(0);
}

void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t pattern)
{
    const int32_t w = g_lineWidth;
    if (w <= 1) {
        const uint8_t previous = g_patternIndex;
        SetPattern(pattern);
        RasterFrameMode(x1, y1, x2, y2);
        SetPattern(previous);
        return;
    }
    using RasterCurves::Clamped;
    // The horizontal sides carry the corners: with width 4, x1 = 10 and x2 = 50 they run from 8 to
    // 51, the outer edges of the vertical bands. The vertical sides start w / 2 further in, so y1
    // = 10 gives top = 12.
    const int32_t left = Clamped(int64_t(x1) - w / 2), right = Clamped(int64_t(x2) + (w - 1) / 2);
    const int32_t top = Clamped(int64_t(y1) + w / 2), bottom = Clamped(int64_t(y2) - w / 2);
    DrawLine(left, y1, right, y1, pattern);
    DrawLine(left, y2, right, y2, pattern);
    DrawLine(x1, top, x1, bottom, pattern);
    DrawLine(x2, top, x2, bottom, pattern);
}

// The second rectangle lies 2 pixels in, and two lines close the gap between them at the right and
// bottom, making those sides 3 pixels thick. This geometry holds at line width 1, which DrawFrame
// sets; a direct caller gets the current width.
void Draw3DFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawRect(x1, y1, x2, y2, 0);
    DrawRect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 0);
    DrawLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1, 0);
    DrawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1, 0);
}

void DrawFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool clearInside, int32_t kind)
{
    const LineWidthScope<&GetLineWidth, &SetLineWidth> width(1);
    // The clear covers the frame's own pixels too, so it has to come first.
    if (clearInside)
        RasterClearRect(x1, y1, x2, y2);
    if (kind == 3)
        Draw3DFrame(x1, y1, x2, y2);
    else
        DrawRect(x1, y1, x2, y2, 0);
}

namespace {

// Each ring's points kept by the filter, a step's points only where the pattern flag of
// the step count is set.
template <class Keep>
int32_t drawRings(int32_t cx, int32_t cy, int32_t r, double ratio, uint8_t pattern, Keep keep)
{
    const uint8_t byte = patternByteOf(pattern);
    return RasterCurves::DrawRings(cx, cy, r, g_lineWidth, ratio, keep, [byte](int32_t x, int32_t y, int32_t count) {
        if (!flagOf(byte, count))
            return false;
        drawPoint(x, y);
        return true;
    });
}

} // namespace

int32_t DrawArc(int32_t cx, int32_t cy, uint8_t r, int32_t startDeg, int32_t endDeg, double ratio, uint8_t pattern)
{
    return drawRings(cx, cy, r, ratio, pattern, [&](int64_t a) {
        return RasterCurves::ArcFilter(startDeg, endDeg, cx, a, CosDegUnit(startDeg), CosDegUnit(endDeg));
    });
}

void DrawEllipse(int32_t cx, int32_t cy, int32_t r, double ratio, uint8_t pattern)
{
    drawRings(cx, cy, r, ratio, pattern, [](int64_t) { return RasterCurves::KeepAll(); });
}

void FillEllipse(int32_t cx, int32_t cy, int32_t r, double ratio, bool checkered)
{
    RasterCurves::WalkRings(r, g_lineWidth, ratio, [&](int64_t dx, int64_t dy, int32_t) {
        for (const int64_t x : {cx + dx, cx - dx}) {
            SetPattern(checkered ? uint8_t(1 + (x & 1)) : 0);
            RasterVLineMode(int32_t(x), int32_t(cy - dy), int32_t(cy + dy));
            // At dx = 0 both sides are the same column; a second pass would undo the first in
            // pixel mode 2.
            if (dx == 0)
                break;
        }
    });
    SetPattern(0);
}

void DrawRadius(int32_t cx, int32_t cy, uint16_t r, uint16_t angle)
{
    int32_t x = 0;
    int32_t y = 0;
    RadiusEnd(cx, cy, r, angle, x, y, true);
}

// y grows downwards: from (100, 100) with r = 50, angle 270 ends at (100, 150).
void RadiusEnd(int32_t cx, int32_t cy, uint16_t r, uint16_t angle, int32_t& x, int32_t& y, bool draw)
{
    x = cx + Cos(r, angle);
    y = cy + Sin(r, angle);
    if (draw)
        DrawLine(cx, cy, x, y, 0);
}

} // namespace td::RasterQ300
