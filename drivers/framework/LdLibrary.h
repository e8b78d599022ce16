#pragma once
// Where the driver library itself lives: its file, from which its help file and its
// version record are found.

#include <string>

// The full path of the loaded driver library file (empty when it cannot be found).
std::string LdLibraryPath();
// The file name without folder and extension ("drv_kollmorgen_drive").
std::string LdLibraryTitle();
// The name the library's application goes by, which captions its messages: the name its
// tables give, else its title.
std::string LdApplicationName();
