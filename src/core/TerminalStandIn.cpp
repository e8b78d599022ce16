// Stand-in for the current terminal model (TerminalStandIn.h).

#include "core/TerminalStandIn.h"

#include "core/DDataField.h"

namespace td {

namespace {

constexpr uint32_t kHighestSecurityLevel = 8;
constexpr int32_t kSecurityLevelOutOfRange = 1035;

// Starts as the default, no terminal, and is replaced as a whole, so no setting survives from an
// earlier description.
StandInTerminal g_terminal;

} // namespace

void SetStandInTerminal(const StandInTerminal& terminal)
{
    g_terminal = terminal;
}

void ResetStandInTerminal()
{
    g_terminal = StandInTerminal{};
}

bool HasCurrentTerminal()
{
    return g_terminal.present;
}

uint32_t GetTerminalMaxColorIndex()
{
    // The presence test hides a colour index that was described together with present = false.
    return g_terminal.present ? g_terminal.maxColorIndex : 0;
}

bool TerminalSupportsResizableFonts()
{
    return g_terminal.present && g_terminal.resizableFonts;
}

bool TerminalHasSecurityLevels()
{
    return g_terminal.present && g_terminal.securityLevels;
}

int32_t CheckSecurityLevelOnTerminal(const DUnsigned& level)
{
    // Levels 0 to 8 give 0 and 9 gives 1035. The descriptor flag is not tested here; callers ask
    // TerminalHasSecurityLevels first.
    return level.GetValue() > kHighestSecurityLevel ? kSecurityLevelOutOfRange : 0;
}

int32_t CheckFontOnTerminal(const DFFont&)
{
    // The font itself is ignored; the described code is the answer for every font.
    return g_terminal.fontCode;
}

int32_t CheckFixedFontOnTerminal(const DFFixedFont&)
{
    return g_terminal.fixedFontCode;
}

} // namespace td
