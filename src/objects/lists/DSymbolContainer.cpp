/*
 * Manages the symbol library of a project: looks symbols up by short or long name, keeps names
 * distinct on insertion, and prints, compares and transfers the list. Which symbols count as used
 * is worked out from the objects in the blocks: CollectSymbolReferences gathers the name fields,
 * CountUsedSymbols turns them into a flag on each symbol, and Compile and IsEqualTo refresh those
 * flags before reading them. Receiving works across calls: CheckCompile remembers the symbol begun
 * last in m_lastReceived so that continuation messages reach it, and the removal methods clear
 * that pointer when its symbol goes.
 */
#include "objects/lists/DSymbolContainer.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/ChildSections.h"
#include "core/DFuncContainer.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "core/fields/DFName.h"
#include "core/fields/RefinementKinds.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/lists/DSymbol.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <set>

namespace td {

namespace {

constexpr int32_t kSymbolMessage = 22;  // "SY"
// Compile stores this in the message's status while the symbols are being sent.
constexpr int32_t kSymbolStep = 15;
constexpr uint32_t kSymbolsHeading = 15200;
// The object types that show symbols by name.
constexpr int32_t kSymbolObjectTypes[] = {42, 52, 56, 58};

bool showsSymbols(int32_t typeId)
{
    return std::find(std::begin(kSymbolObjectTypes), std::end(kSymbolObjectTypes), typeId) != std::end(kSymbolObjectTypes);
}

// Whether a property's name selects symbols ("SYMBOL...").
bool selectsSymbols(const DProp& property)
{
    // compare limits itself to the length of the name, so a name shorter than six characters
    // simply does not match. The test respects case.
    return property.propertyName.Get().compare(0, 6, "SYMBOL") == 0;
}

// The fields of the symbol-name kind of an object, over all its field levels.
void collectSymbolFields(DBase& object, std::vector<DDataField*>& names)
{
    // Two nested enumerations: an empty enumerator ends the levels, a false return ends the fields
    // of one level. The pointers collected lead into the object itself, so they must not outlive
    // it.
    for (int32_t level = 0; FieldEnumerator enumerate = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerate(object, n, &ref); ++n)
            if (ref.field && ref.field->IsFieldKind(FieldKind::Symbol))
                names.push_back(ref.field);
    }
}

const BuiltInSymbol* findBuiltIn(const std::string& name)
{
    // Null both when there is no current terminal and when the terminal does not know the name, so
    // callers need a single test.
    Terminal* terminal = GetCurrentTerminal();
    const BuiltInSymbol* symbol = nullptr;
    return terminal && terminal->FindBuiltInSymbol(name.c_str(), symbol) ? symbol : nullptr;
}

} // namespace

DSymbol* DSymbolContainer::FindSymbol(const std::string& name) const
{
    // Every object showing a symbol asks while a project opens: the case rule is looked
    // up once, and the list is walked in place.
    const TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    // This is the rule of SymbolNamesEqual written out, and the two have to stay in step. Without
    // a converter names are compared byte for byte.
    const bool ignoreCase = converter && converter->IsNameCaseInsensitive();
    auto* self = const_cast<DSymbolContainer*>(this);
    Position position;
    for (DBase* child = self->GetFirst(position); child; child = self->GetNext(position)) {
        auto* symbol = static_cast<DSymbol*>(child);
        if (ignoreCase ? EqualsNoCase(symbol->name.Get(), name) : symbol->name.Get() == name)
            return symbol;
    }
    return nullptr;
}

DSymbol* DSymbolContainer::FindSymbolByLongName(const std::string& longName) const
{
    // The first symbol answers for the whole library whether long names are supported. An empty
    // library makes GetAt return null and ends the search here as well.
    DSymbol* first = GetAt(0);
    if (!first || !first->longName.IsSupported())
        return nullptr;
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children) {
        auto* symbol = static_cast<DSymbol*>(child);
        if (SymbolNamesEqual(symbol->longName.Get(), longName))
            return symbol;
    }
    return nullptr;
}

DSymbol* DSymbolContainer::GetAt(int32_t index) const
{
    // An index out of range gives null instead of reaching GetAtIndex; FindSymbolByLongName relies
    // on this for an empty library.
    if (index < 0 || index >= GetCount())
        return nullptr;
    Position position;
    return static_cast<DSymbol*>(const_cast<DSymbolContainer*>(this)->GetAtIndex(index, position));
}

int32_t DSymbolContainer::GetSymbolCount() const
{
    return GetCount();
}

DSymbol* DSymbolContainer::AddSymbol(const DSymbol& symbol)
{
    // The count is one past the last valid index, which InsertSymbolAt treats as a request to
    // append.
    return InsertSymbolAt(GetCount(), symbol);
}

DSymbol* DSymbolContainer::InsertSymbolAt(int32_t index, const DSymbol& symbol)
{
    // Names must be unique under the terminal's case rule, so where case is ignored "Pump" is
    // refused once "PUMP" is present. Callers see null and the library is unchanged.
    if (FindSymbol(symbol.name.Get()))
        return nullptr;
    auto copy = std::make_unique<DSymbol>();
    copy->Assign(symbol);
    Position position;
    // An index that names no existing symbol appends. With three symbols, index 1 inserts before
    // the second, while 3 or -1 adds at the end.
    DBase* before = index >= 0 && index < GetCount() ? GetAtIndex(index, position) : nullptr;
    const bool added = before ? InsertBefore(position, copy.get()) : AddTail(copy.get());
    // The unique_ptr gives up the copy only after the list has accepted it; a failed insertion
    // deletes the copy here.
    return added ? copy.release() : nullptr;
}

DSymbol* DSymbolContainer::ReplaceAt(int32_t index, const DSymbol& symbol)
{
    // The existing object is overwritten in place, so its position and pointers to it stay valid.
    // Unlike InsertSymbolAt this does not look the new name up; keeping it unique is up to the
    // caller.
    DSymbol* target = GetAt(index);
    if (target)
        target->Assign(symbol);
    return target;
}

bool DSymbolContainer::RemoveAt(int32_t index)
{
    Position position;
    DBase* symbol = index >= 0 && index < GetCount() ? GetAtIndex(index, position) : nullptr;
    if (!symbol)
        return false;
    // Forget the symbol before it leaves the list, otherwise CheckCompile would pass the next
    // continuation message to a symbol the library no longer holds.
    if (symbol == m_lastReceived)
        m_lastReceived = nullptr;
    return DContainer::RemoveAt(position);
}

bool DSymbolContainer::Remove(DSymbol* symbol)
{
    Position position = Find(symbol);
    if (!symbol || !position)
        return false;
    if (symbol == m_lastReceived)
        m_lastReceived = nullptr;
    // The base class must be named, because this class's own RemoveAt takes an index and not a
    // position.
    return DContainer::RemoveAt(position);
}

std::string DSymbolContainer::GetSymbolDisplayName(const std::string& name) const
{
    // Built-in symbols are asked first, so one of them wins over a library symbol of the same
    // name. An unknown name gives an empty string.
    if (const BuiltInSymbol* builtIn = findBuiltIn(name))
        return builtIn->name;
    DSymbol* symbol = FindSymbol(name);
    return symbol ? symbol->GetDisplayName() : std::string();
}

std::string DSymbolContainer::GetSymbolName(const std::string& nameOrLongName) const
{
    if (const BuiltInSymbol* builtIn = findBuiltIn(nameOrLongName))
        return builtIn->name;
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    // Only one kind of name is searched. Where the converter supports long names, a short name is
    // found only if it also happens to be some symbol's long name.
    DSymbol* symbol = converter && converter->IsLongNameSupported() ? FindSymbolByLongName(nameOrLongName)
                                                                    : FindSymbol(nameOrLongName);
    return symbol ? symbol->name.Get() : std::string();
}

void DSymbolContainer::CollectSymbolReferences(std::vector<DDataField*>& names, std::vector<DBase*>* owners)
{
    // Reset before the early return below, so a result from a previous run cannot survive when
    // there is no block list. The names are appended to what the caller passes in, not cleared.
    m_allUsed = false;
    DBlockContainer* blockList = GetBlockContainer();
    if (!blockList)
        return;
    std::vector<DBase*> blockChildren;
    blockList->CollectChildren(blockChildren);
    for (DBase* block : blockChildren) {
        auto* objects = dynamic_cast<DContainer*>(block);
        if (!objects)
            continue;
        std::vector<DBase*> children;
        objects->CollectChildren(children);
        for (DBase* object : children) {
            if (!showsSymbols(object->GetTypeId()))
                continue;
            // Remembered so that the number of fields this object adds can be worked out at the
            // end.
            const size_t before = names.size();
            collectSymbolFields(*object, names);
            if (DFuncContainer* functions = object->GetFunctions()) {
                std::vector<DBase*> list;
                functions->CollectChildren(list);
                for (DBase* function : list) {
                    if (auto* digital = dynamic_cast<DDigProp*>(function); digital && selectsSymbols(*digital)) {
                        names.push_back(&digital->offValue);
                        names.push_back(&digital->onValue);
                    } else if (auto* analog = dynamic_cast<DAnaProp*>(function); analog && selectsSymbols(*analog)) {
                        // An analog property contributes no name fields that could be collected,
                        // so the symbols it may show cannot be told apart. The flag makes
                        // CountUsedSymbols mark the whole library as used.
                        m_allUsed = true;
                    }
                }
            }
            // Keeps the two lists parallel: the owner of names[i] is owners[i], provided both had
            // the same length at the start. An object with one symbol field and one digital symbol
            // property adds three names and is therefore entered three times.
            if (owners)
                owners->insert(owners->end(), names.size() - before, object);
        }
    }
}

int32_t DSymbolContainer::CountUsedSymbols()
{
    std::vector<DDataField*> fields;
    CollectSymbolReferences(fields, nullptr);
    // The set folds repeated references together. The result counts library symbols, not
    // references: three objects showing one symbol count once, and a referenced name without a
    // library symbol counts nothing.
    std::set<std::string> names;
    for (DDataField* field : fields) {
        std::string text;
        field->GetText(text);
        names.insert(text);
    }
    int32_t used = 0;
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children) {
        auto* symbol = static_cast<DSymbol*>(child);
        const bool isUsed = m_allUsed || names.count(symbol->name.Get()) != 0;
        // The flag is written for both outcomes, so marks from an earlier count do not linger.
        symbol->SetUsed(isUsed);
        used += isUsed ? 1 : 0;
    }
    return used;
}

// ---- object protocol -----------------------------------------------------------------------

bool DSymbolContainer::CanContain(int32_t typeId) const
{
    // The static_casts to DSymbol throughout this class rest on this answer; admitting another
    // type would require changing all of them.
    return typeId == DSymbol::kTypeId;
}

bool DSymbolContainer::Check(DBase* context)
{
    return ReportCheckResult(*this, DContainer::Check(context));
}

bool DSymbolContainer::IsEqualTo(const DBase& other) const
{
    auto* library = dynamic_cast<const DSymbolContainer*>(&other);
    if (!library)
        return false;
    // Only the DBase part is compared here. The symbols are matched by name further down, so their
    // order in the two libraries does not matter and unused ones are passed over.
    bool result = DBase::IsEqualTo(other);
    if (!result && !IsValidateAll())
        return AddVerifyPointIfFailed(*this, result, std::string());
    // The casts are needed because counting rewrites the used flags and m_allUsed in both
    // libraries. The loop below depends on the flags set here.
    auto& self = const_cast<DSymbolContainer&>(*this);
    auto& theirs = const_cast<DSymbolContainer&>(*library);
    if (self.CountUsedSymbols() != theirs.CountUsedSymbols()) {
        AddVerifyPoint("Symbol count differs", std::string(), this);
        result = false;
        if (!IsValidateAll())
            return AddVerifyPointIfFailed(*this, result, std::string());
    }
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children) {
        auto* symbol = static_cast<DSymbol*>(child);
        if (!symbol->IsUsed())
            continue;
        // A used symbol the other library lacks makes them differ.
        const DSymbol* namesake = library->FindSymbol(symbol->name.Get());
        if (!namesake || !symbol->IsEqualTo(*namesake)) {
            result = false;
            if (!IsValidateAll())
                break;
        }
    }
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DSymbolContainer::Compile(TransferMessage& message)
{
    message.status = kSymbolStep;
    // Called for its side effect: the loop below sends only symbols whose used flag is set.
    CountUsedSymbols();
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children) {
        auto* symbol = static_cast<DSymbol*>(child);
        if (!symbol->IsUsed())
            continue;
        const uint32_t bytesBefore = message.progressBytes;
        message.Reset(kSymbolMessage);
        message.currentItem = symbol->name.Get();
        int32_t package = 1;
        // A false return means the symbol has more data than this message took. The message is
        // sent and a fresh one started, with continuations numbered from 2 because the first
        // message counts as package 1.
        while (!symbol->Compile(message)) {
            if (!message.Send(0, false)) {
                message.status = TransferStatus::Error;
                return false;
            }
            message.Reset(kSymbolMessage);
            message.SetSequenceNo(++package);
            message.blockNumber = package;
            message.currentItem = symbol->name.Get() + " package " + std::to_string(package);
            if (!message.ContinueTransfer())
                break;
        }
        // Each time the group cannot be closed in the current message, that message is sent and
        // closing is tried again. The final Send below then delivers the closed group.
        while (!message.EndGroup()) {
            if (!message.Send(0, true))
                return false;
        }
        if (!message.Send(0, false))
            return false;
        // Set from the value saved before the symbol, overriding whatever changed the counter
        // meanwhile. Starting at 1000 bytes, a symbol of size 600 leaves it at 1600 however many
        // packages it took.
        message.progressBytes = bytesBefore + uint32_t(symbol->GetSize());
        // Ending the transfer here is not treated as a failure: the loop stops and the function
        // still returns true. Only a failed Send returns false.
        if (!message.ContinueTransfer())
            break;
    }
    message.currentItem.clear();
    return true;
}

bool DSymbolContainer::CheckCompile(TransferMessage& message)
{
    // Sequence 0 opens a new symbol; any other number continues the one in m_lastReceived.
    const int32_t sequence = message.GetReceiveFrame().sequence;
    if (sequence != 0) {
        // A continuation without the symbol it continues (one left out) adds nothing.
        if (!m_lastReceived)
            return false;
        message.currentItem = m_lastReceived->name.Get() + " package " + std::to_string(sequence);
        if (m_lastReceived->CheckCompile(message))
            return true;
        // A symbol whose later data cannot be read is left out whole; the upload goes on.
        if (message.status < TransferStatus::FirstFinal) {
            // The message must let go of the symbol before Remove takes it out of the library, or
            // it would keep pointing at it.
            if (message.GetPendingSymbol() == m_lastReceived)
                message.ClearPendingSymbol();
            Remove(m_lastReceived);
            // Follows the removal so that the count passed on no longer includes the symbol left
            // out.
            message.LeaveOutOfList(DSymbol::kTypeId, GetCount());
        }
        // Also reached with a final status, where the symbol stays in the library but takes no
        // further data.
        m_lastReceived = nullptr;
        return false;
    }
    // Cleared before the header is read: if that fails, the continuations of this symbol find no
    // target and are turned away above, instead of being added to the previous symbol.
    m_lastReceived = nullptr;
    DSymbol received;
    if (!received.CheckCompile(message)) {
        // A symbol whose header cannot be read is left out, with its later messages.
        if (message.status < TransferStatus::FirstFinal) {
            message.LeaveOutOfList(DSymbol::kTypeId, GetCount());
        }
        return false;
    }
    message.currentItem = received.name.Get();
    // Null stands for two cases, a name the library already has and an insertion that failed; both
    // end with the same status.
    DSymbol* added = AddSymbol(received);
    if (!added) {
        message.status = TransferStatus::AllocFailed;
        return false;
    }
    // The library holds a copy, and the local object dies on return, so continuations have to go
    // to the copy.
    m_lastReceived = added;
    // The upload counts the symbol's size into its progress once its last frame is in.
    message.SetPendingSymbol(added);
    return true;
}

bool DSymbolContainer::OnTerminalChange(bool apply)
{
    // The base class goes first, so duplicates are looked for among the names as they stand
    // afterwards. Renaming does not affect the result, and with apply false no name is touched.
    const bool result = DContainer::OnTerminalChange(apply);
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (apply && converter && converter->IsNameCaseInsensitive())
        renameFoldedDuplicates();
    return result;
}

// Symbols whose names are equal without regard to case get distinct names: the first
// keeps its name in upper case, the later ones that name with a number appended,
// accumulating digits while the name is taken (PUMP1, PUMP12, PUMP123).
void DSymbolContainer::renameFoldedDuplicates()
{
    // Used without a null test: OnTerminalChange calls this only after finding a converter that
    // ignores case.
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    const size_t limit = size_t(std::max(converter->GetMaxNameLength(false), 0));
    std::vector<DBase*> children;
    CollectChildren(children);
    // Reads the current names on each call, so names given out earlier in this run count as taken
    // too.
    auto taken = [&children](const std::string& candidate) {
        return std::any_of(children.begin(), children.end(), [&candidate](DBase* child) {
            return EqualsNoCase(static_cast<DSymbol*>(child)->name.Get(), candidate);
        });
    };
    for (size_t q = 0; q < children.size(); ++q) {
        auto* symbol = static_cast<DSymbol*>(children[q]);
        const std::string name = symbol->name.Get();
        DFName upper;
        upper.SetText(name);
        upper.MakeUpperOem();
        std::string candidate = upper.Get();
        // Characters left for a number. With a limit of 8, PUMP has room for 4, while ABCDEFGH has
        // none and is cut to ABCDEFG1.
        const size_t room = limit > name.size() ? limit - name.size() : 0;
        uint32_t n = 1;
        bool renaming = false;
        for (size_t later = q + 1; later < children.size(); ++later) {
            auto* other = static_cast<DSymbol*>(children[later]);
            if (!EqualsNoCase(other->name.Get(), name))
                continue;
            // The free name is worked out once per outer pass and given to all later namesakes;
            // the following passes separate those. With a limit of 8, Pump, PUMP, pump become
            // PUMP, PUMP1, PUMP1 in the first pass, and the second turns the last into PUMP11.
            if (!renaming) {
                std::string digits = std::to_string(n++);
                if (room < digits.size())
                    candidate = candidate.substr(0, limit > digits.size() ? limit - digits.size() : 0);
                candidate += digits;
                while (taken(candidate)) {
                    // The number is appended to the previous candidate, not to the original name,
                    // hence the growing digits. Once the limit is reached the end is overwritten
                    // instead: ABCDEFG1 is followed by ABCDEFG2.
                    digits = std::to_string(n++);
                    candidate = candidate.substr(0, limit > digits.size() ? limit - digits.size() : 0) + digits;
                }
                renaming = true;
            }
            other->name.SetText(candidate);
            other->SetModified(true);
        }
        // Done for each symbol, with or without a namesake, so the whole library ends up in upper
        // case and marked as modified.
        symbol->name.SetText(upper.Get());
        symbol->SetModified(true);
    }
}

// The same answer on the counting pass as on the output pass: a section that started a
// page only when drawn would lie past the pages the count recorded for it, and never print.
bool DSymbolContainer::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

bool DSymbolContainer::PrintKeepsTogether(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

bool DSymbolContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // A failed heading returns before the tab stops are changed, so there is nothing to restore.
    if (!page.PrintHeading(LoadResString(kSymbolsHeading)))
        return false;
    const PrintContext::TabStops previous = page.SetTabStopsInChars({9, 26, 13, 2, 2, 1, 2, 5, 5, 5, 10});
    bool result = true;
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children)
        if (!(result = child->PrintBody(page, layout, range)))
            break;
    // The loop leaves by break and not by return so that the caller's tab stops come back even
    // when a symbol fails to print.
    page.SetTabStops(previous);
    return result;
}

void RegisterSymbolTypes()
{
    // Has to run before the registry is asked to create either type. The cast gives the lambda the
    // return type DBase*, and each call hands out a new object that the caller must take over.
    TypeRegistry::SetFactory(DSymbol::kTypeId, [] { return static_cast<DBase*>(new DSymbol); });
    TypeRegistry::SetFactory(DSymbolContainer::kTypeId, [] { return static_cast<DBase*>(new DSymbolContainer); });
}

} // namespace td
