#pragma once
// The previews of the panel objects: the system monitor's panel and title, the TCP/IP
// command prompt's window with its command lines above an empty input row (and its row of
// accelerator keys on touch screens), and the numeric table's cells, each showing the
// offset as the cell's format shows a value of 0.

#include "render/NumberFields.h"
#include "render/RasterGlyphs.h"

#include <cstdint>
#include <string_view>

namespace td {

// A command prompt's text, read as rows of columns characters.
struct PromptRecord {
    int32_t x1 = 0;
    int32_t y1 = 0;
    std::string_view text;
    uint8_t font = 0;
    int32_t rows = 0;
    int32_t columns = 0;
    // The command lines shown above the input row.
    int32_t lines = 0;
    // Two-colour set: framed or not; colour set: the bevel style 0, 1 or 2.
    int32_t frame = 0;
    // Colour set only.
    uint32_t background = 0;
    uint32_t textColour = 0;
};

// A numeric table: every cell a field of the cell settings, offset to its own box.
struct NumericTableRecord {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    // Font, length, alignment, frame, style and (colour set) colours of every cell.
    TextField cell;
    NumberFormat format;
    int32_t columns = 0;
    int32_t rows = 0;
    // Cells visited row by row, else column by column.
    bool rowOrder = false;
    // Two-colour set: framed or not; colour set: the bevel style.
    int32_t tableFrame = 0;
};

// The table frame, then the cells; no columns or no rows leave the frame alone.
void DrawNumericTable(RasterSet set, const NumericTableRecord& table);

namespace RasterQ300 {
// The 3D frame of the prompt's field when framed, then the lines.
void DrawCommandPrompt(const PromptRecord& prompt);
// The input row cleared and at most rows - 1 lines of the text just above it; the pixel
// mode is left as it was.
void DrawPromptLines(const PromptRecord& prompt);
} // namespace RasterQ300

namespace RasterQ700 {
// The panel as a raised double bevel, the whole display less the right margin when
// fullDisplay, else rows field heights of 51 characters; the title in the text colour.
void DrawSystemMonitor(int32_t x, int32_t y, uint8_t font, uint32_t colour, uint32_t textColour, uint8_t rows,
                       bool fullDisplay, int32_t rightMargin);
// The field in the background, the five accelerator keys "1" to "4" and "R" below it when
// they are enabled on a touch screen, then the lines; the text style is left as it was.
void DrawCommandPrompt(const PromptRecord& prompt, bool enableAccKeys, bool touchScreen);
// The lines' rows and the input row filled with the background, the lines in the colours.
void DrawPromptLines(const PromptRecord& prompt);
} // namespace RasterQ700

} // namespace td
