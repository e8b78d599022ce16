// Stand-in for the block objects and services the graphic blocks use before they are
// built (objects/blocks/BlockObjectsSeam.h): no object is a group or a static text yet,
// and no picture is rendered. Delete this file when the groups, the static texts and the
// block rendering define the seam's functions.

#include "objects/blocks/BlockObjectsSeam.h"

namespace td {

std::vector<DBase*> GetGroupMembers(const DBase&)
{
    return {};
}

std::vector<DBase*> TakeGroupMembers(DBase&)
{
    return {};
}

bool IsEmptyStaticText(const DBase&)
{
    return false;
}

bool PrintBlockPicture(PrintContext&, DGraphicBlock&)
{
    return true;
}

} // namespace td
