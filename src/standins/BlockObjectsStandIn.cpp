// Stand-in for the block rendering the graphic blocks use before it is built
// (objects/blocks/BlockObjectsSeam.h): the print-out gets no picture, and the fly-leaf's
// start block is the display's frame on white. Delete this file when the block rendering
// defines the seam's functions.

#include "objects/blocks/BlockObjectsSeam.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/Dib.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

bool PrintBlockPicture(PrintContext&, DGraphicBlock&)
{
    return true;
}

std::vector<uint8_t> RenderBlockPicture(DGraphicBlock&)
{
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    if (!display || display->GetWidth() <= 0 || display->GetHeight() <= 0)
        return {};
    const uint32_t width = uint32_t(display->GetWidth());
    const uint32_t height = uint32_t(display->GetHeight());
    HDIB picture = DibCreate(int32_t(width), int32_t(height), 8);
    if (!picture)
        return {};
    DibSetColorTable(*picture, {0xFFFFFF, 0x000000});
    for (uint32_t x = 0; x < width; ++x) {
        DibSetPixel(*picture, x, 0, 1);
        DibSetPixel(*picture, x, height - 1, 1);
    }
    for (uint32_t y = 0; y < height; ++y) {
        DibSetPixel(*picture, 0, y, 1);
        DibSetPixel(*picture, width - 1, y, 1);
    }
    return std::move(*picture);
}

} // namespace td
