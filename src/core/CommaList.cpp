#include "core/CommaList.h"

#include <algorithm>
#include <charconv>

namespace td {

namespace {

// The item's value when the whole item is a decimal number.
bool numberOf(const std::string& item, int& value)
{
    const char* end = item.data() + item.size();
    const auto [stop, error] = std::from_chars(item.data(), end, value);
    return error == std::errc() && stop == end && !item.empty();
}

} // namespace

CCommaList::CCommaList(std::string_view text)
{
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start)
            m_items.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

bool CCommaList::Contains(std::string_view item) const
{
    return std::find(m_items.begin(), m_items.end(), item) != m_items.end();
}

bool CCommaList::Remove(std::string_view item)
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found == m_items.end())
        return false;
    m_items.erase(found);
    return true;
}

void CCommaList::InsertNumber(int number)
{
    const auto place = std::find_if(m_items.begin(), m_items.end(), [number](const std::string& item) {
        int value = 0;
        return numberOf(item, value) && value > number;
    });
    m_items.insert(place, std::to_string(number));
}

std::string CCommaList::ToString() const
{
    std::string text;
    for (const std::string& item : m_items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

} // namespace td
