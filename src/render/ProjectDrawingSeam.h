#pragma once
// What a drawing context needs of the project whose block it paints: the project's
// terminal, the character set its texts are edited in and its block list. The project
// defines them (project/ProjectDrawingSeam.cpp).

#include <cstdint>

namespace td {

class DBlockContainer;
class DProject;
class Terminal;

Terminal* GetProjectTerminal(const DProject& project);
// The character set number of the language being edited (the country settings' without
// languages).
int32_t GetProjectEditCharSet(DProject& project);
// Null before the project made its parts.
DBlockContainer* GetProjectBlocks(const DProject& project);

} // namespace td
