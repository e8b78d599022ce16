/*
 * Checks, sizes and sends system blocks, whose message has a header and an empty body. The older
 * versions answer a fixed size when the block carries signals, a password or keys, and that size
 * comes from the version's GetCarryingSize. TOSystemBlock_Q700 adds up a size field by field
 * instead, comparing the block with a newly built one. Writing opens the block message and closes
 * it at once, with no body between the two steps.
 */
#include "compiler/blocks/TOSystemBlock.h"

#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/lists/DKeyContainer.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kInvalidBlockNo = 1048;

} // namespace

int32_t TOSystemBlock::CheckNo(DUnsigned& blockNo)
{
    return GetTerminal()->IsSystemBlockNo(static_cast<int32_t>(blockNo.GetValue())) ? 0 : kInvalidBlockNo;
}

void TOSystemBlock::SetDefaults(DSystemBlock& block)
{
    resetHeader(block);
}

bool TOSystemBlock::CarriesData(DBlock& block)
{
    return !block.ioDisplay.IsEmpty() || !block.ioPrinter.IsEmpty() || !block.password.Get().empty() ||
           block.GetKeyContainer().GetCount() > 0;
}

// An object that is no DBlock is sized as a block that carries data, not as an empty one.
int32_t TOSystemBlock::GetCompiledSize(DBase& object)
{
    auto* block = dynamic_cast<DBlock*>(&object);
    return !block || CarriesData(*block) ? GetCarryingSize() : 0;
}

int32_t TOSystemBlock::Write(TransferMessage& message, DBlock& block)
{
    return BeginBlockMessage(message, block) && EndBlockMessage(message) ? 1 : 0;
}

// Starts from the terminal's fixed parts and adds the cost of fields that differ from a fresh
// block. A block that differs just in a five-letter name adds 5 + 3 = 8.
int32_t TOSystemBlock_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    const int32_t ioSize = terminal.GetIOReferenceSize();
    const int32_t colorSize = terminal.GetRecordExtraSize();
    int32_t size = 2 * (terminal.GetRecordSizePartA() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartC()) + 1;
    auto* block = dynamic_cast<DBlock*>(&object);
    if (!block)
        return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    const DSystemBlock fresh;
    // A field the model does not support adds nothing, even when its value differs.
    auto differs = [](const DDataField& field, const DDataField& other) {
        return field.IsSupported() && !field.IsEqual(other);
    };
    if (!block->no.IsEqual(fresh.no))
        size += 3;
    if (!block->name.IsEqual(fresh.name))
        size += static_cast<int32_t>(block->name.Get().size()) + 3;
    if (differs(block->ioDisplay, fresh.ioDisplay))
        size += ioSize + 1;
    if (differs(block->ioPrinter, fresh.ioPrinter))
        size += ioSize + 1;
    if (differs(block->ioPrCompl, fresh.ioPrCompl))
        size += ioSize + 1;
    if (!block->prComplIOReset.IsEqual(fresh.prComplIOReset))
        size += 2;
    if (!block->statusWord.IsEqual(fresh.statusWord))
        size += 3;
    if (!block->password.IsEqual(fresh.password))
        size += 3;
    if (differs(block->bgColor, fresh.bgColor))
        size += colorSize + 1;
    if (differs(block->fgColor, fresh.fgColor))
        size += colorSize + 1;
    if (terminal.GetSecurityLevelField() && !block->securityLevel.IsEqual(fresh.securityLevel))
        size += 2;
    if (TObject* keyField = terminal.GetTOKeyField())
        size += keyField->GetCompiledSize(block->GetKeyField());
    // The charge covers the model's full key count, not the number of keys in use: with an ioSize
    // of 4 and 8 keys it adds 48.
    if (hasKeyboardKeys(*block))
        size += (ioSize + 2) * terminal.GetKeyboardKeys()->GetKeyCount();
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

} // namespace td
