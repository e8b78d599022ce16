/*
 * Keeps the project's macros as children of one list and moves them between that list, the
 * terminal and the print-out. Lookups by name and by number share one walk over the children, and
 * the translations between name and number are built on those lookups. Edits by position go
 * through shared list helpers. Transfers need the model's macro converter: Compile turns the
 * children into messages one after another, and CheckCompile turns one received message into a
 * child. GetMacroBlockJumps works one level deeper, on the steps inside a macro.
 */
#include "objects/lists/DMacrosContainer.h"

#include "core/ObjectConverter.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistry.h"
#include "objects/lists/KeyListSeams.h"
#include "objects/lists/ListPositions.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

namespace td {

namespace {

constexpr int32_t kMacroStatus = 27;
constexpr int32_t kMacroMessage = 42;
constexpr uint32_t kTitle = 21158;

// Answers the first child in list order that passes the test, so with duplicates a sort can change
// which macro is found. The cast relies on CanContain, which admits only macros. The result points
// to the list's own child, not to a copy.
template <class Test>
DMacroEventContainer* findMacro(DMacrosContainer& list, Test test)
{
    DContainer::Position at;
    for (DBase* child = list.GetFirst(at); child; child = list.GetNext(at))
        if (auto* macro = static_cast<DMacroEventContainer*>(child); test(*macro))
            return macro;
    return nullptr;
}

} // namespace

DMacroEventContainer* DMacrosContainer::FindMacro(const std::string& name)
{
    return findMacro(*this, [&name](const DMacroEventContainer& macro) { return macro.name.Get() == name; });
}

DMacroEventContainer* DMacrosContainer::FindMacroByNumber(int32_t number)
{
    return findMacro(*this, [number](const DMacroEventContainer& macro) {
        // Widening to 64 bits keeps a negative number from matching a large unsigned one: a stored
        // 4294967295 keeps its value and does not equal -1.
        return static_cast<int64_t>(macro.no.GetValue()) == number;
    });
}

std::string DMacrosContainer::GetMacroName(int32_t number)
{
    const DMacroEventContainer* macro = FindMacroByNumber(number);
    return macro ? macro->name.Get() : std::string();
}

int32_t DMacrosContainer::GetMacroNumber(const std::string& name)
{
    const DMacroEventContainer* macro = FindMacro(name);
    return macro ? static_cast<int32_t>(macro->no.GetValue()) : -1;
}

DMacroEventContainer* DMacrosContainer::GetMacroAt(int32_t index)
{
    return ChildAt<DMacroEventContainer>(*this, index);
}

DMacroEventContainer* DMacrosContainer::AddMacro(const DMacroEventContainer& macro)
{
    // Position -1 stands for the end of the list.
    return InsertCopyAt(*this, -1, macro);
}

DMacroEventContainer* DMacrosContainer::InsertMacroAt(int32_t index, const DMacroEventContainer& macro)
{
    return InsertCopyAt(*this, index, macro);
}

bool DMacrosContainer::CopyIntoMacroAt(int32_t index, const DMacroEventContainer& macro)
{
    return CopyIntoAt(*this, index, macro);
}

bool DMacrosContainer::RemoveMacroAt(int32_t index)
{
    return RemoveChildAt(*this, index);
}

void DMacrosContainer::SortByName()
{
    // Sort hands over pointers to the child pointers, hence the extra dereference. Names that
    // differ only in case tie here, although FindMacro tells them apart.
    Sort([](DBase* const* a, DBase* const* b) {
        return CompareNoCase(static_cast<const DMacroEventContainer*>(*a)->name.Get(),
                             static_cast<const DMacroEventContainer*>(*b)->name.Get());
    });
}

void DMacrosContainer::SortByNumber()
{
    Sort([](DBase* const* a, DBase* const* b) {
        const uint32_t first = static_cast<const DMacroEventContainer*>(*a)->no.GetValue();
        const uint32_t second = static_cast<const DMacroEventContainer*>(*b)->no.GetValue();
        // Compares instead of subtracting because an unsigned difference wraps: 0 - 3000000000
        // gives 1294967296, a positive result that would put 0 last.
        return first < second ? -1 : first > second ? 1 : 0;
    });
}

bool DMacrosContainer::Compile(TransferMessage& message)
{
    message.status = kMacroStatus;
    ObjectConverter* converter = GetConverterForType(DMacroEventContainer::kTypeId);
    // A model without macros takes none: nothing is sent and the list says so.
    if (!converter)
        return false;
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        message.Reset(kMacroMessage);
        if (converter->Put(message, *child) == 0) {
            // A macro that does not fit its message is not sent cut short.
            message.status = TransferStatus::Error;
            message.currentItem = static_cast<DMacroEventContainer*>(child)->name.Get();
            return false;
        }
        // Macros sent before a failure stay sent; the loop only stops sending further ones.
        if (!message.Send(0, false))
            return false;
    }
    return true;
}

bool DMacrosContainer::CheckCompile(TransferMessage& message)
{
    message.status = kMacroStatus;
    ObjectConverter* converter = GetConverterForType(DMacroEventContainer::kTypeId);
    // A missing converter counts as success here, unlike in Compile, and the message is left
    // unread.
    if (!converter)
        return true;
    // A local macro takes the data first, so a message that cannot be read leaves the list
    // unchanged.
    DMacroEventContainer received;
    if (converter->Get(message, received) == 0)
        return false;
    // A macro without a name is dropped and still counts as success; the name is tested first so
    // that AddMacro is not called for it.
    if (!received.name.Get().empty() && !AddMacro(received)) {
        message.status = TransferStatus::AllocFailed;
        return false;
    }
    return true;
}

bool DMacrosContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (GetCount() == 0)
        return true;
    // The chain stops at the first part that fails to print. The call must name DContainer, or the
    // method would call itself.
    return page.PrintDoubleSeparator() && page.PrintHeading(LoadResString(kTitle)) &&
           DContainer::PrintBody(page, layout, range);
}

// The block jumps of a macro, which keys and events that run it show in the block diagram.
std::vector<int32_t> GetMacroBlockJumps(int32_t macroNo)
{
    // Without a macro list, or without a macro of that number, the answer is an empty vector.
    DMacrosContainer* macros = GetMacrosContainer();
    DMacroEventContainer* macro = macros ? macros->FindMacroByNumber(macroNo) : nullptr;
    std::vector<int32_t> targets;
    if (!macro)
        return targets;
    DContainer::Position at;
    for (DBase* child = macro->GetFirst(at); child; child = macro->GetNext(at)) {
        const auto* step = static_cast<const DMacroKey*>(child);
        // Targets keep the order of the steps and repeat as the steps do: two jumps to block 5
        // give {5, 5}.
        if (step->type.GetValue() == KeyFunction::BlockJump)
            targets.push_back(static_cast<int32_t>(step->blockNo.GetValue()));
    }
    return targets;
}

void RegisterMacroTypes()
{
    TypeRegistry::SetFactory(DMacrosContainer::kTypeId, [] { return static_cast<DBase*>(new DMacrosContainer); });
    TypeRegistry::SetFactory(DMacroEventContainer::kTypeId,
                             [] { return static_cast<DBase*>(new DMacroEventContainer); });
    TypeRegistry::SetFactory(DMacroKey::kTypeId, [] { return static_cast<DBase*>(new DMacroKey); });
}

} // namespace td
