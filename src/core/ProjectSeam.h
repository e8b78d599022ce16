#pragma once
// What the object protocol needs of the current project before the project exists here:
// its 16-bit function counter, which numbers objects with attached functions at compile
// time. The project defines this; until then ProjectSeamStandIn.cpp keeps one counter.

#include <cstdint>

namespace td {

// Increments the current project's function counter (16 bits, wrapping) and returns it.
uint16_t NextProjectFunctionNumber();

} // namespace td
