/*
 * Hands the number of the parent block to the general page; with any other parent nothing is set.
 */
#include "ui/sheets/DiaTxJump.h"

#include "objects/blocks/DBlock.h"

namespace td {

void DiaTxJump::PrepareCopy()
{
    if (auto* block = dynamic_cast<DBlock*>(Copy().GetParent()))
        GeneralPage()->SetCurrentBlock(block->GetNo());
}

} // namespace td
