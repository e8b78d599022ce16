#include "compiler/blocks/TOGraphicBlock.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/ObjectCodeLength.h"
#include "compiler/blocks/TOTextBlock.h"
#include "core/FuncContainerSeam.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "core/fields/DFScreenSize.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "terminal/TDisplay.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace td {

namespace {

// Fill objects paint over what is already on the screen, so they are sent last.
constexpr int32_t kAnalogFillType = 31;
constexpr int32_t kDigitalFillType = 41;
// The header sends the first eight keys of the keyboard before the object count.
constexpr int32_t kKeysBeforeCount = 8;

bool IsFillObject(const DBase& object)
{
    const int32_t type = object.GetTypeId();
    return type == kAnalogFillType || type == kDigitalFillType;
}

// The places in the block (from 0) of its objects in the order they are sent: the fills
// after the others.
std::vector<size_t> SendOrder(const std::vector<DBase*>& objects)
{
    std::vector<size_t> order;
    for (bool fills : {false, true})
        for (size_t n = 0; n < objects.size(); ++n)
            if (IsFillObject(*objects[n]) == fills)
                order.push_back(n);
    return order;
}

// The place among the objects of its block, as the user finds them in the open project, of
// a received object of the type that the terminal sent at place `sent` (from 1). The
// terminal keeps the objects in the order they were sent, the fills last: the open
// project's block of that number, put in that order, has it at the same place. Where the
// object there is of another type, the terminal holds another project: the place is the
// one the terminal sent it at.
int32_t PlaceInOpenBlock(const DBlock& received, int32_t sent, int32_t type)
{
    DBlockContainer* blocks = GetBlockContainer();
    const DBlock* open = blocks ? blocks->FindBlock(received.GetNo()) : nullptr;
    if (!open || open == &received)
        return sent;
    std::vector<DBase*> objects;
    open->CollectChildren(objects);
    const std::vector<size_t> order = SendOrder(objects);
    if (sent < 1 || static_cast<size_t>(sent) > order.size())
        return sent;
    const size_t place = order[static_cast<size_t>(sent) - 1];
    return objects[place]->GetTypeId() == type ? static_cast<int32_t>(place) + 1 : sent;
}

// Leaves out a received object of a known type: an object at its place among the block's
// objects, a function attached to an object at its object's place.
void LeaveOutOfGraphicBlock(TransferMessage& message, const DBlock& block, int32_t type)
{
    const int32_t next = NextPlaceInBlock(message, block);
    const int32_t place = IsAttachedFunctionType(type) ? next - 1 : PlaceInOpenBlock(block, next, type);
    message.LeaveOut(td::GetTypeDisplayName(type), place);
}

} // namespace

bool TOGraphicBlock::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    // The graphic block offers the block root's bits 0, 3, 4 and 9 only.
    return (bit == 0 || bit == 3 || bit == 4 || bit == 9) && TOBlock::IsStatusWordBitSupported(bit, blockNo);
}

int32_t TOGraphicBlock::CheckNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const int32_t number = static_cast<int32_t>(blockNo.GetValue());
    if (number > terminal.GetLastUserBlockNo() && !terminal.IsSpecialSystemBlockNo(number))
        return kValidationTooLarge;
    return number < terminal.GetFirstBlockNo() ? kValidationTooSmall : 0;
}

int32_t TOGraphicBlock::CheckAll(DGraphicBlock& block, DDataField** failing)
{
    return TOBlock::CheckAll(block, failing);
}

void TOGraphicBlock::SetDefaults(DGraphicBlock& block)
{
    resetHeader(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
}

int32_t TOGraphicBlock::CountObjects(DBlock& block)
{
    std::vector<DBase*> objects;
    block.CollectChildren(objects);
    int32_t count = static_cast<int32_t>(objects.size());
    for (const DBase* object : objects) {
        if (const DFuncContainer* functions = object->GetFunctions())
            count += GetFuncContainerChildCount(*functions);
    }
    return count;
}

int32_t TOGraphicBlock::WriteHeader(TransferMessage& message, DBlock& block)
{
    const bool fields = message.AddShort(block.GetNo()) && message.AddString(GetTerminalIOText(block.ioDisplay)) &&
                        message.AddString(GetTerminalIOText(block.ioPrinter)) && message.AddString("EOL") &&
                        message.AddString(GetTerminalIOText(block.ioPrCompl)) &&
                        message.AddString(block.prComplIOReset.GetValue() ? "Y" : "N") &&
                        message.AddString(std::to_string(block.statusWord.GetValue())) &&
                        message.AddString(block.password.Get());
    if (!fields)
        return 0;
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    return writeKeys(message, block, first, last) && message.AddShort(1) && message.AddShort(1) ? 1 : 0;
}

int32_t TOGraphicBlock::writeHeaderQ700(TransferMessage& message, DBlock& block, int32_t lastKey)
{
    Terminal& terminal = *GetTerminal();
    if (!writeNamedHeader(message, block, lastKey))
        return 0;
    if (terminal.WritesTextBlockScreenFlag()) {
        // The code the model's block header reader takes for a graphic block; a model whose
        // text blocks have screen sizes keeps a code of its own for it.
        const TDisplay* display = terminal.GetDisplay();
        int32_t code = display && display->GetDisplayKind() == TDisplay::kCharacterDisplay ? 0 : 1;
        if (auto* text = dynamic_cast<TOTextBlock*>(terminal.GetTOTextBlock())) {
            DFScreenSize none;
            code = text->EncodeScreenSize(none, true);
        }
        if (!message.AddShort(code))
            return 0;
    }
    return message.AddWord(static_cast<uint32_t>(CountObjects(block))) ? 1 : 0;
}

int32_t TOGraphicBlock::Write(TransferMessage& message, DBlock& block)
{
    if (!BeginBlockMessage(message, block))
        return 0;
    Terminal& terminal = *GetTerminal();
    std::vector<DBase*> objects;
    block.CollectChildren(objects);
    auto writeObject = [&](DBase& object) {
        const bool written = writeWholeRecord(
            message,
            [&] {
                return message.AddObjectCode(terminal.GetObjectCode(object)) && object.Compile(message) &&
                       message.EndRecord();
            },
            object);
        if (written)
            if (TObject* converter = terminal.GetTOForType(object.GetTypeId()))
                message.progressBytes += static_cast<uint32_t>(converter->GetCompiledSize(object));
        return written;
    };
    for (size_t place : SendOrder(objects)) {
        if (!writeObject(*objects[place]))
            return 0;
    }
    return EndBlockMessage(message) ? 1 : 0;
}

int32_t TOGraphicBlock::Read(TransferMessage& message, DBlock& block)
{
    Terminal& terminal = *GetTerminal();
    char code[kMaxObjectCodeLength + 1] = {};
    while (message.ReadObjectCode(code, kMaxObjectCodeLength)) {
        std::unique_ptr<DBase> object = terminal.CreateObjectOfCode(code);
        const bool unsupported = object && SkipsUnsupportedTypes() && !object->IsSupportedByTerminal();
        if (!object && terminal.GetTypeIdOfObjectCode(code) != 0) {
            message.status = TransferStatus::AllocFailed;
            return 0;
        }
        if (!object) {
            LeaveOutOfBlock(message, block, UnknownObjectKind(code));
        } else if (unsupported) {
            LeaveOutOfGraphicBlock(message, block, object->GetTypeId());
        } else if (!object->CheckCompile(message)) {
            // An object that cannot be read is left out; a failed allocation ends the
            // transfer.
            if (message.status >= TransferStatus::FirstFinal)
                return 0;
            LeaveOutOfGraphicBlock(message, block, object->GetTypeId());
        } else {
            const int32_t type = object->GetTypeId();
            // Received functions join the block as they come; the upload attaches them to
            // their objects afterwards.
            if ((IsAttachedFunctionType(type) || block.CanContain(type)) && block.AddTail(object.get())) {
                DBase& added = *object.release();
                if (TObject* converter = terminal.GetTOForType(type))
                    message.progressBytes += static_cast<uint32_t>(converter->GetCompiledSize(added));
            } else {
                LeaveOutOfGraphicBlock(message, block, type);
            }
        }
        message.SkipRecord();
    }
    return 1;
}

// ---- version classes ----------------------------------------------------------------------

bool TOGraphicBlock_90_11::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    return bit == 6 || TOGraphicBlock::IsStatusWordBitSupported(bit, blockNo);
}

int32_t TOGraphicBlock_Q700::GetCompiledSize(DBase& object)
{
    auto* block = dynamic_cast<DBlock*>(&object);
    if (!block)
        return 0;
    // The header counts the fields that differ from a new block's.
    std::unique_ptr<DGraphicBlock> other;
    int32_t size = computeHeaderSize(*block, newBlockForSizes(other));
    if (IsRecipeDirectorySupported() && block->recipeDirectory.GetValue() != 0)
        size += 3;
    return size;
}

bool TOGraphicBlock_Q700::IsBgColorSupported() { return GetTerminal()->IsColorDisplay(); }

bool TOGraphicBlock_Q700::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    if (bit == 6)
        return !hasTouchKeys();
    return TOGraphicBlock_90_11::IsStatusWordBitSupported(bit, blockNo);
}

int32_t TOGraphicBlock_Q700::CheckBgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }

int32_t TOGraphicBlock_Q700::WriteHeader(TransferMessage& message, DBlock& block)
{
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    return writeHeaderQ700(message, block, first + kKeysBeforeCount - 1);
}

void TOGraphicBlock_Q700::SetDefaults(DGraphicBlock& block)
{
    TOBlock::SetDefaults(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
    block.securityLevel.SetValue(0);
}

void TOGraphicBlock_Q700_110::SetDefaults(DGraphicBlock& block)
{
    TOGraphicBlock_Q700::SetDefaults(block);
    block.bgColor.SetValue(1);
    block.fgColor.SetValue(15);
}

bool TOGraphicBlock_Q700_120::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    if (bit == 8)
        return !hasTouchKeys();
    return TOGraphicBlock_Q700_110::IsStatusWordBitSupported(bit, blockNo);
}

int32_t TOGraphicBlock_Q300::WriteHeader(TransferMessage& message, DBlock& block)
{
    Terminal& terminal = *GetTerminal();
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    if (!writeHeaderQ700(message, block, last))
        return 0;
    if (terminal.GetKeyFieldKeys()) {
        TObject* keyField = terminal.GetTOKeyField();
        if (!keyField || !keyField->Put(message, block.GetKeyField()))
            return 0;
    }
    if (!WriteExtension(message, block))
        return 0;
    // The terminal reads the recipe directory once more after the extension.
    return !IsRecipeDirectorySupported() || message.AddShort(static_cast<int32_t>(block.recipeDirectory.GetValue()));
}

void TOGraphicBlock_Q300::SetDefaults(DGraphicBlock& block)
{
    TOGraphicBlock_Q700_120::SetDefaults(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
}

int32_t TOGraphicBlock_Q700_200::GetCompiledSize(DBase& object)
{
    int32_t size = TOGraphicBlock_Q700_120::GetCompiledSize(object);
    auto* block = dynamic_cast<DBlock*>(&object);
    if (block && !block->preloadBlockNo.IsEqual(DGraphicBlock().preloadBlockNo))
        size += 3;
    return size;
}

int32_t TOGraphicBlock_Q700_200::CheckPreloadBlockNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const int32_t number = static_cast<int32_t>(blockNo.GetValue());
    if (number > terminal.GetLastUserBlockNo() || terminal.IsSystemBlockNo(number))
        return kValidationTooLarge;
    return number < terminal.GetFirstBlockNo() ? kValidationTooSmall : 0;
}

int32_t TOGraphicBlock_Q700_200::WriteHeader(TransferMessage& message, DBlock& block)
{
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    const int32_t eighth = first + kKeysBeforeCount - 1;
    const bool ok = TOGraphicBlock_Q700_120::WriteHeader(message, block) &&
                    message.AddWord(block.cursorColor.GetValue()) && message.AddWord(block.cursorThickness.GetValue()) &&
                    message.AddShort(static_cast<int32_t>(block.preloadBlockNo.GetValue())) &&
                    writeKeys(message, block, eighth + 1, last) && WriteExtension(message, block) &&
                    // The terminal reads the recipe directory once more after the extension.
                    (!IsRecipeDirectorySupported() ||
                     message.AddShort(static_cast<int32_t>(block.recipeDirectory.GetValue())));
    return ok ? 1 : 0;
}

int32_t TOGraphicBlock_Q900::WriteHeader(TransferMessage& message, DBlock& block)
{
    auto* header = dynamic_cast<TOBlock_Q900*>(GetTerminal()->GetTOBlock());
    return header ? header->WriteHeader(message, block) : 0;
}

int32_t TOGraphicBlock_Q900::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    auto* header = dynamic_cast<TOBlock_Q900*>(GetTerminal()->GetTOBlock());
    return header ? header->ReadHeader(message, block, graphic) : 0;
}

} // namespace td
