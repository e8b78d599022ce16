/*
 * Prints a network list as a titled block and leaves the entries to the container.
 */
#include "setup/SetupNetList.h"

#include "core/PrintContext.h"
#include "core/TabStopsScope.h"
#include "platform/CodePage.h"

namespace td {

bool SetupNetList::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsTableMode();
}

bool SetupNetList::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

bool SetupNetList::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // True lets the caller's printing go on after an empty list.
    if (GetCount() == 0)
        return true;
    TabStopsScope tabs(page, {9, 40, 40});
    std::string name;
    GetTypeDisplayName(name);
    // A failed rule or heading ends the printing before any entry.
    return page.PrintDoubleSeparator() && page.PrintHeading(OemToAnsi(name)) &&
           DContainer::PrintBody(page, layout, range);
}

} // namespace td
