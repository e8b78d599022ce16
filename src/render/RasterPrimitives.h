#pragma once
// The raster primitives the renderers draw through: plain functions on the one current
// screen (core/DrawingState.h). The mode family serves the two-colour renderer set: it
// writes index 1, honours the pixel mode and the current pattern as halftone and is
// clipped by the clip window. The colour family takes a colour index per call (254: draw
// nothing) and is clipped by the colour clip window. A window clips by the first point of
// a line: a line starting inside is drawn whole (the screen still clips it), one starting
// outside not at all. Outside a paint every primitive does nothing.

#include <cstdint>

namespace td {

class ColorScreen;

inline constexpr uint8_t kTransparentColor = 254;

// 0 erase, 1 draw, 2 invert; any other value draws the caller's colour. Starts at 1.
extern uint8_t RasterPixelMode;

// The current screen when a drawing context is current too, else null.
ColorScreen* RasterPaintScreen();

// Index 1 at (x, y) without a window test.
void RasterSetPixel(int32_t x, int32_t y);
void RasterPutPixelColor(int32_t x, int32_t y, uint32_t colour);
void RasterPutPixelMode(int32_t x, int32_t y, uint32_t colour);
// The screen's pixel; 0 without a screen.
uint8_t RasterGetPixel(int32_t x, int32_t y);
// A horizontal or vertical band of the width in index 1; 1 when drawn, 0 for a slanted
// line or outside a paint.
int32_t RasterLineHV(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t pattern);
void RasterHLineColor(int32_t x1, int32_t y, int32_t x2, uint32_t colour);
void RasterVLineColor(int32_t x, int32_t y, int32_t length, uint32_t colour);
void RasterHLineMode(int32_t x1, int32_t y, int32_t x2);
void RasterVLineMode(int32_t x, int32_t y1, int32_t y2);
// The outline of a rectangle; colour 253 draws as 255.
void RasterFrameColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void RasterFrameMode(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Rows y1 to y2 (nothing when y2 < y1), without a window test.
void RasterFillRectColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
// The rectangle set to the screen's background.
void RasterClearRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

void SetRasterClipWindow(int32_t left, int32_t top, int32_t right, int32_t bottom);
void ClearRasterClipWindow();
void SetRasterColorClipWindow(int32_t left, int32_t top, int32_t right, int32_t bottom);
void ClearRasterColorClipWindow();

} // namespace td
