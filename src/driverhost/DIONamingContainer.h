#pragma once
// A project's own IO name list of one controller (1, 2 or 8): entries of name and comment
// by PLC address, with hashed indexes for exact lookups by address and by name, walks in
// address or name order, and the clean-ups of the name list view. It is the last source
// the IO naming of a controller asks, after a name file and the driver's own naming.
//
// Every insertion and removal of the container keeps both indexes up to date: an entry in
// the list is found under its present keys unless a later entry took the same key.
// The walks share the container's cursor; "First", "Last" and "GE" sort the list first,
// "Next", "Prev" and "Curr" do not.

#include "core/DContainer.h"
#include "core/DDataField.h"
#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingIndex.h"

#include <cstdint>
#include <string>

namespace td {

class DIONamingContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 114;

    class DriverIndexField : public DInteger {
    public:
        const char* GetKeyword() const override { return "DriverIndex"; }
        int32_t GetMin() const override { return 1; }
        int32_t GetMax() const override { return 2; }
    };

    // Sort orders of SortBy.
    enum SortOrder : int32_t { ByAddress = 1, ByName = 2, ByComment = 3, ByDatatype = 4, ByIndex = 5 };

    explicit DIONamingContainer(int32_t controller = 1);
    ~DIONamingContainer() override;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetController() const { return m_driverIndex.GetValue(); }
    // The project sets the controller of each of its lists (8 included).
    void SetController(int32_t controller);

    // Exact lookups; true when found, outputs untouched otherwise.
    bool NameToIO(const std::string& name, std::string& address);
    bool IOToName(const std::string& address, std::string& name);
    bool IOToComment(const std::string& address, std::string& comment);
    // True when some address has an entry, so that IOToName can find a name.
    bool HasAddresses() const { return !m_byAddress.IsEmpty(); }

    // Walk in address order.
    bool IOFindGE(const std::string& address, std::string& outAddress, std::string& outName);
    bool IOFindFirst(std::string& address, std::string& name);
    bool IOFindLast(std::string& address, std::string& name);
    bool IOFindNext(std::string& address, std::string& name);
    bool IOFindPrev(std::string& address, std::string& name);
    bool IOFindCurr(std::string& address, std::string& name);
    // Walk in name order.
    bool NameFindGE(const std::string& name, std::string& outAddress, std::string& outName);
    bool NameFindFirst(std::string& address, std::string& name);
    bool NameFindLast(std::string& address, std::string& name);
    bool NameFindNext(std::string& address, std::string& name);
    bool NameFindPrev(std::string& address, std::string& name);
    bool NameFindCurr(std::string& address, std::string& name);

    // Sorts by one of the SortOrder values; false for any other number.
    bool SortBy(int32_t order);

    // A new entry built from the given one, appended (or inserted before the n-th entry);
    // null when the list refused it.
    DIONaming* AddNew(const DIONaming& entry);
    DIONaming* AddNewAt(int32_t n, const DIONaming& entry);
    using DContainer::RemoveAt;
    // Removes and deletes the n-th entry; false when there is none.
    bool RemoveAt(int32_t n);
    // Copies the entry's fields into the n-th entry and files it under its new keys; that
    // entry, or null when there is none.
    DIONaming* CopyInto(int32_t n, const DIONaming& entry);
    // Renames exact duplicates "name(2)", "name(3)", ... so that no two entries share a
    // name, never choosing a name another entry already has. Returns 0.
    int32_t MakeNamesUnique();
    // Removes the entries whose address the controller's driver refuses. Without a driver
    // nothing can be judged: nothing is removed and the answer is false.
    bool RemoveInvalidAddresses();
    // The number of entries whose address an IO field of this controller refuses.
    int32_t CountInvalidAddresses();
    // Rewrites each address as the driver builds it from its own parts; true when the
    // list has entries.
    bool NormalizeAddresses();

    // Container operations, each keeping both indexes.
    DBase* RemoveHead() override;
    DBase* Detach(Position& position) override;
    bool RemoveAt(Position& position) override;
    bool AddHead(DBase* child) override;
    bool AddHeadNoSize(DBase* child) override;
    bool InsertBefore(Position position, DBase* child) override;
    bool Replace(Position position, DBase* child) override;
    bool AddTail(DBase* child) override;
    bool AddTailNoSize(DBase* child) override;
    bool InsertAfter(Position position, DBase* child) override;
    bool RemoveAll() override;
    bool CanContain(int32_t typeId) const override { return typeId == DIONaming::kTypeId; }

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    int32_t GetTypeId() const override { return kTypeId; }
    // Equal without comparing while a verification records all differences.
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override;
    // Converts every entry's address, then files the entries under their new addresses.
    bool ConvertIOToNewDriver() override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    // The heading "I/O name list <controller>", the column line and every entry; nothing for
    // an empty list.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    void index(DBase* child);
    void unindex(DBase* child);
    // Both indexes again from the list.
    void reindexAll();
    DIONaming* entryAt(int32_t n, Position& position);
    bool giveCurrent(DBase* child, std::string& address, std::string& name) const;
    bool findAndPosition(DIONaming* entry, int32_t order, std::string& address, std::string& name);

    DriverIndexField m_driverIndex;
    DIONamingIndexIO m_byAddress;
    DIONamingIndexName m_byName;
    // Set while RemoveAll empties the list: no entry needs a successor in the indexes.
    bool m_removingAll = false;
};

// Fills the type registry's factory slots of the name list (114) and its entries (113).
void RegisterIONamingTypes();

} // namespace td
