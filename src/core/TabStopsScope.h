#pragma once
// Tab stops of a print-out for the life of a scope: the page's previous stops are in use
// again on every way out.

#include "core/PrintContext.h"

#include <vector>

namespace td {

class TabStopsScope {
public:
    // columns: widths in characters of the page font.
    TabStopsScope(PrintContext& page, const std::vector<int32_t>& columns)
        : m_page(page), m_saved(page.SetTabStopsInChars(columns))
    {
    }
    ~TabStopsScope() { m_page.SetTabStops(std::move(m_saved)); }
    TabStopsScope(const TabStopsScope&) = delete;
    TabStopsScope& operator=(const TabStopsScope&) = delete;

private:
    PrintContext& m_page;
    PrintContext::TabStops m_saved;
};

} // namespace td
