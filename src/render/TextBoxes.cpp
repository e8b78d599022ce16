/*
 * Computes the far corner of a run of characters from cell size, trailing gap and corrections tied
 * to the font value; a text field takes that same box and widens it for its frame.
 */
#include "render/TextBoxes.h"

namespace td {

namespace {

// The kinds whose bottom row sits one pixel lower than their cell says.
bool hasExtraRow(uint32_t font)
{
    return font == 1 || font == 2 || font == 4;
}

} // namespace

void ComputeTextBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const TextBoxFont& font, int32_t length,
                    int32_t rows, bool inset)
{
    if (inset) {
        x1 += 5;
        y1 += font.value != 0 ? 6 : 5;
    }
    x2 = x1 + font.cellWidth * length - font.gapX + 1;
    y2 = y1 + font.cellHeight * rows - font.gapY + 1;
    if (font.value == 0) {
        x2 -= 3;
        y2 -= 2;
    }
    if (font.value == font.bigKind)
        x2 += 2;
    if (!inset && hasExtraRow(font.value))
        y2 -= 1;
}

void ComputeFieldBox(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const TextBoxFont& font, int32_t length,
                     int32_t rows, bool framed, bool withKind5)
{
    ComputeTextBox(x1, y1, x2, y2, font, length, rows, false);
    if (!framed)
        return;
    // For kinds 1, 2 and 4 this gives back the row ComputeTextBox took off, while kind 5 ends one
    // row taller.
    if (hasExtraRow(font.value) || (withKind5 && font.value == 5))
        y2 += 1;
    x2 += 10;
    y2 += 10;
}

} // namespace td
