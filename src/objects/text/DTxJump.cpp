/*
 * Implements a jump field, whose single data field is the number of the target block. The
 * converter of the current model decides whether that number is supported and valid. The object
 * also reports the jump to a block diagram and prints the target's number and name.
 */
#include "objects/text/DTxJump.h"

#include "compiler/blocks/TOTxJump.h"
#include "core/BlockReferenceSink.h"
#include "core/PrintContext.h"
#include "objects/lists/KeyListSeams.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace td {

template class TxFieldObject<DTxJump, TOTxJump>;

namespace {

using Ask = TxConverterQuestions<TOTxJump, DTxJump::kTypeId>;
using Self = DTxJump;

// Print-out strings.
constexpr uint32_t kTitle = 15380;
constexpr uint32_t kJumpTo = 15381;

} // namespace

bool Self::BlockNoField::IsSupported() const { return Ask::Supports(&TOTxJump::IsBlockNoSupported, *this); }
bool Self::BlockNoField::IsInRange(uint32_t value) const
{
    // The base class's range is tested first, so the converter is asked only about values that
    // already pass it.
    return DUnsigned::IsInRange(value) && Ask::AcceptsValue<BlockNoField>(&TOTxJump::CheckBlockNo, value);
}

DTxJump::DTxJump()
{
    ApplyDefaults();
}

DTxJump::DTxJump(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
}

bool DTxJump::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    // Index 0 is the one valid index; for others the reference stays empty.
    if (n != 0)
        return false;
    ref->field = &static_cast<DTxJump&>(object).blockNo;
    return true;
}

int32_t DTxJump::GetBlockNoEditLimit() const
{
    TOTxJump* converter = Ask::Converter();
    return converter ? converter->GetBlockNoDigits() : 0;
}

// Climbs from the jump through its parents to the nearest text block, which is the source of the
// reference. The loop stops there, so an outer block adds no second one; without a text block
// nothing is added. The result is false in either case.
bool DTxJump::AddDiagramReferences(BlockReferenceSink& diagram)
{
    for (const DBase* parent = GetParent(); parent; parent = parent->GetParent()) {
        if (parent->GetTypeId() == TypeId::TextBlock) {
            diagram.AddReference(GetBlockNo(*parent), static_cast<int32_t>(blockNo.GetValue()), BlockReferenceSink::kBlockJump, this);
            break;
        }
    }
    return false;
}

bool DTxJump::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The name is looked up once and used by both layouts, next to the number.
    const std::string target = GetBlockName(static_cast<int32_t>(blockNo.GetValue()));
    if (page.IsTableMode())
        return PrintRow(page, kTitle, target, "->", FormatC("%u", blockNo.GetValue()));
    return PrintHeading(page, kTitle)
           && page.PrintLabelValue(LoadResString(kJumpTo), FormatC("%u ", blockNo.GetValue()) + target);
}

} // namespace td
