#pragma once
// A list of object pointers without duplicates, with an optional owner object and a
// cursor for walking it. The list does not own the objects.

#include <cstddef>
#include <vector>

namespace td {

class DBase;

class ListCursor {
public:
    ListCursor() = default;
    explicit ListCursor(DBase* owner) : m_owner(owner) {}
    // Copies the owner and the pointers; the copy's cursor starts at the beginning.
    ListCursor(const ListCursor& other) : m_owner(other.m_owner), m_objects(other.m_objects) {}
    ListCursor& operator=(const ListCursor& other);

    // Appends object unless it is in the list already; false only when appending fails.
    bool AddUnique(DBase* object);
    DBase* GetOwner() const { return m_owner; }
    // The first object with the cursor after it; null when the list is empty.
    DBase* GetFirst();
    // The object at the cursor, moving on; null at the end.
    DBase* GetNext();
    // Removes every pointer and clears the owner.
    void Clear();
    size_t GetCount() const { return m_objects.size(); }

private:
    DBase* m_owner = nullptr;
    std::vector<DBase*> m_objects;
    size_t m_position = 0;
};

} // namespace td
