#pragma once
// Where check results go while the project test collects test points. The project test
// list of the driver host defines it (driverhost/ProjectTest.cpp).

#include <string>

namespace td {

class DBase;

// Appends the line "text - last validation message" (text: a type display name or a
// label) with the object when the test list exists; counts the point in any case.
void AddTestPoint(const std::string& text, const DBase* object);

} // namespace td
