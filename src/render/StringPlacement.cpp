/*
 * Gives the placement helpers the bounds of the screen being painted.
 */
#include "render/StringPlacement.h"

#include "render/ColorScreen.h"
#include "render/RasterPrimitives.h"

namespace td {

// Without a screen only the lower bounds apply. A box wholly outside the screen comes out with its
// ends reversed, such as x2 below x1.
void ClampToDisplay(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    if (const ColorScreen* screen = RasterPaintScreen()) {
        x2 = std::min(x2, screen->GetWidth() - 1);
        y2 = std::min(y2, screen->GetHeight() - 1);
    }
}

int32_t CurrentScreenWidth()
{
    const ColorScreen* screen = RasterPaintScreen();
    return screen ? screen->GetWidth() : 0;
}

} // namespace td
