#pragma once
// What the object protocol needs of the current project: its 16-bit function counter,
// which numbers objects with attached functions at compile time. ProjectAccessors.cpp
// defines it; objects compiled outside any project share one process-wide counter.

#include <cstdint>

namespace td {

// Increments the current project's function counter (16 bits, wrapping) and returns it.
uint16_t NextProjectFunctionNumber();
// The current project's function counter as it stands: the number of the object that was
// numbered last.
uint16_t CurrentProjectFunctionNumber();

} // namespace td
