#pragma once
// What reading and writing a project file needs of project services built elsewhere: the
// colour scheme applied after a read (ColorSchemeFile.cpp) and the IO namings of
// controllers 1, 2 and 8 (ProjectNameFiles.cpp).

#include <cstdint>
#include <string>

namespace td {

class DProject;
class TextArchive;

void LoadColorScheme(DProject& project, const std::string& name);

// The IO naming of a controller (1, 2 or 8): its "Tagbridge" section (the line after the section line current, the archive's level at
// the section's depth; returns at the next section line that is not deeper), and the name
// file it is attached to.
bool ImportIONaming(DProject& project, int32_t controller, TextArchive& archive);
bool ExportIONaming(const DProject& project, int32_t controller, TextArchive& archive);
void AttachIONamingNameFile(DProject& project, int32_t controller, const std::string& nameFile);
std::string GetIONamingNameFile(const DProject& project, int32_t controller);

} // namespace td
