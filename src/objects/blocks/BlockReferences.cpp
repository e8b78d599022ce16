// The walks of a block over what refers to signals and other blocks: the block's own
// fields, its objects, then its keys.

#include "objects/blocks/DBlock.h"
#include "objects/lists/DKeyContainer.h"

namespace td {

bool DBlock::AddDiagramReferences(BlockReferenceSink& diagram)
{
    const bool objects = DContainer::AddDiagramReferences(diagram);
    const bool keys = m_keys->AddDiagramReferences(diagram);
    return objects || keys;
}

bool DBlock::CollectIOReferences(CRefIOTable& table)
{
    return DBase::CollectIOReferences(table) && DContainer::CollectIOReferences(table) &&
           m_keys->CollectIOReferences(table);
}

bool DBlock::ConvertIOToNewDriver()
{
    // The keys convert also after a failure of the objects.
    const bool objects = DContainer::ConvertIOToNewDriver();
    const bool keys = m_keys->ConvertIOToNewDriver();
    return objects && keys;
}

} // namespace td
