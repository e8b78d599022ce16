#pragma once
// What new screen objects take from the current project: its settings for new objects
// (font, line pattern and line width), and the program version that wrote the project
// file being read. The project defines these (project/NewObjectSettings.cpp); without a
// current project each leaves the field as it is and the version is empty.

#include <string>

namespace td {

class DEnumerated;
class DFColor;
class DFFont;
class DUnsigned;

void TakeNewObjectFont(DFFont& font);
void TakeNewObjectPattern(DEnumerated& pattern);
void TakeNewObjectLineWidth(DUnsigned& lineWidth);
// Sets the current project's default background and foreground colours of new objects;
// a null colour leaves its default as it is.
void SetNewObjectColors(const DFColor* bg, const DFColor* fg);
// The "ProductVersion" of the current project.
std::string GetProjectProductVersion();

} // namespace td
