#include "IONameArray.h"

#include "IONameList.h"

#include <algorithm>
#include <utility>

namespace td::ionaming {

namespace {

// A stable sort by merging the ascending runs of the input, pairs of neighbouring runs in
// rounds: O(n log r) comparisons for r runs, so input in order costs one pass, a file in
// order but for a few declarations a few merges, and any input O(n log n).
template <class Less>
void mergeRuns(std::vector<IONameEntry*>& items, Less less)
{
    std::vector<size_t> bounds{0};
    for (size_t i = 1; i < items.size(); ++i)
        if (less(items[i], items[i - 1]))
            bounds.push_back(i);
    bounds.push_back(items.size());
    while (bounds.size() > 2) {
        const size_t runs = bounds.size() - 1;
        std::vector<size_t> merged{0};
        for (size_t run = 0; run + 2 <= runs; run += 2) {
            std::inplace_merge(items.begin() + std::ptrdiff_t(bounds[run]), items.begin() + std::ptrdiff_t(bounds[run + 1]),
                               items.begin() + std::ptrdiff_t(bounds[run + 2]), less);
            merged.push_back(bounds[run + 2]);
        }
        if (runs % 2 == 1)
            merged.push_back(bounds[runs]);
        bounds = std::move(merged);
    }
}

} // namespace

bool IONameArray::Build(const IONameList& list, IONameCompare compare)
{
    m_items.clear();
    m_cursor = -1;
    m_compare = std::move(compare);
    for (IONameNode* node = list.First(); node; node = list.Next(*node))
        m_items.push_back(static_cast<IONameEntry*>(node));
    if (m_items.empty())
        return false;
    mergeRuns(m_items, [this](const IONameEntry* a, const IONameEntry* b) { return m_compare(*a, *b) < 0; });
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
