#pragma once
// The terminal-change walker of the project (project/TerminalChangeFields.h) as objects
// below the project call it on their own fields. The project defines it: while a terminal
// change is applied (the previous terminal is set, ProjectAccessors.h), the fields of one
// enumerator that the new terminal does not support, or that the previous one did not
// support, go back to the defaults of a freshly created object of the type.

#include "core/DBase.h"

namespace td {

// apply false only compares. True when a field differed from its default and was (with
// apply) reset. Does nothing without a previous terminal, a current project or a fresh
// object of the type.
bool TerminalChangeFields(bool apply, DBase& object, FieldEnumerator enumerator);

} // namespace td
