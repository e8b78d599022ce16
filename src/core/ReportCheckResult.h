#pragma once
// How Check overrides report their result to the project test: a failed check becomes a
// test point for the object, and the object's attached functions are checked as well.

namespace td {

class DBase;

// Without a running project test: result. Otherwise a false result adds a test point for
// the object; a failing check of the attached functions adds one labelled "Dynamics" and
// makes the result false.
bool ReportCheckResult(DBase& object, bool result);

} // namespace td
