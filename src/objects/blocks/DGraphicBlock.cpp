#include "objects/blocks/DGraphicBlock.h"

#include "core/ObjectConverter.h"
#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kGroupType = 47;

// The graphic object types a block can hold: not 44 and not 48, the group member record.
bool IsGraphicObjectType(int32_t typeId)
{
    return (typeId >= 29 && typeId <= 43) || (typeId >= 45 && typeId <= 47) || (typeId >= 49 && typeId <= 61) ||
           typeId == 103;
}

// Whether the current terminal numbers a block as the system block of that getter.
bool IsBlockNo(int32_t blockNo, int32_t (Terminal::*getter)())
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && (terminal->*getter)() == blockNo;
}

} // namespace

bool DGraphicBlock::CanContain(int32_t typeId) const
{
    if (!IsGraphicObjectType(typeId))
        return false;
    return typeId == kGroupType || GetConverterForType(typeId) != nullptr;
}

bool DGraphicBlock::AllowsEditing() const
{
    return !IsBlockNo(GetNo(), &Terminal::GetSystemBlockNo2) && !IsBlockNo(GetNo(), &Terminal::GetSystemBlockNo0);
}

bool DGraphicBlock::AllowsChange() const
{
    return !IsBlockNo(GetNo(), &Terminal::GetSystemBlockNo2);
}

} // namespace td
