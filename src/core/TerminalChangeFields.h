#pragma once
// The terminal-change walker: while a terminal change is applied (the previous terminal
// is set, ProjectAccessors.h), objects reset the fields of one field enumerator that the
// new terminal does not support, or that the previous one did not support, to the
// defaults of a freshly created object of their type. Objects of every layer call it; the
// project defines it (project/TerminalChangeFields.cpp).

#include "core/DBase.h"

namespace td {

// apply false only compares. True when a field differed from its default and was (with
// apply) reset. Does nothing without a previous terminal, a current project or a fresh
// object of the type.
bool TerminalChangeFields(bool apply, DBase& object, FieldEnumerator enumerator);

} // namespace td
