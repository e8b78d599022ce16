/*
 * Keeps nodes in a ring closed by the head, so linking and unlinking need no special case for an
 * empty list or its ends. Null links mark a node outside.
 */
#include "IONameList.h"

namespace td::ionaming {

void IONameNode::Unlink()
{
    if (!IsLinked())
        return;
    m_prev->m_next = m_next;
    m_next->m_prev = m_prev;
    m_next = m_prev = nullptr;
}

IONameList::IONameList()
{
    m_head.m_next = m_head.m_prev = &m_head;
}

void IONameList::Append(IONameNode& node)
{
    node.Unlink();
    node.m_prev = m_head.m_prev;
    node.m_next = &m_head;
    m_head.m_prev->m_next = &node;
    m_head.m_prev = &node;
}

void IONameList::Clear()
{
    while (IONameNode* node = First())
        node->Unlink();
}

} // namespace td::ionaming
