// Stand-in for the block objects and services the graphic blocks use before they are
// built (objects/blocks/BlockObjectsSeam.h): no object is a static text yet, and no
// picture is rendered. Delete this file when the static texts and the block rendering
// define the seam's functions.

#include "objects/blocks/BlockObjectsSeam.h"

namespace td {

bool IsEmptyStaticText(const DBase&)
{
    return false;
}

bool PrintBlockPicture(PrintContext&, DGraphicBlock&)
{
    return true;
}

} // namespace td
