#pragma once
// Text stretched or shrunk into a box, as both drawing sets of the firmware-style renderer
// draw their scalable font: each character fills one cell of the box, sampled from a bitmap
// font chosen by the cell's size (8-bit text) or combined from the 16 by 16 Unicode glyph.

#include "render/RasterGlyphs.h"

#include <cstdint>
#include <string_view>

namespace td {

// The pixels and runs the scaled text draws, in one drawing set's primitives.
class ScaledTextPen {
public:
    virtual ~ScaledTextPen() = default;
    virtual void Pixel(int32_t x, int32_t y) = 0;
    // A horizontal line from x1 to x2, both included.
    virtual void Line(int32_t x1, int32_t x2, int32_t y) = 0;
};

// The source glyphs of a box: 4 by 5 (read as 5 columns, the first blank), 6 by 8 or 8 by
// 16 for 8-bit text by the cell's size less shrink, the 16 by 16 Unicode glyph in Unicode
// text mode.
struct ScaledSource {
    GlyphLayout layout = GlyphLayout::k8x16;
    int32_t width = 8;
    int32_t height = 16;
    bool unicode = false;
};

ScaledSource ChooseScaledSource(int32_t x1, int32_t y1, int32_t x2, int32_t y2, size_t count, int32_t shrink);

// Style byte bits: italic and underline; the colour set keeps its effect number in the
// low six bits.
inline constexpr uint8_t kItalicStyle = 0x80;
inline constexpr uint8_t kUnderlineStyle = 0x40;

// Draws the text's characters into the box (x2 or y2 of 0: at the source's size), spacing
// pixels apart, only where the current screen is.
void DrawScaledGlyphs(RasterSet set, std::u16string_view text, const ScaledSource& source, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2, int32_t spacing, uint8_t style, ScaledTextPen& pen);

} // namespace td
