#pragma once
// The terminal-change walker: while a terminal change is applied (the previous terminal
// is set, ProjectAccessors.h), objects reset the fields of one field enumerator that the
// new terminal does not support, or that the previous one did not support, to the
// defaults of a freshly created object of their type.

#include "core/TerminalChangeSeam.h"
