#pragma once
// What the key positions need of a model's key-box converter before the converters exist
// here: how many key boxes stand on each side of the display. The compiler's key-box
// converter defines this; until then KeyBoxStandIn.cpp answers.

#include <cstdint>

namespace td {

class Terminal;

// Key boxes per display side of the terminal's key-box converter; 0 when it has none.
int32_t GetKeyBoxesPerSide(Terminal& terminal);

} // namespace td
