/*
 * Prints the parts of a settings page through PrintContext, taking captions from the string table
 * by id. Each function returns the result of its print calls.
 */
#include "setup/SetupPage.h"

#include "core/PrintContext.h"
#include "platform/StringTable.h"

namespace td {

bool PrintSetupCaption(PrintContext& page, uint32_t captionId)
{
    // A failed separator ends the call with false, and the caption is not printed.
    return page.PrintSeparator() && page.PrintLabelValueMode(LoadResString(captionId), std::string(), PrintContext::kLabelMode);
}

bool PrintSetupLine(PrintContext& page, uint32_t captionId, const std::string& value)
{
    return page.PrintLine("\t" + LoadResString(captionId) + "\t: " + value, PrintContext::kLineMode);
}

bool PrintSetupLabelValue(PrintContext& page, uint32_t captionId, const std::string& value)
{
    return page.PrintLabelValue(LoadResString(captionId), value);
}

} // namespace td
