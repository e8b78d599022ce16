#pragma once
// The drawing set of the oldest terminal generation: two bitmap fonts (8 by 8 and 4 by 5,
// one version for code page 850 and one for every other) in six font kinds (0 5x5, 1 8x8,
// 2 8x16, 3 16x8, 4 16x16, 5 32x32), a line pattern and a line width, lines, rectangles,
// frames, fills, angle arithmetic on 1080 units a turn, ellipses and arcs. Everything is
// drawn in colour index 1 on the current raster screen; the state is process-wide, as on
// the terminal.

#include "render/TextBoxes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace td {

// The width in pixels of lines, rectangles, ellipses and arcs; the converters set it
// around the drawing of one object. Starts at 1.
extern uint8_t LegacyLineWidth;

// Selects pattern 0 (solid), 1 or 2 (the two halftone phases) and its eight step flags
// (any other index selects 0). The flags are all clear until the first call.
void SetRasterPattern(uint8_t index);
uint8_t GetRasterPattern();
// Whether step k of a sloped line or curve is plotted (k taken modulo 8).
bool GetRasterPatternFlag(int32_t k);

namespace LegacyRasterRenderer {

// 850 selects the code page 850 tables, any other value the other tables. Until the first
// call no tables are selected and no text is drawn.
void SetCodePage(int32_t codePage);
// The code page last selected, none before the first selection.
std::optional<int32_t> GetCodePage();
// Tests: no tables, pattern index 0 with clear flags, line width 1.
void ResetForTest();

// The cell of a kind; a kind outside the table leaves both outputs as they were.
void GetFontCell(uint32_t kind, int32_t& width, int32_t& height);
// The blank columns and rows at the right and bottom of a cell; a kind outside the table
// leaves both outputs as they were.
void GetFontGap(uint32_t kind, int32_t& columns, int32_t& rows);

// The cell and trailing gap of a kind; all 0 outside the table.
FontKindMetrics GetFontMetrics(uint32_t kind);

// The glyph's set bits with (x, y) as the cell's top left, enlarged as the kind says.
// Codes without a glyph (below 30, below 32 in kind 0, and 255) draw nothing.
void DrawGlyph(int32_t x, int32_t y, uint8_t code, uint32_t kind);
// The characters (at most 256) one cell apart.
void DrawString(int32_t x, int32_t y, std::string_view text, uint32_t kind);
// Centred on (x, y) without the trailing gap; the X form centres in x only.
void DrawStringCentered(int32_t x, int32_t y, std::string_view text, uint32_t kind);
void DrawStringCenteredX(int32_t x, int32_t y, std::string_view text, uint32_t kind);
int32_t MaxTextLength(std::string_view text1, std::string_view text2);

// A line: horizontal and vertical ones as bands LegacyLineWidth wide in the pattern,
// sloped ones stepped along the longer axis with the pattern's step flags, each step a run
// of 2 * (LegacyLineWidth >> 1) + 1 pixels across.
void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The outline in bands LegacyLineWidth wide; the horizontal ones reach over the corners.
void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The raised frame of framed fields: two outlines 2 pixels apart and a shadow inside.
void DrawFrameBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Line by line the shorter way, in the current pattern (1 and 2: halftone).
void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The knobs of slider bars: cleared, framed and marked to their middle.
void DrawKnobV(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void DrawKnobH(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The sine of an angle in 1080 units a turn, scaled to +-32767, and the scaled
// operations on it: r times the sine shifted right by 15, one more where it is negative
// (Sin and Cos of 1080-unit angles are in render/LegacyLayouts.h).
int32_t Sine(int32_t angle);
int32_t SinDeg(int32_t r, int32_t degrees);
int32_t CosDeg(int32_t r, int32_t degrees);
int32_t SinDegUnit(int32_t degrees);
int32_t CosDegUnit(int32_t degrees);
// The line from the centre to radius r at the angle; RadiusEnd gives its end point and
// draws it when asked.
void DrawRadius(int32_t cx, int32_t cy, int32_t r, int32_t angle);
void RadiusEnd(int32_t cx, int32_t cy, int32_t r, int32_t angle, int32_t& x, int32_t& y, bool draw);
// A 16.16 number rounded down unless its fraction is above 0xFF00.
int32_t RoundFixed16(int32_t value);
// 15/17 of a - b in single precision, truncated: the radius of a VU meter's scale.
int32_t ScaleDifference(int32_t a, int32_t b);

// Ellipses around (cx, cy) with vertical semi-axis r and horizontal semi-axis r / aspect,
// LegacyLineWidth rings wide (nothing for width 0). The arc runs clockwise from the start
// to the end angle in degrees.
void DrawEllipse(int32_t cx, int32_t cy, int32_t r, double aspect);
void FillEllipse(int32_t cx, int32_t cy, int32_t r, double aspect);
void DrawArc(int32_t cx, int32_t cy, int32_t r, int32_t startDegrees, int32_t endDegrees, double aspect);

} // namespace LegacyRasterRenderer

} // namespace td
