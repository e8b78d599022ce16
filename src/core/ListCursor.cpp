/*
 * Keeps object pointers in insertion order without duplicates and walks them with a single cursor,
 * so two walks of one list cannot be interleaved.
 */
#include "core/ListCursor.h"

#include <algorithm>
#include <new>

namespace td {

ListCursor& ListCursor::operator=(const ListCursor& other)
{
    m_owner = other.m_owner;
    m_objects = other.m_objects;
    m_position = 0;
    return *this;
}

bool ListCursor::AddUnique(DBase* object)
{
    // A duplicate counts as success; false is left for failed memory.
    if (std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end())
        return true;
    try {
        m_objects.push_back(object);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

DBase* ListCursor::GetFirst()
{
    m_position = 0;
    return GetNext();
}

DBase* ListCursor::GetNext()
{
    // At the end the cursor stays put, so further calls give null until GetFirst restarts it.
    if (m_position >= m_objects.size())
        return nullptr;
    return m_objects[m_position++];
}

void ListCursor::Clear()
{
    m_objects.clear();
    m_position = 0;
    m_owner = nullptr;
}

} // namespace td
