#pragma once
// The rule for a new short file name typed by the user (a colour scheme's name): at most
// 8 characters, each an ASCII letter, a digit, "!", "#", "-", "_" or one of the Latin-1
// letters Ä, Å, Ö, ä, å, ö.

#include <cstdint>
#include <string_view>

namespace td {

// 0 when the ANSI name passes, else the string id of the first rule it breaks: 717 empty,
// 718 longer than 8 characters, 719 a character that is not allowed.
uint32_t CheckNewFilename(std::string_view ansiName);

} // namespace td
