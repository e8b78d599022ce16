#pragma once
// Wide (UTF-16) texts converted to OEM code page bytes for objects and files. The other
// direction is OemToWide in platform/CodePage.h.

#include <cstddef>
#include <string>
#include <string_view>

namespace td {

// Converts into a caller buffer of size bytes, cut to fit and always terminated when
// size > 0. Returns the buffer.
char* WideToMultiByteBuf(std::u16string_view wide, char* buffer, size_t size);
// The OEM text of a wide text, at most 255 characters.
std::string WideToCString(std::u16string_view wide);

} // namespace td
