/*
 * Decides what a graphic block may hold, whether it may be edited or changed, and whether it
 * passes its checks. The answers come from the current terminal and from the converter looked up
 * for the block's type, so they can differ after a terminal change. Check runs the converter's
 * check, adds the size and object limits under the project test, and passes on to the base block's
 * check.
 */
#include "objects/blocks/DGraphicBlock.h"

#include "compiler/blocks/TOGraphicBlock.h"
#include "core/ObjectConverter.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectTestSeam.h"
#include "core/ReportCheckResult.h"
#include "objects/blocks/BlockTooLarge.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DSymbol.h"
#include "platform/Numbers.h"
#include "terminal/Terminal.h"

#include <vector>

namespace td {

namespace {


// Whether the current terminal numbers a block as the system block of that getter.
bool IsBlockNo(int32_t blockNo, int32_t (Terminal::*getter)())
{
    Terminal* terminal = GetCurrentTerminal();
    // Without a terminal no number matches, so AllowsEditing and AllowsChange then both answer
    // true.
    return terminal && (terminal->*getter)() == blockNo;
}

} // namespace

bool DGraphicBlock::CanContain(int32_t typeId) const
{
    // A copied block carries the symbols its objects use.
    if (typeId == DSymbol::kTypeId)
        return true;
    if (!IsGraphicObjectType(typeId))
        return false;
    // A group needs no converter, while any other graphic type does.
    return typeId == DGrGroup::kTypeId || GetConverterForType(typeId) != nullptr;
}

bool DGraphicBlock::AllowsEditing() const
{
    return !IsBlockNo(GetNo(), &Terminal::GetSystemBlockNo2) && !IsBlockNo(GetNo(), &Terminal::GetSystemBlockNo0);
}

bool DGraphicBlock::AllowsChange() const
{
    return !IsBlockNo(GetNo(), &Terminal::GetSystemBlockNo2);
}

bool DGraphicBlock::Check(DBase* context)
{
    auto* converter = GetFamilyConverter<TOGraphicBlock>(kTypeId);
    if (!converter) {
        CheckValidationCode(kValidationOk);
        return false;
    }
    bool result = ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr)));
    // Outside the project test the first failure stops, so that its message stays.
    if (!IsProjectTestActive())
        return result && DBlock::Check(context);
    // The limits stand left of && so that they run and report even when the converter's check has
    // failed.
    result = checkProjectLimits(*converter) && result;
    return DBlock::Check(context) && result;
}

int32_t DGraphicBlock::CountTrends()
{
    constexpr int32_t kTrendType = 60;
    int32_t count = 0;
    Position at;
    for (const DBase* child = GetFirst(at); child; child = GetNext(at))
        count += child->GetTypeId() == kTrendType ? 1 : 0;
    return count;
}

bool DGraphicBlock::checkProjectLimits(TOGraphicBlock& converter)
{
    bool result = true;
    const int32_t maxSize = converter.GetMaxBlockSize();
    // A negative maximum means no limit, and a block of exactly the maximum size passes.
    if (maxSize >= 0 && GetSize() > maxSize)
        result = ReportCheckResult(*this, CheckValidationCode(kBlockTooLarge));
    std::vector<DBase*> objects;
    CollectChildren(objects);
    int32_t count = 0;
    for (DBase* object : objects) {
        const auto* graphic = dynamic_cast<const DGrObject*>(object);
        // Background objects are left out; a child that is no DGrObject counts as one.
        count += graphic && graphic->IsBackgroundObject() ? 0 : 1;
    }
    return CheckDynamicObjectLimit(count) && result;
}

} // namespace td
