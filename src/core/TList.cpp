/*
 * Links and unlinks list elements through neighbour pointers, with the head closing the circle. An
 * unlinked element has two null pointers, while an empty head points to itself, so linking code
 * needs no special case for either end.
 */
#include "core/TList.h"

namespace td {

TLink::~TLink()
{
    Unlink();
}

TLink* TLink::Unlink()
{
    if (m_next) {
        m_prev->m_next = m_next;
        m_next->m_prev = m_prev;
        m_next = nullptr;
        m_prev = nullptr;
    }
    return this;
}

void TLink::InsertBefore(TLink* link)
{
    if (!link || link == this || !m_prev)
        return;
    // Must come before m_prev is read: if link is already the predecessor, unlinking it changes
    // m_prev.
    link->Unlink();
    link->m_prev = m_prev;
    link->m_next = this;
    m_prev->m_next = link;
    m_prev = link;
}

void TLink::InsertAfter(TLink* link)
{
    if (!link || link == this || !m_next)
        return;
    link->Unlink();
    link->m_next = m_next;
    link->m_prev = this;
    m_next->m_prev = link;
    m_next = link;
}

TLink* TLink::Next() const
{
    return m_next && !m_next->IsList() ? m_next : nullptr;
}

TLink* TLink::Prev() const
{
    return m_prev && !m_prev->IsList() ? m_prev : nullptr;
}

void TLink::spliceBetween(TList& list, TLink* before, TLink* after)
{
    // Also returns before the neighbour arguments are used, which may be null for an unlinked
    // element.
    if (!m_next || &list == this || list.IsEmpty())
        return;
    TLink* first = list.m_next;
    TLink* last = list.m_prev;
    before->m_next = first;
    first->m_prev = before;
    last->m_next = after;
    after->m_prev = last;
    list.makeEmpty();
}

void TLink::TakeAllBefore(TList& list)
{
    spliceBetween(list, m_prev, this);
}

void TLink::TakeAllAfter(TList& list)
{
    spliceBetween(list, this, m_next);
}

TList::TList()
{
    makeEmpty();
}

TList::~TList()
{
    UnlinkAll();
}

int TList::Count() const
{
    int count = 0;
    for (const TLink* link = m_next; link != this; link = link->m_next)
        ++count;
    return count;
}

void TList::UnlinkAll(const std::function<void(TLink*)>& onUnlinked)
{
    while (!IsEmpty()) {
        // The link is out of the list before the callback sees it, so the callback may delete it.
        TLink* link = m_next->Unlink();
        if (onUnlinked)
            onUnlinked(link);
    }
}

} // namespace td
