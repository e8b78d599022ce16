/*
 * Converts dialog units to pixels by scaling with the average character size of the dialog's own
 * font, so the font must be set before anything is measured.
 */
#include "MapDialogRect.h"

#include <QFontMetrics>
#include <QWidget>

namespace td::catalogue {

namespace {

// Adds half the divisor to round to nearest: 7 units at base 6 over 4 give (42 + 2) / 4 = 11, for
// 10.5.
int scale(int units, int base, int divisor)
{
    return (units * base + divisor / 2) / divisor;
}

} // namespace

QSize DialogBaseUnits(const QWidget* dialog)
{
    // The average over the 52 letters, rounded: the width a dialog's character stands for.
    const QFontMetrics metrics(dialog->font());
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

QRect MapDialogRect(const QWidget* dialog, const QRect& units)
{
    const QSize base = DialogBaseUnits(dialog);
    const int left = scale(units.x(), base.width(), 4);
    const int top = scale(units.y(), base.height(), 8);
    // Edges are scaled, not sizes, so adjoining rectangles meet: at base width 6, x 1 and width 1
    // give left 2 and right 3, where the next one starts.
    const int right = scale(units.x() + units.width(), base.width(), 4);
    const int bottom = scale(units.y() + units.height(), base.height(), 8);
    return QRect(left, top, right - left, bottom - top);
}

QSize MapDialogSize(const QWidget* dialog, QSize units)
{
    return MapDialogRect(dialog, QRect(QPoint(0, 0), units)).size();
}

} // namespace td::catalogue
