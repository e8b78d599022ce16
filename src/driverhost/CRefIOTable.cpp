/*
 * Collects which objects use which IO addresses and walks or prints the result. A field passed to
 * AddReference is first tested for an address and against the range, then either goes to a visitor
 * or to the entry array, which finds or creates the entry for that address. The entry in turn
 * files the field under its owner's record. Entries are looked up by controller and address text
 * first and by a halving search second, so the text index and the ordered list must change
 * together. The walks keep their position inside the table and the entries, so each First call
 * restarts the walk that its Next call continues.
 */
#include "driverhost/CRefIOTable.h"

#include "core/DBase.h"
#include "core/IONamingSeam.h"
#include "core/IORefSeam.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/TabStopsScope.h"
#include "core/TypeRegistry.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <new>

namespace td {

namespace {

constexpr uint32_t kCrossReferenceHeading = 10214;

// IO order on copies: resolving a field's controller may correct the field itself.
int compareIO(const DIOValue& first, const DIOValue& second)
{
    const DIOValue a(first), b(second);
    return a.Compare(b);
}

// The controller IO order puts the field under, resolved on a copy as compareIO does.
int32_t orderingController(const DIOValue& field)
{
    return DIOValue(field).GetDriverIndex(true);
}

} // namespace

bool AddIOReference(CRefIOTable& table, DIOValue& field, DBase& object)
{
    return table.AddReference(field, object);
}

// ---- CRefObjArray ------------------------------------------------------------------------

IOFieldCursor* CRefObjArray::AddObject(DBase* object)
{
    try {
        // Each record is a heap object of its own, so the pointers handed out and kept in the
        // owner index stay valid when the vector grows.
        m_records.push_back(std::make_unique<IOFieldCursor>(object));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    IOFieldCursor* record = m_records.back().get();
    try {
        // An owner that is already indexed keeps its first record here; the new one is then
        // reached only by position.
        m_byOwner.try_emplace(object, record);
    } catch (const std::bad_alloc&) {
        // Takes the record back out, so that the vector never holds one whose owner the index does
        // not know. RemoveObject relies on this when it stops at an unknown owner.
        m_records.pop_back();
        return nullptr;
    }
    return record;
}

IOFieldCursor* CRefObjArray::FindObject(const DBase* object) const
{
    const auto found = m_byOwner.find(object);
    return found == m_byOwner.end() ? nullptr : found->second;
}

void CRefObjArray::RemoveObject(const DBase* object)
{
    // The index answers for the whole list: an owner not in it has no records, and the sweep over
    // the vector is saved.
    if (m_byOwner.erase(object) == 0)
        return;
    std::erase_if(m_records, [object](const auto& record) { return record->GetOwner() == object; });
}

// ---- IORefEntry ----------------------------------------------------------------------------

IORefEntry::IORefEntry(const DIOValue& field)
{
    m_io.AssignFrom(field);
}

// The walk position is not copied, so the copy starts at its first record.
IORefEntry::IORefEntry(const IORefEntry& other) : m_io(other.m_io)
{
    for (size_t i = 0; i < other.m_objects.GetCount(); ++i) {
        const IOFieldCursor& source = *other.m_objects.GetAt(i);
        // Going through AddObject builds the copy's own owner index, with pointers to the copy's
        // records instead of the source's.
        IOFieldCursor* copy = m_objects.AddObject(source.GetOwner());
        if (!copy)
            throw std::bad_alloc();
        *copy = source;
    }
}

bool IORefEntry::AddField(DBase& object, DIOValue& field)
{
    IOFieldCursor* record = m_objects.FindObject(&object);
    if (!record)
        record = m_objects.AddObject(&object);
    // The field's own pointer is what is compared, so two fields of one object with the same
    // address count as two references.
    return record && record->AddUnique(&field);
}

// An object using the address in two fields and another using it in one give 3, while
// GetObjectCount gives 2.
size_t IORefEntry::GetReferenceCount() const
{
    size_t count = 0;
    for (size_t i = 0; i < m_objects.GetCount(); ++i)
        count += m_objects.GetAt(i)->GetCount();
    return count;
}

DBase* IORefEntry::FirstObject()
{
    const IOFieldCursor* record = FirstObjectRef();
    return record ? record->GetOwner() : nullptr;
}

DBase* IORefEntry::NextObject()
{
    const IOFieldCursor* record = NextObjectRef();
    return record ? record->GetOwner() : nullptr;
}

IOFieldCursor* IORefEntry::FirstObjectRef()
{
    m_position = 0;
    return NextObjectRef();
}

IOFieldCursor* IORefEntry::NextObjectRef()
{
    // The position stops at the count, so calls after the end keep returning null.
    IOFieldCursor* record = m_objects.GetAt(m_position);
    if (record)
        ++m_position;
    return record;
}

// ---- CRefIOArray ---------------------------------------------------------------------------

IORefEntry* CRefIOArray::search(const DIOValue& key, size_t& place) const
{
    // Halving search: the place of a missing key is the last middle, plus one when the key
    // lies above that element.
    place = 0;
    if (m_entries.empty())
        return nullptr;
    const DIOValue copy(key);
    std::ptrdiff_t low = 0, high = static_cast<std::ptrdiff_t>(m_entries.size()) - 1;
    std::ptrdiff_t middle = 0;
    int order = 0;
    while (low <= high) {
        middle = low + (high - low) / 2;
        order = compareIO(copy, m_entries[static_cast<size_t>(middle)]->GetIO());
        if (order == 0) {
            place = static_cast<size_t>(middle);
            return m_entries[place].get();
        }
        if (order > 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    place = static_cast<size_t>(std::max<std::ptrdiff_t>(order > 0 ? middle + 1 : middle, 0));
    return nullptr;
}

IORefEntry* CRefIOArray::findByText(int32_t controller, const std::string& address) const
{
    const auto texts = m_byText.find(controller);
    if (texts == m_byText.end())
        return nullptr;
    const auto found = texts->second.find(address);
    return found == texts->second.end() ? nullptr : found->second;
}

IORefEntry* CRefIOArray::FindOrInsert(const DIOValue& field)
{
    // The controller is part of the text key because the same text on two controllers is two
    // addresses.
    const int32_t controller = orderingController(field);
    if (IORefEntry* known = findByText(controller, field.GetAddress()))
        return known;
    size_t place = m_entries.size();
    // The text may be new while the address is not: if the driver treats two spellings as equal,
    // the search returns the existing entry and the second spelling is added to the index below.
    IORefEntry* entry = search(field, place);
    if (!entry) {
        if (!m_sorted)
            place = m_entries.size();
        try {
            auto made = std::make_unique<IORefEntry>(field);
            entry = made.get();
            m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(place), std::move(made));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    try {
        m_byText[controller].emplace(field.GetAddress(), entry);
    } catch (const std::bad_alloc&) {
        // An entry missing from the texts is still found by halving.
    }
    return entry;
}

IORefEntry* CRefIOArray::Find(const DIOValue& field) const
{
    if (IORefEntry* known = findByText(orderingController(field), field.GetAddress()))
        return known;
    size_t place = 0;
    return search(field, place);
}

void CRefIOArray::RemoveAt(size_t index)
{
    const IORefEntry* removed = m_entries[index].get();
    // Several texts can lead to one entry, so all of them are swept by pointer. This comes before
    // the erase that deletes the entry, or the index would keep pointers to freed memory.
    for (auto& [controller, texts] : m_byText)
        std::erase_if(texts, [removed](const auto& text) { return text.second == removed; });
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void CRefIOArray::RemoveAll()
{
    m_byText.clear();
    m_entries.clear();
}

// ---- CRefIOTable ---------------------------------------------------------------------------

CRefIOTable::CRefIOTable()
{
    // The array starts unsorted, but its halving search depends on IO order, so the flag is set
    // before the first entry can arrive.
    m_entries.SetSorted(true);
}

CRefIOTable::~CRefIOTable() = default;

bool CRefIOTable::SetRange(const DIOValue& from, const DIOValue& to)
{
    // Equal bounds pass and leave a range of one address. The check comes before either
    // assignment, so a refused range changes nothing.
    if (!from.IsEmpty() && !to.IsEmpty() && compareIO(from, to) > 0)
        return false;
    m_from.AssignFrom(from);
    m_to.AssignFrom(to);
    return true;
}

bool CRefIOTable::isInRange(const DIOValue& field) const
{
    if (!m_from.IsEmpty() && compareIO(m_from, field) > 0)
        return false;
    return m_to.IsEmpty() || compareIO(field, m_to) <= 0;
}

bool CRefIOTable::AddReference(DIOValue& field, DBase& object)
{
    return AddReference(field, object, field);
}

bool CRefIOTable::AddReference(const DIOValue& address, DBase& object, DIOValue& field)
{
    // Being left out is not a failure; false is kept for an entry or record that could not be
    // added.
    if (address.IsEmpty() || !isInRange(address))
        return true;
    // The visitor gets the field itself, not the address tested, and takes precedence over
    // recording.
    if (m_visitor) {
        m_visitor(field, object);
        return true;
    }
    IORefEntry* entry = m_entries.FindOrInsert(address);
    if (!entry)
        return false;
    return !m_recordObjects || entry->AddField(object, field);
}

IORefEntry* CRefIOTable::FindText(const std::string& address) const
{
    DIOValue scratch;
    // The default controller goes in before the text, so that a controller suffix in the text can
    // still select another.
    scratch.SetDriverIndex(GetDefaultDriverIndex());
    scratch.SetText(address);
    return Find(scratch);
}

bool CRefIOTable::GetIOAt(size_t index, DIOValue& field) const
{
    const IORefEntry* entry = m_entries.GetAt(index);
    if (!entry)
        return false;
    field.AssignFrom(entry->GetIO());
    return true;
}

size_t CRefIOTable::GetReferenceCount() const
{
    size_t count = 0;
    for (size_t i = 0; i < m_entries.GetCount(); ++i)
        count += m_entries.GetAt(i)->GetReferenceCount();
    return count;
}

// Shares its position with FirstObject and NextObject, so the two kinds of walk cannot be
// interleaved.
DIOValue* CRefIOTable::FirstEntry()
{
    m_entryPosition = 0;
    IORefEntry* entry = m_entries.GetAt(m_entryPosition);
    return entry ? &entry->GetIO() : nullptr;
}

DIOValue* CRefIOTable::NextEntry()
{
    if (m_entryPosition < m_entries.GetCount())
        ++m_entryPosition;
    IORefEntry* entry = m_entries.GetAt(m_entryPosition);
    return entry ? &entry->GetIO() : nullptr;
}

IOFieldCursor* CRefIOTable::FirstObject()
{
    // Entries without records, as left when objects are not recorded, are passed over.
    for (m_entryPosition = 0; IORefEntry* entry = m_entries.GetAt(m_entryPosition); ++m_entryPosition)
        if (IOFieldCursor* record = entry->FirstObjectRef())
            return record;
    return nullptr;
}

IOFieldCursor* CRefIOTable::NextObject()
{
    // The position stays on the entry whose records are being walked and moves on only when they
    // run out. At the end it equals the entry count, so further calls return null.
    IORefEntry* entry = m_entries.GetAt(m_entryPosition);
    if (!entry)
        return nullptr;
    if (IOFieldCursor* record = entry->NextObjectRef())
        return record;
    while ((entry = m_entries.GetAt(++m_entryPosition)))
        if (IOFieldCursor* record = entry->FirstObjectRef())
            return record;
    return nullptr;
}

void CRefIOTable::RemoveObject(const DBase& object)
{
    // Runs backwards, because removing an entry shifts only those behind it, which have been dealt
    // with.
    for (size_t i = m_entries.GetCount(); i-- > 0;) {
        IORefEntry& entry = *m_entries.GetAt(i);
        entry.RemoveObject(object);
        if (entry.GetReferenceCount() == 0)
            m_entries.RemoveAt(i);
    }
    // Positions may have shifted, so a walk under way has to be started again.
    m_entryPosition = 0;
}

void CRefIOTable::RemoveAll()
{
    m_entries.RemoveAll();
    m_entryPosition = 0;
}

bool CRefIOTable::Print(PrintContext& page, CPageData& layout)
{
    return PrintListPart(page, layout, [&](PrintContext& target) { return printBody(target, layout); });
}

bool CRefIOTable::printBody(PrintContext& page, CPageData& layout)
{
    if (m_entries.GetCount() == 0)
        return true;
    // The tab stop serves the object lines, which printEntry begins with a tab.
    TabStopsScope columns(page, {5});
    if (!page.PrintDoubleSeparator() || !page.PrintHeading(LoadResString(kCrossReferenceHeading)) ||
        !page.PrintSeparatorSpace())
        return false;
    // Each address is a part of the record of its own, so that the pass of a page skips the
    // addresses of the pages before it instead of laying them out again.
    for (size_t i = 0; i < m_entries.GetCount(); ++i) {
        CPageData* part = layout.GetPart(int32_t(i));
        if (!part)
            return false;
        if (part->PrintPart(page)) {
            part->MarkStart(page);
            if (!printEntry(page, *m_entries.GetAt(i)))
                return false;
            part->MarkEnd(page);
        }
        if (!part->ContinuePrinting(page))
            return false;
    }
    return true;
}

bool CRefIOTable::printEntry(PrintContext& page, IORefEntry& entry)
{
    DIOValue io(entry.GetIO());
    // The address and the name file's names are OEM texts, the page's ANSI.
    std::string label = OemToAnsi(io.FormatDisplayText(false)), name;
    IONaming* naming = GetControllerIONaming(entry.GetDriverIndex());
    // Without a naming source or a name, the label is the address text alone.
    if (naming && naming->IOToName(io.GetAddress(), name) && !name.empty())
        label += " " + OemToAnsi(name);
    if (!page.PrintLabelValueMode(label, std::string(), PrintContext::kLabelMode))
        return false;
    // Uses the entry's own walk position, so printing moves any walk under way over its objects.
    for (DBase* object = entry.FirstObject(); object; object = entry.NextObject()) {
        std::string typeName;
        TypeDisplayNameFromId(object->GetTypeId(), typeName);
        if (!page.PrintLine("\t" + OemToAnsi(typeName), PrintContext::kLineMode))
            return false;
    }
    return true;
}

} // namespace td
