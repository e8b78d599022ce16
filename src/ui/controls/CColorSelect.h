#pragma once
// The grid of palette cells in the colour dialog. A click on an enabled cell takes its
// colour and sends cellClicked when the button is released; the arrow keys move the focus
// over the enabled cells (wrapping around) and Space takes the focused cell's colour.
// Resting the mouse on a cell shows its palette index in a tip.

#include "ui/controls/ColorGridLayout.h"

#include <QWidget>

#include <cstdint>

namespace td {

class CBubble;
class DFColor;

// The colour of a palette index on the current terminal's display; none without one.
QColor DisplayColor(uint32_t index);
// "Palette index: " and the index.
QString PaletteIndexText(uint32_t index);

class CColorSelect : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellSize = 20;

    // Edits color (not owned) on the layout of the current terminal's display.
    explicit CColorSelect(DFColor& color, QWidget* parent = nullptr);
    ~CColorSelect() override;

    const ColorGridLayout& GetLayout() const { return m_layout; }
    QSize GetGridSize() const { return {m_layout.columns * kCellSize, m_layout.rows * kCellSize}; }
    int GetFocusedCell() const { return m_focus; }
    int GetStartCell() const { return m_start; }
    bool IsModified() const { return m_modified; }
    // The cell under a point of the grid, -1 for none.
    int CellAt(const QPoint& point) const;
    QRect CellRect(int cell) const;

Q_SIGNALS:
    void cellClicked();

protected:
    QSize sizeHint() const override { return GetGridSize(); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void take(int cell);
    void moveFocus(int step);

    DFColor& m_color;
    ColorGridLayout m_layout;
    int m_focus;
    int m_start;
    bool m_modified = false;
    bool m_clicked = false;
    CBubble* m_tip;
};

} // namespace td
