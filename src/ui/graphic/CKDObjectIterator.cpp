/*
 * Walks a list it does not own in either direction: Reset binds the list, First or Last returns an
 * end object and leaves the cursor one step beyond it, and Next or Prev go on from there. The list
 * must outlive the walk.
 */
#include "ui/graphic/CKDObjectIterator.h"

namespace td {

DGrObject* CKDObjectIterator::First()
{
    if (!m_list || m_list->empty())
        return nullptr;
    m_cursor = std::next(m_list->begin());
    return m_list->front();
}

DGrObject* CKDObjectIterator::Next()
{
    if (!m_list || m_cursor == m_list->end())
        return nullptr;
    return *m_cursor++;
}

DGrObject* CKDObjectIterator::Last()
{
    if (!m_list || m_list->empty())
        return nullptr;
    const auto last = std::prev(m_list->end());
    m_cursor = last == m_list->begin() ? m_list->end() : std::prev(last);
    return *last;
}

DGrObject* CKDObjectIterator::Prev()
{
    if (!m_list || m_cursor == m_list->end())
        return nullptr;
    DGrObject* object = *m_cursor;
    // Stepping back from begin() is undefined, so the head is followed by end(), which then
    // answers null in both directions.
    m_cursor = m_cursor == m_list->begin() ? m_list->end() : std::prev(m_cursor);
    return object;
}

DGrObject* CKDObjectIterator::Current() const
{
    return m_list && m_cursor != m_list->end() ? *m_cursor : nullptr;
}

bool CKDObjectIterator::Reset(const ObjectList* list)
{
    m_list = list;
    if (!m_list)
        return false;
    m_cursor = m_list->begin();
    return !m_list->empty();
}

int32_t CKDObjectIterator::Count() const
{
    return m_list ? static_cast<int32_t>(m_list->size()) : -1;
}

} // namespace td
