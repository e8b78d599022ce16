#include "IONameArray.h"

#include "IONameList.h"

#include <algorithm>
#include <utility>

namespace td::ionaming {

namespace {

// Beyond this many neighbours out of order a general sort beats the bubble sort.
constexpr int kNearlySorted = 12;

void bubbleSort(std::vector<IONameEntry*>& items, const IONameCompare& compare)
{
    size_t end = items.size();
    while (end > 1) {
        size_t lastSwap = 0;
        for (size_t i = 0; i + 1 < end; ++i) {
            if (compare(*items[i], *items[i + 1]) > 0) {
                std::swap(items[i], items[i + 1]);
                lastSwap = i + 1;
            }
        }
        end = lastSwap;
    }
}

} // namespace

bool IONameArray::Build(const IONameList& list, IONameCompare compare)
{
    m_items.clear();
    m_cursor = -1;
    m_compare = std::move(compare);
    int outOfOrder = 0;
    for (IONameNode* node = list.First(); node; node = list.Next(*node)) {
        auto* entry = static_cast<IONameEntry*>(node);
        if (!m_items.empty() && outOfOrder <= kNearlySorted && m_compare(*m_items.back(), *entry) > 0)
            ++outOfOrder;
        m_items.push_back(entry);
    }
    if (m_items.empty())
        return false;
    if (outOfOrder > kNearlySorted)
        std::sort(m_items.begin(), m_items.end(),
                  [this](const IONameEntry* a, const IONameEntry* b) { return m_compare(*a, *b) < 0; });
    else if (outOfOrder > 0)
        bubbleSort(m_items, m_compare);
    m_cursor = 0;
    return true;
}

void IONameArray::RemoveDuplicates()
{
    size_t i = 0;
    while (i + 1 < m_items.size()) {
        if (m_compare(*m_items[i], *m_items[i + 1]) == 0)
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (m_cursor >= Count())
        m_cursor = m_items.empty() ? -1 : 0;
}

IONameEntry* IONameArray::Find(const IONameEntry& probe)
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), &probe,
                                     [this](const IONameEntry* a, const IONameEntry* b) { return m_compare(*a, *b) < 0; });
    if (it == m_items.end() || m_compare(**it, probe) != 0)
        return nullptr;
    return moveTo(static_cast<int>(it - m_items.begin()));
}

IONameEntry* IONameArray::FindGE(const IONameEntry& probe)
{
    if (IONameEntry* entry = Find(probe))
        return entry;
    for (int i = 0; i < Count(); ++i)
        if (m_compare(*m_items[static_cast<size_t>(i)], probe) >= 0)
            return moveTo(i);
    return nullptr;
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
