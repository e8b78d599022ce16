#pragma once
// The previews of the key objects: the soft-key labels of a key field along the bottom of
// a two-colour display, the empty rows of a key box, and a touch key with its background,
// bevel, symbol and up to five text lines, always shown released.

#include "render/RenderText.h"

#include <array>
#include <cstdint>
#include <string>

namespace td {

// The rows a colour-set key box has on a display of the height: 4 on one 240 pixels high,
// 6 on one 480 high, 3 on any other.
int32_t KeyBoxRows(int32_t displayHeight);

// Alignment codes of a touch key's symbol and text block: 0 to 8 top left to bottom right
// row by row, 9 stretched over the box, 10 and above top left.
inline constexpr int32_t kAlignFill = 9;

// Moves the box's corners so that a block of w x h pixels sits where the code says; on a
// round key (shape 2) the corner moves onto the ellipse at the diagonal for the corner
// codes and for the fill.
void AlignInKey(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t w, int32_t h, int32_t code,
                int32_t shape);

// A touch key of the colour set.
struct TouchKeyRecord {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    uint32_t colour = 0;
    // 0 plain, 1 bevelled, 2 round; anything else no background.
    int32_t shape = 0;
    std::string symbol;
    int32_t symbolAlignment = 0;
    // A line is present when it is not empty.
    std::array<RenderText, 5> lines;
    uint32_t textColour = 0;
    // The font kind; 127 the scalable font.
    uint32_t font = 0;
    int32_t blockAlignment = 0;
    // 0 left, 1 centred, 2 right inside each line's field.
    int32_t textAlignment = 0;
    uint8_t style = 0;
    // Characters a line's field holds; 0: the longest present line.
    int32_t length = 0;
};

namespace RasterQ300 {
// Key index 0 to 5 (any other draws nothing), label row 0 at the bottom of the display or
// row 1 above it: a solid box with the label cut to the box's characters erased into it,
// centred. language: the language's font kind, -1 for none (kind 1).
void DrawKeyFieldLabel(int32_t keyIndex, int32_t row, const RenderText& text, int32_t language);
// At most 4 rows of a quarter of the display's height, each a 3D frame.
void DrawKeyBox(int32_t x1, int32_t y1, int32_t x2, uint8_t count);
} // namespace RasterQ300

namespace RasterQ700 {
// At most KeyBoxRows rows, each a raised double bevel in the colour.
void DrawKeyBox(int32_t x1, int32_t y1, int32_t x2, uint8_t count, uint32_t colour);
// The background of the shape, then the content.
void DrawTouchKey(const TouchKeyRecord& key);
// The bevel, the symbol and the text lines of the key, raised unless pressed.
void DrawTouchKeyContent(const TouchKeyRecord& key, bool pressed);
// The symbol aligned in the box: stretched over it for the fill, else in its own size.
void DrawKeySymbol(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t code,
                   int32_t shape);
} // namespace RasterQ700

} // namespace td
