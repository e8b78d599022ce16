#include "IONameArray.h"

#include "IONameList.h"

#include <algorithm>
#include <utility>

namespace td::ionaming {

bool IONameArray::Build(const IONameList& list, IONameCompare compare)
{
    m_items.clear();
    m_cursor = -1;
    m_compare = std::move(compare);
    bool inOrder = true;
    for (IONameNode* node = list.First(); node; node = list.Next(*node)) {
        auto* entry = static_cast<IONameEntry*>(node);
        if (inOrder && !m_items.empty() && m_compare(*m_items.back(), *entry) > 0)
            inOrder = false;
        m_items.push_back(entry);
    }
    if (m_items.empty())
        return false;
    if (!inOrder)
        std::stable_sort(m_items.begin(), m_items.end(),
                         [this](const IONameEntry* a, const IONameEntry* b) { return m_compare(*a, *b) < 0; });
    m_cursor = 0;
    return true;
}

void IONameArray::RemoveDuplicates()
{
    // Of each run of equal neighbours the last stays, in one pass.
    size_t kept = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (i + 1 < m_items.size() && m_compare(*m_items[i], *m_items[i + 1]) == 0)
            continue;
        m_items[kept++] = m_items[i];
    }
    m_items.resize(kept);
    if (m_cursor >= Count())
        m_cursor = m_items.empty() ? -1 : 0;
}

IONameEntry* IONameArray::Find(const IONameEntry& probe)
{
    const int at = lowerBound(probe);
    if (at == Count() || m_compare(*m_items[static_cast<size_t>(at)], probe) != 0)
        return nullptr;
    return moveTo(at);
}

IONameEntry* IONameArray::FindGE(const IONameEntry& probe)
{
    const int at = lowerBound(probe);
    return at == Count() ? nullptr : moveTo(at);
}

int IONameArray::lowerBound(const IONameEntry& probe) const
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), &probe,
                                     [this](const IONameEntry* a, const IONameEntry* b) { return m_compare(*a, *b) < 0; });
    return static_cast<int>(it - m_items.begin());
}

IONameEntry* IONameArray::First()
{
    m_cursor = m_items.empty() ? -1 : 0;
    return Curr();
}

IONameEntry* IONameArray::Last()
{
    m_cursor = Count() - 1;
    return Curr();
}

IONameEntry* IONameArray::Next()
{
    if (m_cursor != -1 && ++m_cursor >= Count())
        m_cursor = -1;
    return Curr();
}

IONameEntry* IONameArray::Prev()
{
    if (m_cursor != -1)
        --m_cursor;
    return Curr();
}

IONameEntry* IONameArray::Curr() const
{
    return m_cursor < 0 ? nullptr : m_items[static_cast<size_t>(m_cursor)];
}

IONameEntry* IONameArray::moveTo(int index)
{
    m_cursor = index;
    return Curr();
}

} // namespace td::ionaming
