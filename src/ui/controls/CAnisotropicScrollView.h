#pragma once
// A scrolling view drawn in logical units tied to centimetres on the screen: a derived view
// says how many units make a centimetre (the block diagram takes 36), and the zoom scales
// the whole. Scroll positions and ranges are in logical units.

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

class QPainter;

namespace td {

class CAnisotropicScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CAnisotropicScrollView(QWidget* parent = nullptr);
    ~CAnisotropicScrollView() override;

    // The drawing's size in logical units (a negative height counts by its amount); a page
    // is a tenth of it, a line a hundredth.
    void SetTotalSize(int width, int height);
    // Measures the screen again, derives the size on the screen and sets the scroll bars.
    void UpdateDeviceSize();
    void SetZoom(int percent, bool redraw);
    int GetZoom() const { return m_zoom; }
    void SetLogicalUnitsPerCm(int units) { m_logicalPerCm = units; }
    int GetLogicalUnitsPerCm() const { return m_logicalPerCm; }

    QSize GetTotalSize() const { return m_total; }
    QSize GetDeviceSize() const { return m_device; }
    QSize GetPageSize() const { return m_page; }
    QSize GetLineSize() const { return m_line; }
    // The screen's pixels per centimetre on each axis, from its resolution and physical size.
    QSize GetPixelsPerCm() const { return m_pixelsPerCm; }
    // The scroll position in logical units.
    QPoint GetScrollPosition() const;

    // Scrolls to a logical point limited to the scroll ranges, on the flagged axes only.
    void ScrollToPosition(int x, int y, bool horizontal, bool vertical);
    // Maps logical units to the painter's device at the zoom; on the screen the scroll
    // position is taken off, on a printer the printer's own resolution counts.
    void OnPrepareDC(QPainter& painter, bool printing = false) const;
    // The same mapping without the scroll position, to convert distances.
    void PrepareMappingDC(QPainter& painter) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    static QSize screenPixelsPerCm();
    void setMapping(QPainter& painter, QSize pixelsPerCm) const;
    // Device pixels of a logical length on one axis at the zoom.
    int toDevice(int logical, int pixelsPerCm) const;
    void updateBars();

    QSize m_total;
    QSize m_device;
    QSize m_page;
    QSize m_line;
    QSize m_pixelsPerCm;
    int m_logicalPerCm = 36;
    int m_zoom = 100;
    bool m_updatingBars = false;
};

} // namespace td
