/*
 * Prints the shared head and the child lines of a numbered list. Each print call reports whether
 * the page took it, and the first refusal ends the work and reaches the caller as false.
 */
#include "objects/lists/NumberedList.h"

#include "core/PrintContext.h"

namespace td {

bool PrintListHeading(PrintContext& page, const std::string& heading, const std::string& columns, bool asLabel)
{
    const bool headed = asLabel ? page.PrintLabelValueMode(heading, std::string(), PrintContext::kLabelMode)
                                : page.PrintDoubleSeparator() && page.PrintHeading(heading);
    return headed && page.PrintSeparator() &&
           page.PrintLabelValueMode(columns, std::string(), PrintContext::kLabelMode) && page.PrintSeparator();
}

bool PrintChildren(DContainer& list, PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // GetFirst sets this position and GetNext advances it; an empty list prints nothing and counts
    // as success.
    DContainer::Position position;
    for (DBase* child = list.GetFirst(position); child; child = list.GetNext(position))
        if (!child->PrintBody(page, layout, range))
            return false;
    return true;
}

} // namespace td
