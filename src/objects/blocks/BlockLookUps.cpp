// The block questions of the key and LED lists (objects/lists/KeyListSeams.h), answered
// from the current project's block list.

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/KeyListSeams.h"

namespace td {

// The lookups that need the block list fetch the container on each call and treat a missing one as
// a project without blocks, so callers get false, an empty string or an empty list.
bool BlockExists(int32_t blockNo)
{
    DBlockContainer* blocks = GetBlockContainer();
    return blocks && blocks->FindBlock(blockNo);
}

// An empty result means either an unnamed block or no block of that number; BlockExists tells the
// two apart.
std::string GetBlockName(int32_t blockNo)
{
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* block = blocks ? blocks->FindBlock(blockNo) : nullptr;
    return block ? block->name.Get() : std::string();
}

int32_t GetBlockNo(const DBase& block)
{
    // The object's runtime type decides: anything but a block gives 0.
    const auto* owner = dynamic_cast<const DBlock*>(&block);
    return owner ? owner->GetNo() : 0;
}

std::vector<int32_t> GetBlocksWithDisplaySignal(const std::string& address)
{
    std::vector<int32_t> numbers;
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks)
        return numbers;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        if (block->ioDisplay.GetAddress() == address)
            numbers.push_back(block->GetNo());
    }
    return numbers;
}

} // namespace td
