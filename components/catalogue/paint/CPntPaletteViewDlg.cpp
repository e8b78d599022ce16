/*
 * Paints a palette as a grid and reports the colour under the mouse. SetPalette copies the
 * entries, and painting and mouse handling both work on that copy and share cellSize, so a cell is
 * hit exactly where it is drawn. The hidden gridFrame label supplies the grid's place and size.
 * mouseMoveEvent sets hotCell and the next paint outlines that cell.
 */
#include "CPntPaletteViewDlg.h"

#include "SysColour.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace td::catalogue {

CPntPaletteViewDlg::CPntPaletteViewDlg(QWidget* parent, const CPalette* palette) : CPntDlg(kTemplate, parent)
{
    setWindowTitle(tr("Palette View"));
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    SetDialogSize(180, 151);
    auto* ok = AddControl(new QPushButton(tr("OK")), 1, QRect(136, 7, 37, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPntPaletteViewDlg::accept);
    gridFrame = AddControl(new QLabel(tr("Palette view")), kGridFrame, QRect(7, 22, 166, 123));
    countLabel = AddControl(new QLabel(tr("No. colors")), kCountText, QRect(7, 7, 49, 11));
    colourLabel = AddControl(new QLabel(tr("Color")), kColourText, QRect(63, 7, 71, 11));
    // SetPalette writes to countLabel, so it must come after the labels are made.
    if (palette)
        SetPalette(palette);
}

void CPntPaletteViewDlg::SetPalette(const CPalette* newPalette)
{
    shownPalette = newPalette;
    // At most 256 entries are taken, the size of the array. Colours changed in the caller's
    // palette later show only after another SetPalette; the pointer itself is then just tested for
    // null.
    entryCount = shownPalette ? uint32_t(std::min<size_t>(shownPalette->size(), 256)) : 0;
    // For a null palette the count is 0, so the copy from entries onto itself moves nothing.
    std::copy_n(shownPalette ? shownPalette->data() : entries, entryCount, entries);
    countText = tr("%1 colors").arg(entryCount);
    hotCell = -1;
    DoDataExchange(false);
    update();
}

bool CPntPaletteViewDlg::DoDataExchange(bool save)
{
    if (!save)
        countLabel->setText(countText);
    return true;
}

bool CPntPaletteViewDlg::OnInitDialog()
{
    CPntDlg::OnInitDialog();
    // The frame only marks where the grid goes.
    gridFrame->hide();
    colourLabel->clear();
    return true;
}

QSize CPntPaletteViewDlg::cellSize() const
{
    // Always 16 rows of 16, however few entries there are. The division drops the remainder: a
    // frame 333 wide gives cells of 20 and leaves 13 pixels unused at the right.
    return QSize(gridFrame->width() / int(columns), gridFrame->height() / int(256 / columns));
}

QRect CPntPaletteViewDlg::CellRect(int index) const
{
    const QSize cell = cellSize();
    if (cell.isEmpty())
        return {};
    // Entry 35 is in column 3 of row 2; with cells of 20 x 15 it starts 60 right of and 30 below
    // the frame's corner.
    const QPoint place(index % int(columns) * cell.width(), index / int(columns) * cell.height());
    return QRect(gridFrame->pos() + place, cell);
}

void CPntPaletteViewDlg::DrawCell(QPainter& painter, int index, bool highlight)
{
    if (index < 0 || index >= int(entryCount))
        return;
    const QRect cell = CellRect(index);
    if (cell.isEmpty())
        return;
    const PALETTEENTRY& entry = entries[index];
    painter.fillRect(cell, Qt::black);
    painter.fillRect(cell.adjusted(1, 1, -1, -1), QColor(entry.peRed, entry.peGreen, entry.peBlue));
    if (highlight) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

bool CPntPaletteViewDlg::DrawPalette(QPainter& painter)
{
    if (!shownPalette)
        return false;
    for (int index = 0; index < int(entryCount); ++index)
        DrawCell(painter, index, index == hotCell);
    return true;
}

void CPntPaletteViewDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), SysColour(this, COLOR_BTNFACE));
    DrawPalette(painter);
}

void CPntPaletteViewDlg::mouseMoveEvent(QMouseEvent* event)
{
    CPntDlg::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    const QRect grid = gridFrame->geometry();
    // Outside the grid the last highlight and its text stay as they were.
    if (!grid.contains(point))
        return;
    hotCell = -1;
    // update only queues the paint, so the hotCell chosen further down is the one drawn.
    update();
    // A grid too small for cells of a pixel highlights nothing.
    const QSize cell = cellSize();
    if (cell.isEmpty()) {
        colourLabel->clear();
        return;
    }
    const int column = (point.x() - grid.x()) / cell.width();
    const int row = (point.y() - grid.y()) / cell.height();
    // The unused strip beyond the last whole cell ends here: 325 pixels into a grid of 20-pixel
    // cells gives column 16.
    if (column >= int(columns) || row >= rows()) {
        colourLabel->clear();
        return;
    }
    const int index = row * int(columns) + column;
    // The last row may be part full. With 20 entries there are two rows, and column 5 of the
    // second gives 21, which has no entry.
    if (index >= int(entryCount)) {
        colourLabel->clear();
    } else {
        hotCell = index;
        const PALETTEENTRY& entry = entries[index];
        colourLabel->setText(QStringLiteral("RGB: %1, %2, %3").arg(entry.peRed).arg(entry.peGreen).arg(entry.peBlue));
    }
}

} // namespace td::catalogue
