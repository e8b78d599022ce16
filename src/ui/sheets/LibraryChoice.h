#pragma once
// The message libraries a library text chooses from: the project's text library's tables
// below the language tables, which are never offered, for the number and name choice.

#include "ui/sheets/NumberedNames.h"

namespace td {

// Calls visit with each message library's number and name in library order.
void WalkMessageLibraries(const NumberedNameVisitor& visit);

} // namespace td
