#pragma once
// Conversion between the program's OEM code page (850), its ANSI code page (1252) and
// UTF-8 (the user interface and the file system). Texts in objects and files stay OEM
// bytes; conversion happens at the widget boundary and in print-outs. Characters a code
// page cannot hold become '?'.

#include <string>
#include <string_view>

namespace td {

std::string OemToAnsi(std::string_view oem);
std::string AnsiToOem(std::string_view ansi);
char OemToAnsiChar(char oem);
char AnsiToOemChar(char ansi);

std::string OemToUtf8(std::string_view oem);
std::string Utf8ToOem(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

// UTF-16 wide texts and the OEM and ANSI code pages.
std::u16string OemToWide(std::string_view oem);
std::string WideToOem(std::u16string_view wide);
std::u16string AnsiToWide(std::string_view ansi);
// A surrogate pair is one character the code page cannot hold: one '?'.
std::string WideToAnsi(std::u16string_view wide);

// UTF-16 and UTF-8 (file names of the components' wide interfaces). Malformed input gives
// U+FFFD for each bad unit.
std::string WideToUtf8(std::u16string_view wide);
std::u16string Utf8ToWide(std::string_view utf8);

} // namespace td
