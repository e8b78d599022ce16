#pragma once
// Dialog units to pixels for dialogs laid out in code: a horizontal unit is a quarter of
// the average character width of the dialog's font, a vertical unit an eighth of its
// height (the font's base units).

#include <QRect>

class QWidget;

namespace td::catalogue {

// The base units of the widget's font: average character width and height in pixels.
QSize DialogBaseUnits(const QWidget* dialog);
QRect MapDialogRect(const QWidget* dialog, const QRect& units);
QSize MapDialogSize(const QWidget* dialog, QSize units);

} // namespace td::catalogue
