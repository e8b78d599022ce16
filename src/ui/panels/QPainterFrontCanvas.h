#pragma once
// Front panels drawn with a Qt painter (widget, image, PDF or printer): rectangles and
// clipping in the desktop conventions of FrontCanvas, fonts from logical fonts, text
// turned by its escapement, bitmaps stretched without smoothing.

#include "render/front/FrontCanvas.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QTransform>

#include <vector>

class QPainter;

namespace td {

class QPainterFrontCanvas : public FrontCanvas {
public:
    explicit QPainterFrontCanvas(QPainter& painter);

    int32_t GetPixelsPerInchY() const override;
    void Save() override;
    void Restore() override;
    void ExcludeClip(const DeviceRect& rect) override;
    void IntersectClip(const DeviceRect& rect) override;
    void SetMapping(const Mapping& mapping) override;
    void SelectStockPen(StockPen pen) override;
    void SelectStockBrush(StockBrush brush) override;
    void SelectSolidPen(uint32_t rgb) override;
    void SelectSolidBrush(uint32_t rgb) override;
    void SelectPen(uint32_t rgb, int32_t width) override;
    void SetNotXorMode(bool on) override;
    void Line(Point from, Point to) override;
    void Polyline(const std::vector<Point>& points) override;
    void Polygon(const std::vector<Point>& points) override;
    void Rectangle(const DeviceRect& rect) override;
    void SelectFont(const LogFont& font) override;
    Metrics GetMetrics() const override;
    int32_t GetTextExtent(std::string_view text) const override;
    void SetTextColor(uint32_t rgb) override;
    void SetBackgroundColor(uint32_t rgb) override;
    void TextOut(int32_t x, int32_t y, Align align, const DeviceRect& clip, std::string_view text) override;
    void PaintDib(const DeviceRect& destination, const DibBytes& dib, const DeviceRect& source) override;

private:
    struct State {
        bool hasPen = true;
        QColor pen = Qt::black;
        int32_t penWidth = 1;
        bool hasBrush = true;
        QColor brush = Qt::white;
        QFont font;
        int32_t escapement = 0;
        QColor text = Qt::black;
        bool mapped = false;
        bool hasBackground = false;
        QColor background;
    };

    // The pen of the state in device pixels: its width scaled by the mapping, a cosmetic
    // pen for one pixel.
    QPen devicePen() const;
    // Draws the line between the device points in the device pen, the painter set up for
    // it (no transformation, no antialiasing).
    void deviceLine(const QPoint& a, const QPoint& b, const QPen& pen);
    // The pen of the state in logical units; cosmetic one pixel until a mapping is set.
    QPen logicalPen() const;

    QPainter& m_painter;
    // The painter's transformation before any mapping.
    QTransform m_base;
    State m_state;
    std::vector<State> m_saved;
};

// Installs the canvas of the documentation's print pages (CPrintContext) for the front
// panels and text strips printed on them.
void InstallFrontPrintCanvas();

} // namespace td
