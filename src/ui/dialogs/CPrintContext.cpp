/*
 * Carries out the print layout's measuring and drawing on a QPainter. Fonts, metrics and line
 * heights are prepared once in the constructor, while text widths are cached per font as they are
 * asked for. Texts arrive as ANSI bytes and become Unicode only when measured or drawn.
 * CPrintContext joins this device and the layout engine in one object, so the layout measures and
 * draws through the object it is part of. The painter is only referenced and must outlive both.
 */
#include "ui/dialogs/CPrintContext.h"

#include "platform/CodePage.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "widgets/DibPainting.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace td {

namespace {

QFont documentFont(int points, bool bold, QPaintDevice* device)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(bold);
    // Sizes in the device's own resolution, as the metrics measure them.
    return device ? QFont(font, device) : font;
}

QString toQt(std::string_view ansi)
{
    return QString::fromStdString(AnsiToUtf8(ansi));
}

} // namespace

// The painter should already be active, because its device fixes the resolution of fonts and
// metrics for this object's lifetime. The members are built in the order they are declared: the
// metrics need the fonts, and the average width needs the metrics.
PainterPrintDevice::PainterPrintDevice(QPainter& painter)
    : m_painter(painter),
      m_fonts {documentFont(10, false, painter.device()), documentFont(30, true, painter.device()),
               documentFont(10, true, painter.device()), documentFont(15, true, painter.device())},
      m_metrics {QFontMetrics(m_fonts[0], painter.device()), QFontMetrics(m_fonts[1], painter.device()),
                 QFontMetrics(m_fonts[2], painter.device()), QFontMetrics(m_fonts[3], painter.device())},
      m_averageCharWidth(m_metrics[size_t(PrintFont::Normal)].averageCharWidth())
{
    for (size_t font = 0; font < m_metrics.size(); ++font)
        m_lineHeights[font] = m_metrics[font].height() + m_metrics[font].leading();
}

int32_t PainterPrintDevice::LineHeight(PrintFont font) const
{
    return m_lineHeights[size_t(font)];
}

int32_t PainterPrintDevice::AverageCharWidth() const
{
    return m_averageCharWidth;
}

int32_t PainterPrintDevice::TextWidth(PrintFont font, std::string_view text) const
{
    // Keyed by the ANSI bytes, with one map for each font. Entries are not dropped, and they stay
    // right because the fonts do not change after construction.
    Widths& widths = m_widths[size_t(font)];
    if (const auto known = widths.find(text); known != widths.end())
        return known->second;
    const int32_t width = GetMetrics(font).horizontalAdvance(toQt(text));
    widths.emplace(text, width);
    return width;
}

void PainterPrintDevice::DrawText(PrintFont font, int32_t x, int32_t y, std::string_view text,
                                  const std::vector<int32_t>& stops)
{
    m_painter.setFont(GetFont(font));
    m_painter.setPen(Qt::black);
    // Callers give the top of the line, but drawText wants the baseline, which lies one ascent
    // lower.
    const int32_t baseline = y + GetMetrics(font).ascent();
    // Each column where the tab expansion of the layout puts it (NextTabPosition), the
    // stops counted from the line's left edge.
    std::vector<int32_t> relative;
    for (const int32_t stop : stops)
        relative.push_back(stop - x);
    const int32_t tabWidth = 8 * AverageCharWidth();
    int32_t column = x;
    size_t begin = 0;
    // Text without a tab is drawn whole in the first round. Text ending in a tab draws an empty
    // last part and then returns.
    for (;;) {
        const size_t tab = text.find('\t', begin);
        const std::string_view part = text.substr(begin, tab == std::string_view::npos ? std::string_view::npos : tab - begin);
        m_painter.drawText(column, baseline, toQt(part));
        if (tab == std::string_view::npos)
            return;
        const int32_t end = column + TextWidth(font, part);
        // The search runs relative to the line's left edge: with x = 100 and a part ending at 250
        // it starts from 150, and a result of 200 puts the next part at 300.
        column = x + NextTabPosition(relative, end - x, tabWidth);
        begin = tab + 1;
    }
}

void PainterPrintDevice::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width)
{
    m_painter.setPen(QPen(Qt::black, width));
    m_painter.drawLine(x1, y1, x2, y2);
}

void PainterPrintDevice::FillWhite(int32_t x, int32_t y, int32_t width, int32_t height)
{
    m_painter.fillRect(x, y, width, height, Qt::white);
}

void PainterPrintDevice::DrawImage(const std::vector<uint8_t>& packedBitmap, int32_t x, int32_t y, int32_t width,
                                   int32_t height)
{
    const QImage image = DibToImage(packedBitmap);
    if (image.isNull() || width <= 0 || height <= 0)
        return;
    // Each terminal pixel a sharp block, in the image's own colours.
    m_painter.drawImage(QRect(x, y, width, height), image);
}

bool PainterPrintDevice::DrawPicture(const std::string& path, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // A file Qt cannot read gives a 0 x 0 image, whose size goes through FitPicture like any
    // other. False means that nothing was drawn.
    const QImage image(QString::fromStdString(path));
    const PictureSize size = FitPicture({image.width(), image.height()}, {width, height});
    if (size.width <= 0 || size.height <= 0)
        return false;
    m_painter.drawImage(QRect(x, y, size.width, size.height), image);
    return true;
}

int32_t PainterPrintDevice::DotsPerInch() const
{
    const QPaintDevice* device = m_painter.device();
    // The horizontal resolution; 0 while the painter is not active on a device.
    return device ? device->logicalDpiX() : 0;
}

// Bases are built in the order the class lists them, so the device is complete when PrintLayout
// receives the reference to it. Swapping them would hand over an unbuilt device.
CPrintContext::CPrintContext(QPainter& painter, const PagePos& drawRect, bool compact, int32_t displayWidth)
    : PainterPrintDevice(painter),
      PrintLayout(static_cast<PainterPrintDevice&>(*this), drawRect, compact, displayWidth)
{
    InstallFrontPrintCanvas();
}

} // namespace td
