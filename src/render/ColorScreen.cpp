/*
 * Paints colour indices into an 8-bit bitmap and grows the dirty rectangle around what the drawing
 * calls touch. On a dithering display, pixels, clears and the one-pixel lines turn colours other
 * than 0 and 15 into a checkerboard. The lines with a width become bands filled by FillRectColor,
 * which writes the index as given. Some methods go through SetPixelColor for each pixel, while
 * others write whole rows and then have to grow the dirty rectangle themselves.
 */
#include "render/ColorScreen.h"

#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace td {

namespace {

// These two indices are stored unchanged when dithering, since the checkerboard itself is made of
// them.
bool isBlackOrWhite(uint8_t colour) { return colour == 0 || colour == 15; }

// The checkerboard that stands for every colour but black and white.
uint8_t ditherOf(uint32_t x, uint32_t y) { return uint8_t(((x ^ y) & 1) * 15); }

} // namespace

ColorScreen::ColorScreen(int32_t width, int32_t height, int32_t blockBackground)
{
    Init(width, height, 8);
    Terminal* terminal = GetCurrentTerminal();
    m_background = terminal ? uint8_t(terminal->MapScreenColor(blockBackground & 0xFF)) : 0;
    m_dithered = GetDisplayDithersGrey();
    // Clear reads both the background and the dither flag, so it has to come after they are set.
    Clear();
}

void ColorScreen::PutPixel(uint32_t x, uint32_t y, int32_t on)
{
    // A pixel that is on gets index 0 and one that is off gets 15, whatever the background is.
    SetPixelColor(x, y, on != 0 ? 0 : 15);
    MarkDirty();
}

void ColorScreen::SetPixelColor(uint32_t x, uint32_t y, uint8_t colour)
{
    if (!Inside(x, y))
        return;
    // The checkerboard depends on the screen position alone, so areas painted by separate calls
    // join without a seam: (2, 3) gets 15 and (2, 4) gets 0.
    Row(int32_t(y))[x] = m_dithered && !isBlackOrWhite(colour) ? ditherOf(x, y) : colour;
    GrowDirtyRect(x, y);
}

uint32_t ColorScreen::GetPixel(uint32_t x, uint32_t y) const
{
    return Inside(x, y) ? Row(int32_t(y))[x] : 0;
}

void ColorScreen::ClearRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!ClipRect(x1, x2, y1, y2))
        return;
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y)
            SetPixelColor(uint32_t(x), uint32_t(y), m_background);
}

void ColorScreen::Clear()
{
    if (GetDib()) {
        const size_t stride = DibStride(*GetDib());
        uint8_t* bits = DibBits(*GetDib());
        if (m_dithered && !isBlackOrWhite(m_background)) {
            for (int32_t r = 0; r < GetHeight(); ++r)
                for (int32_t x = 0; x < GetWidth(); ++x)
                    bits[size_t(r) * stride + size_t(x)] = ditherOf(uint32_t(x), uint32_t(r));
        } else {
            // A single value can fill whole strides, any padding at the row ends included.
            std::memset(bits, m_background, stride * size_t(GetHeight()));
        }
    }
    ResetDirtyRect();
}

void ColorScreen::HLineWide(int32_t x1, int32_t x2, int32_t y, int32_t, int32_t colour)
{
    // Nothing below clips, so both ends must be inside before the row is written.
    if (!Inside(x1, y) || !Inside(x2, y))
        return;
    // The byte count x2 - x1 + 1 needs the ends in ascending order.
    if (x1 > x2)
        std::swap(x1, x2);
    const uint8_t value = uint8_t(colour);
    if (m_dithered && !isBlackOrWhite(value)) {
        for (int32_t x = x1; x <= x2; ++x)
            SetPixelColor(uint32_t(x), uint32_t(y), value);
    } else {
        std::memset(Row(y) + x1, value, size_t(x2 - x1 + 1));
    }
    // The memset leaves the dirty rectangle alone; growing it by the two ends covers the whole
    // line.
    GrowDirtyRect(uint32_t(x1), uint32_t(y));
    GrowDirtyRect(uint32_t(x2), uint32_t(y));
}

void ColorScreen::VLineWide(int32_t x, int32_t y1, int32_t y2, int32_t, int32_t colour)
{
    if (!Inside(x, y1) || !Inside(x, y2))
        return;
    if (y1 > y2)
        std::swap(y1, y2);
    for (int32_t y = y1; y <= y2; ++y) {
        // SetPixelColor decides for each pixel whether the colour needs the checkerboard.
        if (m_dithered)
            SetPixelColor(uint32_t(x), uint32_t(y), uint8_t(colour));
        else
            Row(y)[x] = uint8_t(colour);
    }
    GrowDirtyRect(uint32_t(x), uint32_t(y1));
    GrowDirtyRect(uint32_t(x), uint32_t(y2));
}

void ColorScreen::HLineWideColor(int32_t x1, int32_t x2, int32_t y, int32_t width, uint8_t colour, int32_t halftone)
{
    // The band may reach past the screen edge, as FillRectColor clips it.
    int32_t first = 0, last = 0;
    BandOf(y, width, first, last);
    FillRectColor(x1, x2, first, last, colour, halftone);
}

void ColorScreen::VLineWideColor(int32_t x, int32_t y1, int32_t y2, int32_t width, uint8_t colour, int32_t halftone)
{
    int32_t first = 0, last = 0;
    BandOf(x, width, first, last);
    FillRectColor(first, last, y1, y2, colour, halftone);
}

void ColorScreen::FillRectColor(int32_t x1, int32_t x2, int32_t y1, int32_t y2, uint8_t colour, int32_t halftone)
{
    if (!ClipRect(x1, x2, y1, y2))
        return;
    // Two opposite corners of the clipped rectangle cover all of it, so the rows below can be
    // written directly.
    GrowDirtyRect(uint32_t(x1), uint32_t(y1));
    GrowDirtyRect(uint32_t(x2), uint32_t(y2));
    for (int32_t y = y1; y <= y2; ++y) {
        uint8_t* row = Row(y);
        if (halftone == 0) {
            std::memset(row + x1, colour, size_t(x2 - x1 + 1));
            continue;
        }
        // Colour and 0 alternate by position: row 0 starts with the colour at x 0, row 1 with 0.
        for (int32_t x = x1; x <= x2; ++x)
            row[x] = (x + y) % 2 != 0 ? 0 : colour;
    }
    MarkDirty();
}

} // namespace td
