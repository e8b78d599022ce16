// Renumbering a block (DBlockContainer::RenumberBlock) and the first free block number:
// a block's new number reaches every place of the project that names the block.

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/fields/RefinementKinds.h"
#include "objects/blocks/BlockObjectWalk.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// The block number fields of every object of the list (a key or touch key lists its block
// number only while it jumps to a block) that name oldNo take newNo.
void moveBlockNoFields(DContainer& list, int32_t oldNo, int32_t newNo)
{
    ForEachListedObject(list, [oldNo, newNo](DBase& object) {
        ForEachFieldOfKind(object, FieldKind::BlockNo, [&object, oldNo, newNo](DDataField& field) {
            auto* number = dynamic_cast<DUnsigned*>(&field);
            if (!number || number->GetValue() != static_cast<uint32_t>(oldNo))
                return;
            number->SetValue(static_cast<uint32_t>(newNo));
            object.SetModified(true);
        });
    });
}

int compareBlockNumbers(DBase* const* a, DBase* const* b)
{
    const int32_t first = static_cast<const DBlock*>(*a)->GetNo();
    const int32_t second = static_cast<const DBlock*>(*b)->GetNo();
    return first < second ? -1 : first > second ? 1 : 0;
}

} // namespace

int32_t DBlockContainer::GetFirstFreeBlockNo()
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal)
        return -1;
    for (int32_t number = terminal->GetFirstBlockNo(); number <= terminal->GetLastUserBlockNo(); ++number) {
        if (terminal->IsUserBlockNo(number) && !terminal->IsSystemBlockNo(number) && !FindBlock(number))
            return number;
    }
    return -1;
}

bool DBlockContainer::RenumberBlock(int32_t oldNo, int32_t newNo)
{
    DBlock* renumbered = FindBlock(oldNo);
    if (!renumbered || newNo < 0 || (newNo != oldNo && FindBlock(newNo)))
        return false;
    if (newNo == oldNo)
        return true;
    renumbered->SetNo(newNo);
    renumbered->SetModified(true);
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        moveBlockNoFields(*block, oldNo, newNo);
        moveBlockNoFields(block->GetKeyContainer(), oldNo, newNo);
        if (block->preloadBlockNo.GetValue() == static_cast<uint32_t>(oldNo)) {
            block->preloadBlockNo.SetValue(static_cast<uint32_t>(newNo));
            block->SetModified(true);
        }
    }
    if (DKeyContainer* keys = GetKeyContainer())
        moveBlockNoFields(*keys, oldNo, newNo);
    if (DMacrosContainer* macros = GetMacrosContainer())
        moveBlockNoFields(*macros, oldNo, newNo);
    Sort(&compareBlockNumbers);
    SetModified(true);
    SetActiveDocModified(true);
    return true;
}

} // namespace td
