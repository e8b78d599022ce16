#pragma once
// A comma-separated list of texts, such as the mail-to list of an alarm or a block (the
// numbers of the mail client's addresses): the items are found by exact comparison,
// numbers are inserted in ascending numeric order, and the list is written back with the
// items joined by commas.

#include <string>
#include <string_view>
#include <vector>

namespace td {

class CCommaList {
public:
    CCommaList() = default;
    // The items of the text; empty items (",," or a trailing comma) are not kept.
    explicit CCommaList(std::string_view text);

    bool IsEmpty() const { return m_items.empty(); }
    size_t GetCount() const { return m_items.size(); }
    const std::vector<std::string>& Items() const { return m_items; }
    bool Contains(std::string_view item) const;
    // Removes the first item equal to it; false when there is none.
    bool Remove(std::string_view item);
    // Inserts the number before the first item that is a greater number.
    void InsertNumber(int number);
    void RemoveAll() { m_items.clear(); }
    // The items joined by commas.
    std::string ToString() const;

private:
    std::vector<std::string> m_items;
};

} // namespace td
