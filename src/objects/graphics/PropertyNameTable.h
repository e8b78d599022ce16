#pragma once
// The property-name table: for each graphic object type, the properties a digital or
// analog property function may set, with the string whose first line is the property's
// display name and whose further lines describe its values, and the condition under which
// the current terminal offers the entry.

#include <cstdint>
#include <span>
#include <string>

namespace td {

struct PropertyNameEntry {
    const char* name;
    uint32_t stringId;
    int32_t objectTypeId;
    // 0 always offered; 1 when the terminal's trend converter has 6 curves or more; 2 on
    // displays without colour; 3 when the diagram's operator input is supported.
    int32_t condition;
};

std::span<const PropertyNameEntry> GetPropertyNameTable();
// Whether the current terminal offers the entry at the index.
bool IsPropertyAvailable(size_t index);
// The first line of the entry's string.
std::string LoadPropertyDisplayName(size_t index);

} // namespace td
