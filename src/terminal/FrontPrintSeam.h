#pragma once
// The terminal's front picture on the fly-leaf of the documentation. The front panel
// painter defines it (render/front/FrontPrint.cpp).

#include "core/PrintLayout.h"

namespace td {

class Terminal;

// Draws the terminal's front onto the area of the page being drawn (nothing while the
// layout only counts) at the largest whole zoom at which it fits, centred, and gives the
// rectangle of its screen on the page and the scale of the screen (device units per
// display pixel). A model without a front picture draws nothing and gives its screen
// centred on the area, half the area wide.
DRect DrawTerminalFrontForPrint(Terminal& terminal, PrintLayout& page, const DRect& area, double& scale);

} // namespace td
