#pragma once
// How a language gets the user-defined system language it is switched to when that one
// does not exist yet. The user interface installs a chooser in which the user picks the
// system language to copy; with none installed the multi-language settings ask whether to
// make one that copies the language itself.

#include <functional>

namespace td {

class DTextLibraryTable;

// Lets the user make the language's user-defined system language; true when the table was
// made.
using NewSystemLanguageChooser = std::function<bool(const DTextLibraryTable& language)>;

// Installs the chooser (empty removes it); returns the previous one.
NewSystemLanguageChooser SetNewSystemLanguageChooser(NewSystemLanguageChooser chooser);
bool HasNewSystemLanguageChooser();
// Runs the installed chooser; false when none is installed or nothing was made.
bool ChooseNewSystemLanguage(const DTextLibraryTable& language);

} // namespace td
