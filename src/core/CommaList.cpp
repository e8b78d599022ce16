/*
 * Sorts the items by their leading number but stores their text untouched, so "007" stays "007".
 * The number is worked out again at each comparison and is not kept.
 */
#include "core/CommaList.h"

#include <algorithm>
#include <cstdlib>

namespace td {

namespace {

// The leading decimal number of the item, 0 when it does not start with one.
long itemValue(const std::string& item)
{
    return std::strtol(item.c_str(), nullptr, 10);
}

} // namespace

CCommaList::CCommaList(std::string_view text)
{
    // Without this return an empty text would give a list with one empty item.
    if (text.empty())
        return;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // "7,,3" adds "7", "" and "3"; the empty piece counts as 0, so ToString then gives ",3,7".
        Add(std::string(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

void CCommaList::Add(const std::string& item)
{
    const long value = itemValue(item);
    const auto greater = std::find_if(m_items.begin(), m_items.end(),
                                      [value](const std::string& other) { return itemValue(other) > value; });
    m_items.insert(greater, item);
}

std::string CCommaList::ToString() const
{
    std::string text;
    for (const std::string& item : m_items) {
        // Compares addresses, not texts, so a later item equal to the first still gets its comma.
        if (&item != &m_items.front())
            text += ',';
        text += item;
    }
    return text;
}

bool CCommaList::Remove(const std::string& item)
{
    // Matches the text and not the value: removing "7" leaves "07" alone, and of several equal
    // items only the first goes.
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found == m_items.end())
        return false;
    m_items.erase(found);
    return true;
}

} // namespace td
