/*
 * Refreshes the bar's colours from a widget's palette and the system colours, leaving alone those
 * whose fixed flag is set.
 */
#include "CCatAttributes.h"

#include "SysColour.h"

#include <QPalette>
#include <QWidget>

namespace td::catalogue {

void CCatAttributes::ReadSystemColours(const QWidget& widget)
{
    const QPalette& palette = widget.palette();
    // With the default attributes this flag is set, so the yellow background stays while the other
    // six colours are read anew.
    if (!backgroundFixed)
        background = palette.color(QPalette::Base);
    if (!textFixed)
        text = palette.color(QPalette::Text);
    if (!highlightFixed)
        highlight = palette.color(QPalette::Highlight);
    if (!highlightTextFixed)
        highlightText = palette.color(QPalette::HighlightedText);
    if (!faceFixed)
        face = SysColour(&widget, COLOR_BTNFACE);
    if (!lightFixed)
        light = SysColour(&widget, COLOR_BTNHIGHLIGHT);
    if (!shadowFixed)
        shadow = SysColour(&widget, COLOR_BTNSHADOW);
}

} // namespace td::catalogue
