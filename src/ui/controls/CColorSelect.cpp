/*
 * Draws a grid of palette cells from a ColorGridLayout and writes the chosen index into a DFColor.
 * Mouse presses and Space both end in take, which changes the colour and sets the modified flag;
 * the arrow keys move m_focus alone. CellAt and CellRect convert between points and cell indices
 * that run row by row. The colour is held by reference and must outlive the widget.
 */
#include "ui/controls/CColorSelect.h"

#include "core/ProjectAccessors.h"
#include "core/fields/DFColor.h"
#include "platform/StringTable.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CBubble.h"
#include "ui/shell/TextCodec.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace td {

namespace {

constexpr uint32_t kPaletteIndex = 21327;
constexpr uint32_t kOther = 30195;

TDisplay* currentDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetDisplay() : nullptr;
}

ColorGridLayout layoutFor(const DFColor& color)
{
    // Without a terminal or a display both palette flags are false, and a layout is still made.
    const TDisplay* display = currentDisplay();
    return MakeColorGridLayout(static_cast<int>(color.GetMaxColor()) + 1, display && display->UsesAlternativePalette(),
                               display && display->HasGreyDither());
}

// A two-pixel frame: light on the top and left, dark on the bottom and right.
void drawBevel(QPainter& painter, const QRect& cell, const QColor& light, const QColor& dark)
{
    for (int ring = 0; ring < 2; ++ring) {
        const QRect r = cell.adjusted(ring, ring, -ring, -ring);
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

} // namespace

QColor DisplayColor(uint32_t index)
{
    const TDisplay* display = currentDisplay();
    // fromRgb ignores the alpha bits, so the colour is opaque; an invalid QColor stands for the
    // missing display.
    return display ? QColor::fromRgb(display->GetPaletteColor(index)) : QColor();
}

QString PaletteIndexText(uint32_t index)
{
    return FromAnsi(LoadResString(kPaletteIndex)) + ' ' + QString::number(index);
}

CColorSelect::CColorSelect(DFColor& color, QWidget* parent)
    : QWidget(parent), m_color(color), m_layout(layoutFor(color)), m_tip(new CBubble)
{
    m_focus = m_start = m_layout.FindCell(color.GetValue());
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would arrive just while a button is held, and mouseMoveEvent
    // ignores those.
    setMouseTracking(true);
    setFixedSize(GetGridSize());
    m_tip->SetOwner(parent ? parent->parentWidget() : nullptr);
}

CColorSelect::~CColorSelect()
{
    // The tip is a window without a parent, so Qt does not delete it along with this widget.
    delete m_tip;
}

QRect CColorSelect::CellRect(int cell) const
{
    return {cell % m_layout.columns * kCellSize, cell / m_layout.columns * kCellSize, kCellSize, kCellSize};
}

int CColorSelect::CellAt(const QPoint& point) const
{
    // Integer division cuts towards zero, so x = -5 would otherwise land in column 0.
    if (point.x() < 0 || point.y() < 0 || m_layout.columns == 0)
        return -1;
    const int column = point.x() / kCellSize;
    const int cell = point.y() / kCellSize * m_layout.columns + column;
    // The column needs its own test: with 16 columns, x = 330 gives column 16, which would count
    // as the first cell of the next row.
    return column < m_layout.columns && cell < m_layout.GetCellCount() ? cell : -1;
}

void CColorSelect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const bool withDisplay = currentDisplay() != nullptr;
    for (int cell = 0; cell < m_layout.GetCellCount(); ++cell) {
        const QRect area = CellRect(cell);
        const uint32_t colour = m_layout.colors[size_t(cell)];
        if (withDisplay)
            painter.fillRect(area, DisplayColor(colour));
        if (!m_layout.enabled[size_t(cell)])
            continue;
        // The cell of the current colour looks pressed, every other one raised.
        if (colour == m_color.GetValue())
            drawBevel(painter, area, Qt::black, Qt::white);
        else
            drawBevel(painter, area, Qt::white, Qt::black);
    }
    if (m_layout.recommended) {
        QFont small(font());
        small.setPointSize(8);
        painter.setFont(small);
        const QString other = FromAnsi(LoadResString(kOther));
        const QRect label(0, 3 * kCellSize - 18, painter.fontMetrics().horizontalAdvance(other),
                          painter.fontMetrics().height());
        painter.fillRect(label, palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, other);
    }
    if (hasFocus() && m_focus >= 0) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame reaches 3 pixels into the neighbouring cells, so it has to be drawn after all
        // of them.
        focus.rect = CellRect(m_focus).adjusted(-3, -3, 3, 3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CColorSelect::take(int cell)
{
    const uint32_t colour = m_layout.colors[size_t(cell)];
    // Taking the current colour again is no change, but going back to the first colour after
    // another one leaves m_modified set.
    if (colour != m_color.GetValue()) {
        m_color.SetValue(colour);
        m_modified = true;
    }
    update();
}

void CColorSelect::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // Cleared first, so that a press outside the cells, on a disabled cell or with another button
    // sends no signal on release.
    m_clicked = false;
    const int cell = CellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || cell < 0 || !m_layout.enabled[size_t(cell)])
        return;
    m_focus = cell;
    m_clicked = true;
    take(cell);
}

void CColorSelect::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_clicked)
        return;
    m_clicked = false;
    emit cellClicked();
}

void CColorSelect::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        return;
    const int cell = CellAt(event->position().toPoint());
    if (cell < 0 || !m_layout.enabled[size_t(cell)]) {
        m_tip->Hide();
        return;
    }
    const QString text = PaletteIndexText(m_layout.colors[size_t(cell)]);
    // A visible tip stays while the mouse remains on its cell. Until it is visible, each move
    // starts the delay anew, so it appears once the mouse rests.
    if (m_tip->IsShown() && m_tip->GetText() == text)
        return;
    const QPoint at = event->globalPosition().toPoint();
    m_tip->Hide();
    m_tip->Show(at.x(), at.y() + 16, text, 0);
}

void CColorSelect::leaveEvent(QEvent* event)
{
    m_tip->Hide();
    QWidget::leaveEvent(event);
}

void CColorSelect::moveFocus(int step)
{
    const int cells = m_layout.GetCellCount();
    for (int i = 1; i <= cells; ++i) {
        // The second modulo lifts negative results: with 48 cells, focus 5 and a step of -16 the
        // sum is -11, which becomes 37. After as many steps as there are cells the search is back
        // at its start, so it ends even if no other cell is enabled.
        const int cell = ((m_focus + step * i) % cells + cells) % cells;
        if (m_layout.enabled[size_t(cell)]) {
            m_focus = cell;
            update();
            return;
        }
    }
}

void CColorSelect::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right: moveFocus(1); break;
    case Qt::Key_Left: moveFocus(-1); break;
    case Qt::Key_Down: moveFocus(m_layout.columns); break;
    case Qt::Key_Up: moveFocus(-m_layout.columns); break;
    case Qt::Key_Space:
        if (m_focus >= 0)
            take(m_focus);
        break;
    default:
        // Enter and Escape reach the dialog's OK and Cancel.
        QWidget::keyPressEvent(event);
    }
}

void CColorSelect::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void CColorSelect::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace td
