#pragma once
// The items of a comma-separated text (address numbers of e-mail lists) kept in ascending
// order of their decimal values.

#include <list>
#include <string>
#include <string_view>

namespace td {

class CCommaList {
public:
    CCommaList() = default;
    // Cuts the text at every comma (pieces may be empty) and adds each piece in order.
    explicit CCommaList(std::string_view text);

    // Inserted before the first item of a greater value, so equal values keep their order
    // of arrival; an item that is not a number counts as 0.
    void Add(const std::string& item);
    // The items joined with "," ("" for an empty list).
    std::string ToString() const;
    // True when an item equal to the text was found and removed.
    bool Remove(const std::string& item);

    const std::list<std::string>& Items() const { return m_items; }

private:
    std::list<std::string> m_items;
};

} // namespace td
