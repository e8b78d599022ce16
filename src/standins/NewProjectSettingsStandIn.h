#pragma once
// Stand-in for the project settings dialog in new-project mode until it is built: the
// user's default terminal model and driver make the new project, with no question asked.

namespace td {

// Makes a new project with its parts current (DMain::NewProject); true for OK, false when
// there is no DMain or the project could not be made.
bool RunNewProjectSettings();

} // namespace td
