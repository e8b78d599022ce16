#pragma once
// Stand-in for the current project's terminal until the project is built: a terminal
// that a scope makes current. Delete this file and CurrentTerminalStandIn.cpp when the
// project's accessors define GetCurrentTerminal.

#include "terminal/CurrentTerminalSeam.h"

namespace td {

// Makes a terminal current for its lifetime and restores the previous one on every way out.
class CurrentTerminalScope {
public:
    explicit CurrentTerminalScope(Terminal* terminal);
    ~CurrentTerminalScope();
    CurrentTerminalScope(const CurrentTerminalScope&) = delete;
    CurrentTerminalScope& operator=(const CurrentTerminalScope&) = delete;

private:
    Terminal* m_previous;
};

} // namespace td
