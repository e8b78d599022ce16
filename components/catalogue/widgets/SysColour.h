#pragma once
// The system colours and metrics the kit draws with, taken from the widget's palette.

#include <QColor>

class QWidget;

namespace td::catalogue {

enum SysColourIndex {
    COLOR_BTNFACE,      // the palette's Button
    COLOR_BTNHIGHLIGHT, // Light
    COLOR_BTNSHADOW,    // Dark
    COLOR_3DLIGHT,      // Midlight
    COLOR_HIGHLIGHT,    // Highlight
    COLOR_APPWORKSPACE, // Mid
};

QColor SysColour(const QWidget* widget, SysColourIndex index);

// Width and height of a 3-D edge, and the height of a small caption.
constexpr int SM_CXEDGE = 2;
constexpr int SM_CYEDGE = 2;
constexpr int SM_CYSMCAPTION = 16;

} // namespace td::catalogue
