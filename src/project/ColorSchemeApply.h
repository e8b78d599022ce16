#pragma once
// Giving a colour scheme's colours to the objects of a project at once: every colour field
// that the scheme names takes the scheme's colour, in every block but the system blocks and
// in the alarm group "DEFAULT". The project's own scheme is not changed.

#include <cstdint>

namespace td {

class DBase;
class DColorScheme;
class DProject;

// The scheme's colours into the object's colour fields (a group's: into its members').
// Without allObjects the foreground colours of arcs, ellipses, lines and rectangles stay.
void ApplyToObject(DBase* object, const DColorScheme& scheme, bool allObjects);
// ApplyToObject on every block that is not a system block and on all it holds, then on the
// alarm group "DEFAULT"; no other alarm group changes.
void ApplySchemeToProject(DProject& project, const DColorScheme& scheme, bool allObjects);

} // namespace td
