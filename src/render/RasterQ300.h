#pragma once
// The two-colour set of the firmware-style renderer: every pixel is drawn, erased or
// inverted through the mode primitives, with a line pattern and a line width shared by
// all its routines. Angles are in 1080 units a turn (0 right, 270 down) unless a name
// says degrees; every routine that changes the pattern or the line width restores it.

#include "render/RenderText.h"
#include "render/TextFields.h"

#include <cstdint>
#include <string_view>

namespace td::RasterQ300 {

// Selects pattern 0 (solid), 1 or 2 (the two alternating-pixel phases; any other index
// draws solid) and returns its byte.
uint8_t SetPattern(uint8_t index);
// The current pattern index, which the mode primitives read as their halftone.
uint8_t GetPattern();
uint8_t GetPatternByte();
// Whether the k-th pixel (0 to 7) of a run of 8 is drawn.
bool GetPatternFlag(int32_t k);
uint8_t GetLineWidth();
void SetLineWidth(uint8_t width);
// Back to the start state: solid pattern, line width 1.
void ResetForTest();

// The sine scaled to +-32767 and the scaled operations on it (truncated toward zero).
int32_t Sine(int32_t angle);
int32_t SinDeg(int32_t r, int32_t degrees);
int32_t CosDeg(int32_t r, int32_t degrees);
int32_t Sin(int32_t r, int32_t angle);
int32_t Cos(int32_t r, int32_t angle);
int32_t CosDegUnit(int32_t degrees);
int32_t SinDegUnit(int32_t degrees);

// A line in the line width; pattern selects the table entry of a slanted line and the
// checkerboard phase of a straight one.
void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t pattern);
// Filled row by row or column by column (the longer way); checkered: a 50 % checkerboard.
void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool checkered);
void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t pattern);
// A double frame with a thicker right and bottom side.
void Draw3DFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// At line width 1: cleared inside when asked, then the 3D frame for kind 3, else a
// rectangle.
void DrawFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool clearInside, int32_t kind);
// Arcs and ellipses around (cx, cy) with vertical semi-axis r and ratio vertical /
// horizontal; arc angles in degrees clockwise from +x. DrawArc returns the largest y drawn
// (0 when none).
int32_t DrawArc(int32_t cx, int32_t cy, uint8_t r, int32_t startDeg, int32_t endDeg, double ratio, uint8_t pattern);
void DrawEllipse(int32_t cx, int32_t cy, int32_t r, double ratio, uint8_t pattern);
void FillEllipse(int32_t cx, int32_t cy, int32_t r, double ratio, bool checkered);
// The end point at distance r and angle from the centre, and the solid line to it.
void DrawRadius(int32_t cx, int32_t cy, uint16_t r, uint16_t angle);
void RadiusEnd(int32_t cx, int32_t cy, uint16_t r, uint16_t angle, int32_t& x, int32_t& y, bool draw);

// Code pages 437, 850, 852, 866 and 869 select the glyphs of codes 128 to 254; any other
// value changes nothing.
void SetCodePage(int32_t codePage);
// One code with its cell's top left at (x, y). The font byte holds the kind in bits 0 to 5;
// bit 6 (opaque) clears the cell first, bit 7 (inverse) erases the glyph from a solid cell
// when opaque, else inverts it against the picture. The pixel mode is the caller's after.
void DrawGlyph8(int32_t x, int32_t y, uint8_t code, uint8_t font);
// The Unicode glyph (missing from the glyph file: a solid block) reduced to the kind's
// cell, one row higher than DrawGlyph8.
void DrawGlyph16(int32_t x, int32_t y, char16_t code, uint8_t font);
// DrawGlyph16 in Unicode text mode, else DrawGlyph8 of the low byte.
void DrawChar(int32_t x, int32_t y, char16_t code, uint8_t font);

// Font kinds 0 5x5, 1 6x8, 2 8x8, 3 8x16, 4 16x8, 5 12x16, 6 16x16, 7 32x32. A kind
// outside the table leaves the cell as it was and has no gap.
void GetFontCell(uint32_t kind, int32_t& width, int32_t& height);
// The blank columns and rows at the right and bottom of a cell.
void GetFontGap(uint32_t kind, int32_t& gapX, int32_t& gapY);
// The boxes of a run of characters (font byte: the kind in bits 0 to 5; the corrections
// of a kind apply only to the plain byte). GetTextBox with inset places the text inside a
// frame; GetFieldBox is the whole field, framed or not.
void GetTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t font, int32_t length, int32_t rows,
                bool inset);
void GetFieldBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t font, int32_t length, int32_t rows,
                 bool framed);
// The command prompt's field: GetFieldBox with the framed extra row for kind 5 as well.
void GetPromptFieldBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t font, int32_t columns,
                       int32_t rows, bool framed);

// The text box of a field: the scalable font's (bit 5) given corner, moved 5 pixels inwards
// when framed; else GetTextBox of one row, inset when framed.
void GetFieldTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t font, int32_t length, bool framed,
                     int32_t givenX2, int32_t givenY2);

// Strings in a font byte, one cell a character from the top left. Opaque and inverse
// together fill the string's box and erase the glyphs into it, opaque alone clears the box,
// inverse alone inverts the glyphs; the pixel mode is 1 afterwards. The 8 variants draw
// 8-bit codes whatever the text mode.
void DrawString(int32_t x, int32_t y, const RenderText& text, uint8_t font);
void DrawString8(int32_t x, int32_t y, std::string_view text, uint8_t font);
// Centred on (cx, cy) without the trailing gap.
void DrawStringCentred(int32_t cx, int32_t cy, const RenderText& text, uint8_t font);
void DrawString8Centred(int32_t cx, int32_t cy, std::string_view text, uint8_t font);
// Centred between x1 and x2, never left of x1.
void DrawStringBetween(int32_t x1, int32_t x2, int32_t y, const RenderText& text, uint8_t font);
void DrawString8Between(int32_t x1, int32_t x2, int32_t y, std::string_view text, uint8_t font);
// Centred on cx with whole cells.
void DrawStringHCentred(int32_t cx, int32_t y, const RenderText& text, uint8_t font);
// In a cleared box margin pixels around the text, outlined with the 3D frame for margin 3,
// else a rectangle.
void DrawFramedString(int32_t x, int32_t y, const RenderText& text, uint8_t font, int32_t margin);
void DrawFramedStringCentred(int32_t cx, int32_t cy, const RenderText& text, uint8_t font, int32_t margin);
// Clears count cells of the kind from (x, y).
void ClearTextCells(int32_t x, int32_t y, uint8_t font, int32_t count);

// Text scaled into the box (x1, y1)-(x2, y2) when the font byte has bit 5 (the scalable
// font); any other font draws DrawString at (x1, y1). Style: bit 7 italic, bit 6 underline.
void DrawScaledString(int32_t x1, int32_t y1, const RenderText& text, uint8_t font, int32_t x2, int32_t y2,
                      int16_t spacing, uint8_t style);
// DrawStringBetween for the bitmap fonts; the scalable font keeps the character width of a
// full field of fieldLength, centred.
void DrawScaledStringJustified(int32_t x1, int32_t y1, const RenderText& text, uint8_t font, int32_t x2,
                               int32_t y2, int16_t spacing, uint8_t style, int32_t fieldLength);
// The set's text fields (at most 48 positions, the 3D double frame).
TextFieldSet& FieldSet();

} // namespace td::RasterQ300
