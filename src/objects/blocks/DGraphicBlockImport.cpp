// A graphic block read from a project file drops the static texts that have no text of
// their own; one that refers to a library text stays, even when the library lacks it.

#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DGraphicBlock.h"

namespace td {

bool DGraphicBlock::ImportText(TextArchive& archive)
{
    if (!DBlock::ImportText(archive))
        return false;
    RemoveChildrenIf([](const DBase& child) { return IsEmptyOwnStaticText(child); });
    return true;
}

} // namespace td
