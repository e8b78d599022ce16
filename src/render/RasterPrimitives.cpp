/*
 * Draws pixels, straight lines, frames and filled rectangles on the current colour screen, and
 * does nothing when there is none. The colour functions take a palette index and skip the
 * transparent one; the mode functions work from RasterPixelMode or the Q300 line pattern. Each
 * family has its own clip window, which stays in force until it is cleared. The line and rectangle
 * functions also need a current drawing context, while the pixel functions need only the screen.
 */
#include "render/RasterPrimitives.h"

#include "core/DrawingState.h"
#include "render/ColorScreen.h"
#include "render/RasterQ300.h"

#include <algorithm>
#include <climits>

namespace td {

uint8_t RasterPixelMode = 1;

namespace {

struct ClipWindow {
    bool enabled = false;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // Both edges belong to the window: with left 10 and right 20, columns 10 and 20 are still
    // drawn. A disabled window excludes nothing, whatever its coordinates.
    bool Excludes(int32_t x, int32_t y) const { return enabled && (x < left || x > right || y < top || y > bottom); }
};

ClipWindow g_clipWindow;
ClipWindow g_colorClipWindow;

// Only the low byte counts, as it is the part that reaches the screen as an index.
bool isTransparent(uint32_t colour) { return (colour & 0xFF) == kTransparentColor; }

void setWindow(ClipWindow& window, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    window = {true, left, top, right, bottom};
}

} // namespace

// Gives null unless both a context and a screen are current, so callers need a single test.
ColorScreen* RasterPaintScreen()
{
    return GetCurrentDrawContext() ? GetCurrentColorScreen() : nullptr;
}

// Writes index 1 directly, regardless of the clip windows and RasterPixelMode.
void RasterSetPixel(int32_t x, int32_t y)
{
    if (ColorScreen* screen = GetCurrentColorScreen())
        screen->SetPixelColor(uint32_t(x), uint32_t(y), 1);
}

void RasterPutPixelColor(int32_t x, int32_t y, uint32_t colour)
{
    ColorScreen* screen = GetCurrentColorScreen();
    if (g_colorClipWindow.Excludes(x, y) || !screen || isTransparent(colour))
        return;
    screen->SetPixelColor(uint32_t(x), uint32_t(y), uint8_t(colour));
}

void RasterPutPixelMode(int32_t x, int32_t y, uint32_t colour)
{
    ColorScreen* screen = GetCurrentColorScreen();
    if (g_clipWindow.Excludes(x, y) || !screen)
        return;
    uint8_t value = uint8_t(colour);
    switch (RasterPixelMode) {
    case 0: value = 0; break;
    case 1: value = 1; break;
    // Mode 2 inverts: a pixel of 0 becomes 1 and any other value becomes 0, so drawing the same
    // pixel twice restores a two-colour image.
    case 2: value = RasterGetPixel(x, y) == 0 ? 1 : 0; break;
    // Other modes leave the low byte of the colour as the value written.
    default: break;
    }
    screen->SetPixelColor(uint32_t(x), uint32_t(y), value);
}

uint8_t RasterGetPixel(int32_t x, int32_t y)
{
    ColorScreen* screen = GetCurrentColorScreen();
    return screen ? uint8_t(screen->GetPixel(uint32_t(x), uint32_t(y))) : 0;
}

// Returns 1 when the line was handed to the screen, 0 without a screen or for a slanted line,
// which the caller has to draw another way. A single point counts as vertical.
int32_t RasterLineHV(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t pattern)
{
    ColorScreen* screen = RasterPaintScreen();
    if (!screen)
        return 0;
    if (x1 == x2)
        screen->VLineWideColor(x1, y1, y2, width, 1, pattern);
    else if (y1 == y2)
        screen->HLineWideColor(x1, x2, y1, width, 1, pattern);
    else
        return 0;
    return 1;
}

void RasterHLineColor(int32_t x1, int32_t y, int32_t x2, uint32_t colour)
{
    ColorScreen* screen = RasterPaintScreen();
    if (screen && !isTransparent(colour))
        screen->HLineWide(x1, x2, y, 1, int32_t(colour & 0xFF));
}

void RasterVLineColor(int32_t x, int32_t y, int32_t length, uint32_t colour)
{
    ColorScreen* screen = RasterPaintScreen();
    // The window is tested at the top point alone; a line that starts inside is passed on at full
    // length.
    if (g_colorClipWindow.Excludes(x, y) || !screen || isTransparent(colour))
        return;
    // The length includes the first pixel: y = 10 and length 5 end at 14. The sum is 64-bit, and
    // an end outside 32 bits drops the line.
    const int64_t last = int64_t(y) + length - 1;
    if (last >= INT32_MIN && last <= INT32_MAX)
        screen->VLineWide(x, y, int32_t(last), 1, int32_t(colour & 0xFF));
}

void RasterHLineMode(int32_t x1, int32_t y, int32_t x2)
{
    ColorScreen* screen = RasterPaintScreen();
    if (g_clipWindow.Excludes(x1, y) || !screen)
        return;
    // The pattern is the one currently set in RasterQ300; RasterPixelMode is not read here.
    screen->HLineWideColor(x1, x2, y, 1, 1, RasterQ300::GetPattern());
}

void RasterVLineMode(int32_t x, int32_t y1, int32_t y2)
{
    ColorScreen* screen = RasterPaintScreen();
    if (g_clipWindow.Excludes(x, y1) || !screen)
        return;
    screen->VLineWideColor(x, y1, y2, 1, 1, RasterQ300::GetPattern());
}

void RasterFrameColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour)
{
    // The swap comes before the edge functions test the colour for transparency, so they judge the
    // replaced index.
    if ((colour & 0xFF) == 253)
        colour = 255;
    const int64_t height = int64_t(y2) - y1 + 1;
    if (height < INT32_MIN || height > INT32_MAX)
        return;
    RasterVLineColor(x1, y1, int32_t(height), colour);
    RasterVLineColor(x2, y1, int32_t(height), colour);
    // The vertical edges already hold the corners, so the horizontal ones run between them: x1 =
    // 10 and x2 = 14 give 11 to 13. A frame two pixels wide or less has nothing between.
    if (int64_t(x2) - x1 + 1 > 2) {
        RasterHLineColor(x1 + 1, y1, x2 - 1, colour);
        RasterHLineColor(x1 + 1, y2, x2 - 1, colour);
    }
}

void RasterFrameMode(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Unlike in RasterFrameColor, all four lines run the full length and share the corner pixels.
    RasterHLineMode(x1, y1, x2);
    RasterHLineMode(x1, y2, x2);
    RasterVLineMode(x1, y1, y2);
    RasterVLineMode(x2, y1, y2);
}

void RasterFillRectColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour)
{
    ColorScreen* screen = RasterPaintScreen();
    if (!screen || isTransparent(colour) || y2 < y1)
        return;
    // Rows off the screen draw nothing; only the rows on it are visited.
    const int32_t first = std::max(y1, -1);
    // Clamping bounds the loop for huge rectangles: on a screen 240 high it runs from -1 to 240 at
    // most, one row beyond each edge.
    const int32_t last = std::min(y2, screen->GetHeight());
    for (int32_t y = first; y <= last; ++y)
        screen->HLineWide(x1, x2, y, 1, int32_t(colour & 0xFF));
}

void RasterClearRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (ColorScreen* screen = RasterPaintScreen())
        screen->ClearRect(x1, y1, x2, y2);
}

void SetRasterClipWindow(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    setWindow(g_clipWindow, left, top, right, bottom);
}

// Only the flag is dropped; the old coordinates stay but are ignored until the next set call
// replaces them.
void ClearRasterClipWindow() { g_clipWindow.enabled = false; }

void SetRasterColorClipWindow(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    setWindow(g_colorClipWindow, left, top, right, bottom);
}

void ClearRasterColorClipWindow() { g_colorClipWindow.enabled = false; }

} // namespace td
