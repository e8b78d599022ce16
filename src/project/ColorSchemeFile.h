#pragma once
// Where colour scheme files lie: the folder "COLOR" of the terminal family's library beside
// the program, one file "<name>.clr" per scheme. Scheme names are OEM texts, as the project
// stores them; a file's name is the UTF-8 form of the name.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace td {

class Terminal;

// <program folder>/LIB/<family name>/COLOR.
std::filesystem::path BuildColorFolderPath(Terminal& terminal);
// The file name of a scheme ("<name>.clr"); empty for a name that would leave the folder
// (one holding "/" or "..", or an empty one).
std::optional<std::string> ColorSchemeFileName(std::string_view oemName);

} // namespace td
