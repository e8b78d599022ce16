/*
 * Draws soft-key labels, key boxes and touch keys with the raster primitives of the two drawing
 * sets. A touch key is painted from the back to the front: the background of its shape, the bevel
 * or ring, the symbol, then the text lines. Symbol and text block are placed by the same alignment
 * routine, which moves the corners it is given; each works on its own copy of the content box, so
 * placing the symbol does not shift the text.
 */
#include "render/KeyObjects.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/SymbolDrawing.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/TextFields.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kRoundKey = 2;
constexpr int32_t kBevelledKey = 1;
constexpr int32_t kPlainKey = 0;
constexpr uint32_t kScalableFont = 127;
// The kind (8 by 16) a stretched text block is measured in.
constexpr uint32_t kMeasuringKind = 3;

struct SoftKey {
    int32_t left;
    int32_t width;
};
// With the fill's right edge at left + width, the keys span columns 0 to 39, 41 to 79, 81 to 119
// and so on up to 239.
constexpr std::array<SoftKey, 6> kSoftKeys {{{0, 39}, {41, 38}, {81, 38}, {121, 38}, {161, 38}, {201, 38}}};

constexpr int32_t kQ300KeyBoxRows = 4;

// The vertical over the horizontal semi-axis of the key's ellipse; a key too narrow for a
// horizontal semi-axis counts it as 1.
double roundRatio(int32_t rx, int32_t ry)
{
    return double(float(ry) / float(std::max(rx, 1)));
}

} // namespace

int32_t KeyBoxRows(int32_t displayHeight)
{
    return displayHeight == 240 ? 4 : displayHeight == 480 ? 6 : 3;
}

void AlignInKey(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t w, int32_t h, int32_t code,
                int32_t shape)
{
    // Taken before a corner moves, because the round-key step below needs the semi-axes of the
    // whole key and not of what the alignment leaves.
    const int32_t rx = (x2 - x1) >> 1;
    const int32_t ry = (y2 - y1) >> 1;
    // For a box from 10 to 50 and a block 20 wide this gives 20, which leaves ten pixels free on
    // either side.
    const int32_t centredX = (x1 + x2 - w) >> 1;
    const int32_t centredY = (y1 + y2 - h) >> 1;
    switch (code) {
    case 1: x1 = centredX; break;
    case 2: x1 = x2 - w; break;
    case 3: y1 = centredY; break;
    case 4: x1 = centredX; y1 = centredY; break;
    case 5: x1 = x2 - w; y1 = centredY; break;
    case 6: y1 = y2 - h; break;
    case 7: x1 = centredX; y1 = y2 - h; break;
    case 8: x1 = x2 - w; y1 = y2 - h; break;
    default: break;
    }
    if (shape != kRoundKey)
        return;
    // The angles count 1080 units to a turn with y growing downwards: 135 points to the lower
    // right, 405 to the lower left, 675 to the upper left and 945 to the upper right. With a
    // semi-axis of 100 a corner moves inwards by about 29 pixels.
    const auto cosOf = [&](int16_t angle) { return int32_t(RasterQ700::Cos(int16_t(rx), angle)); };
    const auto sinOf = [&](int16_t angle) { return int32_t(RasterQ700::Sin(int16_t(ry), angle)); };
    switch (code) {
    case 0:
    case kAlignFill:
        x1 += rx + cosOf(675);
        y1 += ry + sinOf(675);
        if (code == kAlignFill) {
            // The fill alone moves the opposite corner too, which gives the rectangle inscribed in
            // the ellipse; the other codes leave x2 and y2 at the key's edge.
            x2 += cosOf(135) - rx;
            y2 += sinOf(135) - ry;
        }
        break;
    case 2:
        x1 += cosOf(945) - rx;
        y1 += sinOf(945) + ry;
        break;
    case 6:
        x1 += cosOf(405) + rx;
        y1 += sinOf(405) - ry;
        break;
    case 8:
        x1 += cosOf(135) - rx;
        y1 += sinOf(135) - ry;
        break;
    default: break;
    }
}

namespace RasterQ300 {

void DrawKeyFieldLabel(int32_t keyIndex, int32_t row, const RenderText& text, int32_t language)
{
    if (keyIndex < 0 || keyIndex >= int32_t(kSoftKeys.size()))
        return;
    const uint8_t font = language < 0 ? 1 : uint8_t(language);
    int32_t cw = 0, ch = 0;
    GetFontCell(font & 0x3F, cw, ch);
    const SoftKey key = kSoftKeys[size_t(keyIndex)];
    // On a display 240 high with a cell 8 high, row 0 starts at 232 and row 1 at 224.
    const int32_t y = GetDisplayHeight() - ch * (row + 1);
    RenderText label = text;
    // Keeps whole characters only: a cell 6 wide leaves six in a key 38 wide. A cell width of 0
    // leaves none instead of dividing by zero.
    label.resize(std::min(label.size(), size_t(cw > 0 ? key.width / cw : 0)));
    FillRect(key.left, y, key.left + key.width, y + ch - 1, false);
    DrawStringHCentred((2 * key.left + key.width) / 2 - 1, y, label, uint8_t(font | 0x80));
}

void DrawKeyBox(int32_t x1, int32_t y1, int32_t x2, uint8_t count)
{
    const int32_t h = GetDisplayHeight() / kQ300KeyBoxRows;
    for (int32_t i = 0; i < std::min<int32_t>(count, kQ300KeyBoxRows); ++i)
        Draw3DFrame(x1, y1 + i * h, x2, y1 + i * h + h - 1);
}

} // namespace RasterQ300

namespace RasterQ700 {

void DrawKeyBox(int32_t x1, int32_t y1, int32_t x2, uint8_t count, uint32_t colour)
{
    const int32_t rows = KeyBoxRows(GetDisplayHeight());
    // The row count is 3, 4 or 6, so the division never meets zero. At a height of 480 each row is
    // 80 high, and row 1 covers y1 + 80 to y1 + 159.
    const int32_t h = GetDisplayHeight() / rows;
    for (int32_t i = 0; i < std::min<int32_t>(count, rows); ++i)
        DrawDoubleBevel(x1, y1 + i * h, x2, y1 + i * h + h - 1, colour, 1);
}

void DrawTouchKey(const TouchKeyRecord& key)
{
    if (key.shape == kPlainKey) {
        RasterFrameColor(key.x1, key.y1, key.x2, key.y2, 255);
    } else if (key.shape == kBevelledKey) {
        DrawDoubleBevel(key.x1, key.y1, key.x2, key.y2, key.colour, 1);
    } else if (key.shape == kRoundKey) {
        // The ellipse is given by its vertical semi-axis and a ratio: a key 80 by 40 has rx 40 and
        // ry 20, hence a ratio of 0.5.
        const int32_t rx = (key.x2 - key.x1) >> 1;
        const int32_t ry = (key.y2 - key.y1) >> 1;
        FillEllipse(key.x1 + rx, key.y1 + ry, ry, key.colour, roundRatio(rx, ry));
    }
    DrawTouchKeyContent(key, false);
}

void DrawTouchKeyContent(const TouchKeyRecord& key, bool pressed)
{
    int32_t x1 = key.x1, y1 = key.y1, x2 = key.x2, y2 = key.y2;
    if (key.shape == kBevelledKey) {
        // The inner frame sits 4 pixels inside the key and the content box shrinks by 6, so symbol
        // and text are aligned within the frame and not over it.
        DrawBevelFrame(x1 + 4, y1 + 4, x2 - 4, y2 - 4, key.colour, false, 1, !pressed);
        x1 += 6;
        y1 += 6;
        x2 -= 6;
        y2 -= 6;
    } else if (key.shape == kRoundKey) {
        // The box is not shrunk for a round key; AlignInKey moves the corners onto the ellipse
        // instead.
        const int32_t rx = (x2 - x1) >> 1;
        const int32_t ry = (y2 - y1) >> 1;
        if (GetDisplayDithersGrey())
            DrawArc(x1 + rx, y1 + ry, ry, 0, 360, key.colour != 0 ? 0 : 15, roundRatio(rx, ry));
        else
            DrawBevelArc(x1 + rx, y1 + ry, ry, 0, 360, key.colour, roundRatio(rx, ry), !pressed);
    }
    if (!key.symbol.empty())
        DrawKeySymbol(key.symbol, x1, y1, x2, y2, key.symbolAlignment, key.shape);

    int32_t n = 0;
    size_t longest = 0;
    for (size_t i = 0; i < key.lines.size(); ++i) {
        const size_t length = TextLength(key.lines[i]);
        if (length > 0) {
            n = int32_t(i) + 1;
            longest = std::max(longest, length);
        }
    }
    const int32_t length = key.length != 0 ? key.length : int32_t(longest);
    if (n == 0 || length <= 0)
        return;
    // The scalable font and the fill imply each other: the font forces the fill here, and the fill
    // forces the font below.
    int32_t alignment = key.font == kScalableFont ? kAlignFill : key.blockAlignment;
    int32_t cw = 0, ch = 0;
    GetFontCell(alignment == kAlignFill ? kMeasuringKind : key.font, cw, ch);
    // Two spare pixels a line: three lines of a cell 16 high make a block of 54.
    int32_t lineHeight = ch + 2;
    AlignInKey(x1, y1, x2, y2, length * cw, lineHeight * n, alignment, key.shape);
    uint32_t font = key.font;
    if (alignment == kAlignFill) {
        font = kScalableFont;
        // The aligned box is shared out evenly, so 60 pixels and three lines give 20 each.
        lineHeight = (y2 - y1) / n;
    } else {
        y1 += 2;
    }
    for (size_t i = 0; i < key.lines.size(); ++i) {
        if (TextLength(key.lines[i]) == 0)
            continue;
        const int32_t top = y1 + int32_t(i) * lineHeight;
        TextField field {.x1 = x1,
                         .y1 = top,
                         .font = font,
                         .length = length,
                         .alignment = key.textAlignment,
                         .frame = 0,
                         .x2 = x2,
                         .y2 = top + lineHeight,
                         .style = key.style,
                         .frameDrawing = false,
                         .background = kTransparentColor,
                         .textColour = key.textColour};
        DrawTextField(FieldSet(), field, &key.lines[i]);
    }
}

void DrawKeySymbol(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t code,
                   int32_t shape)
{
    int32_t w = 0, h = 0;
    GetSymbolSize(name, w, h);
    AlignInKey(x1, y1, x2, y2, w, h, code, shape);
    // Without the fill, x2 and y2 are still the key's edges after the alignment and would stretch
    // the symbol, so zeros are passed instead.
    if (code == kAlignFill)
        DrawSymbol(name, x1, y1, x2, y2);
    else
        DrawSymbol(name, x1, y1, 0, 0);
}

} // namespace RasterQ700

} // namespace td
