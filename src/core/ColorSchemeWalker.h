#pragma once
// The colour walker: gives every colour field of an object the colour the project's
// colour scheme holds for the object's type and the field's keyword.

namespace td {

class DBase;

// Only on a terminal with a colour display, in a project with a colour scheme. True when
// any field was set.
bool ApplyColorSchemeFields(DBase& object);

} // namespace td
