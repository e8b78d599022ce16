#pragma once
// What the terminal catalogue needs of the current project: the terminal of the open
// project. The project's accessors (core/ProjectAccessors.cpp) define it.

namespace td {

class Terminal;

// The terminal of the current project; null when no project is open.
Terminal* GetCurrentTerminal();

} // namespace td
