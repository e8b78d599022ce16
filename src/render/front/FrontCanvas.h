#pragma once
// The drawing device of front panels and text strips: the user interface implements it
// on a Qt painter (screen, image or printer), tests record what is drawn. Rectangles
// follow the desktop drawing conventions: Rectangle and ExcludeClip leave out the right
// column and the bottom row, a bitmap is painted into an inclusive rectangle. Coordinates
// are logical units, device pixels until a mapping is set.

#include "core/fields/DFLOGFONT.h"
#include "objects/lists/Dib.h"
#include "render/front/FrontRect.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace td {

class FrontCanvas {
public:
    enum class StockPen { White, Black, Null };
    enum class StockBrush { White, LightGray, Black, Null };
    enum class Align { Left, Right, Center };
    struct Metrics {
        int32_t height = 0;
        int32_t internalLeading = 0;
        int32_t externalLeading = 0;
        int32_t averageCharWidth = 0;
    };
    struct Point {
        int32_t x = 0;
        int32_t y = 0;
        bool operator==(const Point&) const = default;
    };
    // The logical mapping: a device point is (logical - windowOrigin) * viewportExtent /
    // windowExtent + viewportOrigin on each axis.
    struct Mapping {
        Point windowOrigin;
        Point windowExtent {1, 1};
        Point viewportOrigin;
        Point viewportExtent {1, 1};
    };

    virtual ~FrontCanvas() = default;

    // Device pixels per inch, vertically.
    virtual int32_t GetPixelsPerInchY() const = 0;
    // Save and restore pens, brushes, font, text and background colours, clipping, the
    // mapping and the not-xor mode.
    virtual void Save() = 0;
    virtual void Restore() = 0;
    // Takes the rectangle (right and bottom excluded) out of the drawing area.
    virtual void ExcludeClip(const DeviceRect& rect) = 0;
    // Limits the drawing area to the rectangle (right and bottom excluded) as well.
    virtual void IntersectClip(const DeviceRect& rect) = 0;
    virtual void SetMapping(const Mapping& mapping) = 0;

    virtual void SelectStockPen(StockPen pen) = 0;
    virtual void SelectStockBrush(StockBrush brush) = 0;
    // A one-pixel pen and a brush of one colour (red in the low byte).
    virtual void SelectSolidPen(uint32_t rgb) = 0;
    virtual void SelectSolidBrush(uint32_t rgb) = 0;
    // A solid pen of the colour, width logical units wide.
    virtual void SelectPen(uint32_t rgb, int32_t width) = 0;
    // Pen and brush pixels turn into the inverse of (pen colour xor pixel) while on, so
    // that drawing the same figure twice leaves the picture as it was.
    virtual void SetNotXorMode(bool on) = 0;
    // A line in the pen from one point to the other, the end point left out.
    virtual void Line(Point from, Point to) = 0;
    // The lines from each point to the next, each as Line draws it; a canvas that can draws
    // them in one go.
    virtual void Polyline(const std::vector<Point>& points)
    {
        for (size_t i = 0; i + 1 < points.size(); ++i)
            Line(points[i], points[i + 1]);
    }
    // A closed polygon: the inside in the brush, the outline in the pen.
    virtual void Polygon(const std::vector<Point>& points) = 0;
    // Outline in the pen over [left, right - 1] x [top, bottom - 1], inside in the brush;
    // without a pen the brush fills [left, right - 2] x [top, bottom - 2].
    virtual void Rectangle(const DeviceRect& rect) = 0;

    // The font of the logical font: height in device pixels (negative: character height),
    // escapement in tenths of a degree (2700: text running downwards).
    virtual void SelectFont(const LogFont& font) = 0;
    virtual Metrics GetMetrics() const = 0;
    virtual int32_t GetTextExtent(std::string_view text) const = 0;
    virtual void SetTextColor(uint32_t rgb) = 0;
    // From now on texts fill their cells in the colour first.
    virtual void SetBackgroundColor(uint32_t rgb) = 0;
    // Text anchored at (x, y) (its top at y; its left, right or centre at x), clipped to
    // the rectangle (right and bottom excluded); the background stays unless a background
    // colour is set.
    virtual void TextOut(int32_t x, int32_t y, Align align, const DeviceRect& clip, std::string_view text) = 0;

    // The inclusive source rectangle of the bitmap stretched onto the inclusive
    // destination rectangle.
    virtual void PaintDib(const DeviceRect& destination, const DibBytes& dib, const DeviceRect& source) = 0;
};

} // namespace td
