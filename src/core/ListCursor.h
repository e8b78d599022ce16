#pragma once
// A list of pointers without duplicates, with an optional owner object and a cursor for
// walking it. The list owns neither the owner nor the pointers. ListCursor lists objects;
// the IO cross reference lists the IO fields of its owner with the same class.

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace td {

class DBase;

template <class Element>
class BasicListCursor {
public:
    BasicListCursor() = default;
    explicit BasicListCursor(DBase* owner) : m_owner(owner) {}
    // Copies the owner and the pointers; the copy's cursor starts at the beginning.
    BasicListCursor(const BasicListCursor& other) : m_owner(other.m_owner), m_objects(other.m_objects) {}
    BasicListCursor& operator=(const BasicListCursor& other)
    {
        m_owner = other.m_owner;
        m_objects = other.m_objects;
        m_position = 0;
        return *this;
    }

    // Appends element unless it is in the list already; false only when appending fails.
    bool AddUnique(Element* element)
    {
        if (Contains(element))
            return true;
        try {
            m_objects.push_back(element);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    bool Contains(const Element* element) const
    {
        return std::find(m_objects.begin(), m_objects.end(), element) != m_objects.end();
    }
    DBase* GetOwner() const { return m_owner; }
    // The first element with the cursor after it; null when the list is empty.
    Element* GetFirst()
    {
        m_position = 0;
        return GetNext();
    }
    // The element at the cursor, moving on; null at the end.
    Element* GetNext() { return m_position < m_objects.size() ? m_objects[m_position++] : nullptr; }
    // Removes every pointer and clears the owner.
    void Clear()
    {
        m_objects.clear();
        m_position = 0;
        m_owner = nullptr;
    }
    size_t GetCount() const { return m_objects.size(); }

private:
    DBase* m_owner = nullptr;
    std::vector<Element*> m_objects;
    size_t m_position = 0;
};

using ListCursor = BasicListCursor<DBase>;

} // namespace td
