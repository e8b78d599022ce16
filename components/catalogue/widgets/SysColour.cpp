/*
 * Translates the kit's system colour indices into roles of the widget's current palette, read
 * afresh at each call so that a palette change shows at the next drawing.
 */
#include "SysColour.h"

#include <QPalette>
#include <QWidget>

namespace td::catalogue {

QColor SysColour(const QWidget* widget, SysColourIndex index)
{
    const QPalette& palette = widget->palette();
    switch (index) {
    case COLOR_BTNFACE:
        return palette.color(QPalette::Button);
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Light);
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Dark);
    case COLOR_3DLIGHT:
        return palette.color(QPalette::Midlight);
    case COLOR_HIGHLIGHT:
        return palette.color(QPalette::Highlight);
    case COLOR_APPWORKSPACE:
        return palette.color(QPalette::Mid);
    }
    // Reached only by a value outside the enumeration, which gets the button face colour.
    return palette.color(QPalette::Button);
}

} // namespace td::catalogue
