// A graphic block read from a project file drops the static texts that show nothing.

#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DGraphicBlock.h"

namespace td {

bool DGraphicBlock::ImportText(TextArchive& archive)
{
    if (!DBlock::ImportText(archive))
        return false;
    RemoveChildrenIf([](const DBase& child) { return IsEmptyStaticText(child); });
    return true;
}

} // namespace td
