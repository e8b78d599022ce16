#pragma once
// DMapContainer: a project object that owns children under a number each child supplies
// (text library tables keyed by text number). Children come back in ascending key order
// through GetFirst/GetNext; the walks of the object protocol (export, copy, compare...)
// go in the order of the map's hash table, which readers never depend on because import
// inserts by key. Sizes are kept up to date as in DContainer.

#include "core/DBase.h"

#include <cstdint>
#include <map>
#include <vector>

namespace td {

class DMapContainer : public DBase {
public:
    DMapContainer() = default;
    ~DMapContainer() override;

    // Operations added to the object protocol.
    // The key a child is stored under; -1 for a child without key.
    virtual int32_t GetKeyOf(const DBase& child) const;
    virtual bool CanContain(int32_t typeId) const;
    // Removes and deletes the child stored under its key, subtracting its size; false when
    // the child is not the one stored there.
    virtual bool Remove(DBase* child);
    // Stores the child under its key, sets its parent and adds its size. A child already
    // stored under that key is replaced: it is deleted and its size subtracted.
    virtual bool Add(DBase* child);
    // The same without size accounting.
    virtual bool AddNoSize(DBase* child);
    virtual bool RemoveAll();
    virtual bool ExportChildren(TextArchive& archive) const;
    virtual bool ImportChildren(TextArchive& archive);
    // Every child, in map order.
    virtual void CollectChildren(std::vector<DBase*>& list) const;

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override;
    int32_t GetSize() const override { return GetSizeMember() + m_childTotal; }
    void AddSize(int32_t delta) override;
    bool IsSupportedByTerminal() const override { return true; }
    bool Check(DBase* context) override;
    int32_t GetTypeId() const override { return 18; }
    bool IsEqualTo(const DBase& other) const override { return CompareContents(other); }
    bool ExportText(TextArchive& archive) const override;
    bool ImportText(TextArchive& archive) override;
    bool Compile(TransferMessage& message) override;
    bool CheckCompile(TransferMessage&) override { return true; }
    std::unique_ptr<DBase> CreateNew() const override;
    bool OnTerminalChange(bool apply) override;
    bool ConvertIOToNewDriver() override;
    void ComputeSize() override;
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;
    bool CollectIOReferences(CRefIOTable& table) override;

    int32_t GetCount() const { return static_cast<int32_t>(m_children.size()); }
    DBase* Lookup(int32_t key) const;
    // Ascending key order: GetFirst, then GetNext until null. Keys below 0 are never
    // returned.
    DBase* GetFirst();
    DBase* GetNext();
    // The child last returned by GetFirst or GetNext.
    DBase* GetCurrent() const { return m_current; }
    bool RemoveCurrent();
    // A key no child uses: the current key of the iteration when it is free (lowered to
    // the count plus 1), else the lowest free key from 0. The iteration's current key is
    // left at the key returned.
    int32_t FindUnusedKey();

    // Base fields and functions of source, then copies of its children.
    void CopyContentsFrom(const DBase& source);
    bool CompareContents(const DBase& other) const;

private:
    struct Entry {
        DBase* child;
        uint64_t insertion;  // orders the entries of one hash bucket, the latest first
    };

    // The children in the order of the map's hash table.
    std::vector<DBase*> mapOrder() const;
    bool insert(DBase* child, bool withSize);
    void checkCapacity();

    std::map<int32_t, Entry> m_children;
    uint64_t m_insertions = 0;
    int32_t m_insertCounter = 0;
    DBase* m_current = nullptr;
    int32_t m_currentKey = -1;
    int32_t m_remaining = 0;
    int32_t m_childTotal = 0;
};

} // namespace td
