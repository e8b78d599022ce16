/*
 * Answers whether the current terminal supplies the object a getter asks for; without a terminal
 * the answer is no.
 */
#include "objects/graphics/ConverterLeaf.h"

namespace td {

bool CurrentTerminalHas(TObject* (Terminal::*getter)())
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && (terminal->*getter)() != nullptr;
}

} // namespace td
