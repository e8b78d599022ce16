#pragma once
// Where check results go while the project test collects test points. The project test
// of the project views implements it; until then TestPointStandIn.cpp keeps the points
// in a list tests can read.

#include <string>

namespace td {

class DBase;

// Adds a test point: text (a type display name or a label), the object, and the last
// validation message.
void AddTestPoint(const std::string& text, const DBase* object);

} // namespace td
