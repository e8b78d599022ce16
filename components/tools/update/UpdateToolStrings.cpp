/*
 * Turns a text number into the tool's message by searching one fixed table from the top. The
 * placeholders %1 to %3 come back unfilled, so the caller supplies the arguments in the order the
 * text expects.
 */
#include "UpdateToolStrings.h"

#include <algorithm>
#include <iterator>

namespace td::update {

namespace {

struct ToolStringEntry {
    uint32_t id;
    const char* text;
};

constexpr ToolStringEntry kToolStrings[] = {
    {kToolTitleString, "Update drivers"},
    {kNotInstalledString, "%1 was not installed: %2"},
    {kNoLibraryString, "%1 was not installed: it is no library this machine can load (%2)"},
    {kNotExtractedString, "Failed to extract drivers from %1: %2."},
    {kListNotDownloadedString, "Failed to download driver list: %1"},
    {kNotDownloadedString, "Failed to download driver %1: %2"},
    {kNotWrittenString, "%1 could not be written to %2: %3"},
    {kRowNotInstalledString, "The driver \"%1\" cannot be installed: %2."},
};

} // namespace

QString LoadToolString(uint32_t id)
{
    // The first entry with the number wins, so a second one under the same number would not be
    // reached.
    const auto found = std::find_if(std::begin(kToolStrings), std::end(kToolStrings),
                                    [id](const ToolStringEntry& entry) { return entry.id == id; });
    // A number without an entry, such as 57352, gives an empty QString.
    return found == std::end(kToolStrings) ? QString() : QString::fromUtf8(found->text);
}

} // namespace td::update
