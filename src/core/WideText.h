#pragma once
// Wide (UTF-16) texts converted to the code pages of the program. The conversions
// themselves are in platform/CodePage.h (OemToWide, WideToOem, AnsiToWide, WideToAnsi).

#include <cstddef>
#include <string>
#include <string_view>

namespace td {

// Converts into a caller buffer of size bytes, cut to fit and always terminated when
// size > 0. Returns the buffer.
char* WideToMultiByteBuf(std::u16string_view wide, char* buffer, size_t size);
// The OEM text of a wide text, at most 255 characters.
std::string WideToCString(std::u16string_view wide);
// The wide form of an ANSI (code page 1252) text, as the component interfaces take
// their text arguments.
std::u16string AnsiToBstr(std::string_view ansi);

} // namespace td
