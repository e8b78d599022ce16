#pragma once
// The drawing device of front panels and text strips: the user interface implements it
// on a Qt painter (screen, image or printer), tests record what is drawn. Rectangles
// follow the desktop drawing conventions: Rectangle and ExcludeClip leave out the right
// column and the bottom row, a bitmap is painted into an inclusive rectangle.

#include "core/fields/DFLOGFONT.h"
#include "objects/lists/Dib.h"
#include "render/front/FrontRect.h"

#include <cstdint>
#include <string_view>

namespace td {

class FrontCanvas {
public:
    enum class StockPen { White, Black, Null };
    enum class StockBrush { White, LightGray, Null };
    enum class Align { Left, Right, Center };
    struct Metrics {
        int32_t height = 0;
        int32_t internalLeading = 0;
        int32_t externalLeading = 0;
    };

    virtual ~FrontCanvas() = default;

    // Device pixels per inch, vertically.
    virtual int32_t GetPixelsPerInchY() const = 0;
    // Save and restore pens, brushes, font, text colour and clipping.
    virtual void Save() = 0;
    virtual void Restore() = 0;
    // Takes the rectangle (right and bottom excluded) out of the drawing area.
    virtual void ExcludeClip(const DeviceRect& rect) = 0;

    virtual void SelectStockPen(StockPen pen) = 0;
    virtual void SelectStockBrush(StockBrush brush) = 0;
    // A one-pixel pen and a brush of one colour (0xRRGGBB).
    virtual void SelectSolidPen(uint32_t rgb) = 0;
    virtual void SelectSolidBrush(uint32_t rgb) = 0;
    // Outline in the pen over [left, right - 1] x [top, bottom - 1], inside in the brush;
    // without a pen the brush fills [left, right - 2] x [top, bottom - 2].
    virtual void Rectangle(const DeviceRect& rect) = 0;

    // The font of the logical font: height in device pixels (negative: character height),
    // escapement in tenths of a degree (2700: text running downwards).
    virtual void SelectFont(const LogFont& font) = 0;
    virtual Metrics GetMetrics() const = 0;
    virtual int32_t GetTextExtent(std::string_view text) const = 0;
    virtual void SetTextColor(uint32_t rgb) = 0;
    // Text anchored at (x, y) (its top at y; its left, right or centre at x), clipped to
    // the rectangle (right and bottom excluded); the background stays.
    virtual void TextOut(int32_t x, int32_t y, Align align, const DeviceRect& clip, std::string_view text) = 0;

    // The inclusive source rectangle of the bitmap stretched onto the inclusive
    // destination rectangle.
    virtual void PaintDib(const DeviceRect& destination, const DibBytes& dib, const DeviceRect& source) = 0;
};

} // namespace td
