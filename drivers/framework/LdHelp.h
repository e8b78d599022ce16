#pragma once
// The driver library's help file and the way it is opened: from the configuration sheet,
// its pages and the host's ld_ShowHelp.

#include <string>

// The library's path with the extension "chm".
std::string LdHelpFileName();

// Shows the help at the context (0: the contents) through the installed help viewer. A
// help file delivered under the help file's name with ".hlp" appended first replaces the
// help file. When nothing can be opened, the message "Could not initialize help system!";
// the driver's name and the help file that is missing or could not be opened go to the log
// (standard error).
void LdShowHelp(int context);

// Whether a delivered help file replaces an existing help file (the default) or only takes
// the help file's name when there is none yet, so that an existing file is kept and shown.
// A driver library names its choice in its tables.
enum class LdHelpUpdate { Replace, KeepExisting };
