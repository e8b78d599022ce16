// Stand-in for the block rendering the graphic blocks use before it is built
// (objects/blocks/BlockObjectsSeam.h): no picture is rendered. Delete this file when the
// block rendering defines the seam's function.

#include "objects/blocks/BlockObjectsSeam.h"

namespace td {

bool PrintBlockPicture(PrintContext&, DGraphicBlock&)
{
    return true;
}

} // namespace td
