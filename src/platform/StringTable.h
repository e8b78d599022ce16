#pragma once
// The program's string table: message and label texts by resource number. The texts
// live in strings/*.inc, one file per subsystem, as lines of the form
//   { 17400, "Entry is not valid" },

#include <cstddef>
#include <cstdint>
#include <string>

namespace td {

// The text of a string resource; empty for a number the table does not hold.
std::string LoadResString(uint32_t id);

// The same into a caller buffer of the given size, cut to fit and always terminated
// when size > 0. Returns the number of characters copied.
size_t LoadResText(uint32_t id, char* buffer, size_t size);

} // namespace td
