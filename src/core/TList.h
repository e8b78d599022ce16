#pragma once
// Intrusive circular doubly linked list. Elements derive from TLink; the list head is a
// TList, through which the list is circular. The list never owns its elements: the text
// block keeps its rows in one and deletes them itself.

#include <functional>

namespace td {

class TList;

class TLink {
public:
    TLink() = default;
    // A copy would share the neighbours of the original and corrupt the list.
    TLink(const TLink&) = delete;
    TLink& operator=(const TLink&) = delete;
    virtual ~TLink();

    virtual bool IsList() const { return false; }
    bool IsLinked() const { return m_next != nullptr; }

    // Joins the neighbours and clears both pointers when linked. Returns this link.
    TLink* Unlink();
    // Places link just before / after this one, taking it out of its list first. On a
    // list head, InsertBefore appends and InsertAfter inserts at the front.
    void InsertBefore(TLink* link);
    void InsertAfter(TLink* link);
    // The neighbour, or null when it is the list head (or this link is not in a list).
    TLink* Next() const;
    TLink* Prev() const;
    // Moves every element of list, in order, to just before / after this link and leaves
    // list empty. Nothing happens when this link is not in a list.
    void TakeAllBefore(TList& list);
    void TakeAllAfter(TList& list);

protected:
    TLink* m_next = nullptr;
    TLink* m_prev = nullptr;

private:
    friend class TList;
    void spliceBetween(TList& list, TLink* before, TLink* after);
};

class TList : public TLink {
public:
    TList();
    // Unlinks every element; the elements are not deleted.
    ~TList() override;

    bool IsList() const override { return true; }
    bool IsEmpty() const { return m_next == this; }
    TLink* First() const { return IsEmpty() ? nullptr : m_next; }
    TLink* Last() const { return IsEmpty() ? nullptr : m_prev; }
    int Count() const;
    // Unlinks every element from the first on, calling onUnlinked with each when given.
    void UnlinkAll(const std::function<void(TLink*)>& onUnlinked = {});

private:
    friend class TLink;
    void makeEmpty() { m_next = m_prev = this; }
};

// Walks a list from its first element; each step gives the current element and moves
// on, so the element given may be unlinked before the next step.
class TListIterator {
public:
    explicit TListIterator(const TList& list) : m_current(list.First()) {}
    // The current element, null at the end.
    TLink* Next()
    {
        TLink* current = m_current;
        if (current)
            m_current = current->Next();
        return current;
    }

private:
    TLink* m_current;
};

} // namespace td
