/*
 * Keeps the name entries of one controller in a list, with two indexes, by address and by name,
 * that point into it. Methods that add or take out children let the base list act and keep the
 * indexes in step through index and unindex; code that edits a name or address in place takes the
 * entry out of the indexes first and puts it back afterwards. Lookups ask an index with a probe
 * entry. Walks sort the list itself and move its one cursor, so address walks and name walks share
 * both order and position.
 */
#include "driverhost/DIONamingContainer.h"

#include "core/PrintContext.h"
#include "platform/BinaryArchive.h"
#include "core/ProjectAccessors.h"
#include "core/TabStopsScope.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace td {

namespace {

// The controller whose driver orders addresses during a sort; the container's sort takes
// a plain comparison function.
int32_t g_sortController = 1;

int compareNumbers(uint32_t a, uint32_t b)
{
    // Subtracting would give wrong signs: 1 - 4294967295 wraps to 2 in 32 bits and would place 1
    // after the largest number.
    return a == b ? 0 : (a < b ? -1 : 1);
}

const DIONaming& entryOf(DBase* const* child)
{
    return static_cast<const DIONaming&>(**child);
}

// Address order. Without a driver the addresses are ordered as text ignoring case.
int compareByAddress(DBase* const* a, DBase* const* b)
{
    const DIONaming& first = entryOf(a);
    const DIONaming& second = entryOf(b);
    // A pair that the driver cannot compare, or calls equal, is settled by name and then comment,
    // not by the text of the addresses. Two entries of one address named "Pump" and "Valve"
    // therefore stand in that order.
    if (CPLCDriver* driver = GetPlcDriver(g_sortController)) {
        short order = 0;
        if (driver->CmpIO(first.GetIOAddress(), second.GetIOAddress(), order) && order != 0)
            return order;
    } else if (const int order = CompareNoCase(first.GetIOAddress(), second.GetIOAddress())) {
        return order;
    }
    if (const int order = CompareNoCase(first.GetIOName(), second.GetIOName()))
        return order;
    return CompareNoCase(first.GetIOComment(), second.GetIOComment());
}

int compareByName(DBase* const* a, DBase* const* b)
{
    const int order = CompareNoCase(entryOf(a).GetIOName(), entryOf(b).GetIOName());
    return order ? order : compareByAddress(a, b);
}

int compareByComment(DBase* const* a, DBase* const* b)
{
    const int order = CompareNoCase(entryOf(a).GetIOComment(), entryOf(b).GetIOComment());
    return order ? order : compareByAddress(a, b);
}

int compareByDatatype(DBase* const* a, DBase* const* b)
{
    const int order = compareNumbers(entryOf(a).GetDatatype(), entryOf(b).GetDatatype());
    return order ? order : compareByAddress(a, b);
}

int compareByIndex(DBase* const* a, DBase* const* b)
{
    const int order = compareNumbers(entryOf(a).GetIndex(), entryOf(b).GetIndex());
    return order ? order : compareByAddress(a, b);
}

std::string numberedName(const std::string& base, int32_t n)
{
    return base + "(" + std::to_string(n) + ")";
}

} // namespace

DIONamingContainer::DIONamingContainer(int32_t controller)
    : m_byAddress(controller),
      m_byName(controller)
{
    m_driverIndex.SetValue(controller);
}

// The indexes go before the entries they point at.
DIONamingContainer::~DIONamingContainer()
{
    m_byAddress.RemoveAll();
    m_byName.RemoveAll();
}

void DIONamingContainer::SetController(int32_t controller)
{
    // The number is held by the field, both indexes and the entries, and all must agree, since
    // lookups build their probe with the field's number.
    m_driverIndex.SetValue(controller);
    m_byAddress.SetController(controller);
    m_byName.SetController(controller);
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children)
        static_cast<DIONaming*>(child)->SetController(controller);
}

bool DIONamingContainer::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DIONamingContainer&>(object);
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &self.m_driverIndex;
    return true;
}

FieldEnumerator DIONamingContainer::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DIONamingContainer::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DContainer::GetFieldEnumerator(level - 1);
}

// ---- indexes --------------------------------------------------------------------------

void DIONamingContainer::index(DBase* child)
{
    auto* entry = dynamic_cast<DIONaming*>(child);
    if (!entry)
        return;
    // Entries can arrive with another controller; those made by the registered factory, for
    // example, start with 1. The number is put right before the entry goes into the indexes.
    entry->SetController(GetController());
    m_byAddress.Add(entry);
    m_byName.Add(entry);
}

// Takes an entry out of both indexes. It must run while the entry still has the name and address
// it was indexed under, because the lookups below use them.
void DIONamingContainer::unindex(DBase* child)
{
    const auto* entry = dynamic_cast<const DIONaming*>(child);
    if (!entry)
        return;
    // Only a key that named this entry needs another entry in its place.
    const bool heldAddress = m_byAddress.Find(*entry) == entry;
    const bool heldName = m_byName.Find(*entry) == entry;
    m_byAddress.Remove(entry);
    m_byName.Remove(entry);
    if (m_removingAll || (!heldAddress && !heldName))
        return;
    // Another entry with the same key takes its place, so that removing one of two
    // entries with one address (or name) does not lose the other.
    std::vector<DBase*> children;
    CollectChildren(children);
    DIONaming* sameAddress = nullptr;
    DIONaming* sameName = nullptr;
    // The entry may still be in the list, as when CopyInto edits it in place, so it has to be
    // passed over. If several others share the key, the last in list order gets it: with A, B and
    // C on one address and A leaving, C takes over.
    for (DBase* other : children) {
        auto* candidate = static_cast<DIONaming*>(other);
        if (candidate == entry)
            continue;
        if (candidate->GetIOAddress() == entry->GetIOAddress())
            sameAddress = candidate;
        if (candidate->GetIOName() == entry->GetIOName())
            sameName = candidate;
    }
    if (heldAddress && sameAddress)
        m_byAddress.Add(sameAddress);
    if (heldName && sameName)
        m_byName.Add(sameName);
}

void DIONamingContainer::reindexAll()
{
    // The indexes are emptied whole instead of entry by entry, because names and addresses may
    // have changed since they were indexed.
    m_byAddress.RemoveAll();
    m_byName.RemoveAll();
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children)
        index(child);
}

DBase* DIONamingContainer::RemoveHead()
{
    DBase* child = DContainer::RemoveHead();
    unindex(child);
    return child;
}

DBase* DIONamingContainer::Detach(Position& position)
{
    DBase* child = DContainer::Detach(position);
    // A null child passes through unindex without effect.
    unindex(child);
    return child;
}

bool DIONamingContainer::RemoveAt(Position& position)
{
    // Detach (above) takes the entry out of the indexes before it is deleted.
    return DContainer::RemoveAt(position);
}

bool DIONamingContainer::AddHead(DBase* child)
{
    // A child is indexed only after the list has accepted it. A refused one may be deleted by its
    // maker, as AddNew does, and must not leave a pointer behind. The other add and insert methods
    // keep the same rule.
    const bool added = DContainer::AddHead(child);
    if (added)
        index(child);
    return added;
}

bool DIONamingContainer::AddHeadNoSize(DBase* child)
{
    const bool added = DContainer::AddHeadNoSize(child);
    if (added)
        index(child);
    return added;
}

bool DIONamingContainer::InsertBefore(Position position, DBase* child)
{
    const bool added = DContainer::InsertBefore(position, child);
    if (added)
        index(child);
    return added;
}

bool DIONamingContainer::Replace(Position position, DBase* child)
{
    DBase* old = GetAt(position);
    const bool replaced = DContainer::Replace(position, child);
    if (replaced) {
        unindex(old);
        index(child);
    }
    return replaced;
}

bool DIONamingContainer::AddTail(DBase* child)
{
    const bool added = DContainer::AddTail(child);
    if (added)
        index(child);
    return added;
}

bool DIONamingContainer::AddTailNoSize(DBase* child)
{
    const bool added = DContainer::AddTailNoSize(child);
    if (added)
        index(child);
    return added;
}

bool DIONamingContainer::InsertAfter(Position position, DBase* child)
{
    const bool added = DContainer::InsertAfter(position, child);
    if (added)
        index(child);
    return added;
}

bool DIONamingContainer::RemoveAll()
{
    // Emptied first, so that the indexes do not point at entries already deleted. The flag then
    // keeps unindex from putting entries back that are about to go.
    m_byAddress.RemoveAll();
    m_byName.RemoveAll();
    m_removingAll = true;
    const bool removed = DContainer::RemoveAll();
    m_removingAll = false;
    return removed;
}

// ---- lookups and walks ----------------------------------------------------------------

bool DIONamingContainer::NameToIO(const std::string& name, std::string& address)
{
    // The probe carries just the name and the list's controller. When nothing is found, address
    // stays untouched; when several entries share the name, the one the index holds answers.
    DIONaming probe(GetController());
    probe.SetIOName(name);
    const DIONaming* entry = m_byName.Find(probe);
    if (!entry)
        return false;
    address = entry->GetIOAddress();
    return true;
}

bool DIONamingContainer::IOToName(const std::string& address, std::string& name)
{
    DIONaming probe(GetController());
    probe.SetIOAddress(address);
    const DIONaming* entry = m_byAddress.Find(probe);
    if (!entry)
        return false;
    name = entry->GetIOName();
    return true;
}

bool DIONamingContainer::IOToComment(const std::string& address, std::string& comment)
{
    DIONaming probe(GetController());
    probe.SetIOAddress(address);
    const DIONaming* entry = m_byAddress.Find(probe);
    if (!entry)
        return false;
    comment = entry->GetIOComment();
    return true;
}

bool DIONamingContainer::giveCurrent(DBase* child, std::string& address, std::string& name) const
{
    // A null child, such as GetNext gives after the last entry, yields false and leaves both
    // strings as they were.
    const auto* entry = dynamic_cast<const DIONaming*>(child);
    if (!entry)
        return false;
    address = entry->GetIOAddress();
    name = entry->GetIOName();
    return true;
}

bool DIONamingContainer::findAndPosition(DIONaming* entry, int32_t order, std::string& address, std::string& name)
{
    // A miss returns before the sort, so the present order and cursor survive it. On a hit the
    // list is sorted and walked with its own cursor up to the entry, from where the Next and Prev
    // methods carry on.
    if (!entry)
        return false;
    SortBy(order);
    for (DBase* child = GetFirst(); child; child = GetNext()) {
        if (child == entry)
            return giveCurrent(child, address, name);
    }
    return false;
}

bool DIONamingContainer::IOFindGE(const std::string& address, std::string& outAddress, std::string& outName)
{
    DIONaming probe(GetController());
    probe.SetIOAddress(address);
    // This is the same index lookup as in IOToName: an address the index does not find gives
    // false, and no following entry is tried.
    return findAndPosition(m_byAddress.Find(probe), ByAddress, outAddress, outName);
}

bool DIONamingContainer::IOFindFirst(std::string& address, std::string& name)
{
    SortBy(ByAddress);
    return giveCurrent(GetFirst(), address, name);
}

bool DIONamingContainer::IOFindLast(std::string& address, std::string& name)
{
    SortBy(ByAddress);
    return giveCurrent(GetLast(), address, name);
}

bool DIONamingContainer::IOFindNext(std::string& address, std::string& name)
{
    // Moves the shared cursor without sorting, in the order left by the last SortBy. A walk by
    // address must therefore start with IOFindFirst, IOFindLast or IOFindGE, and a sort by name in
    // between changes what comes next.
    return giveCurrent(GetNext(), address, name);
}

bool DIONamingContainer::IOFindPrev(std::string& address, std::string& name)
{
    return giveCurrent(GetPrev(), address, name);
}

bool DIONamingContainer::IOFindCurr(std::string& address, std::string& name)
{
    return giveCurrent(GetAtCursor(), address, name);
}

bool DIONamingContainer::NameFindGE(const std::string& name, std::string& outAddress, std::string& outName)
{
    DIONaming probe(GetController());
    probe.SetIOName(name);
    return findAndPosition(m_byName.Find(probe), ByName, outAddress, outName);
}

bool DIONamingContainer::NameFindFirst(std::string& address, std::string& name)
{
    SortBy(ByName);
    return giveCurrent(GetFirst(), address, name);
}

bool DIONamingContainer::NameFindLast(std::string& address, std::string& name)
{
    SortBy(ByName);
    return giveCurrent(GetLast(), address, name);
}

bool DIONamingContainer::NameFindNext(std::string& address, std::string& name)
{
    return giveCurrent(GetNext(), address, name);
}

bool DIONamingContainer::NameFindPrev(std::string& address, std::string& name)
{
    return giveCurrent(GetPrev(), address, name);
}

bool DIONamingContainer::NameFindCurr(std::string& address, std::string& name)
{
    return giveCurrent(GetAtCursor(), address, name);
}

bool DIONamingContainer::SortBy(int32_t order)
{
    ChildCompare compare = nullptr;
    switch (order) {
    case ByAddress: compare = &compareByAddress; break;
    case ByName: compare = &compareByName; break;
    case ByComment: compare = &compareByComment; break;
    case ByDatatype: compare = &compareByDatatype; break;
    case ByIndex: compare = &compareByIndex; break;
    default: return false;
    }
    // Set right before the sort, because another container may have left its own controller here
    // and compareByAddress would then ask the wrong driver.
    g_sortController = GetController();
    return Sort(compare);
}

// ---- editing --------------------------------------------------------------------------

DIONaming* DIONamingContainer::entryAt(int32_t n, Position& position)
{
    // position may be used only when the result is not null.
    return n < 0 ? nullptr : dynamic_cast<DIONaming*>(GetAtIndex(n, position));
}

DIONaming* DIONamingContainer::AddNew(const DIONaming& entry)
{
    auto* added = new DIONaming(entry);
    // An accepted entry belongs to the list. A refused one still belongs to this method, which has
    // to delete it.
    if (AddTail(added))
        return added;
    delete added;
    return nullptr;
}

DIONaming* DIONamingContainer::AddNewAt(int32_t n, const DIONaming& entry)
{
    Position position;
    // An n without an entry appends: -1 adds at the end, while n = 1 in a list of three puts the
    // new entry before the present second one.
    if (!entryAt(n, position))
        return AddNew(entry);
    auto* added = new DIONaming(entry);
    if (InsertBefore(position, added))
        return added;
    delete added;
    return nullptr;
}

bool DIONamingContainer::RemoveAt(int32_t n)
{
    Position position;
    return entryAt(n, position) && RemoveAt(position);
}

DIONaming* DIONamingContainer::CopyInto(int32_t n, const DIONaming& entry)
{
    Position position;
    DIONaming* target = entryAt(n, position);
    if (!target)
        return nullptr;
    // unindex needs the old name and address, index the new ones, so the copy has to stand between
    // them. The entry keeps its place in the list.
    unindex(target);
    target->CopyFrom(entry);
    index(target);
    return target;
}

int32_t DIONamingContainer::MakeNamesUnique()
{
    // Equal names come to lie in address order, which decides that the entry with the lowest
    // address keeps its name.
    SortBy(ByName);
    std::vector<DBase*> children;
    CollectChildren(children);
    // Every name in the list, so that a generated name never repeats an existing one.
    std::set<std::string> taken;
    for (DBase* child : children)
        taken.insert(static_cast<DIONaming*>(child)->GetIOName());
    std::set<std::string> claimed;
    std::unordered_map<std::string, int32_t> nextNumber;
    for (DBase* child : children) {
        auto* entry = static_cast<DIONaming*>(child);
        const std::string name = entry->GetIOName();
        // The first entry to claim a name keeps it. With "Motor" three times and "Motor(2)" once,
        // the second "Motor" finds 2 taken and becomes "Motor(3)", the third becomes "Motor(4)",
        // and "Motor(2)" stays. The match is exact, so "motor" and "Motor" are two names.
        if (claimed.insert(name).second)
            continue;
        // The next number is remembered for each repeated name, so a long run of equal names does
        // not count up from 2 every time.
        int32_t& n = nextNumber.try_emplace(name, 2).first->second;
        std::string candidate = numberedName(name, n);
        while (taken.count(candidate)) {
            ++n;
            candidate = numberedName(name, n);
        }
        ++n;
        unindex(entry);
        entry->SetIOName(candidate);
        index(entry);
        taken.insert(candidate);
        claimed.insert(candidate);
    }
    return 0;
}

bool DIONamingContainer::RemoveInvalidAddresses()
{
    CPLCDriver* driver = GetPlcDriver(GetController());
    // Without a driver no address can be judged, so nothing is removed.
    if (!driver)
        return false;
    bool result = true;
    Position position;
    for (DBase* child = GetFirst(position); child;) {
        const auto* entry = static_cast<const DIONaming*>(child);
        if (driver->ValidateIO(entry->GetIOAddress())) {
            child = GetNext(position);
            continue;
        }
        // The walk moves on before the removal, because afterwards the position of the deleted
        // entry cannot lead to the next one.
        Position doomed = position;
        child = GetNext(position);
        result = RemoveAt(doomed);
    }
    return result;
}

int32_t DIONamingContainer::CountInvalidAddresses()
{
    DIOValue io;
    io.SetDriverIndex(GetController());
    int32_t count = 0;
    Position position;
    for (DBase* child = GetFirst(position); child; child = GetNext(position)) {
        if (!io.IsValidText(static_cast<const DIONaming*>(child)->GetIOAddress()))
            ++count;
    }
    return count;
}

bool DIONamingContainer::NormalizeAddresses()
{
    CPLCDriver* driver = GetPlcDriver(GetController());
    Position position;
    for (DBase* child = GetFirst(position); child && driver; child = GetNext(position)) {
        auto* entry = static_cast<DIONaming*>(child);
        std::string base, built;
        int32_t datatype = 0;
        short second = 0;
        // Splitting an address and building it again gives the driver's own spelling. An address
        // that the driver cannot split or build, or that comes back unchanged, is left alone along
        // with its place in the indexes.
        if (!driver->SplitIO(entry->GetIOAddress(), base, datatype, second) ||
            !driver->BuildIO(base, datatype, second, built) || built == entry->GetIOAddress())
            continue;
        unindex(entry);
        entry->SetIOAddress(built);
        index(entry);
    }
    // Tells whether the list has entries, not whether an address changed; a filled list gives true
    // even without a driver.
    return GetCount() > 0;
}

// ---- object protocol ------------------------------------------------------------------

void DIONamingContainer::Serialize(BinaryArchive& archive)
{
    DContainer::Serialize(archive);
    // The indexes are not written here, so after loading they are built from the names and
    // addresses the entries then have.
    if (!archive.IsStoring())
        reindexAll();
}

bool DIONamingContainer::IsEqualTo(const DBase& other) const
{
    if (IsValidateAll())
        return true;
    return CompareContents(other);
}

bool DIONamingContainer::ExportFields(TextArchive& archive) const
{
    return DContainer::ExportFields(archive) && ExportFieldList(archive, *this, &DIONamingContainer::EnumerateFields);
}

bool DIONamingContainer::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DIONamingContainer::EnumerateFields) || DContainer::ImportField(archive);
}

std::unique_ptr<DBase> DIONamingContainer::CreateNew() const
{
    return std::make_unique<DIONamingContainer>(GetController());
}

bool DIONamingContainer::ConvertIOToNewDriver()
{
    const bool converted = DContainer::ConvertIOToNewDriver();
    // The addresses change without unindex being called first, so both indexes are rebuilt. This
    // happens whatever the result, since some entries may have been converted even when the whole
    // did not succeed.
    reindexAll();
    return converted;
}

void RegisterIONamingTypes()
{
    // Controller 1 is only a start value; an entry gets the number of its list when it is indexed
    // there.
    TypeRegistry::SetFactory(DIONaming::kTypeId, [] { return static_cast<DBase*>(new DIONaming(1)); });
    TypeRegistry::SetFactory(DIONamingContainer::kTypeId, [] { return static_cast<DBase*>(new DIONamingContainer(1)); });
}

bool DIONamingContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // "I/O name list" and "Name\tI/O\tComment".
    constexpr uint32_t kNameListHeading = 21313;
    constexpr uint32_t kNameListColumns = 21315;
    // An empty list prints no heading either and counts as success.
    if (GetCount() == 0)
        return true;
    // The object must live until the base class has printed the entries, because their lines
    // separate name, address and comment by tabs, in the order of the column titles.
    TabStopsScope columns(page, {30, 15, 20, 20, 20});
    if (!page.PrintHeading(FormatC("%s %d", LoadResString(kNameListHeading).c_str(), GetController())) ||
        !page.PrintLabelValueMode(LoadResString(kNameListColumns), std::string(), 0))
        return false;
    return DContainer::PrintBody(page, layout, range);
}

} // namespace td
