#pragma once
// The terminal-change walker as the project objects see it: while a terminal change is
// applied, an object resets the fields of one field enumerator that the new terminal does
// not support (or the previous one did not) to the defaults of a fresh object of its type.
// The project defines it (project/TerminalChangeFields.cpp), where it can install the
// previous terminal for a moment.

#include "core/DBase.h"

namespace td {

// apply false only compares. True when a field differed from its default and was (with
// apply) reset. Does nothing without a previous terminal, a current project or a fresh
// object of the type.
bool TerminalChangeFields(bool apply, DBase& object, FieldEnumerator enumerator);

} // namespace td
