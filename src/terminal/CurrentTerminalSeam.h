#pragma once
// What the terminal catalogue needs of the current project before the project exists
// here: the terminal of the open project. The project's accessors define this; until
// then CurrentTerminalStandIn.cpp answers.

namespace td {

class Terminal;

// The terminal of the current project; null when no project is open.
Terminal* GetCurrentTerminal();

} // namespace td
