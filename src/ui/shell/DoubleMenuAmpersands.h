#pragma once
// Texts shown in labels whose "&" marks a shortcut: a single "&" of the text is doubled
// so that it shows as itself.

#include <string>

namespace td {

// Inserts a second "&" after every "&" that is not followed by another one; an empty text
// for null.
std::string DoubleMenuAmpersands(const char* text);

} // namespace td
