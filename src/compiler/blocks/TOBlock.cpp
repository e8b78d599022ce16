/*
 * Moves block headers into transfer messages and back, checks them, gives new blocks their
 * defaults and works out their size in the terminal. The root class mostly dispatches: it picks
 * the terminal's converter by the block's kind and passes the call on, while the version classes
 * override single answers. For sending, BeginBlockMessage opens the message, writeWholeRecord adds
 * records and EndBlockMessage closes it, all working on the message's shared status. A received
 * header is first read into a scratch copy, so a number that HeaderFieldReader refuses does not
 * reach the block. Fields carry no names, so writing and reading must keep the same order.
 */
#include "compiler/blocks/TOBlock.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "compiler/blocks/MailToCheck.h"
#include "compiler/blocks/TOKey.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/KeyListSeams.h"
#include "objects/lists/KeySteps.h"
#include "terminal/TDisplay.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <memory>

namespace td {

// Both ends belong to the range: 136 and 141 are attached functions, 135 and 142 are not.
bool IsAttachedFunctionType(int32_t type)
{
    return type >= kFirstFunctionType && type <= kLastFunctionType;
}

// Adds the kept children and the left-out objects of this block, without attached functions, and
// then 1. With four children, one of them of type 137, and one left-out object that is no
// function, the next place is 3 + 1 + 1 = 5.
int32_t NextPlaceInBlock(const TransferMessage& message, const DBlock& block)
{
    // The block's own children, as they were received (a graphic block's own collection
    // leaves some out).
    std::vector<DBase*> children;
    // The qualified name bypasses virtual dispatch. An override that hides some children would
    // make the count, and so the reported place, too low.
    block.DContainer::CollectChildren(children);
    const auto kept = std::count_if(children.begin(), children.end(),
                                    [](const DBase* child) { return !IsAttachedFunctionType(child->GetTypeId()); });
    // The functions left out were told with the place of their object.
    std::vector<std::string> functions;
    // A left-out entry stores its kind as a display name and not as a type id, so the functions
    // have to be recognised by their names.
    for (int32_t type = kFirstFunctionType; type <= kLastFunctionType; ++type)
        functions.push_back(td::GetTypeDisplayName(type));
    // The current item number is a block number only while blocks are being transferred. In
    // another phase 0 is compared instead, so an item number of a different meaning cannot match.
    const int32_t blockNo = message.status == TransferStatus::Block ? message.GetCurrentItemNumber() : 0;
    const auto leftOut = std::count_if(message.leftOut.begin(), message.leftOut.end(), [&](const LeftOutObject& object) {
        return object.status == message.status && object.block == blockNo &&
               std::find(functions.begin(), functions.end(), object.kind) == functions.end();
    });
    return static_cast<int32_t>(kept + leftOut) + 1;
}

// The place is worked out before the entry is added, so the object does not count itself. Adding
// the entry first would move the place up by one.
void LeaveOutOfBlock(TransferMessage& message, const DBlock& block, const std::string& kind)
{
    message.LeaveOut(kind, NextPlaceInBlock(message, block));
}

namespace {

// Returned by CheckPreloadBlockNo when the number is in range but the project has no graphic block
// under it.
constexpr int32_t kBackgroundNotGraphic = 1084;
// These three values are compared with GetTypeId. They select the converter for sizes, object
// counts and headers, and Q900 derives the kind it sends from them.
constexpr int32_t kGraphicBlockType = 3;
constexpr int32_t kSystemBlockType = 4;
constexpr int32_t kTextBlockType = 5;
// A password of this length no longer fits the terminal.
constexpr size_t kPasswordLimit = 7;
// Up to this feature number the mask of feature n is bit n - 1. GetStatusBitMask moves the
// features above it one position down.
constexpr int32_t kLastStatusBit = 7;

// The converter of the block's kind; null for a system block and for every other block.
TOBlock* KindConverter(Terminal& terminal, DBlock& block)
{
    // The cast of a null pointer gives null, so a model without this converter and a converter
    // that is no TOBlock both end as null, which the callers take as not supported.
    if (block.IsTextBlock())
        return dynamic_cast<TOBlock*>(terminal.GetTOTextBlock());
    // A system block is excluded explicitly, so it gets no cursor or preload answers from the
    // graphic converter even if it counts as graphic.
    if (block.IsGraphicBlock() && !block.IsSystemBlock())
        return dynamic_cast<TOBlock*>(terminal.GetTOGraphicBlock());
    return nullptr;
}

// The block converter of a kind's type, when the model has one.
TOBlock* ConverterOfType(Terminal& terminal, int32_t typeId)
{
    // Unlike KindConverter this goes by the type id and does know system blocks, so the two are
    // not interchangeable.
    switch (typeId) {
    case kGraphicBlockType: return dynamic_cast<TOBlock*>(terminal.GetTOGraphicBlock());
    case kSystemBlockType: return dynamic_cast<TOBlock*>(terminal.GetTOSystemBlock());
    case kTextBlockType: return dynamic_cast<TOBlock*>(terminal.GetTOTextBlock());
    default: return nullptr;
    }
}

TOBlock* TextBlockConverter(Terminal& terminal)
{
    return dynamic_cast<TOBlock*>(terminal.GetTOTextBlock());
}

} // namespace

// An object that is no block answers 0 and leaves the message untouched. The work is in the
// virtual Write, so a kind's converter overrides that and not Put.
int32_t TOBlock::Put(TransferMessage& message, DBase& object)
{
    auto* block = dynamic_cast<DBlock*>(&object);
    return block ? Write(message, *block) : 0;
}

int32_t TOBlock::Get(TransferMessage& message, DBase& object)
{
    auto* block = dynamic_cast<DBlock*>(&object);
    return block ? Read(message, *block) : 0;
}

// The root has no body of its own: it adds nothing, reads nothing and reports success.
int32_t TOBlock::Write(TransferMessage&, DBlock&) { return 1; }
int32_t TOBlock::Read(TransferMessage&, DBlock&) { return 1; }

// The kind's converter has to override this. If it inherited this version, the lookup would return
// the same converter and the call would never end. The same holds for GetObjectCount, WriteHeader
// and ReadHeader where they pass the call on.
int32_t TOBlock::GetCompiledSize(DBase& object)
{
    auto* block = dynamic_cast<DBlock*>(&object);
    TOBlock* kind = block ? ConverterOfType(*GetTerminal(), block->GetTypeId()) : nullptr;
    return kind ? kind->GetCompiledSize(*block) : 0;
}

int32_t TOBlock::GetObjectCount(DBlock& block)
{
    const int32_t type = block.GetTypeId();
    if (type == kGraphicBlockType || type == kTextBlockType) {
        TOBlock* kind = ConverterOfType(*GetTerminal(), type);
        return kind ? kind->GetObjectCount(block) : 0;
    }
    // System blocks and unknown types are not passed on; their plain number of children is the
    // answer.
    return block.GetCount();
}

int32_t TOBlock::WriteHeader(TransferMessage& message, DBlock& block)
{
    switch (block.GetTypeId()) {
    case kGraphicBlockType:
        if (TOBlock* graphic = ConverterOfType(*GetTerminal(), kGraphicBlockType))
            return graphic->WriteHeader(message, block);
        return 0;
    // System blocks share the header of the text converter, although their size comes from the
    // system converter.
    case kSystemBlockType:
    case kTextBlockType:
        if (TOBlock* text = TextBlockConverter(*GetTerminal()))
            return text->WriteHeader(message, block);
        return 0;
    // A type without a header record counts as written, so the caller goes on with an unchanged
    // message.
    default: return 1;
    }
}

// The kind of block is known only after its header has been read, so the text converter reads the
// header of every kind and reports the kind through graphic.
int32_t TOBlock::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    TOBlock* text = TextBlockConverter(*GetTerminal());
    if (!text)
        return 0;
    const int32_t result = text->ReadHeader(message, block, graphic);
    // The size is taken after reading, so it reflects the values received. It is added whether or
    // not the header was accepted, which keeps the progress moving past a refused block.
    message.progressBytes += static_cast<uint32_t>(text->GetCompiledSize(block));
    return result;
}

// An unsupported field leaves no gap in the message, so ReadExtension has to ask the same support
// questions in the same order. The recipe directory comes last. The first field that does not fit
// ends the record with 0.
int32_t TOBlock::WriteExtension(TransferMessage& message, DBlock& block)
{
    if (block.mailAttach.IsSupported() && !message.AddString(block.mailAttach.Get()))
        return 0;
    if (block.mailToSignal.IsSupported() && !message.AddString(GetTerminalIOText(block.mailToSignal)))
        return 0;
    if (block.ioMailCompl.IsSupported() && !PutIOText(message, block.ioMailCompl, block.mailComplIOReset))
        return 0;
    if (block.mailTo.IsSupported() && !message.AddString(block.mailTo.Get()))
        return 0;
    if (AreRecipeDirectoriesSupported() && !message.AddShort(static_cast<int32_t>(block.recipeDirectory.GetValue())))
        return 0;
    return 1;
}

// Absent mail fields are no error and keep the block's present values. Since a field is read only
// where it is supported, a wrong support answer would shift the fields after it.
int32_t TOBlock::ReadExtension(TransferMessage& message, DBlock& block)
{
    std::string text;
    if (block.mailAttach.IsSupported() && message.ReadString(text) && !message.WasFieldEmpty())
        block.mailAttach.SetText(text);
    if (block.mailToSignal.IsSupported() && message.ReadString(text) && !message.WasFieldEmpty())
        block.mailToSignal.SetText(TranslateIOText(text));
    if (block.ioMailCompl.IsSupported())
        GetIOText(message, block.ioMailCompl, block.mailComplIOReset);
    if (block.mailTo.IsSupported() && message.ReadString(text) && !message.WasFieldEmpty())
        block.mailTo.SetText(text);
    uint32_t directory = 0;
    if (AreRecipeDirectoriesSupported() && message.ReadUnsignedLong(directory) && !message.WasFieldEmpty()) {
        // A directory above the field's maximum is the one case that answers 0 here. With a
        // maximum of 255, a received 256 is refused and 255 is stored.
        if (directory > block.recipeDirectory.GetMax())
            return 0;
        block.recipeDirectory.SetValue(directory);
    }
    return 1;
}

bool TOBlock::BeginBlockMessage(TransferMessage& message, DBlock& block)
{
    message.Reset(MessageType::Block);
    if (!WriteHeader(message, block) || !message.BeginGroup()) {
        // A header that does not fit an empty message never will.
        if (message.status < TransferStatus::FirstFinal) {
            // Only a status that is not yet final is replaced, so a final reason set earlier stays
            // visible to the caller.
            message.status = TransferStatus::Error;
            block.GetTypeDisplayName(message.currentItem);
        }
        return false;
    }
    // The block's whole size is counted here, once its header is in the message and before its
    // body follows.
    message.progressBytes += static_cast<uint32_t>(GetCompiledSize(block));
    return true;
}

bool TOBlock::EndBlockMessage(TransferMessage& message)
{
    Terminal& terminal = *GetTerminal();
    // A model without a display is treated like one that takes the body end.
    const TDisplay* display = terminal.GetDisplay();
    // Pixel displays without extended transfer take the block without a body end.
    const bool withBodyEnd =
        terminal.SupportsSendOptions() || !display || display->GetDisplayKind() != TDisplay::kGraphicDisplay;
    // The body end always fits a fresh message.
    while (withBodyEnd && !message.EndGroup()) {
        // True is passed while more of the block follows, false with its last message. After this
        // part has gone out the loop tries the body end again.
        if (!message.Send(0, true))
            return false;
    }
    return message.Send(0, false);
}

// The write function may run more than once for one record, so it has to build the record from its
// beginning each time and must not rely on an earlier attempt. It reports by its result whether
// the whole record fitted.
bool TOBlock::writeWholeRecord(TransferMessage& message, const std::function<bool()>& write, DBase& item)
{
    for (;;) {
        const int32_t mark = message.GetDataLength();
        if (write())
            return true;
        // Removes the part of the record that did fit. If 900 bytes were present and the write
        // stopped at 1000, the message goes back to 900 and is sent with whole records only.
        message.TruncateData(mark);
        // Nothing stood before the record, so sending would gain no room and the loop would never
        // end.
        if (mark == 0) {
            message.status = TransferStatus::Error;
            item.GetTypeDisplayName(message.currentItem);
            return false;
        }
        if (!message.Send(0, true))
            return false;
    }
}

// Only fields that differ from a fresh block take memory, so fresh must hold the defaults of the
// same model; other defaults would count unchanged fields. A block that differs only in its name
// adds the name's length and 3 to the fixed parts, so a name of four characters costs 7 bytes.
int32_t TOBlock::computeHeaderSize(DBlock& block, const DBlock& fresh)
{
    Terminal& terminal = *GetTerminal();
    const int32_t ioSize = terminal.GetIOReferenceSize();
    const int32_t colorSize = terminal.GetRecordExtraSize();
    int32_t size = 2 * (terminal.GetRecordSizePartA() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartC()) + 1;
    auto differs = [](const DDataField& field, const DDataField& other) {
        return field.IsSupported() && !field.IsEqual(other);
    };
    if (differs(block.no, fresh.no))
        size += 3;
    if (differs(block.name, fresh.name))
        size += static_cast<int32_t>(block.name.Get().size()) + 3;
    for (auto [io, other] : {std::pair<const DIOValue*, const DIOValue*>{&block.ioDisplay, &fresh.ioDisplay},
                             {&block.ioPrinter, &fresh.ioPrinter},
                             {&block.ioPrCompl, &fresh.ioPrCompl}}) {
        if (differs(*io, *other))
            size += ioSize + 1;
    }
    if (differs(block.prComplIOReset, fresh.prComplIOReset))
        size += 2;
    if (differs(block.statusWord, fresh.statusWord))
        size += 3;
    if (differs(block.password, fresh.password))
        size += 3;
    if (differs(block.bgColor, fresh.bgColor))
        size += colorSize + 1;
    if (differs(block.fgColor, fresh.fgColor))
        size += colorSize + 1;
    // Support for the security level is asked of the terminal, unlike the fields above, which
    // answer for themselves.
    if (terminal.GetSecurityLevelField() && !block.securityLevel.IsEqual(fresh.securityLevel))
        size += 3;
    if (TObject* keyField = terminal.GetTOKeyField())
        size += keyField->GetCompiledSize(block.GetKeyField());
    if (terminal.GetTOGraphicBlock())
        size += 2;
    if (block.GetCount() > 0)
        size += 3;
    if (differs(block.cursorColor, fresh.cursorColor))
        size += colorSize + 1;
    // The thickness counts twice, as the terminal reserves it.
    if (differs(block.cursorThickness, fresh.cursorThickness))
        size += 2 + 2;
    if (differs(block.mailAttach, fresh.mailAttach))
        size += static_cast<int32_t>(block.mailAttach.Get().size()) + 3;
    if (differs(block.mailTo, fresh.mailTo))
        size += 9;
    if (differs(block.mailToSignal, fresh.mailToSignal))
        size += ioSize + 1;
    // One key in use is enough to count the whole keyboard. With an I/O reference of 6 bytes and
    // 20 keys this adds (6 + 8) * 20 = 280 bytes, whether one key is defined or all of them.
    if (hasKeyboardKeys(block))
        size += (ioSize + 8) * terminal.GetKeyboardKeys()->GetKeyCount();
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
}

// Without a keyboard both arguments keep their values, so a caller can preset an empty range.
bool TOBlock::keyboardRange(int32_t& first, int32_t& last)
{
    const TFKey* keyboard = GetTerminal()->GetKeyboardKeys();
    if (!keyboard)
        return false;
    first = keyboard->GetFirstKeyNo();
    last = keyboard->GetLastKeyNo();
    return true;
}

int32_t TOBlock::writeNamedHeader(TransferMessage& message, DBlock& block, int32_t lastKey)
{
    if (!message.AddShort(block.GetNo()) || !message.AddString(block.name.Get()))
        return 0;
    if (GetTerminal()->IsColorDisplay() &&
        !(message.AddWord(block.bgColor.GetValue()) && message.AddWord(block.fgColor.GetValue())))
        return 0;
    // The status word travels as decimal text, so a value of 5 is sent as the string 5, while the
    // security level next to it goes as a word.
    const bool fields = message.AddString(GetTerminalIOText(block.ioDisplay)) &&
                        message.AddString(GetTerminalIOText(block.ioPrinter)) &&
                        PutIO(message, block.ioPrCompl, block.prComplIOReset) &&
                        message.AddString(std::to_string(block.statusWord.GetValue())) &&
                        message.AddWord(block.securityLevel.GetValue());
    int32_t first = 0;
    // The range 0 to -1 is empty, so a model without a keyboard writes no keys and the header
    // still succeeds.
    int32_t last = -1;
    keyboardRange(first, last);
    // The smaller limit wins: with keys 1 to 24 and a lastKey of 12, keys 1 to 12 are written. The
    // keys are tried only when the fields before them fitted.
    return fields && writeKeys(message, block, first, std::min(last, lastKey)) ? 1 : 0;
}

// A missing number and one out of range both answer false, but only the second breaks the header.
// The broken state stays set, so the caller can read on and ask once at the end.
bool HeaderFieldReader::Number(DUnsigned& field)
{
    uint32_t value = 0;
    // WasFieldEmpty speaks of the field read last, so it has to be asked before the next read.
    if (!m_message.ReadUnsignedLong(value) || m_message.WasFieldEmpty())
        return false;
    // The limit is tested before storing, so the field keeps its old value. With a maximum of 255,
    // a received 300 leaves it unchanged and marks the header broken.
    if (value > field.GetMax() || m_message.WasNumberBeyond()) {
        m_broken = true;
        return false;
    }
    field.SetValue(value);
    return true;
}

void HeaderFieldReader::Text(DString& field)
{
    std::string value;
    if (m_message.ReadString(value) && !m_message.WasFieldEmpty())
        field.SetText(value);
}

// The translation happens only for text that came, so an empty field does not erase the signal the
// block already has.
void HeaderFieldReader::IOText(DIOValue& field)
{
    std::string value;
    if (m_message.ReadString(value) && !m_message.WasFieldEmpty())
        field.SetText(TranslateIOText(value));
}

int32_t TOBlock::readHeaderIntoCopy(TransferMessage& message, DBlock& block,
                                    const std::function<int32_t(DBlock& copy, HeaderFieldReader& fields)>& read)
{
    std::unique_ptr<DBase> copy = block.CreateNew();
    auto* scratch = dynamic_cast<DBlock*>(copy.get());
    if (!scratch)
        return 0;
    // The copy starts with the block's present values because a field that did not come keeps what
    // is there. Starting from defaults would reset such fields when the copy is taken over.
    scratch->CopyHeaderFrom(block);
    scratch->SetNo(block.GetNo());
    HeaderFieldReader fields(message);
    const int32_t result = read(*scratch, fields);
    Terminal& terminal = *GetTerminal();
    // The number is tested after reading, so it is the received one, or the block's own if none
    // came.
    const int32_t number = scratch->GetNo();
    const bool knownNumber = terminal.IsValidBlockNo(number) || terminal.IsSpecialSystemBlockNo(number);
    // A header with a number its field cannot hold, or a block number the model does not
    // have, makes no block; the block container leaves that block out.
    if (fields.IsBroken() || !knownNumber || message.status == TransferStatus::AllocFailed)
        return 0;
    // From here on the received header replaces the block's own. The result of read is handed on
    // separately and does not stop the takeover.
    block.CopyHeaderFrom(*scratch);
    block.SetNo(number);
    return result;
}

// A key the block does not define counts like an empty one, so a block without key definitions
// answers false.
bool TOBlock::hasKeyboardKeys(DBlock& block)
{
    const TFKey* keyboard = GetTerminal()->GetKeyboardKeys();
    if (!keyboard)
        return false;
    for (int32_t keyNo = keyboard->GetFirstKeyNo(); keyNo <= keyboard->GetLastKeyNo(); ++keyNo) {
        const DKey* key = block.GetKeyContainer().FindKey(keyNo);
        // A plain comparison: IsEqualTo would list the key as a difference while verifying.
        if (key && !KeyStepsEqual(*key, DKey(keyNo)))
            return true;
    }
    return false;
}

// Every number in the range gets a record, even an undefined key, so the sequence of records has
// no holes. A model without a keyboard or key converter writes nothing and still succeeds, which
// lets the header go on.
int32_t TOBlock::writeKeys(TransferMessage& message, DBlock& block, int32_t first, int32_t last)
{
    Terminal& terminal = *GetTerminal();
    auto* keys = dynamic_cast<TOKey*>(terminal.GetTOKey());
    if (!terminal.GetKeyboardKeys() || !keys)
        return 1;
    for (int32_t keyNo = first; keyNo <= last; ++keyNo) {
        DKey* key = block.GetKeyContainer().FindKey(keyNo);
        std::unique_ptr<DKey> empty;
        if (!key) {
            empty = std::make_unique<DKey>(keyNo);
            key = empty.get();
        }
        if (!keys->Write(message, *key))
            return 0;
    }
    return 1;
}

int32_t TOBlock::readKeys(TransferMessage& message, DBlock& block, int32_t first, int32_t last)
{
    Terminal& terminal = *GetTerminal();
    auto* keys = dynamic_cast<TOKey*>(terminal.GetTOKey());
    if (!terminal.GetKeyboardKeys() || !keys)
        return 1;
    for (int32_t keyNo = first; keyNo <= last; ++keyNo) {
        // A fresh key for each number keeps the steps of one record from leaking into the next.
        DKey key(keyNo);
        // A missing or refused record leaves the key undefined.
        if (!keys->Read(message, key) || key.IsUnused())
            continue;
        // The key goes under the number it holds after reading, not under the loop counter. A key
        // that cannot be stored ends the reading with 0, while a refused record is only passed
        // over.
        if (!block.GetKeyContainer().StoreKey(static_cast<int32_t>(key.no.GetValue()), key))
            return 0;
    }
    return 1;
}

int32_t TOBlock::CheckField(DDataField&) { return 0; }
bool TOBlock::IsFieldSupported(DDataField&) { return true; }

// The existence of a touch key converter is what marks a model with touch keys.
bool TOBlock::hasTouchKeys()
{
    return GetTerminal()->GetTOGrTouchKey() != nullptr;
}

bool TOBlock::IsRecipeDirectorySupported()
{
    return AreRecipeDirectoriesSupported();
}

// The touch key test is made before the kind's converter is asked. Text blocks are not affected by
// it, and a system block answers false because it has no kind converter here.
bool TOBlock::IsCursorThicknessSupported(DBlock& block)
{
    TOBlock* kind = KindConverter(*GetTerminal(), block);
    if (!kind || (block.IsGraphicBlock() && hasTouchKeys()))
        return false;
    return kind->IsCursorThicknessSupported(block);
}

bool TOBlock::IsCursorColorSupported(DBlock& block)
{
    TOBlock* kind = KindConverter(*GetTerminal(), block);
    if (!kind || (block.IsGraphicBlock() && hasTouchKeys()))
        return false;
    return kind->IsCursorColorSupported(block);
}

// No touch key test here: a background block can be offered on touch models too, if the kind's
// converter agrees.
bool TOBlock::IsPreloadBlockNoSupported(DBlock& block)
{
    TOBlock* kind = KindConverter(*GetTerminal(), block);
    return kind && kind->IsPreloadBlockNoSupported(block);
}

bool TOBlock::IsPreloadBlockSupported(DBlock& block)
{
    TOBlock* kind = KindConverter(*GetTerminal(), block);
    return kind && kind->IsPreloadBlockSupported(block);
}

// Features 7 and 8 answer false at the root; a version class that has them overrides this.
bool TOBlock::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    Terminal& terminal = *GetTerminal();
    switch (bit) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        return true;
    case 3:
        return !hasTouchKeys();
    // Besides models with touch keys, three particular system blocks do not get this feature.
    case 4:
        return !hasTouchKeys() && blockNo != terminal.GetSystemBlockNo7() &&
               blockNo != terminal.GetSystemBlockNo3() && blockNo != terminal.GetSystemBlockNo1();
    // Needs the multi-language setup. User blocks then have the feature, but of the system blocks
    // only the one GetSystemBlockNo2 names.
    case 9:
        return terminal.GetTOSetupMultiLanguage() != nullptr &&
               (!terminal.IsSystemBlockNo(blockNo) || blockNo == terminal.GetSystemBlockNo2());
    default:
        return false;
    }
}

// The checks are chained with or, so they stop at the first failure and the order decides which
// field is reported. Each optional field is guarded by its support question, so a value left in a
// field the model lacks cannot fail the block.
int32_t TOBlock::CheckAll(DBlock& block, DDataField** failing)
{
    // Cleared first, so a caller passing the same pointer twice does not see the field of an
    // earlier failure.
    if (failing)
        *failing = nullptr;
    CheckRun check{failing};
    const bool failed =
        check.run(CheckNo(block.no), block.no) || check.run(CheckBlockName(block.name), block.name) ||
        check.run(CheckIODisplay(block.ioDisplay), block.ioDisplay) ||
        check.run(CheckIOPrinter(block.ioPrinter), block.ioPrinter) ||
        check.run(CheckIOPrCompl(block.ioPrCompl), block.ioPrCompl) ||
        check.run(CheckPrComplIOReset(block.prComplIOReset), block.prComplIOReset) ||
        check.run(CheckStatusWord(block.statusWord), block.statusWord) ||
        (IsPasswordSupported() && check.run(CheckPassword(block.password), block.password)) ||
        (IsPreloadBlockNoSupported(block) && block.preloadBlock.GetValue() &&
         check.run(CheckPreloadBlockNo(block.preloadBlockNo), block.preloadBlockNo)) ||
        (IsPreloadBlockSupported(block) && check.run(CheckField(block.preloadBlock), block.preloadBlock)) ||
        (IsMailToSignalSupported() && check.run(CheckMailToSignal(block.mailToSignal), block.mailToSignal)) ||
        (IsIOMailComplSupported() && check.run(CheckIOMailCompl(block.ioMailCompl), block.ioMailCompl)) ||
        (IsMailToSupported() && check.run(CheckMailTo(block.mailTo), block.mailTo));
    return failed ? check.code : 0;
}

int32_t TOBlock::CheckMailTo(DString& mailTo)
{
    return IsMailToSupported() ? CheckMailToNumbers(mailTo.Get()) : kValidationOk;
}

// A malformed address is reported before the wrong signal type. An empty signal passes the bit
// test, so these signals stay optional.
int32_t TOBlock::checkBitIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

int32_t TOBlock::CheckIOMailCompl(DIOValue& io) { return checkBitIO(io); }
int32_t TOBlock::CheckMailToSignal(DIOValue& io) { return checkBitIO(io); }
int32_t TOBlock::CheckIOPrCompl(DIOValue& io) { return checkBitIO(io); }
int32_t TOBlock::CheckIOPrinter(DIOValue& io) { return checkBitIO(io); }
int32_t TOBlock::CheckIODisplay(DIOValue& io) { return checkBitIO(io); }

int32_t TOBlock::CheckCursorThickness(DUnsigned& thickness)
{
    if (thickness.GetValue() == 0)
        return kValidationTooSmall;
    return thickness.GetValue() >= 4 ? kValidationTooLarge : 0;
}

int32_t TOBlock::CheckCursorColor(DFColor& color)
{
    return GetTerminal()->CheckColor(color);
}

// The range is tested before the project is searched, so a number the model cannot have gets a
// range code and not 1084. A system block number is reported as too large even if it lies below
// the last user block.
int32_t TOBlock::CheckPreloadBlockNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const int32_t number = static_cast<int32_t>(blockNo.GetValue());
    if (number > terminal.GetLastUserBlockNo() || terminal.IsSystemBlockNo(number))
        return kValidationTooLarge;
    if (number < terminal.GetFirstBlockNo() || number == 0)
        return kValidationTooSmall;
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* background = blocks ? blocks->FindBlock(number) : nullptr;
    // A missing block, a block of another kind and a project without block container share this
    // code.
    return background && background->IsGraphicBlock() ? 0 : kBackgroundNotGraphic;
}

int32_t TOBlock::CheckPassword(DString& password)
{
    return password.Get().size() >= kPasswordLimit ? kValidationTooLong : 0;
}

int32_t TOBlock::CheckNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const int32_t number = static_cast<int32_t>(blockNo.GetValue());
    // A system block number may lie above the last user block. With a last user block of 99,
    // number 120 passes only if the model names it as a system block.
    if (number > terminal.GetLastUserBlockNo() && !terminal.IsSystemBlockNo(number))
        return kValidationTooLarge;
    return number < terminal.GetFirstBlockNo() ? kValidationTooSmall : 0;
}

// Colours, cursor, mail fields and keys are not reset here; SetDefaults adds the colours and the
// cursor.
void TOBlock::resetHeader(DBlock& block)
{
    block.SetNo(0);
    block.name.SetText("");
    block.ioDisplay.SetRawText("");
    block.ioPrinter.SetRawText("");
    block.ioPrCompl.SetRawText("");
    block.prComplIOReset.SetValue(false);
    block.statusWord.SetValue(0);
    block.password.SetText("");
    block.preloadBlock.SetValue(false);
    block.preloadBlockNo.SetValue(0);
}

// Version classes call this first and then set their own colours; the other way round these values
// would overwrite theirs. The thickness of 1 lies within the 1 to 3 that CheckCursorThickness
// accepts.
void TOBlock::SetDefaults(DBlock& block)
{
    resetHeader(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
    block.cursorThickness.SetValue(1);
    block.cursorColor.SetValue(15);
}

// An index outside 1 to 32 gives the mask 0, because a shift by such a distance is undefined.
// Index 3 gives 4.
uint32_t TOBlock::GetStatusBitMask(int32_t index, int32_t blockNo, int32_t& bit)
{
    uint32_t mask = index >= 1 && index <= 32 ? 1u << (index - 1) : 0;
    bit = index;
    // Index 7 stands for feature 7 or 8, whichever the model offers, and 7 is preferred. If
    // neither is offered, bit stays 7.
    if (index == 7) {
        if (IsStatusWordBitSupported(7, blockNo))
            bit = 7;
        else if (IsStatusWordBitSupported(8, blockNo))
            bit = 8;
    }
    // Features above 7 use the next lower position: index 9 starts at 256 and ends at 128.
    if (bit > kLastStatusBit)
        mask >>= 1;
    return mask;
}

// ---- version classes ----------------------------------------------------------------------

bool TOBlock::isStatusBitOf10(int32_t bit)
{
    return bit == 0 || bit == 1 || bit == 2 || bit == 6 || bit == 7;
}

// Adds feature 5 to the set of the 10, so a change to that set reaches both.
bool TOBlock::isStatusBitOf12(int32_t bit)
{
    return bit == 5 || isStatusBitOf10(bit);
}

bool TOBlock::isStatusBitOf40(int32_t bit)
{
    return bit == 0 || bit == 1 || bit == 2 || bit == 3 || bit == 5 || bit == 6;
}

// These three replace the root's answer completely: neither the block number nor touch keys play a
// part.
bool TOBlock_10::IsStatusWordBitSupported(int32_t bit, int32_t) { return isStatusBitOf10(bit); }
bool TOBlock_12::IsStatusWordBitSupported(int32_t bit, int32_t) { return isStatusBitOf12(bit); }
bool TOBlock_40::IsStatusWordBitSupported(int32_t bit, int32_t) { return isStatusBitOf40(bit); }

bool TOBlock_Q700::IsFgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOBlock_Q700::IsBgColorSupported() { return GetTerminal()->IsColorDisplay(); }
int32_t TOBlock_Q700::CheckFgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOBlock_Q700::CheckBgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }

void TOBlock_Q700_110::SetDefaults(DBlock& block)
{
    TOBlock_Q700::SetDefaults(block);
    block.bgColor.SetValue(1);
    block.fgColor.SetValue(15);
}

// Feature 8 is decided here before the root is asked, since the root would refuse it.
bool TOBlock_Q700_120::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    if (bit == 8)
        return !hasTouchKeys();
    return TOBlock_Q700_110::IsStatusWordBitSupported(bit, blockNo);
}

// The inherited defaults bring background 1 and foreground 15, so both colours are set again to
// the root's values.
void TOBlock_Q300::SetDefaults(DBlock& block)
{
    TOBlock_Q700_120::SetDefaults(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
}

// Takes back the feature 8 it would inherit and leaves the other answers as they are.
bool TOBlock_Q200::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    return bit != 8 && TOBlock_Q300::IsStatusWordBitSupported(bit, blockNo);
}

int32_t TOBlock_Q200::GetMaxBlockNameLength()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    // Without a display no name length is available and the answer is 0.
    return display ? display->GetTextColumns() : 0;
}

// Features 3 and 4 are refused before the inherited rules, which would allow them on a model
// without touch keys.
bool TOBlock_Q100::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    return bit != 3 && bit != 4 && TOBlock_Q200::IsStatusWordBitSupported(bit, blockNo);
}

void TOBlock_Q610_600::SetDefaults(DBlock& block)
{
    TOBlock_Q700_500::SetDefaults(block);
    block.bgColor.SetValue(0);
    block.fgColor.SetValue(0);
}

void TOBlock_TAVIRO41_420::SetDefaults(DBlock& block)
{
    TOBlock_Q610_600::SetDefaults(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
}

// The chain stops at the first field that does not fit and answers 0. ReadHeader takes the fields
// in exactly this order, so a new field has to be added to both at the same place.
int32_t TOBlock_Q900::WriteHeader(TransferMessage& message, DBlock& block)
{
    const int32_t type = block.GetTypeId();
    const bool ok =
        message.AddShort(block.GetNo()) && message.AddString(block.name.Get()) &&
        message.AddWord(block.bgColor.GetValue()) && message.AddWord(block.fgColor.GetValue()) &&
        message.AddString(GetTerminalIOText(block.ioDisplay)) && message.AddString(GetTerminalIOText(block.ioPrinter)) &&
        PutIO(message, block.ioPrCompl, block.prComplIOReset) &&
        message.AddString(std::to_string(block.statusWord.GetValue())) &&
        message.AddWord(block.securityLevel.GetValue()) &&
        message.AddShort(type == kGraphicBlockType || type == kSystemBlockType ? 1 : 0) &&
        message.AddWord(static_cast<uint32_t>(GetObjectCount(block))) && message.AddWord(block.cursorColor.GetValue()) &&
        message.AddWord(block.cursorThickness.GetValue()) && message.AddWord(block.preloadBlockNo.GetValue()) &&
        WriteBlockKeys(message, block) && WriteExtension(message, block);
    return ok ? 1 : 0;
}

// Fields are read by position, so reading goes on after an absent or refused number; stopping
// would save nothing, as the header is judged at the end. Keys and extension are read only while
// no number was refused.
int32_t TOBlock_Q900::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    int32_t kind = 0;
    bool kindRead = false;
    const int32_t result = readHeaderIntoCopy(message, block, [&](DBlock& copy, HeaderFieldReader& fields) {
        fields.Number(copy.no);
        fields.Text(copy.name);
        fields.Number(copy.bgColor);
        fields.Number(copy.fgColor);
        fields.IOText(copy.ioDisplay);
        fields.IOText(copy.ioPrinter);
        GetIO(message, copy.ioPrCompl, copy.prComplIOReset);
        fields.Number(copy.statusWord);
        fields.Number(copy.securityLevel);
        kindRead = message.ReadInt(kind) && !message.WasFieldEmpty();
        // The announced number of objects has to be read to reach the next field, but its value is
        // not used.
        uint32_t ignoredCount = 0;
        message.ReadUnsignedLong(ignoredCount);
        fields.Number(copy.cursorColor);
        fields.Number(copy.cursorThickness);
        // The flag has no field of its own in the message and follows from the number: 12 sets it,
        // 0 clears it. If no number came, the flag keeps its value.
        if (fields.Number(copy.preloadBlockNo))
            copy.preloadBlock.SetValue(copy.preloadBlockNo.GetValue() > 0);
        return !fields.IsBroken() && ReadBlockKeys(message, copy) && ReadExtension(message, copy) ? 1 : 0;
    });
    if (message.status == TransferStatus::AllocFailed)
        return 0;
    // Only a kind that came and is 0 means a text block. A missing kind counts as graphic.
    graphic = !(kindRead && kind == 0);
    return result;
}

// Covers the whole keyboard, unlike writeNamedHeader, which can stop at an earlier key. Without a
// keyboard it answers 1, so the header's chain goes on to the extension.
int32_t TOBlock_Q900::WriteBlockKeys(TransferMessage& message, DBlock& block)
{
    const TFKey* keyboard = GetTerminal()->GetKeyboardKeys();
    return keyboard ? writeKeys(message, block, keyboard->GetFirstKeyNo(), keyboard->GetLastKeyNo()) : 1;
}

int32_t TOBlock_Q900::ReadBlockKeys(TransferMessage& message, DBlock& block)
{
    const TFKey* keyboard = GetTerminal()->GetKeyboardKeys();
    return keyboard ? readKeys(message, block, keyboard->GetFirstKeyNo(), keyboard->GetLastKeyNo()) : 1;
}

} // namespace td
