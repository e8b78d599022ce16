// The picture of a graphic block (objects/blocks/BlockObjectsSeam.h): the whole display
// rendered through a drawing context without window or editor, so that the print-out and
// the fly-leaf show the block as the editor paints it.

#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/lists/Dib.h"
#include "render/TerminalDrawContext.h"

namespace td {

bool PrintBlockPicture(PrintContext& page, DGraphicBlock& block)
{
    const std::vector<uint8_t> picture = RenderBlockPicture(block);
    return picture.empty() || page.PrintBitmap(picture, DibWidth(picture), DibHeight(picture));
}

std::vector<uint8_t> RenderBlockPicture(DGraphicBlock& block)
{
    TerminalDrawContext context;
    context.Attach(nullptr, GetCurrentProject(), &block, nullptr);
    HDIB picture = context.RenderRegionToDib(0, 0, context.GetDisplayWidth(), context.GetDisplayHeight(), false);
    return picture ? std::move(*picture) : std::vector<uint8_t>();
}

} // namespace td
