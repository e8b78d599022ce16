/*
 * Picks a front painter; a given keyboard decides alone, and its answer is returned without
 * falling back to the terminal.
 */
#include "ui/panels/FrontPainters.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DQkey.h"
#include "terminal/Terminal.h"

namespace td {

TerminalPainter* GetFrontPainter(DQkey* keyboard)
{
    if (keyboard)
        return keyboard->GetKeyboardPainter(nullptr);
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetTerminalPainter() : nullptr;
}

} // namespace td
