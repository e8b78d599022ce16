#pragma once
// What the refinement field types ask of the current terminal model: whether there is
// one, its highest colour index, whether it has resizable fonts, its security-level
// descriptor and its font checks. The terminal model defines these; until it does,
// TerminalStandIn.cpp answers for a terminal that tests describe.

#include <cstdint>

namespace td {

class DFFixedFont;
class DFFont;
class DUnsigned;

bool HasCurrentTerminal();
// The current terminal's highest colour index; 0 without a terminal.
uint32_t GetTerminalMaxColorIndex();
// Whether font fields offer and accept the size "Resizable"; false without a terminal.
bool TerminalSupportsResizableFonts();
// Whether the current terminal has a security-level descriptor; false without a terminal.
bool TerminalHasSecurityLevels();
// The security-level descriptor's validation code for a level field; called only while
// TerminalHasSecurityLevels holds.
int32_t CheckSecurityLevelOnTerminal(const DUnsigned& level);
// The terminal's validation code for a font and for a fixed-size font; called only while
// HasCurrentTerminal holds.
int32_t CheckFontOnTerminal(const DFFont& font);
int32_t CheckFixedFontOnTerminal(const DFFixedFont& font);

} // namespace td
