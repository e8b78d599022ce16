#pragma once
// DContainer: a project object that owns an ordered list of children (blocks, the
// objects of a block, alarms, keys and most other lists). It keeps the compiled size of
// its whole subtree up to date as children come and go and implements the object
// protocol by walking its children.

#include "core/DBase.h"

#include <list>
#include <vector>

namespace td {

class DContainer : public DBase {
    using ChildList = std::list<DBase*>;

public:
    // A place in the child list; null (false) when it points at no child.
    class Position {
    public:
        Position() = default;
        explicit operator bool() const { return m_valid; }
        bool operator==(const Position& other) const
        {
            return m_valid == other.m_valid && (!m_valid || m_it == other.m_it);
        }

    private:
        friend class DContainer;
        explicit Position(ChildList::iterator it) : m_it(it), m_valid(true) {}
        ChildList::iterator m_it{};
        bool m_valid = false;
    };

    // Answers like the C library's sort comparisons for two children.
    using ChildCompare = int (*)(DBase* const* a, DBase* const* b);

    DContainer() = default;
    ~DContainer() override;

    // Operations added to the object protocol.
    virtual bool CanContain(int32_t typeId) const;
    // The first child, taken out without size change; its parent stays set.
    virtual DBase* RemoveHead();
    // Takes the child at position out and subtracts its size; its parent stays set.
    virtual DBase* Detach(Position& position);
    // As Detach, then clears the parent and deletes the child.
    virtual bool RemoveAt(Position& position);
    virtual bool AddHead(DBase* child);
    virtual bool AddHeadNoSize(DBase* child);
    virtual bool InsertBefore(Position position, DBase* child);
    // Puts child in place of the child at position and returns nothing of the old one: the
    // caller keeps it (not deleted, its parent still set).
    virtual bool Replace(Position position, DBase* child);
    virtual bool AddTail(DBase* child);
    virtual bool AddTailNoSize(DBase* child);
    virtual bool InsertAfter(Position position, DBase* child);
    virtual bool RemoveAll();
    virtual bool ExportChildren(TextArchive& archive) const;
    virtual bool ImportChildren(TextArchive& archive);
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
    // Every child the terminal supports and the range takes prints itself, each with the
    // layout's record of the next printed child; the first refusal ends it with false.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // The same with the records of the children from the layout's part firstPart on.
    bool PrintChildrenFrom(PrintContext& page, CPageData& layout, const PrintRange& range, int32_t firstPart);

    // Iteration with the caller's position: GetFirst, then GetNext until null.
    DBase* GetFirst(Position& position);
    DBase* GetLast(Position& position);
    DBase* GetNext(Position& position);
    DBase* GetPrev(Position& position);
    DBase* GetAt(Position position) const;
    // The same on the container's own cursor.
    DBase* GetFirst() { return GetFirst(m_cursor); }
    DBase* GetLast() { return GetLast(m_cursor); }
    DBase* GetNext() { return GetNext(m_cursor); }
    DBase* GetPrev() { return GetPrev(m_cursor); }
    DBase* GetAtCursor() const { return GetAt(m_cursor); }
    bool RemoveAtCursor() { return RemoveAt(m_cursor); }

    int32_t GetCount() const { return static_cast<int32_t>(m_children.size()); }
    DBase* GetAtIndex(int32_t index, Position& position);
    Position Find(const DBase* child);
    int32_t IndexOf(const DBase* child, Position& position);

    // Removes and deletes every child for which test holds, in list order; true when any
    // went.
    template <class Test>
    bool RemoveChildrenIf(Test test)
    {
        bool removed = false;
        Position position;
        DBase* child = GetFirst(position);
        while (child) {
            Position at = position;
            const bool goes = test(*child);
            child = GetNext(position);
            if (goes) {
                RemoveAt(at);
                removed = true;
            }
        }
        return removed;
    }

    // Base fields and functions of source, then copies of its children.
    void CopyContentsFrom(const DBase& source);
    bool CompareContents(const DBase& other) const;
    bool Sort(ChildCompare compare);

private:
    bool insertAt(ChildList::iterator where, DBase* child, bool withSize);

    ChildList m_children;
    Position m_cursor;
    int32_t m_childTotal = 0;
};

} // namespace td
