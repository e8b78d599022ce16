#pragma once
// Stand-in for the current terminal model until the terminal catalogue is built: one
// described terminal (or none) answers the questions of TerminalSeam.h. Delete it with
// TerminalStandIn.cpp when the terminal model defines the seam.

#include "core/TerminalSeam.h"

#include <cstdint>

namespace td {

struct StandInTerminal {
    bool present = false;
    uint32_t maxColorIndex = 0;
    bool resizableFonts = false;
    // With a descriptor, levels above 8 are refused with code 1035.
    bool securityLevels = false;
    int32_t fontCode = 0;
    int32_t fixedFontCode = 0;
};

void SetStandInTerminal(const StandInTerminal& terminal);
// Back to no terminal.
void ResetStandInTerminal();

} // namespace td
