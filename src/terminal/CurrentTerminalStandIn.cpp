/*
 * Holds the current terminal in one global pointer; nested scopes must end in reverse order, since
 * each restores the pointer it found.
 */
#include "terminal/CurrentTerminalStandIn.h"

namespace td {

namespace {
Terminal* g_currentTerminal = nullptr;
}

Terminal* GetCurrentTerminal()
{
    return g_currentTerminal;
}

CurrentTerminalScope::CurrentTerminalScope(Terminal* terminal)
    : m_previous(g_currentTerminal)
{
    g_currentTerminal = terminal;
}

CurrentTerminalScope::~CurrentTerminalScope()
{
    g_currentTerminal = m_previous;
}

} // namespace td
