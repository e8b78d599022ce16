#pragma once
// The bytes that open and close a group of records in a transfer to the terminal.

#include <string>

namespace td::test {

inline const std::string kGroupStart = "\x05";
inline const std::string kGroupEnd = "\x07";

} // namespace td::test
