#pragma once
// The print engine on a Qt painter: the documentation's four fonts ("Arial" at the
// device's resolution: normal 10 pt, title 30 pt bold, bold 10 pt, heading 15 pt bold), tabbed
// texts drawn column by column, rules and lines, and terminal images stretched without
// smoothing. Every Qt paint device copies bitmaps, PDF printers included.

#include "core/PrintLayout.h"

#include <QFont>
#include <QFontMetrics>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class QPainter;

namespace td {

// The painter side of the print context.
class PainterPrintDevice : public PrintDevice {
public:
    explicit PainterPrintDevice(QPainter& painter);

    int32_t LineHeight(PrintFont font) const override;
    int32_t AverageCharWidth() const override;
    int32_t TextWidth(PrintFont font, std::string_view text) const override;
    bool CanDrawBitmaps() const override { return true; }
    void DrawText(PrintFont font, int32_t x, int32_t y, std::string_view text,
                  const std::vector<int32_t>& stops) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width) override;
    void FillWhite(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void DrawImage(const std::vector<uint8_t>& packedBitmap, int32_t x, int32_t y, int32_t width,
                   int32_t height) override;
    bool DrawPicture(const std::string& path, int32_t x, int32_t y, int32_t width, int32_t height) override;
    int32_t DotsPerInch() const override;

    QPainter& GetPainter() const { return m_painter; }
    const QFont& GetFont(PrintFont font) const { return m_fonts[size_t(font)]; }
    const QFontMetrics& GetMetrics(PrintFont font) const { return m_metrics[size_t(font)]; }

private:
    // Texts looked up by their view, without a copy.
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Widths = std::unordered_map<std::string, int32_t, TextHash, std::equal_to<>>;

    QPainter& m_painter;
    std::array<QFont, 4> m_fonts;
    std::array<QFontMetrics, 4> m_metrics;
    // The widths of the texts measured so far in each font. The counting pass and the pass
    // of every page lay the same texts out again, and each measure shapes its text.
    mutable std::array<Widths, 4> m_widths;
    // The fonts' line heights and the normal font's average character width, asked for at
    // every line and read from the font files each time.
    std::array<int32_t, 4> m_lineHeights;
    int32_t m_averageCharWidth;
};

// One print job's context: the painter's device, the page's draw rectangle, the compact
// choice and the terminal display's width (the scale of screen images).
class CPrintContext : public PainterPrintDevice, public PrintLayout {
public:
    // Front panels and text strips print on the context's painter.
    CPrintContext(QPainter& painter, const PagePos& drawRect, bool compact, int32_t displayWidth);
};

} // namespace td
