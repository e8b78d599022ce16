#pragma once
// The project file: one text file in the project text format (TextArchive.h) holding the
// header line of the edition, a blank line and the project section with its parts. The
// document calls WriteProjectFile for Save and Save As and ReadProjectFile for Open, on a
// project it created with its parts and made current.

#include <filesystem>
#include <memory>

namespace td {

class DProject;
class TextArchive;

// Writes the project to path through a temporary file beside it, so the old file is
// either replaced whole or left byte-identical. False when the user declined to save a
// project of another program version over it (nothing was written). A failing write
// throws FileException with the cause; the old file is then unchanged.
bool WriteProjectFile(DProject& project, const std::filesystem::path& path);

// Reads path into project, which was created with its parts for this read. True when a
// project section was found and every part of it was read. A file that cannot be opened
// answers false without a message. A file that is no project file, names an unknown
// terminal, has a line that cannot be read or was cut short (it ends inside a line, or a
// file this program wrote ends before its last part) throws ArchiveException whose text
// names the file and the reason; other archive and file exceptions raised while reading
// pass on to the caller too. A failed read leaves a partly filled project: discard it.
bool ReadProjectFile(DProject& project, const std::filesystem::path& path);

// Opens a project file the way the document does: a new project with its parts, current
// while it is read; the previous current project is current again afterwards. Null when
// the file could not be read, and the open project is untouched.
std::unique_ptr<DProject> OpenProjectFile(const std::filesystem::path& path);

// The project section: refreshes the fields that describe terminal, drivers and program
// and writes the section with its parts in their fixed order; false at the first part
// that fails.
bool ExportProjectText(DProject& project, TextArchive& archive);
// Reads the project section (the line after its section line current, the archive's
// level at the section's depth): fields, terminal, drivers, then every sub-section.
bool ImportProjectText(DProject& project, TextArchive& archive);

// The directory batch save of the application saves every project as this program's
// version without asking.
bool IsDirectoryBatchSave();
void SetDirectoryBatchSave(bool on);

} // namespace td
