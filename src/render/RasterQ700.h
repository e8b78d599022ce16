#pragma once
// The colour set of the firmware-style renderer: every routine takes a colour index of
// the terminal's palette (254: nothing is drawn) and draws in the set's line width. Its
// angle arithmetic is 16 bits wide, as on the terminal. Angles are in 1080 units a turn
// unless a name says degrees; every routine that changes the line width restores it.

#include "render/RenderText.h"
#include "render/TextFields.h"

#include <cstdint>
#include <string_view>
#include <optional>

namespace td::RasterQ700 {

uint8_t GetLineWidth();
void SetLineWidth(uint8_t width);
// Back to the start state: line width 1.
void ResetForTest();

// The sine scaled to +-32767 and the scaled operations on it (truncated toward zero).
int16_t Sine(int16_t angle);
int16_t SinDeg(uint16_t r, int16_t degrees);
int16_t CosDeg(uint16_t r, int16_t degrees);
int16_t Sin(int16_t r, int16_t angle);
int16_t Cos(int16_t r, int16_t angle);
int16_t CosDegUnit(int16_t degrees);
int16_t SinDegUnit(int16_t degrees);

void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour);
// The outline in the line width; colours 253 and 255 both draw 255.
void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
// A double frame with a thicker right and bottom side.
void Draw3DFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);

// A colour's light and dark bevel colours (colours above 15 reduced to the base 16 first).
void GetBevelColors(uint32_t colour, uint8_t& light, uint8_t& dark);
// The base colour (0 to 15) a 256-colour index shows as.
uint8_t ReduceColor(uint8_t colour);
// A frame width pixels wide in the bevel colours, raised (light top and left) or sunken,
// filled inside with the colour when asked.
void DrawBevelFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, bool fill, int32_t width,
                    bool raised);
// Style 1: a raised panel with a sunken field; style 2 the opposite.
void DrawDoubleBevel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t style);

// Arcs and ellipses around (cx, cy) with vertical semi-axis r and ratio vertical /
// horizontal; arc angles in degrees clockwise from +x. The arcs return the largest y drawn
// (0 when none).
int32_t DrawArc(int32_t cx, int32_t cy, int32_t r, int32_t startDeg, int32_t endDeg, uint32_t colour, double ratio);
void DrawEllipse(int32_t cx, int32_t cy, int32_t r, uint32_t colour, double ratio);
void FillEllipse(int32_t cx, int32_t cy, int32_t r, uint32_t colour, double ratio);
// The part through the left and the top (135 to 315 degrees) in the top-left bevel colour,
// the rest in the bottom-right one.
int32_t DrawBevelArc(int32_t cx, int32_t cy, int32_t r, int32_t startDeg, int32_t endDeg, uint32_t colour,
                     double ratio, bool raised);
// The end point at distance r and angle from the centre, and the line to it.
void DrawRadius(int32_t cx, int32_t cy, int16_t r, int16_t angle, uint32_t colour);
void RadiusEnd(int32_t cx, int32_t cy, int16_t r, int16_t angle, int32_t& x, int32_t& y, bool draw, uint32_t colour);

// The text style registry: eight slots of a font kind with extra spacing above and below
// the glyph (0 to 255 each). Slot 0 (kind 2, no spacing) is always in use and current at
// start. Callers create a style, select it, draw, select the previous one and free it.
void GetTextStyleSpacing(int32_t& above, int32_t& below);
// The first free slot from the search start on, filled and in use; none when all are.
std::optional<int32_t> CreateTextStyle(uint8_t kind, uint32_t above, uint32_t below);
// Makes the slot current and answers the slot current before; none (nothing changes) for
// anything that is not a slot.
std::optional<int32_t> SelectTextStyle(int32_t slot);
// False for the current slot; otherwise frees it and searches from it next. A value that
// is not a slot is ignored (true).
bool FreeTextStyle(int32_t slot);
// Slot 0 current again, the other slots free.
void ResetTextStyles();

// Code pages 437, 850, 852, 866 and 869 select the glyphs of codes 128 to 254; any other
// value changes nothing.
void SetCodePage(int32_t codePage);
// One 8-bit code (no glyph: nothing) with its cell's top left at (x, y), the glyph set in
// the style's spacing; background 254 leaves the cell as it was.
void DrawGlyph8(int32_t x, int32_t y, uint8_t code, uint32_t kind, uint32_t background, uint32_t foreground);
// One Unicode code (missing from the glyph file: a solid block) reduced to the kind's
// cell, one row higher than DrawGlyph8; it draws no background.
void DrawGlyph16(int32_t x, int32_t y, char16_t code, uint32_t kind, uint32_t background, uint32_t foreground);
// DrawGlyph16 in Unicode text mode, else DrawGlyph8 of the low byte.
void DrawChar(int32_t x, int32_t y, char16_t code, uint32_t kind, uint32_t background, uint32_t foreground);
// Font kinds 0 5x5, 1 6x8, 2 8x8, 3 8x16, 4 16x8, 5 16x16, 6 32x32; a kind outside the
// table is 1 by 1. The cell height includes the text style's spacing.
void GetFontCell(uint32_t kind, int32_t& width, int32_t& height);
// The blank columns and rows at the right and bottom of a cell; none outside the table.
void GetFontGap(uint32_t kind, int32_t& gapX, int32_t& gapY);
// The boxes of a run of characters: GetTextBox with inset places the text inside a frame;
// GetFieldBox is the whole field, framed or not.
void GetTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t kind, int32_t length, int32_t rows,
                bool inset);
void GetFieldBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t kind, int32_t length, int32_t rows,
                 bool framed);

// The text box of a field: the scalable kind's (127) given corner, moved 5 pixels inwards
// when framed; else GetTextBox of one row, inset when framed.
void GetFieldTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint32_t kind, int32_t length, bool framed,
                     int32_t givenX2, int32_t givenY2);

// Fills count cells of the kind from (x, y) within the text style's spacing.
void FillTextBackground(int32_t x, int32_t y, uint32_t kind, int32_t count, uint32_t colour);
// Strings in a font kind and colour, one cell a character from the top left; a background
// other than 254 fills the cells first. The 8 variants draw 8-bit codes whatever the text
// mode. Placement as in the two-colour set.
void DrawString(int32_t x, int32_t y, const RenderText& text, uint32_t kind, uint32_t background, uint32_t colour);
void DrawString8(int32_t x, int32_t y, std::string_view text, uint32_t kind, uint32_t background, uint32_t colour);
void DrawStringCentred(int32_t cx, int32_t cy, const RenderText& text, uint32_t kind, uint32_t background,
                       uint32_t colour);
void DrawString8Centred(int32_t cx, int32_t cy, std::string_view text, uint32_t kind, uint32_t background,
                        uint32_t colour);
void DrawStringBetween(int32_t x1, int32_t x2, int32_t y, const RenderText& text, uint32_t kind,
                       uint32_t background, uint32_t colour);
void DrawString8Between(int32_t x1, int32_t x2, int32_t y, std::string_view text, uint32_t kind,
                        uint32_t background, uint32_t colour);
void DrawStringHCentred(int32_t cx, int32_t y, const RenderText& text, uint32_t kind, uint32_t background,
                        uint32_t colour);
// In a cleared box margin pixels around the text, outlined with a bevel frame of the
// colour and width (style 1 raised, else sunken).
void DrawFramedString(int32_t x, int32_t y, const RenderText& text, uint32_t kind, uint32_t background,
                      uint32_t colour, int32_t margin, uint32_t bevelColour, int32_t bevelWidth, int32_t bevelStyle);
void DrawFramedStringCentred(int32_t cx, int32_t cy, const RenderText& text, uint32_t kind, uint32_t background,
                             uint32_t colour, int32_t margin, uint32_t bevelColour, int32_t bevelWidth,
                             int32_t bevelStyle);

// Text scaled into the box (x1, y1)-(x2, y2) for kind 127 (the scalable font); any other
// kind draws DrawString at (x1, y1). Style: bit 7 italic, bit 6 underline, bits 0 to 5 the
// effect 0 (none) to 8: shadows, raised and sunken copies in grey and the text colour's
// bevel colours.
void DrawScaledString(int32_t x1, int32_t y1, const RenderText& text, uint32_t kind, uint32_t background,
                      uint32_t colour, int32_t x2, int32_t y2, int16_t spacing, uint8_t style);
void DrawScaledStringJustified(int32_t x1, int32_t y1, const RenderText& text, uint32_t kind, uint32_t background,
                               uint32_t colour, int32_t x2, int32_t y2, int16_t spacing, uint8_t style,
                               int32_t fieldLength);
// The set's text fields (at most 101 positions, double bevels).
TextFieldSet& FieldSet();

} // namespace td::RasterQ700
