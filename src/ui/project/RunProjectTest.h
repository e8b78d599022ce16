#pragma once
// The project test: checks an object (the project, as a rule) against the current terminal
// model and drivers and collects every failure. With showResult the user sees the outcome:
// "Project is valid", or the test view with one row per failure. Without it nothing is shown
// and an open test view closes (the transfer asks on its own).

namespace td {

class DBase;

// True when the object passed its check. The show-language-index option is off during the
// check, so that the messages name texts, and is on again afterwards when it was on.
bool RunProjectTest(DBase& object, bool showResult);

} // namespace td
