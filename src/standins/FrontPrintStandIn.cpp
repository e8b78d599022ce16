// Stand-in for the front panel painter's fly-leaf picture (terminal/FrontPrintSeam.h):
// no model has a front picture yet, so the screen is centred on the area. Delete this
// file when the front panel painter defines the seam's function.

#include "terminal/FrontPrintSeam.h"

#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

DRect DrawTerminalFrontForPrint(Terminal& terminal, PrintLayout&, const DRect& area, double& scale)
{
    const TDisplay* display = terminal.GetDisplay();
    const int32_t width = display && display->GetWidth() > 0 ? display->GetWidth() : 1;
    const int32_t height = display ? display->GetHeight() : 0;
    scale = (area.right - area.left) / 2 / width;
    const double x = area.left + (area.right - area.left - width * scale) / 2;
    const double y = area.top + (area.bottom - area.top - height * scale) / 2;
    return {x, y, x + width * scale, y + height * scale};
}

} // namespace td
