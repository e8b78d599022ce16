#pragma once
// Front panels drawn with a Qt painter (widget, image, PDF or printer): rectangles and
// clipping in the desktop conventions of FrontCanvas, fonts from logical fonts, text
// turned by its escapement, bitmaps stretched without smoothing.

#include "render/front/FrontCanvas.h"

#include <QColor>
#include <QFont>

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
    void SelectStockPen(StockPen pen) override;
    void SelectStockBrush(StockBrush brush) override;
    void SelectSolidPen(uint32_t rgb) override;
    void SelectSolidBrush(uint32_t rgb) override;
    void Rectangle(const DeviceRect& rect) override;
    void SelectFont(const LogFont& font) override;
    Metrics GetMetrics() const override;
    int32_t GetTextExtent(std::string_view text) const override;
    void SetTextColor(uint32_t rgb) override;
    void TextOut(int32_t x, int32_t y, Align align, const DeviceRect& clip, std::string_view text) override;
    void PaintDib(const DeviceRect& destination, const DibBytes& dib, const DeviceRect& source) override;

private:
    struct State {
        bool hasPen = true;
        QColor pen = Qt::black;
        bool hasBrush = true;
        QColor brush = Qt::white;
        QFont font;
        int32_t escapement = 0;
        QColor text = Qt::black;
    };

    QPainter& m_painter;
    State m_state;
    std::vector<State> m_saved;
};

// Installs the canvas of the documentation's print pages (CPrintContext) for the front
// panels and text strips printed on them.
void InstallFrontPrintCanvas();

} // namespace td
