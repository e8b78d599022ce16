#pragma once
// The update tool's own texts by number: the title its message boxes carry and the
// messages of its installs.

#include <QString>

#include <cstdint>

namespace td::update {

enum UpdateToolString : uint32_t {
    kToolTitleString = 57344,           // "Update drivers"
    kNotInstalledString = 57345,        // "%1 was not installed: %2"
    kNoLibraryString = 57346,           // "%1 was not installed: it is no library this machine can load (%2)"
    kNotExtractedString = 57347,        // "Failed to extract drivers from %1: %2."
    kListNotDownloadedString = 57348,   // "Failed to download driver list: %1"
    kNotDownloadedString = 57349,       // "Failed to download driver %1: %2"
    kNotWrittenString = 57350,          // "%1 could not be written to %2: %3"
    kRowNotInstalledString = 57351,     // "The driver \"%1\" cannot be installed: %2."
};

// Empty for a number the tool has no text of.
QString LoadToolString(uint32_t id);

} // namespace td::update
