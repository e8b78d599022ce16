#pragma once
// The terminal code page in which texts of a character set are edited and drawn.

#include <cstdint>

namespace td {

// 1 "Swedish" and 2 "German" 437, 9 "Russian" 866, 10 "Slavic" 852, 12 "Greek" 869,
// every other set 850.
int32_t CodePageOfCharSet(int32_t charSet);

} // namespace td
