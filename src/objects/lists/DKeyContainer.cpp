/*
 * Moves key definitions between an ordered list of DKey children, the terminal's messages, the
 * project check and the print-out. StoreKey is the common way in for keys read from a message and
 * for model defaults, so an unused key is dropped there and not kept. Compile writes the records
 * of the terminal's two key ranges; CheckCompile picks the status from the received message type
 * and lets ReadKeysFromMessage store the records. The limits come from the current terminal, asked
 * for anew at each call, so after a change of terminal OnTerminalChange has to remove the keys
 * that no longer fit.
 */
#include "objects/lists/DKeyContainer.h"

#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOQkey.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectTestSeam.h"
#include "core/TabStopsScope.h"
#include "core/TestPointSeam.h"
#include "core/TypeRegistry.h"
#include "core/Validation.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/KeyListSeams.h"
#include "objects/lists/NumberedList.h"
#include "platform/StringTable.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

namespace td {

namespace {

// The heading of the list, "FUNCTION KEYS".
constexpr uint32_t kFunctionKeysHeading = 21464;

constexpr int32_t kFunctionKeyStatus = 10;
constexpr int32_t kMacroKeyStatus = 11;
constexpr int32_t kFunctionKeyMessage = 17;
constexpr int32_t kMacroKeyMessage = 18;
// This type carries keys only for a list owned by a DQkey; CheckCompile then reads it under the
// same status as message 17.
constexpr int32_t kKeyboardMessage = 49;
constexpr int32_t kProjectType = 15;
// Each EK message holds at most this many key records.
constexpr int32_t kMacroKeyGroup = 16;
// Block numbers a block jump may name without a block: the terminal's own pages.
constexpr uint32_t kBuiltInBlocks[] = {994, 995};
constexpr int32_t kUndefinedBlock = 1057;
constexpr int32_t kTooManyGrouped = 1078;
constexpr int32_t kMaxGroupedKeys = 8;

// A range counts as present only when its first number is not 0, so callers may pass a null
// pointer or an unset range and skip the message.
bool hasKeys(const TFKey* keys)
{
    return keys && keys->HasKeys() && keys->GetFirstKeyNo() != 0;
}

// The unchecked cast relies on CanContain, which admits no other type than DKey to this list.
int32_t numberOf(const DBase* child)
{
    return static_cast<int32_t>(static_cast<const DKey*>(child)->no.GetValue());
}

bool isGroupedIOKey(const DKey& key)
{
    return key.type.GetValue() == KeyFunction::IO && key.ioEventType.GetValue() == KeyIOEvent::Grouped;
}

} // namespace

DKey* DKeyContainer::FindKey(int32_t keyNo)
{
    return FindNumbered<DKey>(*this, keyNo);
}

DKey* DKeyContainer::GetKey(int32_t keyNo)
{
    return GetOrInsertNumbered<DKey>(*this, keyNo);
}

bool DKeyContainer::DeleteKey(int32_t keyNo)
{
    return DeleteNumbered<DKey>(*this, keyNo);
}

// Only looks the key up and inserts nothing, so asking for an undefined number leaves the list
// unchanged. The target is overwritten in both cases and keeps nothing of its earlier content.
void DKeyContainer::GetKeyCopy(int32_t keyNo, DKey& target)
{
    if (DKey* key = FindKey(keyNo)) {
        target.Assign(*key);
        return;
    }
    target.Assign(DKey(keyNo));
}

bool DKeyContainer::StoreKey(int32_t keyNo, const DKey& key)
{
    // Deleting here keeps unused keys out of the list. The result of DeleteKey is ignored because
    // a number that had no key is already in the wanted state.
    if (key.IsUnused()) {
        DeleteKey(keyNo);
        return true;
    }
    DKey* stored = GetKey(keyNo);
    if (!stored)
        return false;
    stored->Assign(key);
    // The list is ordered by number, so the key must end up with the number it was filed under,
    // whatever the passed key carries: a key numbered 3 stored as 7 becomes key 7. This has to
    // follow Assign.
    stored->no.SetValue(static_cast<uint32_t>(keyNo));
    return true;
}

void DKeyContainer::StoreModelDefaultKeys()
{
    Terminal* terminal = GetCurrentTerminal();
    const TFKey* range = terminal ? terminal->GetFunctionKeys() : nullptr;
    if (!range || !range->HasKeys())
        return;
    // Both ends belong to the range, so a range of 1 to 12 is visited twelve times. The second
    // range, that of the macro keys, gets no defaults here.
    for (int32_t keyNo = range->GetFirstKeyNo(); keyNo <= range->GetLastKeyNo(); ++keyNo) {
        if (const DKey* key = FindKey(keyNo); key && !key->IsUnused())
            continue;
        // A default that defines nothing only removes the unused key.
        StoreKey(keyNo, DKey(keyNo));
    }
}

bool DKeyContainer::IsInBlock() const
{
    const DBase* owner = GetParent();
    const int32_t type = owner ? owner->GetTypeId() : 0;
    return type == TypeId::GraphicBlock || type == TypeId::SystemBlock || type == TypeId::TextBlock;
}

bool DKeyContainer::ReadKeysFromMessage(TransferMessage& message)
{
    // Without a converter no record is read, and the caller sees success with the list unchanged.
    if (!GetTOKeyForCurrentTerminal())
        return true;
    for (;;) {
        // A new key for each record keeps the fields of one record from showing up in the next.
        DKey received;
        if (!received.CheckCompile(message))
            break;
        // StoreKey would treat an unused key as an order to delete, so unused records are passed
        // over and a key already in the list under that number survives.
        if (!received.IsUnused() && !StoreKey(static_cast<int32_t>(received.no.GetValue()), received)) {
            message.status = TransferStatus::AllocFailed;
            return false;
        }
    }
    return true;
}

// Numbers without a stored key still get a record, which keeps the sequence from first to last
// without gaps. The caller must have reset the message to the right type before the call.
bool DKeyContainer::compileRange(TransferMessage& message, int32_t first, int32_t last, int32_t groupSize,
                                 bool reopen)
{
    int32_t inGroup = 0;
    for (int32_t number = first; number <= last; ++number) {
        if (!CompileNumbered<DKey>(*this, message, number))
            return false;
        // The test against last leaves the final group to the closing Send, so a full last group
        // is not followed by an empty message. With groups of 16, numbers 1 to 40 go out as 16, 16
        // and 8 records, and 1 to 32 as 16 and 16.
        if (groupSize > 0 && ++inGroup == groupSize && number != last) {
            if (!message.Send(0, true))
                return false;
            inGroup = 0;
        }
    }
    return message.Send(0, reopen);
}

bool DKeyContainer::CompileQkeyKeys(TransferMessage& message)
{
    Terminal* terminal = GetCurrentTerminal();
    const QkeyKeyRange range = GetQkeyKeyRange();
    // Here a missing terminal, keyboard converter or key range is a failure, whereas Compile
    // treats missing ranges as nothing to do.
    if (!terminal || !terminal->GetTOQkey() || range.keyCount <= 0)
        return false;
    // The range is given as a start and a count, so the end is exclusive: first key 100 with 24
    // keys covers 100 to 123.
    for (int32_t number = range.firstKeyNo; number < range.firstKeyNo + range.keyCount; ++number)
        if (!CompileNumbered<DKey>(*this, message, number))
            return false;
    return message.Send(0, true);
}

// ---- object protocol -----------------------------------------------------------------------

bool DKeyContainer::CanContain(int32_t typeId) const
{
    return typeId == DKey::kTypeId;
}

// Works in two passes after the base check: first the targets of block jumps, then the size of
// groups of IO keys that share an event value. The second pass runs only if everything before it
// succeeded.
bool DKeyContainer::Check(DBase* context)
{
    bool result = DContainer::Check(context);
    // During a project test the check goes on after a failure of the base class, so that undefined
    // jump targets are still collected as test points.
    if (!result && !IsProjectTestActive())
        return false;
    std::string listName;
    GetTypeDisplayName(listName);
    Position position;
    for (DBase* child = GetFirst(position); child; child = GetNext(position)) {
        const auto* key = static_cast<const DKey*>(child);
        const uint32_t block = key->blockNo.GetValue();
        if (key->type.GetValue() != KeyFunction::BlockJump || block == kBuiltInBlocks[0] ||
            block == kBuiltInBlocks[1] || BlockExists(static_cast<int32_t>(block)))
            continue;
        result = false;
        if (IsProjectTestActive()) {
            CheckValidationCode(kUndefinedBlock);
            AddTestPoint(listName, key);
        }
    }
    // The condition on result also ends the pass after the first group found too large, so one
    // such group is reported per check.
    for (DBase* child = GetFirst(position); result && child; child = GetNext(position)) {
        const auto* key = static_cast<const DKey*>(child);
        if (!isGroupedIOKey(*key))
            continue;
        int32_t count = 1;
        // The inner search advances its own copy of the position; using the outer one would make
        // the outer loop skip keys.
        Position later = position;
        for (DBase* other = GetNext(later); other; other = GetNext(later)) {
            const auto* next = static_cast<const DKey*>(other);
            if (!isGroupedIOKey(*next) || next->eventValue.Get() != key->eventValue.Get())
                continue;
            // The count starts at 1 for the key itself. Seven later keys with the same event value
            // bring it to 8 and pass; the eighth later key makes it 9 and becomes the test point.
            if (++count > kMaxGroupedKeys) {
                CheckValidationCode(kTooManyGrouped);
                AddTestPoint(listName, next);
                result = false;
                break;
            }
        }
    }
    return result;
}

bool DKeyContainer::Compile(TransferMessage& message)
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal)
        return true;
    // The first range is sent whenever the model has one, even from an empty list, since
    // compileRange fills in default records.
    if (const TFKey* keys = terminal->GetFunctionKeys(); hasKeys(keys)) {
        message.status = kFunctionKeyStatus;
        message.Reset(kFunctionKeyMessage);
        if (!compileRange(message, keys->GetFirstKeyNo(), keys->GetLastKeyNo(), 0, false))
            return false;
    }
    message.status = kMacroKeyStatus;
    const TFKey* macroKeys = terminal->GetMacroKeys();
    if (!hasKeys(macroKeys))
        return true;
    // One used key inside the range is enough to send all of it. With a range of 21 to 40, a list
    // holding only key 5 sends nothing, while adding key 30 sends all twenty records.
    bool used = false;
    Position position;
    for (DBase* child = GetFirst(position); child && !used; child = GetNext(position)) {
        const auto* key = static_cast<const DKey*>(child);
        const int32_t number = numberOf(child);
        used = !key->IsUnused() && number >= macroKeys->GetFirstKeyNo() && number <= macroKeys->GetLastKeyNo();
    }
    // Nothing of the second range is in use: the terminal keeps its own.
    if (!used)
        return true;
    message.Reset(kMacroKeyMessage);
    return compileRange(message, macroKeys->GetFirstKeyNo(), macroKeys->GetLastKeyNo(), kMacroKeyGroup, true);
}

// Messages of other types return true untouched, so a list can be offered a message that is not
// meant for it.
bool DKeyContainer::CheckCompile(TransferMessage& message)
{
    const int32_t type = message.GetReceiveFrame().type;
    Terminal* terminal = GetCurrentTerminal();
    const bool ownedByKeyboard = GetParent() && GetParent()->GetTypeId() == DQkey::kTypeId;
    if (type == kFunctionKeyMessage || (type == kKeyboardMessage && ownedByKeyboard))
        message.status = kFunctionKeyStatus;
    else if (type == kMacroKeyMessage && terminal && hasKeys(terminal->GetMacroKeys()))
        message.status = kMacroKeyStatus;
    else
        return true;
    return ReadKeysFromMessage(message);
}

// With apply false this is a dry run that returns at the first key that would go and changes
// nothing. Without a converter no key can stay, so the whole list is emptied.
bool DKeyContainer::OnTerminalChange(bool apply)
{
    TOKey* converter = GetTOKeyForCurrentTerminal();
    bool removed = false;
    Position position;
    DBase* child = GetFirst(position);
    while (child) {
        auto* key = static_cast<DKey*>(child);
        DDataField* refused = nullptr;
        // CheckType judges the function alone and CheckAll the whole key. The two are kept apart
        // so that a key with an offered function can survive a refused target or address.
        const bool offered = converter && converter->CheckType(key->type) == 0;
        const bool accepted = converter && IsAcceptingCode(converter->CheckAll(*key, &refused));
        // A key whose function the model offers stays when what is refused is its block
        // jump's target or its address: the block may come later and the address is the
        // driver's matter, which the project check reports as it does for every object.
        const bool targetOnly = key->type.GetValue() == KeyFunction::BlockJump || refused == &key->io;
        const bool stays = converter && !key->IsUnused() && (accepted || (offered && targetOnly));
        if (stays) {
            child = GetNext(position);
            continue;
        }
        if (!apply)
            return true;
        // The position must move on to the next key before the current one is removed, because the
        // removed entry can no longer lead to its successor.
        Position gone = position;
        child = GetNext(position);
        RemoveAt(gone);
        removed = true;
    }
    return removed;
}

// A list owned by something other than the project is told apart by its owner: a base name "Keys"
// under an owner shown as "Block 5" becomes "Local Keys, Block 5".
void DKeyContainer::GetTypeDisplayName(std::string& name) const
{
    DContainer::GetTypeDisplayName(name);
    const DBase* owner = GetParent();
    if (!owner || owner->GetTypeId() == kProjectType)
        return;
    std::string ownerName;
    owner->GetTypeDisplayName(ownerName);
    name = "Local " + name + ", " + ownerName;
}

void RegisterKeyTypes()
{
    // The casts give the factories the common DBase pointer type; the created object is handed
    // over as a raw pointer.
    TypeRegistry::SetFactory(DKey::kTypeId, [] { return static_cast<DBase*>(new DKey); });
    TypeRegistry::SetFactory(DKeyContainer::kTypeId, [] { return static_cast<DBase*>(new DKeyContainer); });
}


// ---- print-out -----------------------------------------------------------------------------

bool DKeyContainer::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return GetParent() && GetParent()->GetTypeId() == kProjectType && !page.IsTableMode();
}

bool DKeyContainer::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return GetCount() == 0;
}

bool DKeyContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (GetCount() == 0)
        return true;
    // The tab stops stay in force until the function returns, so the heading and the keys printed
    // below it line up.
    TabStopsScope tabs(page, {9, 7});
    const bool onKeyboard = GetParent() && GetParent()->GetTypeId() == DQkey::kTypeId;
    if (!IsInBlock() && !PrintListHeading(page, LoadResString(kFunctionKeysHeading), "\tKEY\tTYPE\t  USE", onKeyboard))
        return false;
    return PrintChildren(*this, page, layout, range);
}

} // namespace td
