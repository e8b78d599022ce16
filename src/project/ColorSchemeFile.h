#pragma once
// Where colour scheme files lie: the folder "COLOR" of the terminal family's library beside
// the program, one file "<name>.clr" per scheme. Scheme names are OEM texts, as the project
// stores them; a file's name is the UTF-8 form of the name.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class DColorScheme;
class Terminal;

// <program folder>/LIB/<family name>/COLOR.
std::filesystem::path BuildColorFolderPath(Terminal& terminal);
// The file name of a scheme ("<name>.clr"); empty for a name that would leave the folder
// (one holding "/" or "..", or an empty one).
std::optional<std::string> ColorSchemeFileName(std::string_view oemName);

// Reads NumberOfColors and every entry from the file into the scheme; a key the file lacks,
// or one that holds no number, keeps the scheme's value. Colours are unsigned; a negative
// number (older files) is the colour of the same 32 bits. False, the scheme unchanged, when
// the file cannot be read.
bool ReadColorSchemeFile(const std::filesystem::path& file, DColorScheme& scheme);
// Writes NumberOfColors and then every entry in entry order, colours in unsigned decimal,
// into section "ColorScheme" of the file (other contents of the file stay), saving the file
// once through a temporary file: a save that fails or is killed leaves the old file whole.
bool WriteColorSchemeFile(const std::filesystem::path& file, const DColorScheme& scheme);

// The OEM names of the scheme files in the terminal family's colour folder ("*.clr" in any
// case), sorted as the scheme lists show them; folders, hidden files and names that do not
// come back unchanged from the OEM code page are left out. Empty when the folder's path
// with the pattern would reach 260 characters; a missing folder holds no schemes.
std::optional<std::vector<std::string>> ListColorSchemes(Terminal& terminal);

} // namespace td
