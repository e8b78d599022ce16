#pragma once
// The IO cross reference: for a range of PLC addresses, which objects of the project use
// which address through which of their IO fields. Objects hand it their IO fields
// (DBase::CollectIOReferences); the cross-reference view, the IO change, the name lists
// and the documentation read it. A table is not stored; it lives as long as its creator
// needs it. The entries are kept in IO order: by controller, then as the controller's
// driver orders the addresses, invalid addresses last, else by text without case.

#include "core/ListCursor.h"
#include "core/fields/DIOValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace td {

class CPageData;
class DBase;
class PrintContext;

// One referring object (the owner) and those of its IO fields that use an address, each
// field once.
using IOFieldCursor = BasicListCursor<DIOValue>;

// The records of the objects that use one address, in the order they were first seen.
class CRefObjArray {
public:
    // Appends a new record for object; null when it cannot be added.
    IOFieldCursor* AddObject(DBase* object);
    // The object's first record; null when it has none.
    IOFieldCursor* FindObject(const DBase* object) const;
    // Deletes every record of object.
    void RemoveObject(const DBase* object);
    size_t GetCount() const { return m_records.size(); }
    IOFieldCursor* GetAt(size_t index) const { return index < m_records.size() ? m_records[index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<IOFieldCursor>> m_records;
    // Each owner's first record: a busy address has thousands of records, and every field
    // recorded looks its owner up.
    std::unordered_map<const DBase*, IOFieldCursor*> m_byOwner;
};

// One used address: a copy of the IO field's value, the records of the objects using it
// and a walk position over them.
class IORefEntry {
public:
    // A copy of the field's value (address, name, controller) and no objects.
    explicit IORefEntry(const DIOValue& field);
    // A deep copy: the value and copies of the records.
    IORefEntry(const IORefEntry& other);
    IORefEntry& operator=(const IORefEntry&) = delete;

    // Adds field to object's record (a new record when the object has none yet) unless
    // the record holds that very field; false when recording failed.
    bool AddField(DBase& object, DIOValue& field);
    IOFieldCursor* FindObject(const DBase& object) const { return m_objects.FindObject(&object); }
    // The sum of the field counts of the records.
    size_t GetReferenceCount() const;
    // The owner objects, from the first record on; null at the end.
    DBase* FirstObject();
    DBase* NextObject();
    // The records themselves.
    IOFieldCursor* FirstObjectRef();
    IOFieldCursor* NextObjectRef();
    void RemoveObject(const DBase& object) { m_objects.RemoveObject(&object); }
    // The controller in force of the address.
    int32_t GetDriverIndex() const { return m_io.GetDriverIndex(true); }
    DIOValue& GetIO() { return m_io; }
    const DIOValue& GetIO() const { return m_io; }
    size_t GetObjectCount() const { return m_objects.GetCount(); }

private:
    DIOValue m_io;
    CRefObjArray m_objects;
    size_t m_position = 0;
};

// The entries of a table; kept in IO order while the sorted flag is set.
class CRefIOArray {
public:
    void SetSorted(bool sorted) { m_sorted = sorted; }
    // The entry with an equal address; when there is none, a new entry of field inserted at
    // its place in IO order (appended while the sorted flag is clear). Null when it cannot
    // be added.
    IORefEntry* FindOrInsert(const DIOValue& field);
    // The entry with an equal address (by its text, else by halving); null when there is none.
    IORefEntry* Find(const DIOValue& field) const;
    size_t GetCount() const { return m_entries.size(); }
    IORefEntry* GetAt(size_t index) const { return index < m_entries.size() ? m_entries[index].get() : nullptr; }
    void RemoveAt(size_t index);
    void RemoveAll();

private:
    // The entry equal to key, else null with place set to where key belongs.
    IORefEntry* search(const DIOValue& key, size_t& place) const;
    // The entry recorded under the address text for the controller; null when none is.
    IORefEntry* findByText(int32_t controller, const std::string& address) const;

    std::vector<std::unique_ptr<IORefEntry>> m_entries;
    // The entries by controller and address text as they were met, so that an address met
    // again costs no driver comparisons: a project uses each address many times. A text the
    // driver found equal to an entry's address is kept for that entry too. Like the order,
    // this holds while the controllers' drivers stay as they were when the entries were made.
    std::map<int32_t, std::unordered_map<std::string, IORefEntry*>> m_byText;
    bool m_sorted = false;
};

class CRefIOTable {
public:
    // Empty, open range, recording objects.
    CRefIOTable();
    ~CRefIOTable();
    CRefIOTable(const CRefIOTable&) = delete;
    CRefIOTable& operator=(const CRefIOTable&) = delete;

    // The inclusive range of addresses recorded; an empty bound is open. False, range
    // unchanged, when both bounds hold an address and from lies above to.
    bool SetRange(const DIOValue& from, const DIOValue& to);
    // Off: only the addresses are recorded, not who uses them.
    void SetRecordObjects(bool on) { m_recordObjects = on; }
    // With a visitor, nothing is recorded: each field the objects hand over (with an
    // address, inside the range) goes to the visitor with its owner, in the order the objects
    // hand them over, so that a walk over every IO field of a project allocates nothing.
    using Visitor = std::function<void(DIOValue& field, DBase& owner)>;
    void VisitInstead(Visitor visitor) { m_visitor = std::move(visitor); }
    // Records that object uses the field's address. Fields without address and outside
    // the range are left out (true); false when recording failed.
    bool AddReference(DIOValue& field, DBase& object);
    // Records that the object's field uses a further address (the later words of a string
    // that starts at the field's address), as AddReference does for the field's own.
    bool AddReference(const DIOValue& address, DBase& object, DIOValue& field);
    IORefEntry* Find(const DIOValue& field) const { return m_entries.Find(field); }
    // The same for an address text of the project's default controller (a controller
    // suffix selects another).
    IORefEntry* FindText(const std::string& address) const;
    size_t GetCount() const { return m_entries.GetCount(); }
    // Copies the index-th entry's IO value; false beyond the end.
    bool GetIOAt(size_t index, DIOValue& field) const;
    // The number of references: IO fields of objects, over all entries.
    size_t GetReferenceCount() const;
    // The entries' IO values in IO order; null at the end.
    DIOValue* FirstEntry();
    DIOValue* NextEntry();
    // Every record: those of the current entry, then those of the entries after it; null
    // at the end.
    IOFieldCursor* FirstObject();
    IOFieldCursor* NextObject();
    // Removes the object's records from every entry; an entry left without references
    // is deleted.
    void RemoveObject(const DBase& object);
    void RemoveAll();
    // The print-out of the cross reference through the page protocol of the print engine;
    // nothing when the table is empty. The result is whether printing goes on.
    bool Print(PrintContext& page, CPageData& layout);

private:
    bool isInRange(const DIOValue& field) const;
    bool printBody(PrintContext& page, CPageData& layout);
    // An address line and the lines of the objects that use the address.
    bool printEntry(PrintContext& page, IORefEntry& entry);

    DIOValue m_from;
    DIOValue m_to;
    CRefIOArray m_entries;
    size_t m_entryPosition = 0;
    bool m_recordObjects = true;
    Visitor m_visitor;
};

} // namespace td
